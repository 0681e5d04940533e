#pragma once

#include "app/core/form_field.h"
#include "app/widgets/input_decoration.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class ActionBinding;
class CustomText;
class DecoratedBox;
class FormChildWithTitle;
class QGridLayout;

// Builds a form from its fields: each field's editor, made for the field's kind, under its
// caption with the required mark, the error of the field's checks under the editor, read-only
// and enabled state kept in step with the field. The fields flow into 1 column in a window below
// 768 px wide, 2 below 1366 and 3 from there, so one tree serves every window size; a field
// takes the columns of its span (at most the row), a section's title takes a row of its own and
// its fields start a new row. Tab and Enter walk the fields in order, and Enter in the last one
// runs the submit action.
//
// The editors: text and multi-line text CustomInputFormField, amount and quantity NumberEditor,
// whole number WholeNumberEditor, date and date-and-time CustomInputDateFormField, time
// CustomInputTimeFormField, choice CustomDropDownList, check box CustomCheckboxMobile, and a
// record picker whatever its field's factory makes (a read-only CustomInputFormField of the
// display text without one; bindPicker makes a searchable picker). A picker editor that is a
// CustomInputFormField or a SearchPickerBase takes part in the error, read-only, Enter and
// small-screen handling like a text field; any other takes the focus chain only.
class FormView : public QWidget
{
    Q_OBJECT
public:
    explicit FormView(const FormGroup &group, QWidget *parent = nullptr);
    ~FormView() override;

    // Enter in the last field runs it (as its button would).
    void setSubmitAction(ActionBinding *action);
    // Enter in `field` (a choice, in a picker or a drop-down list) hands the focus to `next`
    // instead of the field after it: a page whose fields run through several forms, or in an
    // order of their own. For text, picker and drop-down fields.
    void setNextFocus(const FieldBase *field, QWidget *next);
    // In a small window the editors take the small-screen look (the caption becomes the field's
    // floating label, larger rounded corners), and the standard look again from the medium
    // class up. The same editors are restyled, nothing is rebuilt. Off unless asked for.
    void setSmallScreenLook(bool enabled);
    bool showsSmallScreenLook() const { return m_smallShown; }
    // The editor of a field, and its frame.
    QWidget *editorOf(const FieldBase *field) const;
    // The part of a field's editor that takes the focus and the keys (the line edit of a text,
    // number or date field, the combo box of a choice, the box of a check box).
    QWidget *inputOf(const FieldBase *field) const;
    // The input of the first field that takes the keys: where a form page or dialog starts.
    QWidget *firstInput() const;
    FormChildWithTitle *frameOf(const FieldBase *field) const;
    QList<QWidget *> editors() const;
    // The section titles, in order.
    QList<CustomText *> sectionTitles() const;
    int columnCount() const { return m_columns; }
    // At most this many columns however wide the window (a form of pairs keeps them in pairs).
    void setMaxColumns(int columns);
    // Exactly this many columns at every width: a screen's header of fields in one row.
    void setColumns(int columns);
    // The column count for a width.
    static int columnsForWidth(double width);

    // What the builder keeps of one editor.
    struct Entry
    {
        FieldBase *field = nullptr;
        QWidget *editor = nullptr;
        QWidget *input = nullptr;
        FormChildWithTitle *frame = nullptr;
        DecoratedBox *box = nullptr; // null: the editor has no decoration to restyle
        InputDecoration standard;    // the editor's look from the medium class up
        bool listLook = false;       // restyled as a dropdown on small screens
        bool captionInside = false;  // the editor shows the label itself (a check box)
        std::function<void(const QString &)> showError;
        std::function<void(bool readOnly, bool enabled)> showAccess;
        // Enter moves the focus to `next` (null: the last field, Enter submits).
        std::function<void(QWidget *next)> chain;
        int section = 0;
    };

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void follow(const Entry &entry);
    void reflow(int columns);
    void applyLook(const Entry &entry) const;
    void submit();

    QList<Entry> m_entries;
    QList<CustomText *> m_titles; // by section; null for a section without a title
    QList<QWidget *> m_titleRows;
    QGridLayout *m_grid;
    QPointer<ActionBinding> m_submit;
    int m_columns = 0;
    int m_maxColumns = 3;
    int m_fixedColumns = 0; // 0: by the window's width
    bool m_smallLook = false;
    bool m_smallShown = false;
};
