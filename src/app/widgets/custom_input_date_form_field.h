#pragma once

#include "app/widgets/custom_input_form_field.h"

#include <QDate>
#include <QDateTime>

#include <QCoroTask>

#include <functional>
#include <optional>

class CustomText;
class QLineEdit;
class RoundedIconButton;

// The local time the choosers open at; the wall clock unless a test gives its own.
using FieldClock = std::function<QDateTime()>;

struct CustomInputDateFormFieldOptions
{
    QString initialValue;
    bool isDateTime = false; // "dd-MM-yyyy HH:mm" instead of "dd-MM-yyyy"
    QString hintText;
    bool autofocus = false;
    Qt::Alignment textAlign = Qt::AlignHCenter;
    int fontSize = 13;
    QColor fillColor;             // invalid: transparent
    std::optional<bool> required; // only false makes an empty field valid
    FieldClock clock;
    // The days the calendar offers; invalid: the entry screens' days.
    QDate firstDay;
    QDate lastDay;
    // A date-and-time field that is only chosen (a click on it or its button runs the calendar
    // and clock), its text in this format; empty: typed through the mask.
    QString shownFormat;
};

// The date (or date and time) field of the large and medium layouts: typed through the date
// mask, or chosen on the calendar (and clock) behind the round button at its right end. The text
// is the value; `date` is that text read as a day, for the form layer.
class CustomInputDateFormField : public CustomInputFormField
{
    Q_OBJECT
    Q_PROPERTY(QDate date READ date WRITE setDate NOTIFY dateChanged USER true)
public:
    using Options = CustomInputDateFormFieldOptions;

    explicit CustomInputDateFormField(Options options = {}, QWidget *parent = nullptr);

    bool isDateTime() const { return m_isDateTime; }
    // The day of a complete text ("dd-MM-yyyy", or its date part in a date-and-time field);
    // invalid while the text is incomplete or not a real day.
    QDate date() const { return m_date; }
    void setDate(const QDate &date);
    // The whole "dd-MM-yyyy HH:mm" (or shown text) of a date-and-time field; invalid otherwise.
    QDateTime dateTime() const;
    // The text a date-and-time field shows for `moment`.
    QString textOf(const QDateTime &moment) const;
    bool isChosenOnly() const { return !m_shownFormat.isEmpty(); }
    RoundedIconButton *chooserButton() const { return m_button; }
    // What the button runs: the calendar (then the clock), writing the choice into the text.
    // Cancelling leaves the text as it was.
    QCoro::Task<void> choose();

Q_SIGNALS:
    void dateChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QDate dayOf(const QString &text) const;

    bool m_isDateTime;
    QString m_shownFormat;
    FieldClock m_clock;
    RoundedIconButton *m_button;
    QDate m_date;
    QDate m_firstDay;
    QDate m_lastDay;
};

struct CustomInputTimeFormFieldOptions
{
    QString initialValue;
    // Every change of the text but one to the empty text, and a time chosen on the clock.
    std::function<void(const QString &)> onChanged;
    std::optional<bool> required;
    FieldClock clock;
};

// The time field: "HH:mm" typed through the time mask or chosen on the clock behind its button.
class CustomInputTimeFormField : public CustomInputFormField
{
    Q_OBJECT
public:
    using Options = CustomInputTimeFormFieldOptions;

    explicit CustomInputTimeFormField(Options options = {}, QWidget *parent = nullptr);

    RoundedIconButton *chooserButton() const { return m_button; }
    QCoro::Task<void> choose();

private:
    std::function<void(const QString &)> m_onChanged;
    FieldClock m_clock;
    RoundedIconButton *m_button;
};

// The date field of the small-screen layout: a rounded box with a floating label, the date mask
// and the calendar button. An empty field never passes its check.
class CustomInputDateFormFieldMobile : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged USER true)
public:
    CustomInputDateFormFieldMobile(const QString &labelText, const QString &initialValue = {},
                                   FieldClock clock = {}, QWidget *parent = nullptr);

    QString text() const;
    void setText(const QString &text);
    QLineEdit *lineEdit() const { return m_edit; }
    RoundedIconButton *chooserButton() const { return m_button; }
    QString labelText() const { return m_label; }
    // True while the label stands small on the top edge (focused or filled).
    bool labelFloats() const;

    QString validator() const;
    bool validate();
    QString errorText() const;
    QCoro::Task<void> choose();

Q_SIGNALS:
    void textChanged(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QRectF boxRect() const;
    void updateLabel();

    QString m_label;
    FieldClock m_clock;
    QWidget *m_box;
    QLineEdit *m_edit;
    RoundedIconButton *m_button;
    CustomText *m_error;
};
