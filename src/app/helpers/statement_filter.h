#pragma once

#include "app/core/rx.h"
#include "app/data/api/list_filter.h"
#include "app/data/models/multi_select_item.h"
#include "app/utils/date_periods.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include <QCoroTask>

#include <functional>
#include <optional>

class CustomDialogue;
class QWidget;
namespace statement_pdf {
struct Letterhead;
}

// The filter the accounts statements share (trial balance, balance sheet, profit and loss): a
// period as two "dd-MM-yyyy" texts, the financial year by default, and the chosen locations,
// the session's selected one by default. A date field may be empty (after Reset) and is then
// sent empty; a date that names no day is refused before anything is sent.
class StatementFilter : public QObject
{
    Q_OBJECT
public:
    explicit StatementFilter(std::optional<DatePeriod::Range> financialYear,
                             QObject *parent = nullptr);

    Rx<QString> fromDate;
    Rx<QString> toDate;
    RxList<MultiSelectItem> selectedLocations;

    // The session's selected location alone.
    void setDefaultLocation();
    // What a period chooser gives when only the statement's end is chosen: its last day.
    void chooseToDate(QDate day);
    // Both ends of a chosen period.
    void choosePeriod(const QString &from, const QString &to);
    void clearDates();
    // "Date:"'s range, "(01-04-2026 to 28-12-2026)", or empty while a date is missing.
    QString dateRangeText() const;
    // True when both dates are empty or name a day; otherwise tells the user which one does
    // not and gives false.
    bool datesAreDays() const;
    // The chosen ids joined by ",".
    QString locationIds() const;
};

// A statement's A4 print in the PDF preview under `title`, while `context` stands; nothing when
// the document could not be made (empty bytes), as for every statement.
QCoro::Task<> previewStatement(QPointer<QWidget> context, QCoro::Task<QByteArray> pdf,
                               QString title);

// The letterhead of the session's business and selected location (not the statement's own
// location filter), with the logo of the local settings when one is set and readable.
statement_pdf::Letterhead statementLetterhead();

// The statements' filter sheet: "Date:" with its range, the period chooser ("Select Date"),
// the statement's own `note` (empty: none), the "Locations" chips with their picker. With
// `toDateOnly` the chooser offers only Today, Yesterday and Custom and writes only the to-date.
// Filter and Reset close the sheet, then run their action.
struct StatementFilterSheet
{
    bool toDateOnly = false;
    QString note = {};
    std::function<void()> onFilter = {};
    std::function<void()> onReset = {};
};
CustomDialogue *openStatementFilterSheet(StatementFilter *filter, StatementFilterSheet sheet,
                                         QWidget *context);
