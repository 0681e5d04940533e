#include "app/modules/purchase_detail/views/purchase_detail_view.h"

#include "app/core/container.h"
#include "app/core/provided.h"
#include "app/data/api/failure_toast.h"
#include "app/helpers/location_helper.h"
#include "app/helpers/picker_sources.h"
#include "app/modules/purchase_detail/controllers/purchase_detail_controller.h"
#include "app/modules/purchases/purchases_constants.h"
#include "app/modules/purchases/widgets/purchase_actions.h"
#include "app/routes/arguments/accounts.h"
#include "app/routes/page_stack.h"
#include "app/session/session_state.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/buttons/excel_import_button.h"
#include "app/widgets/buttons/pdf_import_button.h"
#include "app/widgets/buttons/popmenu_button.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/grid/grid_state_panel.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/line_data_widget.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/tax_summary_table.h"

#include <QApplication>
#include <QCheckBox>
#include <QShortcut>

using namespace Qt::StringLiterals;

namespace {

using Field = DetailPage::Field;
using Line = purchase_model::ItemLine;

constexpr int lineRowHeight = 50;

QString dayText(const std::optional<DateTimeValue> &value, QStringView pattern)
{
    return value && value->isValid() ? formatting::date(value->dateTime().toLocalTime(), pattern)
                                     : QString();
}

QString userName(const std::optional<QString> &id)
{
    const UserListSource *users = provided::find<UserListSource>();
    return id && users ? users->userName(*id).value_or(QString()) : QString();
}

QString supplierName(const PurchaseModel &p)
{
    return p.supplier ? p.supplier->name.value_or(QString()) : QString();
}

QString supplierPhone(const PurchaseModel &p)
{
    return p.supplier && p.supplier->phone ? QString::number(*p.supplier->phone) : u"N/A"_s;
}

QString locationName(const PurchaseModel &p)
{
    const std::optional<LocationModel> location = getLocationFromId(p.location.value_or(QString()));
    return location ? location->name.value_or(u"N/A"_s) : u"N/A"_s;
}

QString currencySymbol()
{
    const SessionState *session = SessionState::instance();
    return session ? session->currency().symbol.value_or(QString()) : QString();
}

QString gstTypeText(const PurchaseModel &p)
{
    const QString type = p.gstType.value_or(QString());
    return type.isEmpty() ? u"N/A"_s : type;
}

// The voucher's payment status in capitals, coloured by whether it is paid, not by its text.
QWidget *statusBadge(const PurchaseModel &p, bool small)
{
    const ThemeRoles roles = ThemeHelper::roles();
    CustomText::Style look = CustomText::style(12, 600, Qt::AlignCenter, 1);
    look.color = small ? roles.onPrimary : (p.isPaid ? roles.success : roles.warning);
    auto *text = new CustomText(p.paymentStatus.value_or(QString()).toUpper(), look);
    text->setObjectName(u"paymentStatus"_s);
    return text;
}

void run(QCoro::Task<> task)
{
    QCoro::connect(std::move(task), qApp, [] {});
}

} // namespace

PurchaseDetailView::PurchaseDetailView(QWidget *parent)
    : PurchaseDetailView(Container::find<PurchaseDetailController>(), parent)
{}

