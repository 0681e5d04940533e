#include "app/helpers/group_statement.h"

using namespace Qt::StringLiterals;

GroupStatement::GroupStatement(std::optional<DatePeriod::Range> financialYear, Service service,
                               const QString &failed, QObject *parent)
    : StatementFilter(financialYear, parent)
    , groups(QList<TrialBalanceModel>{}, [this, service] { return service(getPayLoad()); })
{
    groups.failure = api::FailureToast::followedBy(failed);
}

void GroupStatement::loadOnce()
{
    if (m_loaded)
        return;
    m_loaded = true;
    getData();
}

void GroupStatement::getData()
{
    if (!datesAreDays())
        return;
    groups.reload();
}

void GroupStatement::resetHandler()
{
    clearDates();
}

api::Query GroupStatement::getPayLoad() const
{
    return {{u"location"_s, locationIds()}, {u"from"_s, fromDate()}, {u"to"_s, toDate()}};
}

CustomDialogue *GroupStatement::openFilterSheet(QWidget *context)
{
    const QPointer self(this);
    return openStatementFilterSheet(
        this,
        {.toDateOnly = true,
         .note = u"Only 'Date To' is considered,\nFrom Date will be start of current F.Y"_s,
         .onFilter =
             [self] {
                 if (self)
                     self->getData();
             },
         .onReset =
             [self] {
                 if (self)
                     self->resetHandler();
             }},
        context);
}
