#include "app/modules/crm_landing/controllers/crm_board_controller.h"

#include "app/core/busy_guard.h"
#include "app/core/container.h"
#include "app/core/toast_center.h"
#include "app/data/api/services/crm_services.h"
#include "app/helpers/socket/socket_ack.h"
#include "app/helpers/socket/socket_io_client.h"
#include "app/helpers/socket_service.h"
#include "app/modules/crm_contacts/controllers/crm_contacts_controller.h"
#include "app/modules/crm_dashboard/controllers/crm_dashboard_controller.h"
#include "app/modules/reminders/controllers/reminders_controller.h"
#include "app/session/session_state.h"
#include "app/utils/start_task.h"
#include "app/widgets/grid/added_by.h"

#include <QPointer>

#include <boost/json.hpp>

using namespace Qt::StringLiterals;

CrmBoardController::CrmBoardController(QObject *parent)
    : CrmLandingController(parent)
    , tableLeads([this](api::Query query) { return tablePage(std::move(query)); }, {})
{
    tableLeads.failure = crm_failures::read();
}

QCoro::Task<api::Result<api::Page<StageItemModel>>> CrmBoardController::tablePage(api::Query query)
{
    // Built before the request, while the board stands: the request owns its query.
    lead_search::Filters table = filters;
    lead_search::readTablePage(table, query);
    filters.pageNo = table.pageNo;
    filters.limit = table.limit;
    const bool global = std::exchange(m_tableGlobalSearch, false);
    const lead_search::Built built = lead_search::build(table, stages(), global);
    filters.selectedStageTabIndex = built.selectedStageTabIndex;
    activeFilterCount.set(built.activeFilterCount);
    return CrmServices::getStageItems(built.query);
}

void CrmBoardController::toggleViewMode()
{
    filters.isKanbanMode = !filters.isKanbanMode;
    isKanbanMode.set(filters.isKanbanMode);
    // The table's first showing reads its first page itself.
    if (!filters.isKanbanMode && !tableLeads.hasLoaded())
        return;
    startTask(getStageItems());
}

grid::RecordColumns<StageItemModel> CrmBoardController::tableColumns() const
{
    using namespace grid::look;
    using M = StageItemModel;
    grid::RecordColumns<M> c;
    c.id(0).serial(10);
    // The contact and the stage sort on the server but are not searched by a typed text.
    c.add(
        u"Contact"_s, u"contact"_s, 20,
        [](const M &lead) {
            if (!lead.contact)
                return QString();
            QString text = QString(lead.contact->firstName.value_or(QString()) + u' ' +
                                   lead.contact->lastName.value_or(QString()))
                               .trimmed();
            if (lead.contact->phone)
                text += u'\n' + QString::number(*lead.contact->phone);
            return text;
        },
        noFilter);
    c.add(u"Name"_s, &M::name, 18);
    const QList<StageModel> board = stages();
    c.add(
        u"Stage"_s, u"parent"_s, 16,
        [board](const M &lead) {
            for (const StageModel &stage : board) {
                if (stage.id && lead.parent == *stage.id)
                    return stage.name.value_or(QString());
            }
            return lead.parentStage ? lead.parentStage->name.value_or(QString()) : QString();
        },
        centre | noFilter);
    c.add(u"Tags"_s, u"tags"_s, 16, [](const M &lead) { return lead.tags.join(u", "_s); });
    const QList<LeadSourceModel> sources = crmModuleSettings().leadSources;
    for (const CustomFieldWidgetModel &field : listViewEnabledCustomFields()) {
        const QString id = field.id.value_or(QString());
        c.add(field.title.value_or(QString()), u"cf."_s + id, 16, [id, sources](const M &lead) {
            for (const stage_item_model::DataLine &line : lead.dataLines) {
                if (line.customFieldId.value_or(QString()) != id)
                    continue;
                const QString value = line.value.value_or(QString());
                if (line.templateText.value_or(QString()) != u"Lead Sources"_s)
                    return value;
                for (const LeadSourceModel &source : sources) {
                    if (source.id && *source.id == value)
                        return source.title.value_or(QString());
                }
                return u"N/A"_s;
            }
            return QString();
        });
    }
    const auto userName = [](const std::optional<UserModel> &user) {
        return user ? user->name.value_or(QString()) : QString();
    };
    c.add(u"Assigned To"_s, u"staff"_s, 16,
          [userName](const M &lead) { return userName(lead.staff); });
    c.add(u"Added By"_s, u"addedBy"_s, 16, &grid::addedByName<M>);
    return c;
}

namespace {

template<typename T>
void registerTabController()
{
    if (!Container::isRegistered<T>())
        Container::lazyPut<T>([] { return new T; });
}

} // namespace

CrmBoardController::~CrmBoardController()
{
    Container::remove<CrmContactsController>({}, true);
    Container::remove<RemindersController>({}, true);
    Container::remove<CrmDashboardController>({}, true);
}

