#include "app/modules/table_management/views/table_management_view.h"

#include "app/modules/table_management/controllers/table_management_controller.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/pagination_widget_v2.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/segmented_control_with_actions.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QPainter>
#include <QPointer>
#include <QStackedWidget>

using namespace Qt::StringLiterals;

namespace {

// The dialog's title in the table-header colour on a large window.
class GroupDialogHeader : public QWidget
{
public:
    explicit GroupDialogHeader(bool banded)
        : m_banded(banded)
    {
        auto *title =
            new CustomText(u"Add Table Group"_s,
                           CustomText::style(16, 600, banded ? Qt::AlignCenter : Qt::AlignLeft));
        ui::setLayout(this, ui::column({title}), {12, 10, 12, 10});
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!m_banded)
            return;
        QPainter painter(this);
        painter.fillRect(rect(), ThemeHelper::getTableHeaderColor());
    }

private:
    bool m_banded;
};

} // namespace

TableManagementView::TableManagementView(QWidget *parent)
    : ScreenBase(u"Management Options"_s, parent)
    , m_controller(controller<TableManagementController>())
    , m_stack(new QStackedWidget)
    , m_tables(new RecordGrid<TableModel>(TableManagementController::getTableHeadTables()))
    , m_groups(new RecordGrid<TableGroupModel>(TableManagementController::getTableHeadTGroups()))
{
    TableManagementController *c = m_controller;
    addAction(u"Refresh"_s, u"refresh"_s, [c] { c->refresh(); });
    addAction(u"Add Group"_s, u"plus"_s, [c] { c->addTableGroup(); });
    addAction(u"Add Table"_s, u"plus"_s, [c] { c->openTableForm(); });

    QVariantList tabs;
    for (const QString &tab : c->tabs)
        tabs.append(tab);
    m_tabs = new SegmentedControlWithActions(tabs, c->selectedTab(),
                                             [c](int index) { c->selectedTab = index; });
    QWidget *strip = ui::widget(ui::row({m_tabs, ui::stretch()}), {16, 8, 16, 8});
    setHeader(strip);

    for (DataGrid *grid : {static_cast<DataGrid *>(m_tables), static_cast<DataGrid *>(m_groups)}) {
        grid->setFilterRowVisible(true);
        m_stack->addWidget(grid);
        QComboBox *sizes = grid->pager()->perPage();
        connect(sizes, &QComboBox::activated, this,
                [this, sizes](int index) { m_pageChoice = sizes->itemText(index); });
    }
    m_tables->follow(&c->tables);
    m_groups->follow(&c->tableGroups);
    m_tables->onButton(u"action"_s, this, [c](const TableModel &t) { c->openTableForm(t); });
    m_groups->onButton(u"action"_s, this, [c](const TableGroupModel &g) {
        c->addTableGroup(g.id.value_or(QString()), g.name.value_or(QString()));
    });
    setBody(m_stack);

    rx::observe(this, {&c->selectedTab}, [this] { showTab(m_controller->selectedTab()); });
    rx::observe(this, {&c->isLoading},
                [this] { m_controller->isLoading() ? showLoading() : showContent(); });
    connect(c, &TableManagementController::groupDialogRequested, this,
            &TableManagementView::openGroupDialog);
    showTab(c->selectedTab());
    c->isLoading() ? showLoading() : showContent();
}

DataGrid *TableManagementView::shownGrid() const
{
    return static_cast<DataGrid *>(m_stack->currentWidget());
}

// The page size the user chose on one grid holds on the other as well: the other grid's
// selector takes the same choice as a user's pick would.
void TableManagementView::showTab(int tab)
{
    m_tabs->setSelectedIndex(tab);
    DataGrid *grid = tab == 1 ? static_cast<DataGrid *>(m_groups) : m_tables;
    m_stack->setCurrentWidget(grid);
    QComboBox *sizes = grid->pager()->perPage();
    if (sizes->currentText() != m_pageChoice) {
        const int index = sizes->findText(m_pageChoice);
        if (index >= 0) {
            sizes->setCurrentIndex(index);
            Q_EMIT sizes->activated(index);
        }
    }
}

CustomDialogue *TableManagementView::openGroupDialog()
{
    TableManagementController *c = m_controller;
    const bool small = ResponsiveWidget::isSmallScreen(this);
    auto *form = new FormView(c->groupForm);
    form->setMaxColumns(1);
    auto *content = new QWidget;
    QPointer<QWidget> body(content);
    const auto run = [c = QPointer(c), body] {
        if (!c || !body)
            return;
        QCoro::connect(c->saveGroupHandler(), body.data(), [body](bool saved) {
            if (saved && body)
                CustomDialogue::closeWith(body, {});
        });
    };
    SaveButton::Options saveLook;
    saveLook.onTap = run;
    saveLook.isExpanded = true;
    auto *save = new SaveButton(saveLook);
    CancelButton::Options cancelLook;
    cancelLook.isExpanded = true;
    auto *cancel = new CancelButton(cancelLook);
    ui::setLayout(
        content,
        ui::column({new GroupDialogHeader(!small), ui::widget(ui::column({form}), {16, 0, 16, 0}),
                    ui::stretch(), ui::widget(ui::row({cancel, save}), {16, 0, 16, 12})}));
    CustomDialogue *dialog = nullptr;
    if (small) {
        dialog = CustomDialogue::showBottomSheet(this, content, {}, false);
    } else {
        const int width = std::max(320, int(window()->width() * 0.3));
        dialog = CustomDialogue::showDialogue(this, content, {}, width, 200, false);
    }
    if (QWidget *input = form->inputOf(&c->groupName))
        input->setFocus();
    return dialog;
}
