#include "app/modules/sale_detail/views/sale_detail_view.h"

#include "app/core/provided.h"
#include "app/data/api/failure_toast.h"
#include "app/helpers/location_helper.h"
#include "app/helpers/picker_sources.h"
#include "app/helpers/pos_helpers.h"
#include "app/modules/sale_detail/controllers/sale_detail_controller.h"
#include "app/modules/sales/widgets/sale_actions.h"
#include "app/routes/arguments/accounts.h"
#include "app/routes/arguments/projects.h"
#include "app/routes/arguments/repairs.h"
#include "app/routes/arguments/sales.h"
#include "app/routes/page_stack.h"
#include "app/session/session_state.h"
#include "app/utils/formatting.h"
#include "app/widgets/buttons/excel_import_button.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/buttons/pdf_import_button.h"
#include "app/widgets/buttons/popmenu_button.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/grid/grid_export_action.h"
#include "app/widgets/grid/grid_state_panel.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/line_data_widget.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/tax_summary_table.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {

using Field = DetailPage::Field;
using Figure = DetailPage::Figure;
using Line = sale_model::ItemLine;

// The lines grid: 50 pixels a row, under its header.
constexpr int lineRowHeight = 50;

QString dayText(const DateTimeValue &value, QStringView pattern)
{
    return value.isValid() ? formatting::date(value.dateTime(), pattern) : QString();
}

QString userName(const std::optional<QString> &id)
{
    const UserListSource *users = provided::find<UserListSource>();
    return id && users ? users->userName(*id).value_or(QString()) : QString();
}

QString customerName(const SaleModel &sale)
{
    return sale.customer ? sale.customer->name.value_or(QString()) : QString();
}

QString customerPhone(const SaleModel &sale)
{
    return sale.customer && sale.customer->phone ? QString::number(*sale.customer->phone)
                                                 : u"N/A"_s;
}

QString saleKind(const SaleModel &sale)
{
    if (sale.saleType == u"Sales"_s)
        return u"Sale"_s;
    if (sale.saleType == u"Return"_s)
        return u"Sale Return"_s;
    return u"N/A"_s;
}

QString currencySymbol()
{
    const SessionState *session = SessionState::instance();
    return session ? session->currency().symbol.value_or(QString()) : QString();
}

// The sale's payment status in capitals, its colour following whether it is paid, not the text.
class StatusBadge : public QWidget
{
public:
    StatusBadge(const SaleModel &sale, QSize size, bool filled)
        : m_text(sale.paymentStatus.toUpper())
        , m_paid(sale.isPaid)
        , m_filled(filled)
    {
        setFixedSize(size);
        setObjectName(u"paymentStatus"_s);
        setAccessibleName(m_text);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const ThemeRoles roles = ThemeHelper::roles();
        const QColor tone = m_paid ? roles.success : (m_filled ? roles.danger : roles.warning);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), 5, 5);
        painter.fillPath(path, m_filled ? tone : ThemeHelper::withOpacity(tone, 0.15));
        QFont font = this->font();
        font.setPixelSize(m_filled ? 11 : 12);
        font.setWeight(QFont::DemiBold);
        painter.setFont(font);
        painter.setPen(m_filled ? roles.onPrimary : tone);
        painter.drawText(rect(), Qt::AlignCenter, m_text);
    }

private:
    QString m_text;
    bool m_paid;
    bool m_filled;
};

// A small window's item line: the product and its quantity, opening to its prices on a tap.
class ItemCard : public QWidget
{
public:
    ItemCard(const Line &line, qsizetype position, int decimals)
    {
        setObjectName(u"itemCard"_s);
        setCursor(Qt::PointingHandCursor);
        auto *name =
            new CustomText(line.product ? line.product->name.value_or(QString()) : QString(),
                           CustomText::style(14, 500, Qt::AlignLeft, 2));
        auto *quantity = new CustomText(u"Qty : "_s + formatting::plainNumber(line.quantity),
                                        CustomText::style(13, 400, Qt::AlignRight, 1));
        const auto amount = [decimals](double value) {
            return formatting::amount(value, decimals);
        };
        m_details = ui::widget(ui::column(
            {new LineDataWidget(u"S/n :"_s, QString::number(position)),
             new LineDataWidget(u"SKU :"_s,
                                line.product ? line.product->sku.value_or(QString()) : QString()),
             new LineDataWidget(u"Unit Cost (Before Tax) :"_s, amount(line.unitPriceExcTax)),
             new LineDataWidget(u"Unit Cost (Inc Tax) :"_s, amount(line.unitPriceIncTax)),
             new LineDataWidget(u"MRP :"_s, amount(line.unitMrp)),
             new LineDataWidget(u"Unit (Selling Price) :"_s, amount(line.unitPrice)),
             new LineDataWidget(u"Total Amount"_s, amount(SaleDetailController::subTotal(line)),
                                true)},
            ui::space::tight));
        m_details->hide();
        ui::setLayout(
            this,
            ui::column({ui::row({ui::Item(name).grow(1), quantity}), m_details}, ui::space::tight),
            {12, 10, 12, 10});
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            m_details->setVisible(!m_details->isVisible());
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
        painter.fillPath(path, ThemeHelper::roles().raised);
        painter.setPen(QPen(ThemeHelper::roles().border, 1));
        painter.drawPath(path);
    }

private:
    QWidget *m_details;
};

} // namespace