CrmBoardController *CrmBoardController::make()
{
    registerTabController<CrmContactsController>();
    registerTabController<RemindersController>();
    registerTabController<CrmDashboardController>();
    auto *board = new CrmBoardController;
    if (const auto *session = SessionState::instance())
        board->crmModuleSettings.set(session->businessSettings().crmModuleSettings);
    return board;
}

CrmBoardController *CrmBoardController::open()
{
    Container::remove<CrmLandingController>({}, true);
    auto *board = make();
    Container::put<CrmLandingController>(board);
    board->start();
    return board;
}

void CrmBoardController::start()
{
    if (m_started)
        return;
    m_started = true;
    startTask(getPipelines());
}

void CrmBoardController::stageItemChangeCallback()
{
    startTask(getStageItems());
}

QCoro::Task<> CrmBoardController::getPipelines()
{
    QPointer self(this);
    BusyGuard loading(isLoading);
    api::Query query;
    query.append({u"isActive"_s, u"true"_s});
    const api::Result<QList<PipeLineModel>> got = co_await CrmServices::getAllPipelines(query);
    if (!got)
        api::failureToast(got.error(), crm_failures::told(crm_failures::pipelines));
    if (!self) {
        loading.keep();
        co_return;
    }
    loading.release();
    if (!got)
        co_return;
    pipelines.assign(*got);
    if (!pipelines.isEmpty())
        co_await changeActivePipeLineHandler(0);
}

QCoro::Task<> CrmBoardController::changeActivePipeLineHandler(int index)
{
    if (index < 0 || index >= pipelines.size())
        co_return;
    activePipelineIndex.set(index);
    const PipeLineModel &pipeline = pipelines.at(index);
    activePipelineId.set(pipeline.id.value_or(QString()));
    stages.assign(pipeline.stageLines);
    generateDataLine();
    co_await getStageItems();
}

QCoro::Task<> CrmBoardController::getStageItems(bool isGlobalSearch)
{
    if (stages.isEmpty()) {
        snackbarV2(AlertType::warning, u"No stages found"_s);
        co_return;
    }
    if (!filters.isKanbanMode) {
        // The table's list reads the filters as they stand when it loads.
        m_tableGlobalSearch = isGlobalSearch;
        tableLeads.goTo(filters.pageNo, filters.limit);
        co_return;
    }
    QPointer self(this);
    const quint64 generation = ++m_searchGeneration;
    const lead_search::Built built = lead_search::build(filters, stages(), isGlobalSearch);
    filters.selectedStageTabIndex = built.selectedStageTabIndex;
    activeFilterCount.set(built.activeFilterCount);
    BusyGuard loading(isLoading);
    const api::Result<api::Page<StageItemModel>> page =
        co_await CrmServices::getStageItems(built.query);
    // A later search has replaced this one: its reply decides, and ends the busy state.
    if (!self || generation != m_searchGeneration) {
        loading.keep();
        co_return;
    }
    loading.release();
    if (!page)
        api::failureToast(page.error(), crm_failures::read());
    if (page) {
        stageItems.assign(page->records);
        filters.pageNo = int(page->pageNo);
        filters.limit = page->limit > 0 ? int(page->limit) : 25;
        from = page->from;
        to = page->to;
        totalDocs = page->totalDocs;
        totalPages = page->totalPages;
        QList<StageModel> split = stages();
        lead_search::splitOverStages(split, page->records);
        stages.assign(std::move(split));
    }
    updatingStageIds.set({});
    isStageUpdating.set(false);
}

QCoro::Task<> CrmBoardController::getData(int pageNo, int limit)
{
    filters.pageNo = pageNo;
    filters.limit = limit;
    co_await getStageItems();
}

std::optional<PipeLineModel> CrmBoardController::getActivePipeLine() const
{
    const int index = activePipelineIndex();
    if (index < 0 || index >= pipelines.size())
        return std::nullopt;
    return pipelines.at(index);
}

namespace {

QList<CustomFieldWidgetModel> fieldsWhere(const std::optional<PipeLineModel> &pipeline,
                                          bool CustomFieldWidgetModel::*flag)
{
    QList<CustomFieldWidgetModel> out;
    if (!pipeline)
        return out;
    for (const auto *lines : {&pipeline->generalFormLines, &pipeline->additionalFormLines}) {
        for (const CustomFieldWidgetModel &field : *lines) {
            if (field.*flag)
                out.append(field);
        }
    }
    return out;
}

} // namespace

QList<CustomFieldWidgetModel> CrmBoardController::listViewEnabledCustomFields() const
{
    return fieldsWhere(getActivePipeLine(), &CustomFieldWidgetModel::showInListView);
}

QList<CustomFieldWidgetModel> CrmBoardController::filterEnabledCustomFields() const
{
    return fieldsWhere(getActivePipeLine(), &CustomFieldWidgetModel::enabledInFilterMenu);
}

