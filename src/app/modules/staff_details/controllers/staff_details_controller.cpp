#include "app/modules/staff_details/controllers/staff_details_controller.h"
#include "app/data/api/failure_toast.h"

#include "app/data/api/services/hrm_services.h"
#include "app/routes/arguments/hrm.h"
#include "app/routes/page_stack.h"
#include "app/utils/start_task.h"

#include <QPointer>

using namespace Qt::StringLiterals;

StaffDetailsController::StaffDetailsController(QObject *parent)
    : StaffDetailsController(PageStack::arguments(routes::staffDetails), parent)
{}

StaffDetailsController::StaffDetailsController(
    const std::optional<route_args::StaffDetails> &arguments, QObject *parent)
    : QObject(parent)
    , staff([this] { return HrmServices::getStaffData(m_id); }, this)
{
    staff.failure = api::FailureToast::followedBy(hrm_failures::staff);
    // A member that came brings the month's attendance; a failed load asks nothing more.
    connect(&staff.isLoading, &RxBase::changed, this, [this] {
        if (!staff.isLoading() && !staff.error() && staff.hasLoaded())
            startTask(getAttendanceData(m_id));
    });
    if (arguments)
        m_id = arguments->id.trimmed();
    if (!m_id.isEmpty())
        getData();
}

void StaffDetailsController::getData()
{
    staff.reload();
}

QCoro::Task<> StaffDetailsController::getAttendanceData(QString id)
{
    QPointer self(this);
    api::Result<api::Page<HrmAttendanceModel>> page =
        co_await HrmServices::getAllAttendance(monthQuery(QDate::currentDate(), id));
    if (!page)
        api::failureToast(page.error(), api::FailureToast::followedBy(hrm_failures::attendance));
    if (self && page)
        attendance.assign(std::move(page->records));
}

api::Query StaffDetailsController::monthQuery(QDate day, const QString &id)
{
    const QDate first(day.year(), day.month(), 1);
    const QDate last(day.year(), day.month(), day.daysInMonth());
    return {{u"to"_s, last.toString(u"yyyy-MM-dd"_s)},
            {u"from"_s, first.toString(u"yyyy-MM-dd"_s)},
            {u"staff"_s, id}};
}
