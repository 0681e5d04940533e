#include "app/modules/table_management/views/table_management_view.h"

#include "app/modules/table_management/controllers/table_management_controller.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/list_screen.h"
#include "app/widgets/segmented_control_with_actions.h"

#include <QComboBox>
#include <QStackedWidget>

using namespace Qt::StringLiterals;

TableManagementView::TableManagementView(QWidget *parent)
    : ScreenBase(u"Management Options"_s, parent)
    , m_stack(new QStackedWidget)
    , m_tables(new RecordGrid<TableModel>(TableManagementController::tableColumns()))
    , m_groups(new RecordGrid<TableGroupModel>(TableManagementController::groupColumns()))
{
    auto *c = controller<TableManagementController>();
    addAction(u"Refresh"_s, u"refresh"_s, [c] { c->refresh(); });
    addAction(u"Add Group"_s, u"plus"_s, [c] { c->addTableGroup(); });
    addAction(u"Add Table"_s, u"plus"_s, [c] { c->openTableForm(); });
    bindList(this, m_tables, &c->tables, {.exports = false, .body = false});
    bindList(this, m_groups, &c->tableGroups, {.exports = false, .body = false});
    m_tables->onAction(u"edit"_s, this, [c](const TableModel &t) { c->openTableForm(t); });
    m_groups->onAction(u"edit"_s, this, [c](const TableGroupModel &g) {
        c->addTableGroup(g.id.value_or(QString()), g.name.value_or(QString()));
    });
    m_tabs = new SegmentedControlWithActions(QVariantList(c->tabs.cbegin(), c->tabs.cend()),
                                             c->selectedTab(),
                                             [c](int index) { c->selectedTab = index; });
    setHeader(ui::widget(ui::row({m_tabs, ui::stretch()}), {16, 8, 16, 8}));
    for (DataGrid *grid : {static_cast<DataGrid *>(m_tables), static_cast<DataGrid *>(m_groups)}) {
        grid->setFilterRowVisible(true);
        m_stack->addWidget(grid);
    }
    setBody(m_stack);
    rx::observe(this, {&c->selectedTab}, [this, c] { showTab(c->selectedTab()); });
    connect(c, &TableManagementController::groupDialogRequested, this,
            &TableManagementView::openGroupDialog);
    showTab(c->selectedTab());
}

DataGrid *TableManagementView::shownGrid() const
{
    return static_cast<DataGrid *>(m_stack->currentWidget());
}

// One page size for both grids: the grid shown takes the size the other one was last given.
void TableManagementView::showTab(int tab)
{
    DataGrid *from = shownGrid();
    DataGrid *to = tab == 1 ? static_cast<DataGrid *>(m_groups) : m_tables;
    m_tabs->setSelectedIndex(tab);
    m_stack->setCurrentWidget(to);
    QComboBox *sizes = to->pager()->perPage();
    const int index = sizes->findText(from->pager()->perPage()->currentText());
    if (from != to && index >= 0 && index != sizes->currentIndex()) {
        sizes->setCurrentIndex(index);
        Q_EMIT sizes->activated(index);
    }
}

CustomDialogue *TableManagementView::openGroupDialog()
{
    auto *c = controller<TableManagementController>();
    return DialogFrame::show(
        u"Add Table Group"_s, new FormView(c->groupForm), [c] { return c->saveGroupHandler(); },
        {.width = std::max(320, int(window()->width() * 0.3)), .dismissible = false}, this);
}
