#pragma once

#include "app/widgets/custom_input_form_field.h"

#include <QRegularExpression>
#include <QValidator>

#include <optional>

// The typed editors of the form builder. Each is the kit's text field with a typed USER
// property, so a form binds to values, never to texts.

// A typing filter that keeps, of what is typed, only the start that matches its expression:
// with "^\d+\.?\d{0,2}" typing 12.345 leaves 12.34 and a pasted "12.345abc" becomes 12.34. An
// insertion the filter would answer by cutting text already there (a letter typed between two
// digits) is refused instead, so a key never removes what was typed before it. A key the
// expression takes but not where it was typed (a second point, a third decimal) ends what the
// field takes at its end: typing 12.5.3 leaves 12.5, not 12.53, as a paste of it would. A key the
// expression never takes (a letter) is only dropped. Any other edit opens the end again.
class PrefixFilterValidator : public QValidator
{
    Q_OBJECT
public:
    explicit PrefixFilterValidator(const QString &expression, QObject *parent = nullptr);

    State validate(QString &input, int &pos) const override;
    // The start of `text` the expression matches.
    QString kept(const QString &text) const;
    // While off, every text passes unchanged (the editor showing a value it formatted itself).
    void setActive(bool active) { m_active = active; }

private:
    QRegularExpression m_expression;
    mutable QString m_previous;
    // A misplaced key was refused at the end: more keys there belong to the number it ended.
    mutable bool m_endClosed = false;
    bool m_active = true;
};

// A typing filter that keeps, of what is typed, only the pieces that match its expression,
// joined in order: with "-?[0-9.]" pasting "-2.5" keeps it, a letter goes wherever it stands and
// a minus stays only directly before a digit or a point.
class PiecesFilterValidator : public QValidator
{
    Q_OBJECT
public:
    explicit PiecesFilterValidator(const QString &expression, QObject *parent = nullptr);

    State validate(QString &input, int &pos) const override;
    QString kept(const QString &text) const;

private:
    QRegularExpression m_expression;
};

// A number field (an amount or a quantity): typed as a plain number, shown through the client's
// number formatting while the focus is elsewhere. Empty is "no value".
class NumberEditor : public CustomInputFormField
{
    Q_OBJECT
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged USER true)
public:
    enum class Kind { amount, quantity };

    // `typingFilter`: a PrefixFilterValidator expression; empty: a signed decimal.
    explicit NumberEditor(Kind kind, Options options = {}, const QString &typingFilter = {},
                          QWidget *parent = nullptr);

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
    PrefixFilterValidator *m_prefixFilter = nullptr;
    bool m_showing = false;
};

// A whole-number field; empty is "no value".
class WholeNumberEditor : public CustomInputFormField
{
    Q_OBJECT
    Q_PROPERTY(qint64 value READ value WRITE setValue NOTIFY valueChanged USER true)
public:
    // `typingFilter`: a PrefixFilterValidator expression; empty: digits with a leading minus.
    explicit WholeNumberEditor(Options options = {}, const QString &typingFilter = {},
                               QWidget *parent = nullptr);

    qint64 value() const { return m_value.value_or(0); }
    void setValue(qint64 value) { setNumber(value); }
    std::optional<qint64> number() const { return m_value; }
    void setNumber(std::optional<qint64> value);

Q_SIGNALS:
    void valueChanged();

private:
    std::optional<qint64> m_value;
};
