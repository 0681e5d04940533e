#pragma once

#include "app/widgets/input_decoration.h"

#include <QPointer>
#include <QValidator>
#include <QWidget>

#include <functional>
#include <optional>

class CustomText;

// Gives the focus to the next control that takes it by Tab, in the window's focus chain.
void focusNextInChain(QWidget *from);
class DecoratedBox;
class QLineEdit;
class QPlainTextEdit;

struct CustomInputFormFieldOptions
{
    QString initialValue;
    QString hintText;
    qreal hintFontSize = 13;
    int inputsize = 13;
    Qt::Alignment textAlign = Qt::AlignHCenter;
    QValidator *inputformatter = nullptr; // taken over by the field
    int maxLength = 0;                    // 0: no limit
    // Absent: a long text wraps and the field grows line by line; n: it grows to n lines and
    // then scrolls; 1: one line that scrolls sideways.
    std::optional<int> maxLine;
    bool isEnable = true;
    bool isStatic = false; // read-only: focusable and selectable, not editable
    bool autofocus = false;
    QPointer<QWidget> nextfocusNode;
    std::optional<bool> required; // only false makes an empty field valid
    QString fieldName;            // empty: "field"
    std::function<void(const QString &)> onChanged;
    std::function<void(const QString &)> onFieldSubmitted;
    std::function<void(QWidget *focusNode, QWidget *nextfocusNode)> onEditingComplete;
    std::function<void()> ontap;
    bool autoSelectValueOnFocus = false;
    QColor fillColor;
    bool showBorder = true;
    qreal radius = 5;
    qreal contentPadding = 8;
    qreal verticalPadding = 10;
    QIcon prefixIcon;
    QWidget *suffix = nullptr;
};

// The text field of entry forms: the standard decoration around an editor, the emptiness
// check and, under the field, the message of a failed check. A press anywhere outside the field
// takes its focus away. The hint is drawn at `hintFontSize`, the typed text at `inputsize`,
// whatever decoration the field is given later. Enter completes the editing: the
// focus moves to the next field (or `onEditingComplete` decides) and then `onFieldSubmitted`
// gets the text. A one-line field edits in a line edit; any other wraps its text and grows in
// height up to `maxLine` lines (Enter still completes the editing, it types no line break).
class CustomInputFormField : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged USER true)
public:
    using Options = CustomInputFormFieldOptions;

    explicit CustomInputFormField(Options options = {}, QWidget *parent = nullptr);
    ~CustomInputFormField() override;

    QString text() const;
    void setText(const QString &text);
    // A field of several lines as tall as `lines` from the start, however little it holds.
    void setShownLines(int lines);
    // The editor that takes the focus and the keys: the line edit of a one-line field, else the
    // wrapping text editor (each of the two accessors below is null for the other kind).
    QWidget *input() const;
    QLineEdit *lineEdit() const { return m_edit; }
    QPlainTextEdit *textEdit() const { return m_lines; }
    // The lines the text takes at the present width (1 for a one-line field).
    int shownLines() const;
    DecoratedBox *box() const { return m_box; }
    void setNextFocus(QWidget *next) { m_options.nextfocusNode = next; }
    void setReadOnly(bool readOnly);

    // The message of the emptiness check, or the empty text when the field passes.
    QString validator() const;
    // Runs the check and shows its message; true when the field passes.
    bool validate();
    // Shows a message from outside (the form model's), the empty text hides it.
    void setErrorText(const QString &message);
    QString errorText() const;

Q_SIGNALS:
    void textChanged(const QString &text);
    void editingFinished();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

    void completeEditing();

private:
    QWidget *makeEditor();
    void takeLinesEdit();

    Options m_options;
    QLineEdit *m_edit = nullptr;
    QPlainTextEdit *m_lines = nullptr;
    QString m_accepted; // the last text the filter and the length limit let through
    DecoratedBox *m_box;
    CustomText *m_error;
    QObject *m_outside = nullptr;
    bool m_focused = false;
};

struct CustomInputFormFieldMobileOptions
{
    QString labelText; // the floating label, and the hint while the field has the focus
    Qt::Alignment textAlign = Qt::AlignLeft;
    QValidator *inputformatter = nullptr; // taken over by the field
    std::optional<int> maxLine;
    bool isEnable = true;
    bool isStatic = false;
    bool autofocus = false;
    // Only handed to `onEditingComplete`; without that callback Enter moves the focus on in the
    // window's focus chain.
    QPointer<QWidget> nextfocusNode;
    std::optional<bool> required; // only false makes an empty field valid
    std::function<void(const QString &)> onChanged;
    std::function<void(QWidget *focusNode, QWidget *nextfocusNode)> onEditingComplete;
    std::function<void()> ontap;
    QColor fillColor;               // invalid: white in light mode, transparent in dark mode
    std::optional<bool> showBorder; // only true draws the borders
    qreal radius = 10;
    qreal contentPadding = 16; // on all four sides
    qreal hintFontSize = 13;
    QIcon prefixIcon;
    QIcon suffixIcon; // 20 px at the end of the field
    std::function<void()> onSuffixTap;
    QColor focusedBorderColor; // invalid: the field's own primary blue
};

// The small-screen text field: a floating label instead of a caption above it, larger rounded
// corners and an optional tappable icon at the end. It checks emptiness like the large field
// (always "This field can't be empty").
class CustomInputFormFieldMobile : public CustomInputFormField
{
    Q_OBJECT
public:
    using MobileOptions = CustomInputFormFieldMobileOptions;

    explicit CustomInputFormFieldMobile(MobileOptions options = {}, QWidget *parent = nullptr);

    // The tappable end icon, or nullptr without `suffixIcon`.
    QWidget *suffixButton() const { return m_suffix; }
    // The look of the field in a mode: borders per state, fill and label colours.
    static InputDecoration decoration(const MobileOptions &options, bool dark);

private:
    QWidget *m_suffix = nullptr;
};

// Takes the focus from a field when a press lands outside it (installed on the application
// while the field has the focus).
class PressOutsideWatcher : public QObject
{
public:
    explicit PressOutsideWatcher(CustomInputFormField *field);
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    CustomInputFormField *m_field;
};
