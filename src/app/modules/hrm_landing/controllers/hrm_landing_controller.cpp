#include "app/modules/hrm_landing/controllers/hrm_landing_controller.h"
#include "app/data/api/failure_toast.h"

#include "app/data/api/services/hrm_services.h"
#include "app/session/session_state.h"
#include "app/utils/background_process_handler.h"
#include "app/utils/start_task.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

// The server reads the page's size before its number.
api::Query sizeFirst(api::Query query)
{
    for (qsizetype i = 0; i < query.size(); ++i) {
        if (query[i].first == u"limit"_s) {
            query.move(i, 0);
            break;
        }
    }
    return query;
}

QString selectedLocationId()
{
    const SessionState *session = SessionState::instance();
    return session ? session->selectedLocation().id.value_or(QString()) : QString();
}

} // namespace

HrmLandingController::HrmLandingController(QObject *parent)
    : QObject(parent)
    , staffs([](api::Query query) { return HrmServices::getStaffs(sizeFirst(std::move(query))); },
             {}, this)
{
    staffs.failure = api::FailureToast::followedBy(hrm_failures::staffs);
    // A staff page that came back brings today's attendance with it; a failed one fetches
    // nothing and leaves the figures as they were.
    connect(&staffs.isLoading, &RxBase::changed, this, [this] {
        if (!staffs.isLoading() && !staffs.error())
            startTask(getAttendanceData());
    });
}

const QList<double> &HrmLandingController::shiftMultipliers()
{
    static const QList<double> multipliers{0.25, 0.5, 0.75, 1.0, 1.25, 1.5,
                                           1.75, 2.0, 2.25, 2.5, 2.75, 3.0};
    return multipliers;
}

void HrmLandingController::loadOnce()
{
    staffs.loadOnce();
}

void HrmLandingController::getStaffsData(api::Query filterQuery)
{
    staffs.setParams(std::move(filterQuery), true);
}

void HrmLandingController::staffFilterHandler(bool reset)
{
    if (reset) {
        search.setValue(QString());
        departmentFilter.setValue(std::nullopt);
        shiftFilter.setValue(std::nullopt);
        getStaffsData();
        return;
    }
    getStaffsData(staffFilter.query());
}

void HrmLandingController::getData(qint64 pageNo, qint64 limit)
{
    staffs.goTo(pageNo, limit);
}

void HrmLandingController::selectTab(int tab)
{
    if (tab == dashboard)
        getStaffsData();
    selectedTab = tab;
}

QCoro::Task<> HrmLandingController::getAttendanceData()
{
    QPointer self(this);
    const quint64 serial = ++m_attendanceSerial;
    const QString day = today().toString(u"dd-MM-yyyy"_s);
    api::Query query{{u"pageNo"_s, u"0"_s},
                     {u"limit"_s, u"all"_s},
                     {u"useCurrentData"_s, u"1"_s},
                     {u"from"_s, day},
                     {u"to"_s, day}};
    api::Result<api::Page<HrmAttendanceModel>> page =
        co_await HrmServices::getAllAttendance(std::move(query));
    if (!page)
        api::failureToast(page.error(), api::FailureToast::followedBy(hrm_failures::attendance));
    if (!self || serial != m_attendanceSerial)
        co_return;
    if (page) {
        QList<HrmAttendanceModel> punchedIn;
        for (const HrmAttendanceModel &record : page->records) {
            if (record.punchInTime && record.punchInTime->isValid())
                punchedIn.append(record);
        }
        todayAttendance.assign(std::move(page->records));
        present.assign(std::move(punchedIn));
    }
    // A failed request keeps the day's records; the figures are made again from them all the
    // same, as the staff page may have changed.
    co_await setAbsentData();
}

QCoro::Task<> HrmLandingController::setAbsentData()
{
    QPointer self(this);
    const quint64 serial = ++m_tallySerial;
    using Lists = std::pair<QList<HrmUserModel>, QList<HrmAttendanceModel>>;
    const auto count = [](const Lists &lists) {
        return hrm_attendance::tally(lists.first, lists.second);
    };
    hrm_attendance::Tally tally =
        co_await BackgroundProcessHandler::run(count, Lists{staffs(), todayAttendance()});
    if (!self || serial != m_tallySerial)
        co_return;
    absentStaff.assign(std::move(tally.absent));
    stats = tally.stats;
}

void HrmLandingController::getQrCodeHandler()
{
    startTask(getQrCodeDataHandler());
    Q_EMIT qrRequested();
}

QCoro::Task<> HrmLandingController::getQrCodeDataHandler()
{
    if (!qrCode().isEmpty() || qrLoading())
        co_return;
    QPointer self(this);
    qrLoading = true;
    api::Result<QString> code = co_await HrmServices::getAttendanceQr(selectedLocationId());
    if (!code)
        api::failureToast(code.error(), api::FailureToast::followedBy(hrm_failures::qrCode));
    if (!self)
        co_return;
    qrLoading = false;
    if (code)
        qrCode = *code;
}

void HrmLandingController::resetQrDataHandler()
{
    qrCode = QString();
    qrLoading = false;
}

QCoro::Task<> HrmLandingController::refreshQrDataHandler()
{
    resetQrDataHandler();
    co_await getQrCodeDataHandler();
}