PurchaseDetailView::PurchaseDetailView(PurchaseDetailController *shown, QWidget *parent)
    : DetailPage(shown->family().purchaseTitle.toString(), parent)
    , m_controller(shown)
{
    PurchaseDetailController *c = m_controller;
    const PurchaseFamily &family = c->family();
    const auto purchase = [c] { return c->purchase(); };
    setDefaultFocus(this);

    m_switch = new QCheckBox(u"Show Variations Info:"_s);
    m_switch->setObjectName(u"showVariations"_s);
    m_switch->setLayoutDirection(Qt::RightToLeft);
    m_switch->setChecked(c->showVariationsInfo());
    connect(m_switch, &QCheckBox::toggled, c, &PurchaseDetailController::setShowVariations);
    addTrailing(m_switch);

    addAction(u"Refresh"_s, u"refresh"_s, [c] { c->refresh(); });
    auto *reload = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_R), this);
    connect(reload, &QShortcut::activated, c, &PurchaseDetailController::refresh);
    // The payment entry settles purchases of stock only.
    if (!family.expense)
        addAction(u"Add Payment"_s, u"payments"_s, [this, c] { c->addPaymentHandler(this); },
                  {.onLarge = true});
    addAction(u"PDF"_s, u"pdf"_s,
              [this] { QCoro::connect(exportLines(grid_export::ExportFormat::pdf), this, [] {}); },
              {.onSmall = false});
    addAction(u"Excel"_s, u"excel"_s,
              [this] { QCoro::connect(exportLines(grid_export::ExportFormat::xlsx), this, [] {}); },
              {.onSmall = false});

    // The small window's sheet.
    const SmallLook sheet{.fold = u"more"_s, .onLarge = false};
    addAction(
        u"Export to PDF"_s, u"pdf"_s,
        [this] { QCoro::connect(exportLines(grid_export::ExportFormat::pdf), this, [] {}); },
        sheet);
    addAction(
        u"Export to Excel"_s, u"excel"_s,
        [this] { QCoro::connect(exportLines(grid_export::ExportFormat::xlsx), this, [] {}); },
        sheet);
    if (!family.expense)
        addAction(
            u"Show Variations Info"_s, u"visibility"_s,
            [c] { c->setShowVariations(!c->showVariationsInfo()); }, sheet);
    addAction(
        u"Edit"_s, u"edit"_s,
        [c] {
            purchase_actions::edit(
                c->purchase(), [c] { c->refresh(); }, c->family());
        },
        sheet);
    addAction(
        u"Delete"_s, u"delete"_s,
        [c] { run(c->isReturn() ? c->deleteReturnVoucherHandler() : c->deleteHandler()); }, sheet);
    // An expense purchase's labels are printed a line at a time, from the lines grid.
    if (!family.expense)
        addAction(
            u"Print Label"_s, u"print"_s, [purchase] { purchase_actions::printLabels(purchase()); },
            sheet);
    addAction(
        u"Purchase Return"_s, u"receipts"_s,
        [c] {
            purchase_actions::purchaseReturn(
                c->purchase(), [c] { c->refresh(); }, c->family());
        },
        sheet);
    addAction(
        u"Print/Share"_s, u"print"_s, [purchase] { purchase_actions::printShare(purchase()); },
        sheet);
    addAction(
        u"Print/Share (80MM)"_s, u"receipt_long"_s,
        [purchase] { purchase_actions::print80(purchase()); }, sheet);

    setBuilder([this](DetailPage &page, bool small) {
        if (small)
            buildSmall(page);
        else
            buildLarge(page);
    });
    connect(&c->purchase, &RxBase::changed, this, [this] {
        updateFrame();
        rebuild();
    });
    connect(&c->showItemsAsTable, &RxBase::changed, this, &DetailPage::rebuild);
    connect(&c->showVariationsInfo, &RxBase::changed, this,
            [this, c] { m_switch->setChecked(c->showVariationsInfo()); });
    connect(&c->isLoading, &RxBase::changed, this, &PurchaseDetailView::showState);
    connect(&c->failure, &RxBase::changed, this, &PurchaseDetailView::showState);
    connect(this, &ScreenBase::smallChanged, this, &PurchaseDetailView::updateFrame);
    connect(this, &ScreenBase::refreshRequested, c, &PurchaseDetailController::refresh);
    statePanel()->setEmptyLook(GridStatePanel::emptyImage.toString(),
                               purchases::idRequired.toString());
    updateFrame();
    showState();
}

QStringList PurchaseDetailView::actionMenuTitles() const
{
    if (m_controller->isReturn())
        return {u"Edit"_s, u"Delete"_s, u"Print/Share"_s, u"Print/Share (80MM)"_s};
    if (m_controller->family().expense)
        return {u"Edit"_s, u"Delete"_s, u"Purchase Return"_s, u"Print/Share"_s,
                u"Print/Share (80MM)"_s};
    return {u"Edit"_s,        u"Delete"_s,
            u"Print Label"_s, u"Purchase Return"_s,
            u"Print/Share"_s, u"Print/Share (80MM)"_s};
}

QList<std::function<void()>> PurchaseDetailView::menuActions()
{
    PurchaseDetailController *c = m_controller;
    const auto purchase = [c] { return c->purchase(); };
    const auto edit = [c] {
        purchase_actions::edit(
            c->purchase(), [c] { c->refresh(); }, c->family());
    };
    const auto makeReturn = [c] {
        purchase_actions::purchaseReturn(
            c->purchase(), [c] { c->refresh(); }, c->family());
    };
    const auto printShare = [purchase] { purchase_actions::printShare(purchase()); };
    const auto print80 = [purchase] { purchase_actions::print80(purchase()); };
    if (c->isReturn())
        return {edit, [c] { run(c->deleteReturnVoucherHandler()); }, printShare, print80};
    if (c->family().expense)
        return {edit, [c] { run(c->deleteHandler()); }, makeReturn, printShare, print80};
    return {edit,
            [c] { run(c->deleteHandler()); },
            [purchase] { purchase_actions::printLabels(purchase()); },
            makeReturn,
            printShare,
            print80};
}

