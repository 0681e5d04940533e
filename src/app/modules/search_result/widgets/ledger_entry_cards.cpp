#include "app/modules/search_result/widgets/ledger_entry_cards.h"

#include "app/modules/dashboard/widgets/dashboard_text.h"
#include "app/routes/arguments/purchases.h"
#include "app/routes/arguments/sales.h"
#include "app/routes/page_stack.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/tap_area.h"

#include <QGridLayout>

using namespace Qt::StringLiterals;

namespace {

QString dateOf(const LedgerAioItemModel &entry)
{
    return entry.date ? formatting::date(entry.date->dateTime(), u"dd-MM-yyyy") : QString();
}

QString amountOf(std::optional<double> value)
{
    return value ? formatting::twoDecimals(*value) : QString();
}

// A table of a header row and rows of texts, columns in the ratio of `stretches`.
QWidget *table(const QStringList &header, const QList<QStringList> &rows,
               const QList<int> &stretches)
{
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(ui::space::normal);
    grid->setVerticalSpacing(ui::space::tight);
    for (qsizetype c = 0; c < header.size(); ++c) {
        grid->addWidget(shownText(header.at(c), 12, 600, ThemeHelper::roles().muted), 0, int(c));
        grid->setColumnStretch(int(c), stretches.value(c, 1));
    }
    for (qsizetype r = 0; r < rows.size(); ++r) {
        for (qsizetype c = 0; c < rows.at(r).size(); ++c)
            grid->addWidget(shownText(rows.at(r).at(c)), int(r + 1), int(c));
    }
    auto *box = ui::widget(grid);
    return box;
}

} // namespace

QWidget *makeSaleWidget(const LedgerAioItemModel &entry, const QString &label, const QColor &color,
                        bool small)
{
    auto *card = new TapArea;
    card->setObjectName(u"documentCard"_s);
    card->setCursor(Qt::PointingHandCursor);
    auto *frame = new QFrame;
    setThemeRole(frame, u"card"_s);
    const bool isReturn = entry.refType.value_or(QString()).contains(u"return"_s);
    const QString party = entry.to && entry.to->name ? *entry.to->name : QString();
    QList<QStringList> rows;
    double total = 0;
    for (qsizetype i = 0; i < entry.itemLines.size(); ++i) {
        const ledger_aio_item_model::ItemLine &line = entry.itemLines.at(i);
        const double quantity = line.quantity.value_or(0);
        const double price = line.price.value_or(0);
        const double tax = line.tax.value_or(0);
        const double subtotal = quantity * price;
        total += subtotal;
        rows.append({QString::number(i + 1), line.sku.value_or(QString()),
                     line.name.value_or(QString()), formatting::plainNumber(quantity),
                     formatting::twoDecimals(price), formatting::twoDecimals(tax),
                     formatting::twoDecimals(subtotal)});
    }
    const double shownTotal = entry.amount.value_or(total);
    auto *head =
        ui::row({shownText(label + (isReturn ? u" RETURN "_s : u" "_s), small ? 14 : 16, 600, color,
                           u"cardLabel"_s),
                 shownText(u"#"_s + entry.voucherNo.value_or(QString()), small ? 14 : 16, 600, {},
                           u"cardNumber"_s),
                 ui::stretch(), shownText(dateOf(entry), 13, 400, ThemeHelper::roles().muted)});
    ui::setLayout(
        frame,
        ui::column(
            {head, shownText(u"To: "_s + party, 13, 500, {}, u"cardParty"_s), ui::divider(),
             table({u"S/n"_s, u"SKU"_s, u"Item"_s, u"Qty"_s, u"Price"_s, u"Tax"_s, u"Subtotal"_s},
                   rows, {1, 2, 4, 1, 2, 1, 2}),
             ui::divider(),
             ui::row({ui::stretch(), shownText(u"Total: "_s + formatting::twoDecimals(shownTotal),
                                               15, 700, {}, u"cardTotal"_s)})}),
        QMargins(16, 12, 16, 12));
    ui::setLayout(card, ui::column({frame}, 0));
    const bool purchase = entry.type == u"purchase"_s;
    const QString id = entry.id.value_or(QString());
    QObject::connect(card, &TapArea::tapped, card, [purchase, id] {
        if (purchase)
            PageStack::push(routes::purchaseDetail, {id});
        else
            PageStack::push(routes::saleDetail, {id});
    });
    return card;
}

QWidget *makeTransactionWidget(const LedgerAioItemModel &entry, bool small)
{
    auto *frame = new QFrame;
    frame->setObjectName(u"voucherCard"_s);
    setThemeRole(frame, u"card"_s);
    const auto name = [](const std::optional<ledger_aio_item_model::From> &party) {
        return party && party->name ? *party->name : QString();
    };
    const double amount = entry.amount.value_or(0);
    const QString sign = entry.isCredit.value_or(false) ? u"-"_s : u"+"_s;
    ui::setLayout(
        frame,
        ui::column(
            {ui::row(
                 {shownText(u"VOUCHER #"_s + entry.voucherNo.value_or(QString()), small ? 14 : 16,
                            600, ThemeHelper::roles().primary, u"cardNumber"_s),
                  ui::stretch(), shownText(u"Date: "_s + dateOf(entry))}),
             ui::row({shownText(entry.description.value_or(QString()), 13, 400,
                                ThemeHelper::roles().muted),
                      ui::stretch(), shownText(u"Balance: "_s + amountOf(entry.balance))}),
             ui::divider(),
             table({u"From"_s, u"To"_s, u"Amount"_s, u"Type"_s},
                   {{name(entry.from), name(entry.to), sign + formatting::twoDecimals(amount),
                     entry.trRefType.value_or(entry.refType.value_or(QString()))}},
                   {3, 3, 2, 2})}),
        QMargins(16, 12, 16, 12));
    return frame;
}
