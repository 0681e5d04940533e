#pragma once

#include "app/data/models/ledger_aio_item_model.h"

#include <QColor>
#include <QString>

class QWidget;

// The ledger's cards of an entry, as the global search shows its result.

// A sale or purchase: the date, "To: " and the party, the label in its colour ("RETURN " after
// it for a return), "#" and the number, the item lines and the total. A tap opens the purchase's
// or the sale's page.
QWidget *makeSaleWidget(const LedgerAioItemModel &entry, const QString &label, const QColor &color,
                        bool small);

// A voucher: its date, balance, number and description over a table of the parties, the signed
// amount and the kind.
QWidget *makeTransactionWidget(const LedgerAioItemModel &entry, bool small);