void PurchaseDetailView::updateFrame()
{
    PurchaseDetailController *c = m_controller;
    setTitle((c->isReturn() ? c->family().returnTitle : c->family().purchaseTitle).toString());
    setActionShown(u"Print Label"_s, !c->isReturn());
    setActionShown(u"Purchase Return"_s, !c->isReturn());
    if (m_menu)
        m_menu->deleteLater();
    m_menu = new CustomPopMenuButton(u"Action"_s, actionMenuTitles(), menuActions());
    m_menu->setObjectName(u"actionMenu"_s);
    addTrailing(m_menu);
    m_menu->setVisible(!isSmall());
    m_switch->setVisible(!isSmall() && !c->family().expense);
}

void PurchaseDetailView::showState()
{
    PurchaseDetailController *c = m_controller;
    if (c->isLoading())
        showLoading();
    else if (c->failure() && !c->hasLoaded())
        showError(api::failureText(*c->failure()));
    else if (!c->hasLoaded() && !c->hasId())
        showEmpty();
    else
        showContent();
}

QCoro::Task<QString> PurchaseDetailView::exportLines(grid_export::ExportFormat format,
                                                     grid::GridExportOptions options)
{
    PurchaseDetailController *c = m_controller;
    // From the rows, not a grid on screen: a small window's cards show no grid.
    const GridState state = grid::stateOf(PurchaseDetailController::tableColumns(), c->rows);
    options.title = c->exportTitle();
    options.totalFields.clear();
    co_return co_await grid::exportGrid(state, format, std::move(options));
}

QWidget *PurchaseDetailView::linesGrid(int extra)
{
    PurchaseDetailController *c = m_controller;
    auto *grid = new RecordGrid<PurchaseDetailRow>(PurchaseDetailController::tableColumns());
    grid->setObjectName(u"purchaseLines"_s);
    grid->setPageSize(0);
    grid->setFilterRowVisible(false);
    grid->setRowTint([](const PurchaseDetailRow &row) -> QColor ThemeRoles::* {
        return row.isBatch() ? &ThemeRoles::primaryTint10 : nullptr;
    });
    grid->setRecords(c->rows);
    grid->onAction(u"label"_s, this, [c](const PurchaseDetailRow &row) {
        if (!row.id.isEmpty())
            c->printLineLabels(row.id);
    });
    grid->setFixedHeight(lineRowHeight * int(c->rows.size()) + extra);
    return grid;
}

