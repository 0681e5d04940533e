#include "app/modules/add_purchase/views/select_variation_purchase_view.h"

#include "app/helpers/settings_getters.h"
#include "app/modules/add_purchase/controllers/add_purchase_controller.h"
#include "app/modules/purchases/shared/batch_views.h"
#include "app/widgets/entry_table.h"

#include <QTimer>

using namespace Qt::StringLiterals;

SelectVariationPurchaseView::SelectVariationPurchaseView(AddPurchaseController &controller,
                                                         ProductModel product, QWidget *parent)
    : BatchSheet(batch_entry::actionsOf(QPointer(&controller)), parent)
    , m_controller(&controller)
    , m_product(std::move(product))
{
    setObjectName(u"selectVariationPurchaseView"_s);
    PurchaseBatches *b = &controller.batches;
    const QList<VariationModel> types = m_product.variations.value_or(QList<VariationModel>{});
    const bool expiry = m_product.isExpiryDateEnabled.value_or(false);
    // The prices per group are asked only where the business sells by price groups.
    const qsizetype groups = isPriceGroupEnabled() ? b->priceGroups.size() : 0;
    // The same columns over the entered batches and the entry row.
    const auto columns = [this, b, types, expiry, groups](bool entry) {
        const auto write = [b, entry](qsizetype line,
                                      const std::function<void(PurchaseBatch &)> &change) {
            if (entry)
                b->entryRow.update(change);
            else
                b->variationLines.update([&](QList<PurchaseBatch> &lines) {
                    if (line >= 0 && line < lines.size())
                        change(lines[line]);
                });
        };
        const auto add = [this] { addBatch(); };
        EntryColumns<PurchaseBatch> c;
        batch_entry::numberColumn(c, entry);
        for (int i = 0; i < std::min<qsizetype>(types.size(), 3); ++i) {
            c.text(
                QString::number(i + 1) + u": "_s + types.at(i).name.value_or(QString()),
                [i](const PurchaseBatch &row) { return row.values[i]; },
                [write, i](qsizetype line, const QString &typed) {
                    write(line, [&](PurchaseBatch &row) { row.values[i] = typed; });
                },
                {.stretch = 2, .hint = u"Enter value"_s});
        }
        if (expiry) {
            c.text(
                u"Expiry"_s, [](const PurchaseBatch &row) { return row.expiry; },
                [write](qsizetype line, const QString &typed) {
                    write(line, [&](PurchaseBatch &row) { row.expiry = typed; });
                },
                {.stretch = 2, .hint = u"Enter Date"_s, .filter = u"[0-9-]*"_s});
        }
        batch_entry::figureColumns(c, batch_entry::addsOnEnter(entry && groups == 0, add));
        for (qsizetype g = 0; g < groups; ++g) {
            c.text(
                b->priceGroups.at(g).title.value_or(u"N/A"_s),
                [g](const PurchaseBatch &row) {
                    return g < row.priceGroups.size() ? row.priceGroups.at(g).text : QString();
                },
                [write, g](qsizetype line, const QString &typed) {
                    write(line, [&](PurchaseBatch &row) {
                        if (g < row.priceGroups.size())
                            row.priceGroups[g].text = typed;
                    });
                },
                {.stretch = 2,
                 .hint = u"Sale Price"_s,
                 .filter = EntryTableBase::numberFilter.toString(),
                 .onEnter = batch_entry::addsOnEnter(entry && g + 1 == groups, add)});
        }
        batch_entry::buttonColumn(c, entry, add,
                                  [b](qsizetype line) { b->removeVariationLine(line); });
        return c;
    };
    setTable(*b, columns, u"purchaseBatches"_s);
    QTimer::singleShot(0, this,
                       [table = lines()] { table->focusCell(EntryTableBase::footLine, 1); });
}

void SelectVariationPurchaseView::addBatch()
{
    if (!batch_entry::addEntered(m_controller, m_product))
        return;
    // The next batch starts at the first field of the emptied row.
    QTimer::singleShot(0, this, [table = QPointer(lines())] {
        if (table)
            table->focusCell(EntryTableBase::footLine, 1);
    });
}
