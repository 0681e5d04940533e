#include "app/modules/repair_complaints/controllers/repair_suggestions_controller.h"

#include "app/core/toast_center.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/repair_services.h"
#include "app/data/json/codec.h"
#include "app/helpers/guarded_action.h"
#include "app/helpers/master_list.h"
#include "app/helpers/startup_helper.h"

#include <QPointer>

using namespace Qt::StringLiterals;

RepairSuggestionsController::RepairSuggestionsController(SuggestionWords given, QObject *parent)
    : QObject(parent)
    , dataList([type = given.type] { return RepairServices::getRepairSuggestion(type); },
               api::FailureToast::followedBy(repair_failures::suggestionsFetched))
    , words(std::move(given))
{
    connect(&dataList.isLoading, &RxBase::changed, this, [this] {
        StartupHelper::setStatusHandler(
            words.stepName,
            dataList.isLoading() ? u"loading"_s : (dataList.error() ? u"error"_s : u"completed"_s));
    });
}

QCoro::Task<> RepairSuggestionsController::getData()
{
    co_await master_list::reload(&dataList);
}

QCoro::Task<> RepairSuggestionsController::removeHandler(QString id)
{
    QPointer self(this);
    const auto remove = [id] { return RepairServices::deleteRepairSuggestion(id); };
    QCoro::Task<std::optional<bool>> removing = guardedAction(
        {.confirm = u"Are you sure you want to delete this item?"_s}, remove, words.deleted,
        api::FailureToast::followedBy(repair_failures::suggestionDeleted));
    if (!co_await std::move(removing) || !self)
        co_return;
    co_await getData();
}

QCoro::Task<bool> RepairSuggestionsController::saveHandler(bool isEdit, RepairSuggestionModel item)
{
    QPointer self(this);
    const QByteArray sent = codec::encodeBytes(codec::write(item));
    const QString id = item.id.value_or(QString());
    QCoro::Task<api::Result<bool>> sending = isEdit
                                                 ? RepairServices::updateRepairSuggestion(id, sent)
                                                 : RepairServices::addRepairSuggestion(sent);
    const api::Result<bool> saved = co_await std::move(sending);
    if (!saved)
        api::failureToast(saved.error(),
                          api::FailureToast::followedBy(isEdit ? repair_failures::suggestionUpdated
                                                               : repair_failures::suggestionAdded));
    if (!self || !saved)
        co_return false;
    snackbarV2(AlertType::success, isEdit ? words.updated : words.added);
    co_await getData();
    co_return true;
}

RepairSuggestionForm::RepairSuggestionForm(RepairSuggestionsController *list,
                                           std::optional<RepairSuggestionModel> item,
                                           QObject *parent)
    : QObject(parent)
    , isEdit(item.has_value())
    , title(list->words.field)
    , m_list(list)
    , m_item(item.value_or(RepairSuggestionModel{}))
{
    if (!isEdit)
        m_item.type = list->words.type;
    title.load(m_item.title.value_or(QString()));
}

QString RepairSuggestionForm::dialogTitle() const
{
    if (!m_list)
        return {};
    return isEdit ? m_list->words.editTitle : m_list->words.addTitle;
}

RepairSuggestionModel RepairSuggestionForm::item() const
{
    RepairSuggestionModel out = m_item;
    out.title = title().isEmpty() ? std::nullopt : std::optional<QString>(title());
    return out;
}

QByteArray RepairSuggestionForm::body() const
{
    return codec::encodeBytes(codec::write(item()));
}

QCoro::Task<bool> RepairSuggestionForm::save()
{
    if (!m_list)
        co_return true;
    co_return co_await m_list->saveHandler(isEdit, item());
}

RepairComplaintsController::RepairComplaintsController(QObject *parent)
    : RepairSuggestionsController({.type = u"complaints"_s,
                                   .title = u"Complaints List"_s,
                                   .column = u"Complaints"_s,
                                   .field = u"Complaint"_s,
                                   .addTitle = u"Add Complaint"_s,
                                   .editTitle = u"Edit Complaint"_s,
                                   .added = u"Complaint Added"_s,
                                   .updated = u"Complaint Updated"_s,
                                   .deleted = u"Complaint Deleted"_s,
                                   .stepName = u"Repair Support Library 1"_s},
                                  parent)
{}