void PurchaseDetailView::buildLarge(DetailPage &page)
{
    PurchaseDetailController *c = m_controller;
    const PurchaseModel &p = c->purchase();
    const int decimals = c->decimalPoints;
    const auto amount = [decimals](std::optional<double> v) {
        return v ? formatting::amount(*v, decimals) : QString();
    };
    const auto amount0 = [decimals](std::optional<double> v) {
        return formatting::amount(v.value_or(0), decimals);
    };

    Field supplier{u"Supplier"_s, supplierName(p), &ThemeRoles::primary};
    if (p.supplier) {
        const AccountModel account = *p.supplier;
        supplier.onTap = [account] { PageStack::push(routes::ledger, {account}); };
    }
    Field note{u"Staff Note"_s,
               p.staffNote.value_or(QString()).isEmpty() ? u"N/A"_s : *p.staffNote};
    note.maxLines = 2;
    page.addFields(
        {{u"Basic Information"_s,
          {{{u"Voucher No"_s, p.voucherNo.value_or(QString())},
            {u"Date"_s, dayText(p.purchaseDate, u"dd-MM-yyyy")}},
           {{u"Reference No"_s, p.refNo.value_or(u"N/A"_s)},
            {u"Type"_s, p.type.value_or(QString()), &ThemeRoles::primary}}},
          3},
         {u"Additional Information"_s,
          {{{u"GST Type"_s, gstTypeText(p)}, supplier, {u"Phone No"_s, supplierPhone(p)}},
           {{u"Location"_s, locationName(p), &ThemeRoles::primary},
            {u"Added BY"_s, userName(p.addedBy)},
            note}},
          5},
         {u"Final"_s, {{{u"Total Amount"_s, amount0(p.finalTotal), &ThemeRoles::primary}}}, 3}});

    page.addHeading(u"Items"_s);
    page.addLines(linesGrid(70), lineRowHeight * int(c->rows.size()) + 70);
    const qsizetype lineCount = p.itemLines ? p.itemLines->size() : 0;
    CustomText::Style green = CustomText::style(18, 600);
    green.color = ThemeHelper::roles().success;
    QWidget *totals = ui::widget(ui::column(
        {ui::row({ui::Item(new CustomText(u"Product Total ("_s + QString::number(lineCount) +
                                              u" item )"_s,
                                          CustomText::style(14, 400)))
                      .grow(1),
                  new CustomText(amount0(p.finalTotal), CustomText::style(14, 500))}),
         ui::divider(),
         ui::row({ui::Item(new CustomText(u"Total Amount"_s, CustomText::style(16, 500))).grow(1),
                  new CustomText(currencySymbol() + u' ' + amount0(p.finalTotal), green)})},
        ui::space::tight));
    totals->setFixedWidth(500);
    page.addBlock(totals, Qt::AlignRight);

    if (p.gstType && !p.gstType->isEmpty()) {
        page.addHeading(u"Tax Summary"_s);
        if (TaxSummaryTable *table =
                getTaxSummaryTable(p.taxData, *p.gstType == u"LGST"_s, decimals))
            page.addBlock(table);
    }

    page.addFigures({{u"Final"_s,
                      {{{u"Total Qty"_s, formatting::plainNumber(c->totalQuantity())},
                        {u"Discount"_s, amount(p.discount), &ThemeRoles::warning},
                        {u"Taxable Amount"_s, amount(p.taxableValue)}},
                       {{u"Tax Amount"_s, amount(p.taxValue)},
                        {u"Grand Total"_s, amount0(p.finalTotal), &ThemeRoles::success},
                        {}}}},
                     {u"Payments"_s,
                      {{{u"Payable Amount"_s, amount0(p.finalTotal), &ThemeRoles::primary},
                        {u"Paid Amount"_s, amount0(c->paidAmount()), &ThemeRoles::success},
                        {u"Due Amount "_s, amount0(p.dueAmount), &ThemeRoles::warning}},
                       {{u"Returned"_s, amount0(p.purchaseReturnTotal), &ThemeRoles::warning},
                        {u"Payment Status"_s, p.paymentStatus.value_or(QString()).toUpper(),
                         nullptr, [p] { return statusBadge(p, false); }},
                        {}}}}});

    const QList<TransactionModel> payments = p.paymentLines.value_or(QList<TransactionModel>());
    if (payments.isEmpty())
        return;
    DetailPage::Table table{
        {u"Date"_s, u"Transaction NO"_s, u"Account "_s, u"Amount"_s}, {2, 1, 3, 2}, {}};
    for (const TransactionModel &payment : payments) {
        Field transaction{{}, payment.transactionNo.value_or(QString()), &ThemeRoles::warning};
        const QString type = payment.type.value_or(QString()).toLower();
        const QString voucher = payment.parentVoucher.value_or(QString());
        if (!voucher.isEmpty() &&
            (type == u"receipt"_s || type == u"payment"_s || type == u"journal"_s)) {
            transaction.onTap = [voucher] {
                VoucherModel record;
                record.id = voucher;
                PageStack::push(routes::voucherDetails, {record});
            };
        }
        const QString from = payment.from ? payment.from->name.value_or(QString()) : QString();
        const QString to = payment.to ? payment.to->name.value_or(QString()) : QString();
        Field account{{}, from + u" -> "_s + to};
        account.under = {Field{{}, payment.description.value_or(QString()), &ThemeRoles::muted}};
        table.rows.append(
            {Field{{}, payment.date ? dayText(*payment.date, u"dd-MM-yyyy hh:mm a") : QString()},
             transaction, account, Field{{}, amount(payment.amount)}});
    }
    page.addTable(std::move(table));
}

