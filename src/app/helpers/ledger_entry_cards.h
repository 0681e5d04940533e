#pragma once

#include "app/data/models/ledger_aio_item_model.h"
#include "app/widgets/grid/grid_types.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <optional>

// The cards of one entry of the all-in-one ledger. Each depends on its arguments and the theme
// only, so other screens (the global search's result) build them from entries of their own
// replies: they live here, beside the screens of every area, rather than in one of them.

namespace ledger_cards {

// "SALE #15", "PURCHASE RETURN #7": the title, "RETURN " for a return, "#" and the number.
QString documentTitle(const QString &title, const LedgerAioItemModel &entry);
// The title a caller gives a document's card, and its colour: "PURCHASE" in the theme's
// primary colour for a purchase, "SALE" in green for the rest.
QString titleFor(const LedgerAioItemModel &entry);
QColor accentFor(const LedgerAioItemModel &entry);
// What a voucher's "To" cell shows: "-" when both parties bear one name (or none).
QString voucherTo(const LedgerAioItemModel &entry);
// "-" and the amount on the credit side, "+" otherwise (no side: an entry from elsewhere).
QString signedAmount(const LedgerAioItemModel &entry);

// The small sale card's item grid: its columns, and a fresh list of rows of `lines` each call.
QList<grid::GridColumn> itemGridColumns();
QList<grid::GridRow> itemGridRows(const QList<ledger_aio_item_model::ItemLine> &lines);

// The card an entry is shown as: a voucher's, a stock journal's (large windows) or a sale's or
// purchase's, titled and coloured by its type.
QWidget *cardFor(const LedgerAioItemModel &entry, bool small);

} // namespace ledger_cards

// A sale or purchase with its item lines; a tap opens the document's page.
class SaleWidget : public QWidget
{
    Q_OBJECT
public:
    SaleWidget(const LedgerAioItemModel &entry, const QString &title, const QColor &accentColor,
               std::optional<QString> highlightProductId = std::nullopt, QWidget *parent = nullptr);
};

// The small window's sale or purchase card, its lines in a grid of their own.
class SaleWidgetMobile : public QWidget
{
    Q_OBJECT
public:
    SaleWidgetMobile(const LedgerAioItemModel &entry, const QString &title,
                     const QColor &accentColor, QWidget *parent = nullptr);
};

// A stock journal with its consumed and generated lines.
class StockJournalWidget : public QWidget
{
    Q_OBJECT
public:
    StockJournalWidget(const LedgerAioItemModel &entry, const QColor &accentColor,
                       std::optional<QString> highlightProductId = std::nullopt,
                       QWidget *parent = nullptr);
};

// An accounting voucher: its parties, signed amount and kind, and the balance after it.
class TransactionWidget : public QWidget
{
    Q_OBJECT
public:
    explicit TransactionWidget(const LedgerAioItemModel &entry, QWidget *parent = nullptr);
};

class TransactionWidgetMobile : public QWidget
{
    Q_OBJECT
public:
    explicit TransactionWidgetMobile(const LedgerAioItemModel &entry, QWidget *parent = nullptr);
};
