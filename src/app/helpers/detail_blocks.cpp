#include "app/helpers/detail_blocks.h"

#include "app/core/provided.h"
#include "app/data/api/single_record.h"
#include "app/data/models/voucher_model.h"
#include "app/helpers/picker_sources.h"
#include "app/helpers/settings_getters.h"
#include "app/helpers/variation_text.h"
#include "app/routes/arguments/accounts.h"
#include "app/routes/page_stack.h"
#include "app/session/session_state.h"
#include "app/utils/formatting.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/line_data_widget.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/snackbar.h"
#include "app/widgets/tax_summary_table.h"

using namespace Qt::StringLiterals;

namespace detail_blocks {

namespace {

constexpr int lineRowHeight = 50;

QString currencySymbol()
{
    const SessionState *session = SessionState::instance();
    return session ? session->currency().symbol.value_or(QString()) : QString();
}

QString paymentDate(const TransactionModel &payment)
{
    return payment.date && payment.date->isValid()
               ? formatting::date(payment.date->dateTime(), u"dd-MM-yyyy hh:mm a")
               : QString();
}

QString accounts(const TransactionModel &payment)
{
    const QString from = payment.from ? payment.from->name.value_or(QString()) : QString();
    const QString to = payment.to ? payment.to->name.value_or(QString()) : QString();
    return from + u" -> "_s + to;
}

} // namespace

QWidget *paymentBadge(const QString &status, bool paid, bool small, bool dueRedWhenSmall)
{
    const ThemeRoles roles = ThemeHelper::roles();
    const QColor tone =
        paid ? roles.success : (small && dueRedWhenSmall ? roles.danger : roles.warning);
    return DetailPage::badge(status.toUpper(), tone, small, small ? QSize(70, 22) : QSize(97, 30),
                             u"paymentStatus"_s);
}

int businessDecimals()
{
    const SessionState *session = SessionState::instance();
    return session ? int(session->businessSettings().generalSettings.decimalPoints) : 2;
}

void addVoucher(api::SingleRecordBase &document, const QString &kind, const AccountModel &party,
                VoucherEntry::Options options, QWidget *context)
{
    VoucherEntry *entry = provided::find<VoucherEntry>();
    if (!entry) {
        snackbarV2(AlertType::info, u"Adding a payment is not available yet"_s);
        return;
    }
    const QPointer<api::SingleRecordBase> shown(&document);
    entry->addVoucherHandler(
        kind, party,
        [shown] {
            if (shown)
                shown->reload();
        },
        std::move(options), context);
}

double paidAmount(const std::optional<QList<TransactionModel>> &payments)
{
    double paid = 0;
    for (const TransactionModel &payment : payments.value_or(QList<TransactionModel>()))
        paid += payment.amount.value_or(0);
    return paid;
}

QString userName(const std::optional<QString> &id)
{
    const UserListSource *users = provided::find<UserListSource>();
    return id && users ? users->userName(*id).value_or(QString()) : QString();
}

LineRow lineRow(qsizetype index, const QString &id, const std::optional<ProductModel> &product,
                std::optional<double> qty, std::optional<double> costExc,
                std::optional<double> costInc, std::optional<double> mrp,
                std::optional<double> sellingPrice)
{
    LineRow row;
    row.id = id;
    row.sn = QString::number(index + 1);
    row.sku = product ? product->sku.value_or(QString()) : QString();
    row.item = product ? product->name.value_or(QString()) : QString();
    row.qty = qty;
    row.unitCostExc = costExc;
    row.unitCostInc = costInc;
    row.lineTotal = costInc.value_or(0) * qty.value_or(0);
    row.mrp = mrp;
    row.totalAmount = sellingPrice;
    return row;
}

LineRow batchRow(const LineRow &line, qsizetype index, const ProductVariationModel &batch,
                 std::optional<double> qty)
{
    LineRow sub;
    sub.sn = line.sn + u'.' + QString::number(index + 1);
    sub.sku = batch.subSku.value_or(QString());
    sub.item = variationRowText(batch);
    sub.qty = qty;
    sub.lineTotal = 0;
    sub.mrp = batch.mrpInc.value_or(0);
    sub.totalAmount = batch.salePriceInc.value_or(0);
    return sub;
}

grid::RecordColumns<LineRow> lineColumns(bool labelButton)
{
    using namespace grid::look;
    using R = LineRow;
    grid::RecordColumns<R> c;
    c.id(15);
    c.add(u"S/n"_s, u"sn"_s, 10, &R::sn, centre | frozen);
    c.add(u"SKU"_s, u"sku"_s, 20, &R::sku, centre | frozen);
    c.add(u"Item"_s, u"item"_s, 40, &R::item, centre);
    c.add(u"Qty"_s, u"qty"_s, 15, &R::qty, money);
    c.add(u"Unit Cost (Before Tax)"_s, u"unitCostExc"_s, 18, &R::unitCostExc, money);
    c.add(u"Unit Cost (Inc Tax)"_s, u"unitCostInc"_s, 18, &R::unitCostInc, money);
    c.add(u"Line Total"_s, u"lineTotal"_s, 18, &R::lineTotal, money);
    c.add(u"MRP"_s, u"mrp"_s, 18, &R::mrp,
          isMrpDisabled() ? money | right | hidden : money | right);
    c.add(u"Unit (Selling Price)"_s, u"totalAmount"_s, 25, &R::totalAmount, money | right);
    if (labelButton)
        c.actions(10, {{.key = u"label"_s, .icon = u"print"_s, .tip = u"Print Label"_s}});
    return c;
}

RecordGrid<LineRow> *addLineRows(DetailPage &page, const QList<LineRow> &rows, const QString &name,
                                 int extra, std::function<void(const LineRow &)> onLabel)
{
    auto *grid = new RecordGrid<LineRow>(lineColumns(bool(onLabel)));
    grid->setObjectName(name);
    grid->setPageSize(0);
    grid->setFilterRowVisible(false);
    grid->setRowTint([](const LineRow &row) -> QColor ThemeRoles::* {
        return row.isBatch() ? &ThemeRoles::primaryTint10 : nullptr;
    });
    grid->setRecords(rows);
    if (onLabel)
        grid->onAction(u"label"_s, &page, std::move(onLabel));
    page.addLines(grid, lineRowHeight * int(rows.size()) + extra);
    return grid;
}

void addLineTotals(DetailPage &page, qsizetype lines, const QString &total, bool compact,
                   const QString &name)
{
    const int size = compact ? 13 : 14;
    CustomText::Style green = CustomText::style(compact ? 16 : 18, 600);
    green.color = ThemeHelper::roles().success;
    QWidget *block = ui::widget(ui::column(
        {ui::row(
             {ui::Item(new CustomText(u"Product Total ("_s + QString::number(lines) + u" item )"_s,
                                      CustomText::style(size, 400)))
                  .grow(1),
              new CustomText(total, CustomText::style(size, 500))}),
         ui::divider(),
         ui::row(
             {ui::Item(new CustomText(u"Total Amount"_s, CustomText::style(size + 2, 500))).grow(1),
              new CustomText(currencySymbol() + u' ' + total, green)})},
        ui::space::tight));
    block->setObjectName(name);
    block->setFixedWidth(compact ? 300 : 500);
    page.addBlock(block, Qt::AlignRight);
}

void addTaxSummary(DetailPage &page, const std::optional<QString> &gstType,
                   const std::optional<sale_model::TaxData> &taxData, int decimals)
{
    if (!gstType || gstType->isEmpty())
        return;
    page.addHeading(u"Tax Summary"_s);
    if (TaxSummaryTable *table = getTaxSummaryTable(taxData, *gstType == u"LGST"_s, decimals))
        page.addBlock(table);
}

void addPayments(DetailPage &page, const QList<TransactionModel> &payments, int decimals,
                 bool small)
{
    using Field = DetailPage::Field;
    if (small) {
        CustomText::Style grey = CustomText::style(12, 400);
        grey.color = ThemeHelper::roles().muted;
        for (const TransactionModel &payment : payments) {
            page.addBlock(ui::tintedBox(
                ui::column({new LineDataWidget(u"Date : "_s, paymentDate(payment)),
                            new LineDataWidget(u"Transaction No :"_s,
                                               payment.transactionNo.value_or(QString()), true),
                            new LineDataWidget(u"Amount :"_s,
                                               formatting::amount(payment.amount.value_or(0), 2)),
                            new LineDataWidget(u"Account"_s, accounts(payment)),
                            new CustomText(payment.description.value_or(QString()), grey)},
                           ui::space::tight)));
        }
        return;
    }
    if (payments.isEmpty())
        return;
    DetailPage::Table table{
        {u"Date"_s, u"Transaction NO"_s, u"Account "_s, u"Amount"_s}, {2, 1, 3, 2}, {}};
    for (const TransactionModel &payment : payments) {
        Field transaction{{}, payment.transactionNo.value_or(QString()), &ThemeRoles::warning};
        const QString type = payment.type.value_or(QString()).toLower();
        const QString voucher = payment.parentVoucher.value_or(QString());
        // A payment line made by a voucher opens it; one made by the document itself has none.
        if (!voucher.isEmpty() &&
            (type == u"receipt"_s || type == u"payment"_s || type == u"journal"_s)) {
            transaction.onTap = [voucher] {
                VoucherModel record;
                record.id = voucher;
                PageStack::push(routes::voucherDetails, {record});
            };
        }
        Field account{{}, accounts(payment)};
        account.under = {Field{{}, payment.description.value_or(QString()), &ThemeRoles::muted}};
        table.rows.append(
            {Field{{}, paymentDate(payment)}, transaction, account,
             Field{{},
                   payment.amount ? formatting::amount(*payment.amount, decimals) : QString()}});
    }
    page.addTable(std::move(table));
}

} // namespace detail_blocks
