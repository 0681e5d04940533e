#include "app/modules/repair_check_list/controllers/repair_check_list_controller.h"

#include "app/core/container.h"
#include "app/core/toast_center.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/repair_services.h"
#include "app/data/json/codec.h"
#include "app/helpers/guarded_action.h"
#include "app/helpers/master_list.h"
#include "app/helpers/startup_helper.h"
#include "app/utils/start_task.h"

#include <QPointer>

using namespace Qt::StringLiterals;

const QString RepairCheckListController::stepName = u"Repair Checklist Master"_s;

RepairCheckListController::RepairCheckListController(QObject *parent)
    : QObject(parent)
    , dataList(&RepairServices::getCheckList,
               api::FailureToast::followedBy(repair_failures::checkListsFetched))
{
    connect(&dataList.isLoading, &RxBase::changed, this, [this] {
        StartupHelper::setStatusHandler(
            stepName,
            dataList.isLoading() ? u"loading"_s : (dataList.error() ? u"error"_s : u"completed"_s));
    });
    startTask(getData());
}

QCoro::Task<> RepairCheckListController::getData()
{
    co_await master_list::reload(&dataList);
}

QCoro::Task<> RepairCheckListController::removeHandler(QString id)
{
    QPointer self(this);
    const auto remove = [id] { return RepairServices::deleteCheckList(id); };
    QCoro::Task<std::optional<bool>> removing = guardedAction(
        {.confirm = u"Are you sure you want to delete this item?"_s}, remove, u"Success"_s,
        api::FailureToast::followedBy(repair_failures::checkListDeleted));
    if (!co_await std::move(removing) || !self)
        co_return;
    co_await getData();
}

AddRepairCheckListController::AddRepairCheckListController(std::optional<RepairCheckListModel> data,
                                                           QObject *parent)
    : QObject(parent)
    , isEdit(data.has_value())
    , m_record(data.value_or(RepairCheckListModel{}))
{
    name.load(m_record.name.value_or(QString()));
    checkLines = m_record.checkLines;
    qualityCheckLines = m_record.qualityCheckLines;
}

void AddRepairCheckListController::addCheckLine()
{
    // A blank check is no check: it would show as an empty tick box on every job sheet.
    if (checkLine().trimmed().isEmpty())
        return;
    checkLines = checkLines() + QStringList{checkLine()};
    checkLine.load({});
}

void AddRepairCheckListController::addQualityCheckLine()
{
    if (qualityCheckLine().trimmed().isEmpty())
        return;
    qualityCheckLines = qualityCheckLines() + QStringList{qualityCheckLine()};
    qualityCheckLine.load({});
}

void AddRepairCheckListController::checkLinesDeleteHandler(qsizetype position)
{
    QStringList lines = checkLines();
    if (position < 0 || position >= lines.size())
        return;
    lines.removeAt(position);
    checkLines = lines;
}

void AddRepairCheckListController::qualityCheckDeleteHandler(qsizetype position)
{
    QStringList lines = qualityCheckLines();
    if (position < 0 || position >= lines.size())
        return;
    lines.removeAt(position);
    qualityCheckLines = lines;
}

QString AddRepairCheckListController::title() const
{
    return isEdit ? u"Edit Check List"_s : u"Add Check List"_s;
}

QByteArray AddRepairCheckListController::body() const
{
    RepairCheckListModel record = m_record;
    record.name = name();
    record.checkLines = checkLines();
    record.qualityCheckLines = qualityCheckLines();
    return codec::encodeBytes(codec::write(record));
}

QCoro::Task<bool> AddRepairCheckListController::addCheckListHandler()
{
    if (!nameForm.validate())
        co_return false;
    // A second Save while this one runs is never started: the dialog runs its Save once at a
    // time.
    QPointer self(this);
    const QByteArray sent = body();
    const QString id = m_record.id.value_or(QString());
    QCoro::Task<api::Result<bool>> sending =
        isEdit ? RepairServices::updateCheckList(id, sent) : RepairServices::addCheckList(sent);
    const api::Result<bool> saved = co_await std::move(sending);
    if (!saved)
        api::failureToast(saved.error(),
                          api::FailureToast::followedBy(isEdit ? repair_failures::checkListUpdated
                                                               : repair_failures::checkListAdded));
    if (!self || !saved)
        co_return false;
    snackbarV2(AlertType::success, isEdit ? u"Check List Updated"_s : u"Check List Added"_s);
    if (auto *list = Container::find<RepairCheckListController>())
        startTask(list->getData());
    co_return true;
}
