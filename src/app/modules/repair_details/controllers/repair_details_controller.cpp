#include "app/modules/repair_details/controllers/repair_details_controller.h"

#include "app/core/container.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/repair_services.h"
#include "app/data/api/session_location.h"
#include "app/helpers/repair_helpers.h"
#include "app/modules/repair_status/controllers/repair_status_controller.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/session_state.h"

#include <QLocale>

#include <algorithm>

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
    jobSheet.failure = api::FailureToast::followedBy(repair_failures::jobSheetFetched);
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
    // The status changes among the entries, pointed at rather than copied: a sheet holds
    // hundreds of entries, and this runs with every reply.
    QList<const RepairLogModel *> changes;
    if (sheet.logs) {
        for (const RepairLogModel &log : *sheet.logs)
            if (log.type && *log.type == u"StatusChangeLog")
                changes.append(&log);
    }
    const QString current = sheet.status.value_or(QString());
    qsizetype latest = -1;
    for (qsizetype i = 0; i < changes.size(); ++i)
        if (!current.isEmpty() && changes.at(i)->status.value_or(QString()) == current)
            latest = i;
    QList<CustomStepperDataModel> steps;
    steps.reserve(changes.size() + 1);
    // A sheet without its creation day says so rather than showing today.
    const QString added = dayOf(sheet.createdAt);
    steps.append({u"Added"_s, added.isEmpty() ? u"N/A"_s : added, true, false});
    for (qsizetype i = 0; i < changes.size(); ++i) {
        // With no change into the current status every change is history.
        const bool done = latest < 0 || i < latest;
        steps.append({changes.at(i)->status.value_or(QString()), dayOf(changes.at(i)->date), done,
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

QString RepairDetailsController::label(QString RepairLabels::*key, const QString &fallback) const
{
    return repairSettings.labels && !((*repairSettings.labels).*key).isEmpty()
               ? (*repairSettings.labels).*key
               : fallback;
}

QString RepairDetailsController::jobSheetLabel() const
{
    return label(&RepairLabels::jobSheet, u"Job Sheet"_s);
}

QString RepairDetailsController::checkListLabel() const
{
    return label(&RepairLabels::preRepairCheckList, u"Check List"_s);
}

QString RepairDetailsController::qualityCheckLabel() const
{
    return label(&RepairLabels::postRepairCheckList, u"Quality Check List"_s);
}

QString RepairDetailsController::attachmentsLabel() const
{
    return label(&RepairLabels::attachments, u"Attachments"_s);
}

QList<RepairStatusModel> RepairDetailsController::statuses()
{
    const RepairStatusController *masters = Container::find<RepairStatusController>();
    return masters ? masters->repairStatusList() : QList<RepairStatusModel>{};
}

bool RepairDetailsController::hasKnownStatus() const
{
    const QString status = jobSheet().status.value_or(QString());
    for (const RepairStatusModel &s : statuses())
        if (s.name.value_or(QString()) == status)
            return true;
    return false;
}

QColor RepairDetailsController::statusColor() const
{
    return RepairHelpers().getIndicatorColor(jobSheet().status.value_or(QString()), statuses());
}

QString RepairDetailsController::sheetId() const
{
    return jobSheet().id.value_or(QString());
}

void RepairDetailsController::reload()
{
    getJobSheetData(sheetId());
}

QString RepairDetailsController::getDateLabel(const std::optional<DateTimeValue> &date,
                                              const QDate &today)
{
    if (!date || !date->isValid())
        return u"N/A"_s;
    const QDate day = date->dateTime().toLocalTime().date();
    if (day == today)
        return u"Today"_s;
    if (day == today.addDays(-1))
        return u"Yesterday"_s;
    return QLocale::c().toString(day, u"dd MMMM yyyy"_s);
}

namespace {

template<typename T>
QList<QList<T>> byDay(const QList<T> &entries)
{
    QList<QList<T>> groups;
    QStringList days;
    for (const T &entry : entries) {
        if (!entry.date || !entry.date->isValid())
            continue;
        const QString day = entry.date->dateTime().toLocalTime().toString(u"yyyy-MM-dd"_s);
        const qsizetype at = days.indexOf(day);
        if (at < 0) {
            days.append(day);
            groups.append({entry});
        } else {
            groups[at].append(entry);
        }
    }
    return groups;
}

} // namespace

QList<QList<RepairLogModel>> RepairDetailsController::logGroups(const QList<RepairLogModel> &logs)
{
    QList<RepairLogModel> newestFirst(logs.crbegin(), logs.crend());
    return byDay(newestFirst);
}

QList<QList<CrmFollowUpLogModel>>
RepairDetailsController::followUpGroups(const QList<CrmFollowUpLogModel> &logs)
{
    QList<QList<CrmFollowUpLogModel>> groups = byDay(logs);
    for (QList<CrmFollowUpLogModel> &group : groups)
        std::reverse(group.begin(), group.end());
    return groups;
}
