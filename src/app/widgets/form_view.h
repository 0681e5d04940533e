#pragma once

#include "app/core/form_field.h"
#include "app/widgets/input_decoration.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class ActionBinding;
class FormChildWithTitle;
class QGridLayout;

// Builds a form from its fields: each field's editor (text, amount, quantity, date or choice)
// under its caption with the required mark, the error of the field's checks under the editor,
// read-only and enabled state kept in step with the field. The fields flow into 1 column in a
// window below 768 px wide, 2 below 1366 and 3 from there, so one tree serves every window size;
// Tab and Enter walk the fields in order, and Enter in the last one runs the submit action.
class FormView : public QWidget
{
    Q_OBJECT
public:
    explicit FormView(const FormGroup &group, QWidget *parent = nullptr);

    // Enter in the last field runs it (as its button would).
    void setSubmitAction(ActionBinding *action);
    // In a small window the editors take the small-screen look (the caption becomes the field's
    // floating label, larger rounded corners), and the standard look again from the medium
    // class up. The same editors are restyled, nothing is rebuilt. Off unless asked for.
    void setSmallScreenLook(bool enabled);
    bool showsSmallScreenLook() const { return m_smallShown; }
    // The editor of a field (a CustomInputFormField, NumberEditor,
    // CustomInputDateFormField or CustomDropDownList), and its frame.
    QWidget *editorOf(const FieldBase *field) const;
    // The part of a field's editor that takes the focus and the keys (the line edit of a text,
    // amount, quantity or date field, the combo box of a choice).
    QWidget *inputOf(const FieldBase *field) const;
    FormChildWithTitle *frameOf(const FieldBase *field) const;
    QList<QWidget *> editors() const;
    int columnCount() const { return m_columns; }
    // The column count for a width.
    static int columnsForWidth(double width);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Entry
    {
        FieldBase *field;
        QWidget *editor;
        FormChildWithTitle *frame;
        InputDecoration standard; // the editor's look from the medium class up
    };
    QWidget *makeEditor(FieldBase *field);
    void follow(const Entry &entry);
    void reflow(int columns);
    void applyLook(const Entry &entry) const;
    void submitFrom(QWidget *editor);

    QList<Entry> m_entries;
    QGridLayout *m_grid;
    QPointer<ActionBinding> m_submit;
    int m_columns = 0;
    bool m_smallLook = false;
    bool m_smallShown = false;
};
