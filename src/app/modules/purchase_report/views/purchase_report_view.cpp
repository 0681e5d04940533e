#include "app/modules/purchase_report/views/purchase_report_view.h"

#include "app/core/provided.h"
#include "app/helpers/multi_account_selection.h"
#include "app/helpers/multi_location_helper.h"
#include "app/helpers/picker_sources.h"
#include "app/utils/start_task.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/custom_toggle_button.h"
#include "app/widgets/customer_dropdown_search.h"
#include "app/widgets/filter_panel.h"
#include "app/widgets/grid/grid_parts.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/picker/picker_field.h"
#include "app/widgets/report_frame/report_frame_view.h"
#include "app/widgets/segmented_control_with_actions.h"
#include "app/widgets/selection_chips.h"
#include "app/widgets/switch_to_desktop_mod_view.h"
#include "app/widgets/user_dropdown_search.h"

#include <QStackedWidget>

using namespace Qt::StringLiterals;

namespace {

QList<UserModel> businessUsers()
{
    const UserListSource *source = provided::find<UserListSource>();
    return source ? source->userList()() : QList<UserModel>();
}

} // namespace

PurchaseReportView::PurchaseReportView(bool small, QWidget *parent)
    : ScreenBase(u"Purchase Report"_s, parent)
{
    setTitleAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (small) {
        setBody(new SwitchToDesktopModView(true));
        return;
    }
    auto *c = controller<PurchaseReportController>();
    m_vouchers = new RecordGrid<PurchaseModel>(PurchaseReportController::voucherColumns());
    m_vouchers->setObjectName(u"VouchersTable"_s);
    m_items = new RecordGrid<purchase_report::ItemRow>(PurchaseReportController::itemColumns());
    m_items->setObjectName(u"ItemwiseTable"_s);
    for (DataGrid *grid : {static_cast<DataGrid *>(m_vouchers), static_cast<DataGrid *>(m_items)}) {
        grid->setFilterRowVisible(true);
        grid->setStyleOptions({.borderRadius = 10});
        grid->setPageSize(0);
        grid->setMode(RecordTableModel::Mode::select);
        // Returns take their totals off: a net below 0 reads red.
        grid->footer()->setSignedFields({u"totalAmount"_s});
    }
    m_vouchers->follow(&c->voucherRows);
    m_items->follow(&c->itemRows);
    m_vouchers->onRecordActivated(c, [](const PurchaseModel &p) {
        PurchaseReportController::openVoucher(p.id.value_or(QString()));
    });
    m_items->onAction(u"voucher"_s, c, [](const purchase_report::ItemRow &r) {
        PurchaseReportController::openVoucher(r.voucherId);
    });
    m_items->onRecordActivated(c, [this](const purchase_report::ItemRow &r) {
        // The voucher number's own tap opens the document instead.
        if (m_items->view()->currentIndex().column() != m_items->model()->columnOf(u"voucherNo"_s))
            PurchaseReportController::openProduct(r.productId);
    });

    auto *summary = new CustomText(
        u"The summary of the period's purchases and returns is not available yet: open "
        "\"Vouchers\" or \"Item Wise\"."_s,
        CustomText::style(14, 400, Qt::AlignCenter));
    summary->setObjectName(u"summaryNotice"_s);
    m_views = new QStackedWidget;
    m_views->addWidget(summary);
    m_views->addWidget(m_vouchers);
    m_views->addWidget(m_items);
    QPointer guarded(c);
    m_tabs = new SegmentedControlWithActions(QVariantList{PurchaseReportController::segments.at(0),
                                                          PurchaseReportController::segments.at(1),
                                                          PurchaseReportController::segments.at(2)},
                                             c->selectedSegment(), [guarded](int index) {
                                                 if (guarded)
                                                     guarded->onSegmentChanged(index);
                                             });
    m_tabs->setObjectName(u"segments"_s);
    setHeader(ui::widget(ui::column({ui::divider(), m_tabs}, 0), {10, 0, 10, 0}));
    setBody(m_views);
    connect(&c->selectedSegment, &RxBase::changed, this, &PurchaseReportView::showSegment);
    showSegment();

    addAction(u"Filter"_s, u"filter"_s, [this] { openFilterMenuHandler(); }, {.ownButton = true});
    const auto exporting = [this](report_frame::Export which) {
        return [this, which] {
            startTask(
                [](QPointer<PurchaseReportView> view, report_frame::Export which) -> QCoro::Task<> {
                    if (view)
                        co_await view->exportTo(which);
                }(QPointer(this), which));
        };
    };
    addAction(u"PDF"_s, u"pdf"_s, exporting(report_frame::Export::pdf));
    addAction(u"Excel"_s, u"excel"_s, exporting(report_frame::Export::excel));
    bindBusy(c->isLoading);
}