void PurchaseDetailView::buildSmall(DetailPage &page)
{
    PurchaseDetailController *c = m_controller;
    const PurchaseModel &p = c->purchase();
    const int decimals = c->decimalPoints;
    const auto fixed2 = [](std::optional<double> v) {
        return v ? formatting::amount(*v, 2) : QString();
    };
    const auto zero2 = [](std::optional<double> v) { return formatting::amount(v.value_or(0), 2); };
    const auto amount = [decimals](std::optional<double> v) {
        return v ? formatting::amount(*v, decimals) : QString();
    };

    page.addFields(
        {{u"Basic Info"_s,
          {{{u"Voucher No :"_s, p.voucherNo.value_or(QString())},
            {u"Date :"_s, dayText(p.purchaseDate, u"dd-MM-yyyy")},
            {u"Reference No :"_s, p.refNo.value_or(u"N/A"_s)},
            {u"Type :"_s, p.type.value_or(QString()).toUpper(), &ThemeRoles::primary}}}},
         {u"Additional Info"_s,
          {{{u"GST Type :"_s, gstTypeText(p)},
            {u"Supplier :"_s, supplierName(p), &ThemeRoles::primary},
            {u"Phone No :"_s, supplierPhone(p), &ThemeRoles::primary},
            {u"Added By :"_s, userName(p.addedBy)},
            {u"Location :"_s, locationName(p), &ThemeRoles::primary},
            {u"Staff Note :"_s,
             p.staffNote.value_or(QString()).isEmpty() ? u"N/A"_s : *p.staffNote}}}},
         {u"Final"_s, {{{u"Total Amount"_s, zero2(p.finalTotal), &ThemeRoles::primary}}}}});

    auto *mode = new QCheckBox(u"Table"_s);
    mode->setObjectName(u"itemsAsTable"_s);
    mode->setChecked(c->showItemsAsTable());
    connect(mode, &QCheckBox::toggled, c, [c](bool on) { c->showItemsAsTable = on; });
    page.addHeading(u"Items"_s, {mode});
    const QList<Line> lines = p.itemLines.value_or(QList<Line>());
    if (c->showItemsAsTable()) {
        page.addLines(linesGrid(50), lineRowHeight * int(c->rows.size()) + 50);
    } else {
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const Line &line = lines[i];
            const QList<ProductVariationModel> batches =
                line.variations.value_or(QList<ProductVariationModel>());
            auto *card = ui::column(
                {new CustomText(line.product ? line.product->name.value_or(QString()) : QString(),
                                CustomText::style(14, 500, Qt::AlignLeft, 2)),
                 new LineDataWidget(u"Qty : "_s, formatting::plainNumber(line.qty)),
                 new LineDataWidget(u"S/n :"_s, QString::number(i + 1)),
                 new LineDataWidget(u"SKU :"_s, line.product ? line.product->sku.value_or(QString())
                                                             : QString()),
                 new LineDataWidget(u"Unit Cost (Before Tax) :"_s, amount(line.unitPriceExcTax)),
                 new LineDataWidget(u"Unit Cost (Inc Tax) :"_s, amount(line.unitPriceIncTax)),
                 new LineDataWidget(u"MRP :"_s, amount(line.unitMrp)),
                 new LineDataWidget(u"Unit (Selling Price) :"_s,
                                    batches.isEmpty() ? QString()
                                                      : amount(batches.first().salePriceInc)),
                 new LineDataWidget(u"Total Amount"_s, amount(line.unitPriceIncTax.value_or(0) *
                                                              line.qty.value_or(0)))},
                ui::space::tight);
            page.addBlock(ui::tintedBox(card));
        }
    }

    page.addFigures({{u"Final"_s,
                      {{{u"Total Qty"_s, formatting::plainNumber(c->totalQuantity())},
                        {u"Discount"_s, fixed2(p.discount)},
                        {u"Total Tax Amount"_s, fixed2(p.taxValue)},
                        {u"Grand Total"_s, zero2(p.finalTotal), &ThemeRoles::success}}}},
                     {u"Payments"_s,
                      {{{u"Payable Amount"_s, zero2(p.finalTotal)},
                        {u"Paid Amount"_s, zero2(c->paidAmount())},
                        {u"Due Amount"_s, zero2(p.dueAmount), &ThemeRoles::warning},
                        {u"Payment Status"_s, p.paymentStatus.value_or(QString()).toUpper(),
                         nullptr, [p] { return statusBadge(p, true); }}}}}});

    for (const TransactionModel &payment : p.paymentLines.value_or(QList<TransactionModel>())) {
        const QString from = payment.from ? payment.from->name.value_or(QString()) : QString();
        const QString to = payment.to ? payment.to->name.value_or(QString()) : QString();
        auto *card = ui::column(
            {new LineDataWidget(u"Date : "_s, payment.date
                                                  ? dayText(*payment.date, u"dd-MM-yyyy hh:mm a")
                                                  : QString()),
             new LineDataWidget(u"Transaction No :"_s, payment.transactionNo.value_or(QString()),
                                true),
             new LineDataWidget(u"Amount :"_s, zero2(payment.amount)),
             new LineDataWidget(u"Account"_s, from + u" -> "_s + to),
             new CustomText(payment.description.value_or(QString()), CustomText::style(12, 400))},
            ui::space::tight);
        page.addBlock(ui::tintedBox(card));
    }
}
