#pragma once

#include "app/core/form_field.h"
#include "app/data/api/list_filter.h"
#include "app/data/models/account_model.h"

#include <QDate>
#include <QObject>
#include <QString>

#include <QCoroTask>

#include <functional>

// What every period report keeps besides its rows: the period (the day the report was opened
// unless chosen), the fields of its filter panel and the two buttons of that panel. A report
// holds its rows as an api::RecordList of its own row records, which the grid pages, sorts and
// filters in memory; its load goes through getReports() and only the latest load applies.
class ReportFrameController : public QObject
{
    Q_OBJECT
public:
    explicit ReportFrameController(QDate today, QObject *parent = nullptr);

    // "Date" in the panel, opening on `today` alone.
    PeriodField period;

    QDate openedAt() const { return m_openedAt; }
    // "dd-MM-yyyy"; empty while the period is empty.
    QString fromDate() const;
    QString toDate() const;

    // The panel's fields, in the order the panel shows them.
    const FormGroup &filterForm() const { return m_form; }

    // Asks the server with the filters as they stand.
    virtual void getReports() = 0;
    // "Reset": the period back to the opening day (or emptied, for a report whose reset says
    // so), the report's own values back; loads again only where the report says so.
    void resetHandler();

protected:
    struct ResetRule
    {
        bool emptiesPeriod = false;
        // The period as chosen (a report whose reset clears only its parties and lists).
        bool keepsPeriod = false;
        bool reloads = false;
    };
    void setFilterForm(FormGroup form) { m_form = std::move(form); }
    void setResetRule(ResetRule rule) { m_reset = rule; }
    // The report's own values back to their start.
    virtual void resetOwnFilters() {}

private:
    QDate m_openedAt;
    FormGroup m_form;
    ResetRule m_reset;
};

// A report narrowed by a customer picked in its panel (among debtors and creditors): the
// customer's id goes to the server, an empty text when none is chosen.
class CustomerReportController : public ReportFrameController
{
    Q_OBJECT
public:
    explicit CustomerReportController(QDate today, QObject *parent = nullptr);

    PickerField<AccountModel> customer;
    QString customerId() const;

    // The first load, once, when a layout shows: a report shown again keeps what it shows.
    void loadOnce();
    // The report's rows (followRows) asked for again with query().
    void getReports() override;
    // "from", "to", "customer", then the report's own keys (ownQuery).
    api::Query query() const;

protected:
    // The customer, the period, then the report's `own` fields.
    void setFilterFields(std::initializer_list<FormGroup::Item> own = {});
    void resetOwnFilters() override;
    // The list of the report's rows, which a load hands the query; the report's to keep.
    void followRows(api::ListBase &rows) { m_rows = &rows; }
    virtual api::Query ownQuery() const { return {}; }
    // How a load asks for the rows, where a report does not hand its query to one list.
    virtual void askRows();

private:
    api::ListBase *m_rows = nullptr;
    bool m_asked = false;
};
