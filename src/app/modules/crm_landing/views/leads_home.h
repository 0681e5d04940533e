#pragma once

#include "app/data/models/custom_field_widget_model.h"
#include "app/widgets/grid/grid_export_action.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class AppbarIconButton;
class CrmBoardController;
class CustomText;
class IconButtonV2;
class KanbanBoard;
class PaginationWidgetV2;
class QStackedWidget;
struct StageItemModel;
template<typename R>
class RecordGrid;
class TileGrid;
struct StageModel;
struct StageItemModel;
class QVBoxLayout;

// The landing's pipelines tab, behind the leads' rights: on a large window the pipelines in a
// list at the left and the active one's board at the right (its name and count of leads, the
// refresh, filter and add-stage buttons, the stage columns and the pager); on a small one the
// active pipeline's name with its picker sheet, the stages as chips and the chosen stage's leads.
QWidget *leadsHomePage(CrmBoardController *board);

// The large layout.
class LeadsHomeLarge : public QWidget
{
    Q_OBJECT
public:
    explicit LeadsHomeLarge(CrmBoardController *board, QWidget *parent = nullptr);

    KanbanBoard *kanban() const { return m_kanban; }
    AppbarIconButton *filterButton() const { return m_filter; }
    CustomText *countBadge() const { return m_count; }
    IconButtonV2 *addStageButton() const { return m_addStage; }
    PaginationWidgetV2 *pager() const { return m_pager; }
    QWidget *pipelineList() const { return m_pipelines; }
    AppbarIconButton *viewSwitch() const { return m_viewSwitch; }
    // The leads table of the table view; nullptr on the board.
    RecordGrid<StageItemModel> *table() const { return m_table; }
    AppbarIconButton *pdfButton() const { return m_pdf; }
    AppbarIconButton *excelButton() const { return m_excel; }

    // Where the table's exports go and what opens them (the system's viewer unless set); the
    // title is the pipeline's.
    grid::GridExportOptions exportOptions;
    // Writes the table as it shows (its columns, the rows its filters keep); the written file's
    // path, empty when nothing was written or no table shows.
    QCoro::Task<QString> exportTo(grid_export::ExportFormat format);

private:
    void showPipelines();
    void showBoard();
    void showBusyColumns();
    void showToolbar();
    void showViewMode();

    QPointer<CrmBoardController> m_c;
    QWidget *m_pipelines;
    QVBoxLayout *m_pipelineRows;
    CustomText *m_name;
    CustomText *m_count;
    QWidget *m_countBadge = nullptr;
    AppbarIconButton *m_filter;
    IconButtonV2 *m_addStage;
    KanbanBoard *m_kanban;
    PaginationWidgetV2 *m_pager;
    AppbarIconButton *m_viewSwitch;
    AppbarIconButton *m_pdf;
    AppbarIconButton *m_excel;
    QStackedWidget *m_views;
    QWidget *m_tablePage;
    RecordGrid<StageItemModel> *m_table = nullptr;
    QStringList m_columnIds;
    QList<CustomFieldWidgetModel> m_listFields;
};

// The small layout.
class LeadsHomeSmall : public QWidget
{
    Q_OBJECT
public:
    explicit LeadsHomeSmall(CrmBoardController *board, QWidget *parent = nullptr);

    // The pipeline sheet: a row a pipeline, the active one filled.
    void openPipelineSheet();

    TileGrid *cards() const { return m_cards; }

private:
    void showStages();
    const StageModel *shownStage() const;

    QPointer<CrmBoardController> m_c;
    CustomText *m_name;
    QWidget *m_chips;
    QWidget *m_chipRow = nullptr;
    TileGrid *m_cards;
    QList<CustomFieldWidgetModel> m_listFields;
};

namespace leads_home {

// "/lead-detail" for the lead.
void openLead(const StageItemModel &lead);

// What a card's edit icon does: the lead dialog editing a copy of the lead.
std::function<void()> editAction(CrmBoardController *board, const StageItemModel &lead,
                                 const StageModel &stage, QWidget *context);

// The "Change Stage" sheet of a small window's card: a tile a stage with the lead's own ticked;
// another stage moves the lead there.
void openChangeStageSheet(CrmBoardController *board, const QString &leadParent,
                          const QString &leadId, QWidget *context);

} // namespace leads_home
