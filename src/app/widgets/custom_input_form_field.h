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

struct CustomInputFormFieldOptions
{
    QString initialValue;
    QString hintText;
    qreal hintFontSize = 13;
    int inputsize = 13;
    Qt::Alignment textAlign = Qt::AlignHCenter;
    QValidator *inputformatter = nullptr; // taken over by the field
    int maxLength = 0;                    // 0: no limit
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

// The text field of entry forms: the standard decoration around a line edit, the emptiness
// check and, under the field, the message of a failed check. Enter completes the editing: the
// focus moves to the next field (or `onEditingComplete` decides) and then `onFieldSubmitted`
// gets the text.
class CustomInputFormField : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged USER true)
public:
    using Options = CustomInputFormFieldOptions;

    explicit CustomInputFormField(Options options = {}, QWidget *parent = nullptr);

    QString text() const;
    void setText(const QString &text);
    QLineEdit *lineEdit() const { return m_edit; }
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

private:
    void completeEditing();

    Options m_options;
    QLineEdit *m_edit;
    DecoratedBox *m_box;
    CustomText *m_error;
    bool m_focused = false;
};
