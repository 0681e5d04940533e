#include "app/widgets/report_frame/report_frame_controller.h"

using namespace Qt::StringLiterals;

namespace {

QString periodText(const DatePeriod::Range &range)
{
    return DatePeriod::text(range);
}

QString accountName(const AccountModel &account)
{
    return account.name.value_or(QString());
}

} // namespace

ReportFrameController::ReportFrameController(QDate today, QObject *parent)
    : QObject(parent)
    , period(u"Date"_s, &periodText, rule::hint(u"Select Date"_s))
    , m_openedAt(today)
    , m_form{period}
{
    period = DatePeriod::Range{today, today};
}

QString ReportFrameController::fromDate() const
{
    const auto &chosen = period();
    return chosen ? DatePeriod::text(chosen->start) : QString();
}

QString ReportFrameController::toDate() const
{
    const auto &chosen = period();
    return chosen ? DatePeriod::text(chosen->end) : QString();
}

void ReportFrameController::resetHandler()
{
    if (m_reset.emptiesPeriod)
        period.reset();
    else if (!m_reset.keepsPeriod)
        period = DatePeriod::Range{m_openedAt, m_openedAt};
    resetOwnFilters();
    if (m_reset.reloads)
        getReports();
}

CustomerReportController::CustomerReportController(QDate today, QObject *parent)
    : ReportFrameController(today, parent)
    , customer(u"Customer"_s, &accountName)
{
    setFilterFields();
}

QString CustomerReportController::customerId() const
{
    const auto &chosen = customer();
    return chosen ? chosen->id.value_or(QString()) : QString();
}

void CustomerReportController::setFilterFields(std::initializer_list<FormGroup::Item> own)
{
    FormGroup form{customer, period};
    for (const FormGroup::Item &item : own) {
        if (item.field())
            form.add(*item.field());
    }
    setFilterForm(std::move(form));
}

void CustomerReportController::resetOwnFilters()
{
    customer.reset();
}

void CustomerReportController::loadOnce()
{
    if (!m_asked)
        getReports();
}

void CustomerReportController::getReports()
{
    m_asked = true;
    askRows();
}

void CustomerReportController::askRows()
{
    if (m_rows)
        m_rows->setParams(query());
}

api::Query CustomerReportController::query() const
{
    api::Query query{{u"from"_s, fromDate()}, {u"to"_s, toDate()}, {u"customer"_s, customerId()}};
    query.append(ownQuery());
    return query;
}