SaleDetailView::SaleDetailView(QWidget *parent)
    : DetailPage(u"Sale "_s, parent)
    , m_controller(controller<SaleDetailController>())
{
    SaleDetailController *c = m_controller;
    const auto sale = [c] { return c->sale(); };
    setDefaultFocus(this);
    addAction(u"Refresh"_s, u"refresh"_s, [c] { c->refresh(); });
    addAction(u"Share"_s, u"share"_s, [sale] { sale_actions::sharePdf(sale()); },
              {.onSmall = false});
    addAction(u"Print"_s, u"print"_s, [this, sale] { sale_actions::printDialog(sale(), this); },
              {.onSmall = false});
    addAction(u"Add Payment"_s, u"payments"_s, [this, c] { c->addPaymentHandler(this); },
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
    const auto edit = [c] {
        const SaleModel shown = c->sale();
        QCoro::connect(shown.isSaleReturn ? sale_actions::editReturn(shown)
                                          : sale_actions::edit(shown, false),
                       qApp, [] {});
    };
    addAction(u"Edit"_s, u"edit"_s, edit, sheet);
    addAction(
        u"Print Invoice"_s, u"print"_s, [this, sale] { sale_actions::printDialog(sale(), this); },
        sheet);
    addAction(
        u"Sale Return"_s, u"receipt_long"_s, [sale] { sale_actions::saleReturn(sale()); }, sheet);
    addAction(
        u"Share PDF"_s, u"share"_s, [sale] { sale_actions::sharePdf(sale()); }, sheet);
    const auto remove = [c] {
        QCoro::connect(c->isReturn() ? c->deleteSaleReturnHandler() : c->deleteSaleHandler(), c,
                       [] {});
    };
    addAction(u"Delete"_s, u"delete"_s, remove, sheet);

    setBuilder([this](DetailPage &page, bool small) { build(page, small); });
    connect(&c->sale, &RxBase::changed, this, [this] {
        updateFrame();
        rebuild();
    });
    connect(&c->selectedView, &RxBase::changed, this, &DetailPage::rebuild);
    connect(&c->isLoading, &RxBase::changed, this, &SaleDetailView::showState);
    connect(&c->failure, &RxBase::changed, this, &SaleDetailView::showState);
    connect(this, &ScreenBase::smallChanged, this, &SaleDetailView::updateFrame);
    connect(this, &ScreenBase::refreshRequested, c, &SaleDetailController::refresh);
    statePanel()->setEmptyLook(GridStatePanel::emptyImage.toString(), u"Id is required"_s);
    updateFrame();
    showState();
}

QStringList SaleDetailView::actionMenuTitles() const
{
    if (m_controller->isReturn())
        return {u"Edit"_s, u"Print Invoice"_s, u"Share PDF"_s, u"Delete"_s, u"Preview PDF"_s};
    return {u"Edit"_s,      u"Edit (POS)"_s, u"Print Invoice"_s, u"Sale Return"_s,
            u"Share PDF"_s, u"Delete"_s,     u"Preview PDF"_s};
}

// The title, the sheet and the "Action" menu follow the sale shown and the width class.
void SaleDetailView::updateFrame()
{
    SaleDetailController *c = m_controller;
    const SaleModel &shown = c->sale();
    setTitle(isSmall() ? u"Sale #"_s + shown.invoiceNo.value_or(QString())
                       : (shown.isSaleReturn ? u"Sale Return "_s : u"Sale "_s));
    setActionShown(u"Sale Return"_s, !shown.isSaleReturn);

    const auto sale = [c] { return c->sale(); };
    QList<std::function<void()>> actions;
    const auto run = [](QCoro::Task<> task) { QCoro::connect(std::move(task), qApp, [] {}); };
    const auto print = [this, sale] { sale_actions::printDialog(sale(), this); };
    const auto share = [sale] { sale_actions::sharePdf(sale()); };
    const auto preview = [sale] { sale_actions::preview(sale()); };
    if (shown.isSaleReturn) {
        actions = {[run, sale] { run(sale_actions::editReturn(sale())); }, print, share,
                   [run, c] { run(c->deleteSaleReturnHandler()); }, preview};
    } else {
        actions = {[run, sale] { run(sale_actions::edit(sale(), true)); },
                   [run, sale] { run(sale_actions::edit(sale(), false)); },
                   print,
                   [sale] { sale_actions::saleReturn(sale()); },
                   share,
                   [run, c] { run(c->deleteSaleHandler()); },
                   preview};
    }
    if (m_menu)
        m_menu->deleteLater();
    m_menu = new CustomPopMenuButton(u"Action"_s, actionMenuTitles(), actions);
    m_menu->setObjectName(u"actionMenu"_s);
    addTrailing(m_menu);
    m_menu->setVisible(!isSmall());

    if (!isSmall()) {
        setFooter(nullptr);
        return;
    }
    auto *shareButton = new IconButtonV2({.title = u"Share"_s,
                                          .titleColor = ThemeHelper::roles().onPrimary,
                                          .bgColor = ThemeHelper::roles().primary,
                                          .showBorder = false,
                                          .onTap = share});
    auto *printButton = new IconButtonV2({.title = u"Print"_s,
                                          .titleColor = ThemeHelper::roles().onPrimary,
                                          .bgColor = ThemeHelper::roles().primary,
                                          .showBorder = false,
                                          .onTap = print});
    auto *editButton = new IconButtonV2({.iconColor = ThemeHelper::roles().primary,
                                         .icon = u":/assets/icons/edit.svg"_s,
                                         .onTap = [run, c] {
                                             const SaleModel now = c->sale();
                                             run(now.isSaleReturn ? sale_actions::editReturn(now)
                                                                  : sale_actions::edit(now, false));
                                         }});
    editButton->setAccessibleName(u"Edit"_s);
    for (IconButtonV2 *button : {shareButton, printButton, editButton}) {
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        button->setMinimumHeight(40);
    }
    setFooter(ui::widget(ui::row({ui::Item(shareButton).grow(2), ui::Item(printButton).grow(2),
                                  ui::Item(editButton).grow(1)}),
                         {10, 8, 10, 8}));
}

void SaleDetailView::showState()
{
    SaleDetailController *c = m_controller;
    if (c->isLoading())
        showLoading();
    else if (c->failure() && !c->hasLoaded())
        showError(api::failureText(*c->failure()));
    else if (!c->hasLoaded() && !c->isLoading() && c->sale().id.value_or(QString()).isEmpty() &&
             !PageStack::arguments(routes::saleDetail))
        showEmpty();
    else
        showContent();
}

QCoro::Task<QString> SaleDetailView::exportLines(grid_export::ExportFormat format,
                                                 grid::GridExportOptions options)
{
    SaleDetailController *c = m_controller;
    // From the records, not a grid on screen: a small window's cards show no grid.
    const GridState state = grid::stateOf(SaleDetailController::tableColumns(),
                                          c->sale().itemLines.value_or(QList<Line>()));
    options.title = c->exportTitle();
    options.totalFields.clear();
    co_return co_await grid::exportGrid(state, format, std::move(options));
}

void SaleDetailView::build(DetailPage &page, bool small)
{
    if (small)
        buildSmall(page);
    else
        buildLarge(page);
}

void SaleDetailView::buildLarge(DetailPage &page)
{
    SaleDetailController *c = m_controller;
    const SaleModel &s = c->sale();
    const int decimals = c->decimalPoints;
    const auto fixed2 = [](double v) { return formatting::amount(v, 2); };
    const auto amount = [decimals](double v) { return formatting::amount(v, decimals); };

    QString invoice = s.invoiceNo.value_or(QString());
    if (s.isSaleReturn)
        invoice +=
            u" ("_s + (s.ogSaleId ? s.ogSaleId->invoiceNo.value_or(QString()) : QString()) + u')';
    QString kind = saleKind(s);
    if (s.taxData && s.taxData->customerTreatment)
        kind += u" ("_s + *s.taxData->customerTreatment + u')';
    const QString uId = s.uId.value_or(QString());
    Field number{u"Invoice No"_s, invoice};
    number.under = {Field{u"Digital Invoice"_s, u"Copy Link"_s, &ThemeRoles::primary,
                          [uId] { PosHelpers::copyInvoiceUrl(uId); }, u"link"_s}};
    Field date{u"Date"_s, dayText(s.saleDate, u"dd-MM-yyyy")};
    date.under = {Field{u"Time"_s, dayText(s.saleDate, u"hh:mm:ss a")}};
    Field customer{u"Customer"_s, customerName(s), &ThemeRoles::primary};
    if (s.customer) {
        const AccountModel account = *s.customer;
        customer.onTap = [account] { PageStack::push(routes::ledger, {account}); };
    }
    Field staff{u"Staff"_s, s.staff ? s.staff->name.value_or(u"N/A"_s) : u"N/A"_s};
    staff.maxLines = 2;
    Field project{u"Project"_s, u"N/A"_s};
    if (s.isForProject.value_or(false)) {
        project = {u"Project"_s, s.projectId ? s.projectId->name.value_or(u"N/A"_s) : u"N/A"_s,
                   &ThemeRoles::primary};
        const QString projectId = s.projectId ? s.projectId->id.value_or(QString()) : QString();
        project.onTap = [projectId] { PageStack::push(routes::projectDetail, {projectId}); };
    }
    Field repair{u"Repair"_s, u"N/A"_s};
    if (s.isForRepair.value_or(false)) {
        const QString jobSheet = s.jobSheetId.value_or(QString());
        repair = {u"Repair"_s, u"Go to Repair"_s, &ThemeRoles::primary,
                  [jobSheet] { PageStack::push(routes::repairDetails, {jobSheet}); }};
    }
    page.addFields({{u"Basic Information"_s,
                     {{number, date},
                      {{u"Reference No"_s, s.refNo.value_or(u"N/A"_s)},
                       {u"Type"_s, kind, &ThemeRoles::primary}}},
                     3},
                    {u"Additional Information"_s,
                     {{{u"GST Type"_s, s.gstType.value_or(u"N/A"_s)},
                       customer,
                       {u"Phone No"_s, customerPhone(s)}},
                      {{u"Location"_s, getLocationNameFromId(s.location.value_or(QString())),
                        &ThemeRoles::primary},
                       {u"Added By"_s, userName(s.addedBy)},
                       staff}},
                     5},
                    {u"Final"_s,
                     {{project, repair},
                      {{}, {u"Total Amount"_s, fixed2(s.finalTotal), &ThemeRoles::primary}}},
                     3}});

    auto *pdf = new PdfButton(
        [this] { QCoro::connect(exportLines(grid_export::ExportFormat::pdf), this, [] {}); });
    auto *excel = new ExcelButton(
        [this] { QCoro::connect(exportLines(grid_export::ExportFormat::xlsx), this, [] {}); });
    excel->setAccessibleName(u"Excel"_s);
    page.addHeading(u"Items"_s, {pdf, excel});
    const QList<Line> lines = s.itemLines.value_or(QList<Line>());
    auto *grid = new RecordGrid<Line>(SaleDetailController::tableColumns());
    grid->setObjectName(u"saleLines"_s);
    grid->setPageSize(0);
    grid->setFilterRowVisible(false);
    grid->setRecords(lines);
    page.addLines(grid, lineRowHeight * int(lines.size()) + 70);

    auto *totals = ui::column(
        {ui::row({ui::Item(new CustomText(u"Product Total ("_s + QString::number(lines.size()) +
                                              u" item )"_s,
                                          CustomText::style(14, 400)))
                      .grow(1),
                  new CustomText(fixed2(s.finalTotal), CustomText::style(14, 500))}),
         ui::divider()},
        ui::space::tight);
    CustomText::Style green = CustomText::style(18, 600);
    green.color = ThemeHelper::roles().success;
    ui::addItems(
        totals,
        {ui::row({ui::Item(new CustomText(u"Total Amount"_s, CustomText::style(16, 500))).grow(1),
                  new CustomText(currencySymbol() + u' ' + fixed2(s.finalTotal), green)})});
    QWidget *block = ui::widget(totals);
    block->setFixedWidth(500);
    page.addBlock(block, Qt::AlignRight);

    if (s.gstType && !s.gstType->isEmpty()) {
        page.addHeading(u"Tax Summary"_s);
        if (TaxSummaryTable *table =
                getTaxSummaryTable(s.taxData, *s.gstType == u"LGST"_s, decimals))
            page.addBlock(table);
    }

    page.addFigures(
        {{u"Final"_s,
          {{{u"Total Quantity"_s, formatting::plainNumber(c->totalQuantity())},
            {u"Discount"_s, amount(s.discount), &ThemeRoles::warning},
            {u"Taxable Value"_s, amount(s.taxableValue)}},
           {{u"Total Tax Amount"_s, amount(s.taxValue)},
            {u"Grand Total"_s, amount(s.finalTotal), &ThemeRoles::success},
            {u"Freight"_s, amount(s.freightCharges.value_or(0))}}}},
         {u"Payments"_s,
          {{{u"Payable Amount"_s, amount(s.finalTotal), &ThemeRoles::primary},
            {u"Paid Amount"_s, amount(c->paidAmount()), &ThemeRoles::success},
            {u"Due Amount "_s, amount(s.dueAmount), &ThemeRoles::warning}},
           {{u"Returned"_s, amount(s.saleReturnTotal.value_or(0)), &ThemeRoles::warning},
            {u"Payment Status"_s, s.paymentStatus.toUpper(), nullptr,
             [s] { return new StatusBadge(s, QSize(97, 30), false); }},
            {u"Round Off"_s, amount(s.roundOffAmount), &ThemeRoles::warning}}}}});

    const QList<TransactionModel> payments = s.paymentLines.value_or(QList<TransactionModel>());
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
             transaction, account,
             Field{{}, payment.amount ? amount(*payment.amount) : QString()}});
    }
    page.addTable(std::move(table));
}

