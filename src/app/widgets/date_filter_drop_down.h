#pragma once

#include "app/utils/date_periods.h"

#include <QComboBox>
#include <QDialog>

#include <functional>

class CustomInputFormField;
class IconButtonV2;
class QCalendarWidget;
class QLineEdit;

// The period chooser of list and report screens: a named period becomes a start and an end
// date, handed to the screen as two "dd-MM-yyyy" texts. "Custom" opens a range dialog.
// Choosing the same entry again computes the period afresh.
class DateFilterDropDown : public QComboBox
{
    Q_OBJECT
public:
    using OnChanged = std::function<void(const QString &start, const QString &end)>;
    using Clock = std::function<QDateTime()>;
    using FinancialYear = std::function<std::optional<DatePeriod::Range>()>;

    // `financialYear` gives the year for "Current Financial Year" (by default the signed-in
    // session's; the entry does nothing without one); `clock` is the local time of the choice.
    DateFilterDropDown(const QString &hintText, OnChanged onChanged,
                       const QList<int> &excludedPeriods = {}, FinancialYear financialYear = {},
                       Clock clock = {}, QWidget *parent = nullptr);

    // Runs the entry of `key` as if the user had chosen it; false when it is not offered.
    bool choose(int key);
    // The hint's colour: the text colour washed out, as a hint is in every field.
    static QColor hintColor();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void onActivated(int index);

    OnChanged m_onChanged;
    FinancialYear m_financialYear;
    Clock m_clock;
};

// The "Custom" range: "From" and "To" typed through the date mask or picked on the calendar
// (a click the start, a later click on a day not before it the end). "Ok" is enabled only for two
// real dates with the start not after the end.
class DateRangeDialog : public QDialog
{
    Q_OBJECT
public:
    explicit DateRangeDialog(QDate today, QWidget *parent = nullptr);

    QLineEdit *fromField() const;
    QLineEdit *toField() const;
    QCalendarWidget *calendar() const { return m_calendar; }
    IconButtonV2 *okButton() const { return m_ok; }
    // The range as typed or picked; none unless both are valid dates in order.
    std::optional<DatePeriod::Range> range() const;

private:
    void dayClicked(QDate day);
    void updateOk();
    void markRange();

    CustomInputFormField *m_from;
    CustomInputFormField *m_to;
    QCalendarWidget *m_calendar;
    IconButtonV2 *m_ok = nullptr;
    QDate m_pickedStart;
    QDate m_pickedEnd;
};
