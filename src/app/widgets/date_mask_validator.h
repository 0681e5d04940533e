#pragma once

#include "app/utils/date_formater.h"

#include <QValidator>

#include <memory>

class QLineEdit;

// The typing mask of a date, date-and-time or time field as the field's validator: only digits
// and "-" get in, the separators appear as the user types, and an edit that would grow the text
// beyond its format is refused. Nothing checks that the digits form a real date: the screen
// does that when it reads the field. One validator per field, since it remembers the field's
// text between edits.
class DateMaskValidator : public QValidator
{
    Q_OBJECT
public:
    enum class Kind { date, dateTime, time };

    explicit DateMaskValidator(Kind kind, QObject *parent = nullptr);
    ~DateMaskValidator() override;

    // Gives `field` a mask of `kind`, owned by the field.
    static DateMaskValidator *attach(QLineEdit *field, Kind kind);

    State validate(QString &input, int &pos) const override;

private:
    std::unique_ptr<TextMask> m_mask;
    // The text this validator last let the field show: the "before" of the next edit.
    mutable QString m_previous;
};

// The texts the choosers write into the fields: "05-03-2024", "05-03-2024 14:30", "09:05".
QString dateFieldText(QDate day);
QString dateTimeFieldText(QDate day, QTime time);
QString timeFieldText(QTime time);