void PurchaseReportView::showSegment()
{
    auto *c = controller<PurchaseReportController>();
    const int segment = std::clamp(c->selectedSegment(), 0, 2);
    m_views->setCurrentIndex(segment);
    m_tabs->setSelectedIndex(segment);
    setGrid(segment == 1   ? static_cast<DataGrid *>(m_vouchers)
            : segment == 2 ? static_cast<DataGrid *>(m_items)
                           : nullptr);
}

QCoro::Task<QString> PurchaseReportView::exportTo(report_frame::Export which)
{
    auto *c = controller<PurchaseReportController>();
    const int segment = c ? c->selectedSegment() : 0;
    if (segment != 1 && segment != 2)
        co_return QString();
    const DataGrid *grid = segment == 1 ? static_cast<const DataGrid *>(m_vouchers)
                                        : static_cast<const DataGrid *>(m_items);
    QCoro::Task<QString> writing = report_frame::exportGrid(
        grid, PurchaseReportController::exportsOf(segment), exportTarget, which, false);
    co_return co_await std::move(writing);
}

CustomDialogue *PurchaseReportView::openFilterMenuHandler()
{
    auto *c = controller<PurchaseReportController>();
    bindPicker<CustomerDropDownSearch>(c->selectedSupplier,
                                       QStringList{u"sundry-debtors"_s, u"sundry-creditors"_s});
    bindPeriod(c->period);
    bindPicker<UserDropDownSearch>(c->addedBy, businessUsers());
    QPointer<QWidget> context(this);
    const auto chooser = [](const QString &caption, RxList<MultiSelectItem> &items,
                            std::function<void()> choose) {
        return ui::formRow(caption, new SelectionChips(caption, items, std::move(choose)));
    };
    QPointer guarded(c);
    CustomToggleButtonV2::Options look;
    look.title = u"Strict Filter Mode"_s;
    auto *strict = new CustomToggleButtonV2(c->isStrictFilter(), {}, look);
    // The switch shows what the controller holds: it takes the new value back once set.
    strict->switchFace()->setOnChanged([guarded, face = QPointer(strict)](bool on) {
        if (guarded)
            guarded->isStrictFilter = on;
        if (face)
            face->setValue(on);
    });
    strict->setObjectName(u"strictFilter"_s);
    QList<QWidget *> below{chooser(u"Categories"_s, c->selectedCategories,
                                   [c, context] {
                                       showMultiCategoryFilter(
                                           &c->selectedCategories, [](const QVariant &) {},
                                           context);
                                   }),
                           chooser(u"Accounts"_s, c->selectedPaymentAccounts,
                                   [c, context] {
                                       const PaymentAccountListSource *source =
                                           provided::find<PaymentAccountListSource>();
                                       static const RxList<AccountModel> none;
                                       showMultiAccountFilter(
                                           &c->selectedPaymentAccounts, [](const QVariant &) {},
                                           source ? source->paymentAccountList() : none, context);
                                   }),
                           chooser(u"Locations"_s, c->selectedLocations,
                                   [c] { showMultiLocationFilter(c->selectedLocations, [] {}); }),
                           ui::widget(ui::row({ui::stretch(), strict}))};
    return openFilterPanel(
        c->filterForm(),
        [guarded] {
            if (guarded)
                guarded->getReports();
        },
        [guarded] {
            if (guarded)
                guarded->resetHandler();
        },
        this, below);
}