void CrmBoardController::generateDataLine()
{
    filters.customFieldFilterLines.clear();
    for (const CustomFieldWidgetModel &field : filterEnabledCustomFields()) {
        stage_item_model::DataLine line;
        line.customFieldId = field.id.value_or(QString());
        line.customFieldType = field.type.value_or(QString());
        line.key = field.title.value_or(QString());
        line.value = QString();
        line.group = QString();
        line.sortIndex = field.sortIndex;
        filters.customFieldFilterLines.append(line);
    }
}

QCoro::Task<> CrmBoardController::onDragStageItemToStageHandler(QString fromStage, qsizetype index,
                                                                QString toStage, bool isMobile)
{
    if (fromStage == toStage)
        co_return;
    QList<StageModel> board = stages();
    const auto source = std::find_if(board.begin(), board.end(), [&](const StageModel &s) {
        return s.id && *s.id == fromStage;
    });
    if (source == board.end())
        co_return;
    // A lead the stage no longer shows (a live update took it away) cannot be sent.
    if (index < 0 || index >= source->stageItemLines.size())
        co_return;
    const QString leadId = source->stageItemLines.at(index).id.value_or(QString());
    source->stageItemLines.removeAt(index);
    stages.assign(std::move(board));
    updatingStageIds.set({fromStage, toStage});
    QPointer self(this);
    co_await changeStageHandler(leadId, toStage, isMobile);
    if (!self)
        co_return;
    co_await getStageItems();
}

QCoro::Task<bool> CrmBoardController::changeStageHandler(QString leadId, QString toStage,
                                                         bool isMobile)
{
    QPointer self(this);
    isStageUpdating.set(true);
    boost::json::object body;
    body["parent"] = toStage.toStdString();
    const api::Result<bool> kept = co_await CrmServices::changeLeadStage(
        leadId, QByteArray::fromStdString(boost::json::serialize(body)));
    if (!kept)
        api::failureToast(kept.error());
    if (!self)
        co_return false;
    const bool ok = kept && *kept;
    if (ok && isMobile)
        snackbarV2(AlertType::success, u"Lead Stage Updated"_s);
    // The busy columns stay busy until the page read after the change has come back.
    co_return ok;
}

void CrmBoardController::onDragStageHandler(qsizetype oldIndex, qsizetype newIndex)
{
    const qsizetype count = stages.size();
    if (oldIndex < 0 || oldIndex >= count || newIndex < 0 || newIndex > count)
        return;
    const qsizetype to = oldIndex < newIndex ? newIndex - 1 : newIndex;
    if (to == oldIndex)
        return;
    QList<StageModel> board = stages();
    board.move(oldIndex, to);
    stages.assign(board);
    const int active = activePipelineIndex();
    if (active >= 0 && active < pipelines.size()) {
        PipeLineModel pipeline = pipelines.at(active);
        if (pipeline.stageLines.size() == count) {
            pipeline.stageLines.move(oldIndex, to);
            pipelines.replace(active, std::move(pipeline));
        }
    }
}

void CrmBoardController::onDragStageItemHandler(qsizetype oldIndex, qsizetype newIndex,
                                                const QString &stageId)
{
    QList<StageModel> board = stages();
    const auto stage = std::find_if(board.begin(), board.end(),
                                    [&](const StageModel &s) { return s.id && *s.id == stageId; });
    if (stage == board.end() || oldIndex < 0 || oldIndex >= stage->stageItemLines.size())
        return;
    const qsizetype position = qBound<qsizetype>(
        0, lead_search::positionAfterRemoval(oldIndex, newIndex), stage->stageItemLines.size() - 1);
    if (position == oldIndex)
        return;
    auto *service =
        Container::isPrepared<SocketService>() ? Container::find<SocketService>() : nullptr;
    SocketIoClient *socket = service ? service->socket() : nullptr;
    if (!socket || !socket->isConnected()) {
        snackbarV2(AlertType::warning, u"Socket not connected, Please try again"_s);
        return;
    }
    const StageItemModel lead = stage->stageItemLines.takeAt(oldIndex);
    stage->stageItemLines.insert(position, lead);
    stages.assign(std::move(board));

    boost::json::object move;
    move["id"] = lead.id.value_or(QString()).toStdString();
    move["oldIndex"] = qint64(oldIndex);
    move["newIndex"] = qint64(position);
    updatingStageIds.set({stageId});
    isStageUpdating.set(true);
    QPointer self(this);
    // The local move stands only once the server has taken it; a refusal, or no answer in
    // time, reads the page again so the column shows the server's order.
    const bool sent =
        socket->emitWithAck(u"onCRMStageItemIndexUpdated"_s, boost::json::array{move},
                            reorderDeadlineMs, [self](std::optional<boost::json::array> answer) {
                                if (!self)
                                    return;
                                self->updatingStageIds.set({});
                                self->isStageUpdating.set(false);
                                if (!socket_ack::taken(answer))
                                    startTask(self->getStageItems());
                            });
    if (!sent) {
        updatingStageIds.set({});
        isStageUpdating.set(false);
        startTask(getStageItems());
    }
}
