#include "app/modules/repair_details/controllers/repair_details_controller.h"

#include "app/data/api/services/repair_services.h"
#include "app/data/api/session_location.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/session_state.h"

using namespace Qt::StringLiterals;

namespace {

QString dayOf(const std::optional<DateTimeValue> &date)
{
    if (!date || !date->isValid())
        return {};
    return date->dateTime().toLocalTime().toString(u"dd-MM-yyyy"_s);
}

} // namespace

RepairDetailsController::RepairDetailsController(std::optional<route_args::RepairDetails> arguments)
    : jobSheet([this] { return RepairServices::getJobSheet(m_id, api::selectedLocationId()); })
    , m_id(arguments ? arguments->id : QString())
{
    if (const SessionState *session = SessionState::instance())
        repairSettings = session->businessSettings().repairModuleSettings;
    connect(&jobSheet, &RxBase::changed, this, &RepairDetailsController::generateStatusLogData);
    generateStatusLogData();
    if (!m_id.isEmpty())
        jobSheet.reload();
}

RepairDetailsController::RepairDetailsController()
    : RepairDetailsController(PageStack::arguments(routes::repairDetails))
{}

void RepairDetailsController::getJobSheetData(const QString &id)
{
    m_id = id;
    if (!m_id.isEmpty())
        jobSheet.reload();
}

void RepairDetailsController::generateStatusLogData()
{
    const JobSheetModel &sheet = jobSheet();
    QList<RepairLogModel> changes;
    for (const RepairLogModel &log : sheet.logs.value_or(QList<RepairLogModel>{}))
        if (log.type.value_or(QString()) == u"StatusChangeLog")
            changes.append(log);
    const QString current = sheet.status.value_or(QString());
    qsizetype latest = -1;
    for (qsizetype i = 0; i < changes.size(); ++i)
        if (!current.isEmpty() && changes.at(i).status.value_or(QString()) == current)
            latest = i;
    QList<CustomStepperDataModel> steps;
    // A sheet without its creation day says so rather than showing today.
    const QString added = dayOf(sheet.createdAt);
    steps.append({u"Added"_s, added.isEmpty() ? u"N/A"_s : added, true, false});
    for (qsizetype i = 0; i < changes.size(); ++i) {
        // With no change into the current status every change is history.
        const bool done = latest < 0 || i < latest;
        steps.append({changes.at(i).status.value_or(QString()), dayOf(changes.at(i).date), done,
                      i == latest});
    }
    statusSteps.assign(steps);
}

bool RepairDetailsController::isFeatureEnabledChecker(const QString &key) const
{
    return repairSettings.isFeatureEnabled(key);
}

QString RepairDetailsController::getDeviceTypeImage(const QString &type)
{
    const QString name = type.toLower();
    if (name == u"mobile")
        return u"assets/svg/mobile_icon.svg"_s;
    if (name == u"laptop")
        return u"assets/svg/laptop-icon.svg"_s;
    if (name == u"tablet")
        return u"assets/svg/tablet-icon.svg"_s;
    if (name == u"desktop")
        return u"assets/svg/desktop_icon.svg"_s;
    if (name == u"printer")
        return u"assets/svg/printer_icon.svg"_s;
    return u"assets/svg/other_icon.svg"_s;
}
