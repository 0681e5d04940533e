#pragma once

#include "app/core/rx.h"
#include "app/data/api/paged_list.h"
#include "app/modules/crm_landing/controllers/lead_search.h"
#include "app/modules/pending/crm_landing_controller.h"
#include "app/widgets/grid/record_columns.h"

#include <QCoroTask>

// The CRM board's state and handlers: the active pipelines, the stages of the active one with
// the leads of the current page split over them, the paging figures and the lead filters. It is
// the board controller the live updates and the lead-source fields look up (it registers under
// that kind), so a lead changed elsewhere moves on this board in place.
//
// Loads are serialised by their order: a reply to a search that a later one has replaced is
// dropped, so the board always shows what the last search asked for and its busy state ends
// with that search.
class CrmBoardController : public CrmLandingController
{
    Q_OBJECT
public:
    explicit CrmBoardController(QObject *parent = nullptr);
    // Takes the tabs' controllers out with it.
    ~CrmBoardController() override;

    // Registers a new board in the container (replacing none) and starts it; the board lives as
    // long as the landing screen.
    static CrmBoardController *open();
    // A board holding the session's CRM settings, not yet started. The landing's other tabs'
    // controllers (contacts, reminders, the dashboard) are registered with it, each made when
    // its tab first asks for it, and go with the board.
    static CrmBoardController *make();
    // Loads the pipelines the first time it is called; the landing's layouts each call it.
    void start();
    // What a lead dialog opened from the board runs when it closes: the page read again.
    void stageItemChangeCallback();

    // The landing's tab: 0 Dashboard, 1 the pipelines' board, 2 Contacts, 3 Reminders, 4 Settings.
    // Kept here so that a window resized across the small width keeps it.
    Rx<int> selectedTabIndex{0};
    // The stage whose leads a small window lists.
    Rx<int> mobileStageIndex{0};
    // The board's sideways scroll, kept while its columns are made anew.
    int boardScroll = 0;

    Rx<bool> isLoading{false};
    Rx<bool> isStageUpdating{false};
    Rx<QStringList> updatingStageIds;
    Rx<int> activePipelineIndex{0};
    Rx<QString> activePipelineId;
    RxList<PipeLineModel> pipelines;
    RxList<StageItemModel> stageItems;
    Rx<int> activeFilterCount{0};

    // What the next search sends; the filter dialog, the top bar and the table write here.
    lead_search::Filters filters;
    qint64 from = 0, to = 0, totalDocs = 0, totalPages = 0;

    // The leads table: the same lead search in table mode ("isKanbanMode=false"), its page, the
    // grid's sort and its column filters in their places among the board's filters.
    api::PagedList<StageItemModel> tableLeads;
    // "S/n", "Contact", "Name", "Stage", "Tags", the active pipeline's list-view fields,
    // "Assigned To", "Added By".
    grid::RecordColumns<StageItemModel> tableColumns() const;
    // The view switch: the board or the table, read again in the new mode.
    void toggleViewMode();
    Rx<bool> isKanbanMode{true};

    // Loads the active pipelines and makes the first one active.
    QCoro::Task<> getPipelines();
    QCoro::Task<> changeActivePipeLineHandler(int index);
    // Loads one page of leads for the filters; a global search sends the text alone.
    QCoro::Task<> getStageItems(bool isGlobalSearch = false);
    // The pager's callback.
    QCoro::Task<> getData(int pageNo, int limit);

    std::optional<PipeLineModel> getActivePipeLine() const;
    QStringList stagesQuickAccessTabsList() const { return lead_search::stageTabs(stages()); }
    QList<CustomFieldWidgetModel> listViewEnabledCustomFields() const;
    QList<CustomFieldWidgetModel> filterEnabledCustomFields() const;
    // One empty filter line per filter-enabled custom field of the active pipeline.
    void generateDataLine();

    // Moves the lead at `index` of stage `fromStage` to `toStage` on the server, then reads the
    // page again, which shows the lead where the server has it. Nothing for the same stage or
    // a stage not on the board. `isMobile` confirms a kept change.
    QCoro::Task<> onDragStageItemToStageHandler(QString fromStage, qsizetype index, QString toStage,
                                                bool isMobile = false);
    QCoro::Task<bool> changeStageHandler(QString leadId, QString toStage, bool isMobile);
    // Reorders a lead within `stageId` over the live socket: from `oldIndex` to drop place
    // `newIndex` (counted with the lead still in its list). Without a connected socket the
    // board stays as it is; the column is busy until the server acknowledges, and a refused or
    // unanswered reorder reads the page again.
    void onDragStageItemHandler(qsizetype oldIndex, qsizetype newIndex, const QString &stageId);

    // Moves the stage column at `oldIndex` to drop place `newIndex` (counted with the column
    // still in its place), in the board and in the active pipeline's own list. Nothing is sent:
    // the next pipeline load brings back the server's order.
    void onDragStageHandler(qsizetype oldIndex, qsizetype newIndex);

    QList<stage_item_model::DataLine> customFieldFilterLines() const
    {
        return filters.customFieldFilterLines;
    }

Q_SIGNALS:
    // The filter panel's "Reset" emptied the filters; the top bar empties its search.
    void filtersReset();

public:
    // How long a reorder waits for the server's acknowledgement.
    int reorderDeadlineMs = 10000;

private:
    QCoro::Task<api::Result<api::Page<StageItemModel>>> tablePage(api::Query query);

    quint64 m_searchGeneration = 0;
    bool m_tableGlobalSearch = false;
    bool m_started = false;
};
