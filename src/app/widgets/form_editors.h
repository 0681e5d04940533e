#pragma once

#include "app/widgets/custom_input_form_field.h"

#include <optional>

// The typed editors of the form builder. Each is the kit's text field with a typed USER
// property, so a form binds to values, never to texts.

// A number field (an amount or a quantity): typed as a plain number, shown through the client's
// number formatting while the focus is elsewhere. Empty is "no value".
class NumberEditor : public CustomInputFormField
{
    Q_OBJECT
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged USER true)
public:
    enum class Kind { amount, quantity };

    explicit NumberEditor(Kind kind, Options options = {}, QWidget *parent = nullptr);

    // 0 when empty; see number() for the difference.
    double value() const { return m_value.value_or(0); }
    void setValue(double value) { setNumber(value); }
    std::optional<double> number() const { return m_value; }
    void setNumber(std::optional<double> value);
    // The text shown for a value while the field is not being edited.
    static QString shownText(Kind kind, double value);

Q_SIGNALS:
    void valueChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showValue();

    Kind m_kind;
    std::optional<double> m_value;
    bool m_showing = false;
};
