#pragma once

#include <QString>
#include <QValidator>
#include <QWidget>

#include <functional>

class CustomInputFormField;

// Keeps the longest leading part of a typed text that reads as a plain number: digits with at
// most one point ("12.5"), and a leading minus when signed. Whatever follows is dropped as it
// is typed, so "12.5x" stays "12.5" and a second point or a minus cannot be typed.
class NumberPrefixValidator : public QValidator
{
    Q_OBJECT
public:
    explicit NumberPrefixValidator(bool isSigned = false, QObject *parent = nullptr);

    State validate(QString &input, int &pos) const override;
    // The longest leading part of `text` that is such a number (possibly empty).
    static QString numberPrefix(const QString &text, bool isSigned = false);

private:
    bool m_signed;
};

// The designers' one-line field under its caption. Number fields (`isNumberOnly`) keep only the
// number a text starts with; `onChanged` gets the whole text after every change.
class CustomTextField : public QWidget
{
    Q_OBJECT
public:
    struct Options
    {
        QString title;
        QString initvalue;
        bool isNumberOnly = false;
        bool isSigned = false;
        std::function<void(const QString &)> onChanged;
    };

    explicit CustomTextField(Options options, QWidget *parent = nullptr);

    QString text() const;
    void setText(const QString &text);
    void setErrorText(const QString &message);
    CustomInputFormField *input() const { return m_input; }

private:
    CustomInputFormField *m_input = nullptr;
};
