#include "app/modules/total_payable/views/total_payable_view.h"

#include "app/helpers/account_group_source.h"
#include "app/helpers/multi_account_selection.h"
#include "app/helpers/multi_location_helper.h"
#include "app/modules/total_payable/controllers/total_payable_controller.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/account_group_dropdown.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/customer_dropdown_search.h"
#include "app/widgets/export_actions.h"
#include "app/widgets/filter_panel.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/picker/picker_field.h"
#include "app/widgets/segmented_control_with_actions.h"
#include "app/widgets/selection_chips.h"
#include "app/widgets/view_pills.h"

#include <QStackedWidget>

using namespace Qt::StringLiterals;

namespace {

CustomText *caption(const QString &text, int size, int weight, QColor colour = {},
                    Qt::Alignment align = Qt::AlignLeft)
{
    CustomText::Style style = CustomText::style(size, weight, align);
    style.color = colour;
    return new CustomText(text, style);
}

} // namespace

TotalPayableView::TotalPayableView(PayableKind kind, bool small, QWidget *parent)
    : ScreenBase(QString(), parent)
    , m_controller(nullptr)
    , m_accounts(nullptr)
    , m_bills(nullptr)
    , m_switch(nullptr)
    , m_pills(nullptr)
    , m_views(new QStackedWidget)
{
    if (kind == PayableKind::payable)
        m_controller = controller<TotalPayableController>();
    else
        m_controller = controller<TotalReceivableController>();
    PayablesReportController *c = m_controller;
    if (!c) {
        m_accountList = m_billList = nullptr;
        return;
    }
    setTitle(c->title());
    m_accounts =
        new RecordGrid<AccountModel>(small ? c->getAccountTableHeadMobile() : c->getTableHead());
    m_bills = new RecordGrid<BillListReportModel>(c->getBillTableHead());
    m_accounts->setObjectName(u"AccountWiseTable"_s);
    // A receivables row can be marked by a tap, to keep one's place among the customers.
    if (kind == PayableKind::receivable)
        m_accounts->setMode(RecordTableModel::Mode::select);
    m_bills->setObjectName(u"BillWiseTable"_s);
    for (DataGrid *grid : {static_cast<DataGrid *>(m_accounts), static_cast<DataGrid *>(m_bills)}) {
        grid->setFilterRowVisible(true);
        grid->setStyleOptions({.borderRadius = 10});
    }

    addAction(u"Refresh"_s, u"refresh"_s, [c] { c->getData(); }, {.ownButton = true});
    addAction(u"Filter"_s, u"filter"_s, [this] { openFilterMenuHandler(); }, {.ownButton = true});
    m_accountList = bindList(this, m_accounts, &c->accounts,
                             {.title = c->exportTitle(0), .exports = false, .body = false});
    m_billList = bindList(this, m_bills, &c->bills,
                          {.title = c->exportTitle(1), .exports = false, .body = false});
    export_actions::add(this);

    QPointer guarded(c);
    const auto choose = [guarded](int index) {
        if (guarded)
            guarded->selectedView = index;
    };
    QWidget *switcher = nullptr;
    if (small) {
        // The receivables' captions are smaller, as their small window is the busier one.
        m_pills =
            new ViewPills({PayablesReportController::viewOptions.at(0),
                           PayablesReportController::viewOptions.at(1)},
                          c->selectedView(), choose,
                          kind == PayableKind::receivable ? std::optional<int>(12) : std::nullopt);
        m_pills->setObjectName(u"viewPills"_s);
        m_pills->setContentsMargins(10, 6, 10, 6);
        switcher = m_pills;
    } else {
        m_switch = new SegmentedControlWithActions(
            QVariantList{PayablesReportController::viewOptions.at(0),
                         PayablesReportController::viewOptions.at(1)},
            c->selectedView(), choose);
        m_switch->setObjectName(u"viewSwitch"_s);
        switcher = m_switch;
    }
    m_views->addWidget(m_accounts);
    m_views->addWidget(m_bills);
    const auto showView = [this, c] {
        m_views->setCurrentIndex(c->selectedView() == 0 ? 0 : 1);
        if (m_switch)
            m_switch->setSelectedIndex(c->selectedView());
        if (m_pills)
            m_pills->setSelectedIndex(c->selectedView());
        setGrid(c->selectedView() == 0 ? static_cast<DataGrid *>(m_accounts)
                                       : static_cast<DataGrid *>(m_bills));
    };
    connect(&c->selectedView, &RxBase::changed, this, showView);
    showView();
    setHeader(ui::widget(ui::column({ui::divider(), switcher}, 0)));
    setBody(m_views);

    m_accounts->onAction(u"ledger"_s, c, [c](const AccountModel &a) { c->openLedger(a); });
    m_bills->onAction(u"bill"_s, c, [c](const BillListReportModel &b) { c->viewBill(b); });
    c->loadOnce();
}

CustomDialogue *TotalPayableView::openFilterMenuHandler()
{
    PayablesReportController *c = m_controller;
    if (!c)
        return nullptr;
    const ThemeRoles roles = ThemeHelper::roles();
    bindPicker<CustomerDropDownSearch>(c->selectedAccount,
                                       QStringList{u"sundry-debtors"_s, u"sundry-creditors"_s});
    // The groups the session loaded; none while account groups are off.
    const QList<AccountGroupModel> groups = accountGroupsOnHand();
    std::optional<AccountGroupModel> chosen;
    for (const AccountGroupModel &group : groups) {
        if (group.id && *group.id == c->accountGroup())
            chosen = group;
    }
    QPointer guarded(c);
    auto *group = new AccountGroupDropdown(groups, chosen, u"Account Group"_s,
                                           [guarded](const AccountGroupModel &g) {
                                               if (guarded)
                                                   guarded->accountGroup = g.id.value_or(QString());
                                           });
    group->setObjectName(u"accountGroup"_s);
    QPointer<QWidget> context(this);
    QList<QWidget *> below{
        caption(u"OR"_s, 12, 500, {}, Qt::AlignCenter),
        ui::formRow(u"Account Group"_s, group),
        ui::divider(),
        ui::formRow(u"Date"_s, new PeriodEditor(c->period)),
        ui::divider(),
        ui::formRow(u"Categories"_s, new SelectionChips(u"Categories"_s, c->selectedCategories,
                                                        [c, context] {
                                                            showMultiCategoryFilter(
                                                                &c->selectedCategories,
                                                                [](const QVariant &) {}, context);
                                                        })),
        ui::divider(),
        ui::formRow(
            u"Locations"_s,
            new SelectionChips(u"Locations"_s, c->selectedLocations,
                               [c] { showMultiLocationFilter(c->selectedLocations, [] {}); })),
        ui::divider(),
        caption(u"*Note: This Filter Is Applicable Only For Bill Wise View"_s, 12, 400,
                roles.warning)};
    return openFilterPanel(
        c->filterForm(), [c] { c->getData(); }, [c] { c->resetFilter(); }, this, below);
}

QCoro::Task<QString> TotalPayableView::exportTo(grid_export::ExportFormat format)
{
    if (!m_controller)
        co_return QString();
    ListScreenBinding *binding = m_controller->selectedView() == 0 ? m_accountList : m_billList;
    co_return co_await binding->exportTo(format);
}