void SaleDetailView::buildSmall(DetailPage &page)
{
    SaleDetailController *c = m_controller;
    const SaleModel &s = c->sale();
    const int decimals = c->decimalPoints;
    const auto fixed2 = [](double v) { return formatting::amount(v, 2); };
    const auto amount = [decimals](double v) { return formatting::amount(v, decimals); };
    const QString uId = s.uId.value_or(QString());

    Field project{u"Project :"_s, u"N/A"_s};
    if (s.isForProject.value_or(false)) {
        const QString projectId = s.projectId ? s.projectId->id.value_or(QString()) : QString();
        project = {u"Project :"_s, s.projectId ? s.projectId->name.value_or(QString()) : QString(),
                   &ThemeRoles::primary,
                   [projectId] { PageStack::push(routes::projectDetail, {projectId}); }};
    }
    Field repair{u"Repair :"_s, u"N/A"_s};
    if (s.isForRepair.value_or(false)) {
        const QString jobSheet = s.jobSheetId.value_or(QString());
        repair = {u"Repair :"_s, u"Go to Repair"_s, &ThemeRoles::primary,
                  [jobSheet] { PageStack::push(routes::repairDetails, {jobSheet}); }};
    }
    page.addFields(
        {{u"Basic Info"_s,
          {{{u"Invoice No :"_s, s.invoiceNo.value_or(QString())},
            {u"UID :"_s, uId, &ThemeRoles::primary, [uId] { PosHelpers::copyInvoiceUrl(uId); },
             u"link"_s},
            {u"Date :"_s, dayText(s.saleDate, u"dd-MM-yyyy hh:mm a")},
            {u"Reference No :"_s, s.refNo.value_or(u"N/A"_s)},
            {u"Type :"_s, saleKind(s), &ThemeRoles::primary}}}},
         {u"Additional Info"_s,
          {{{u"GST Type :"_s, s.gstType.value_or(u"N/A"_s)},
            {u"Customer :"_s, customerName(s), &ThemeRoles::primary},
            {u"Phone No :"_s, customerPhone(s), &ThemeRoles::primary},
            {u"Added By :"_s, userName(s.addedBy)},
            {u"Staff :"_s, s.staff ? s.staff->name.value_or(QString()) : QString()},
            {u"Location :"_s, getLocationNameFromId(s.location.value_or(QString())),
             &ThemeRoles::primary},
            {u"Staff Note :"_s, s.staffNote.value_or(u"N/A"_s)}}}},
         {u"Final"_s,
          {{project, repair, {u"Total Amount"_s, fixed2(s.finalTotal), &ThemeRoles::primary}}}}});

    const auto toggle = [c](const QString &icon, const QString &name, int view) {
        const bool current = c->selectedView() == view;
        auto *button = new IconButtonV2(
            {.iconColor = current ? ThemeHelper::roles().primary : ThemeHelper::roles().muted,
             .borderColor = current ? ThemeHelper::roles().primary : QColor(),
             .icon = icon,
             .showBorder = current,
             .onTap = [c, view] { c->selectedView = view; }});
        button->setAccessibleName(name);
        return static_cast<QWidget *>(button);
    };
    page.addHeading(u"Items"_s, {toggle(u":/assets/icons/menu.svg"_s, u"Cards"_s, 0),
                                 toggle(u":/assets/icons/tables.svg"_s, u"Grid"_s, 1)});
    const QList<Line> lines = s.itemLines.value_or(QList<Line>());
    if (c->selectedView() == 1) {
        auto *grid = new RecordGrid<Line>(SaleDetailController::tableColumns());
        grid->setObjectName(u"saleLines"_s);
        grid->setPageSize(0);
        grid->setFilterRowVisible(false);
        grid->setRecords(lines);
        page.addLines(grid, lineRowHeight * int(lines.size()) + 50);
        CustomText::Style green = CustomText::style(16, 600);
        green.color = ThemeHelper::roles().success;
        QWidget *block = ui::widget(ui::column(
            {ui::row({ui::Item(new CustomText(u"Product Total ("_s + QString::number(lines.size()) +
                                                  u" item )"_s,
                                              CustomText::style(13, 400)))
                          .grow(1),
                      new CustomText(amount(s.finalTotal), CustomText::style(13, 500))}),
             ui::divider(),
             ui::row(
                 {ui::Item(new CustomText(u"Total Amount"_s, CustomText::style(14, 500))).grow(1),
                  new CustomText(currencySymbol() + u' ' + amount(s.finalTotal), green)})},
            ui::space::tight));
        block->setFixedWidth(300);
        page.addBlock(block, Qt::AlignRight);
    } else {
        for (qsizetype i = 0; i < lines.size(); ++i)
            page.addBlock(new ItemCard(lines[i], i + 1, decimals));
    }

    page.addFigures({{u"Final"_s,
                      {{{u"Total Qty"_s, formatting::plainNumber(c->totalQuantity())},
                        {u"Discount"_s, fixed2(s.discount), &ThemeRoles::success},
                        {u"Total Tax Amount"_s, fixed2(s.taxValue)},
                        {u"Grand Total"_s, fixed2(s.finalTotal), &ThemeRoles::success}}}},
                     {u"Payments"_s,
                      {{{u"Payable Amount"_s, fixed2(s.finalTotal)},
                        {u"Paid Amount"_s, fixed2(c->paidAmount())},
                        {u"Due Amount"_s, fixed2(s.dueAmount), &ThemeRoles::warning},
                        {u"Payment Status"_s, s.paymentStatus.toUpper(), nullptr,
                         [s] { return new StatusBadge(s, QSize(70, 22), true); }}}}}});

    for (const TransactionModel &payment : s.paymentLines.value_or(QList<TransactionModel>())) {
        const QString from = payment.from ? payment.from->name.value_or(QString()) : QString();
        const QString to = payment.to ? payment.to->name.value_or(QString()) : QString();
        CustomText::Style grey = CustomText::style(12, 400);
        grey.color = ThemeHelper::roles().muted;
        auto *card = ui::column(
            {new LineDataWidget(u"Date : "_s, payment.date
                                                  ? dayText(*payment.date, u"dd-MM-yyyy hh:mm a")
                                                  : QString()),
             new LineDataWidget(u"Transaction No :"_s, payment.transactionNo.value_or(QString()),
                                true),
             new LineDataWidget(u"Amount :"_s, fixed2(payment.amount.value_or(0))),
             new LineDataWidget(u"Account"_s, from + u" -> "_s + to),
             new CustomText(payment.description.value_or(QString()), grey)},
            ui::space::tight);
        page.addBlock(ui::tintedBox(card));
    }

    if (s.gstType && !s.gstType->isEmpty()) {
        page.addHeading(u"Tax Summary"_s);
        if (TaxSummaryTable *table =
                getTaxSummaryTable(s.taxData, *s.gstType == u"LGST"_s, decimals))
            page.addBlock(table);
    }
}
