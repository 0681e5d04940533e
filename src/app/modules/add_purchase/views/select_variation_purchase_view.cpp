#include "app/modules/add_purchase/views/select_variation_purchase_view.h"

#include "app/helpers/settings_getters.h"
#include "app/modules/add_purchase/controllers/add_purchase_controller.h"
#include "app/modules/purchases/shared/batch_views.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"

#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// The same columns over the entered batches and the entry row; `entry` adds the row's button.
EntryColumns<PurchaseBatch> columnsFor(
    const ProductModel &product, PurchaseBatches &batches,
    const std::function<void(qsizetype, const std::function<void(PurchaseBatch &)> &)> &write,
    const std::function<QWidget *(qsizetype)> &last, const std::function<void()> &addOnEnter = {})
{
    // Enter in the entry row's last field adds the batch, as its add button does, so a batch is
    // entered without leaving the keys.
    const auto lastEnter = [&](bool isLast) -> std::function<bool(qsizetype)> {
        if (!isLast || !addOnEnter)
            return {};
        return [addOnEnter](qsizetype) {
            addOnEnter();
            return true;
        };
    };
    EntryColumns<PurchaseBatch> c;
    const QString number = EntryTableBase::numberFilter.toString();
    c.widget(u"S/n"_s,
             [&batches](qsizetype line) {
                 const bool entry = line >= batches.variationLines.size() || line < 0;
                 return new CustomText(entry ? u"#"_s : QString::number(line + 1),
                                       CustomText::style(13, 500, Qt::AlignCenter));
             },
             {.stretch = 1});
    const QList<VariationModel> types = product.variations.value_or(QList<VariationModel>{});
    for (int i = 0; i < std::min<qsizetype>(types.size(), 3); ++i) {
        c.text(
            QString::number(i + 1) + u": "_s + types.at(i).name.value_or(QString()),
            [i](const PurchaseBatch &b) { return b.values[i]; },
            [write, i](qsizetype line, const QString &typed) {
                write(line, [&](PurchaseBatch &b) { b.values[i] = typed; });
            },
            {.stretch = 2, .hint = u"Enter value"_s});
    }
    if (product.isExpiryDateEnabled.value_or(false)) {
        c.text(
            u"Expiry"_s, [](const PurchaseBatch &b) { return b.expiry; },
            [write](qsizetype line, const QString &typed) {
                write(line, [&](PurchaseBatch &b) { b.expiry = typed; });
            },
            {.stretch = 2, .hint = u"Enter Date"_s, .filter = u"[0-9-]*"_s});
    }
    c.text(u"Quantity"_s, &PurchaseBatch::quantity,
           {.stretch = 2, .hint = u"Enter quantity"_s, .filter = number});
    c.text(u"MRP"_s, &PurchaseBatch::mrp, {.stretch = 2, .hint = u"MRP"_s, .filter = number});
    // The prices per group are asked only where the business sells by price groups.
    const qsizetype groups = isPriceGroupEnabled() ? batches.priceGroups.size() : 0;
    c.text(u"Sale Price"_s, &PurchaseBatch::salePrice,
           {.stretch = 2,
            .hint = u"Sale Price"_s,
            .filter = number,
            .onEnter = lastEnter(groups == 0)});
    for (qsizetype g = 0; g < groups; ++g) {
        c.text(
            batches.priceGroups.at(g).title.value_or(u"N/A"_s),
            [g](const PurchaseBatch &b) {
                return g < b.priceGroups.size() ? b.priceGroups.at(g).text : QString();
            },
            [write, g](qsizetype line, const QString &typed) {
                write(line, [&](PurchaseBatch &b) {
                    if (g < b.priceGroups.size())
                        b.priceGroups[g].text = typed;
                });
            },
            {.stretch = 2,
             .hint = u"Sale Price"_s,
             .filter = number,
             .onEnter = lastEnter(g + 1 == groups)});
    }
    c.widget(u"Remove"_s, last, {.stretch = 1, .headerIcon = u":/assets/icons/delete.svg"_s});
    return c;
}

} // namespace

SelectVariationPurchaseView::SelectVariationPurchaseView(AddPurchaseController &controller,
                                                         ProductModel product, QWidget *parent)
    : BatchSheet(batch_entry::actionsOf(QPointer(&controller)), parent)
    , m_controller(&controller)
    , m_product(std::move(product))
{
    setObjectName(u"selectVariationPurchaseView"_s);
    PurchaseBatches &batches = controller.batches;
    PurchaseBatches *b = &batches;
    const auto rowWrite = [b](qsizetype line, const std::function<void(PurchaseBatch &)> &change) {
        b->variationLines.update([&](QList<PurchaseBatch> &lines) {
            if (line >= 0 && line < lines.size())
                change(lines[line]);
        });
    };
    const auto entryWrite = [b](qsizetype, const std::function<void(PurchaseBatch &)> &change) {
        b->entryRow.update(change);
    };
    EntryColumns<PurchaseBatch> rows =
        columnsFor(m_product, batches, rowWrite, [b](qsizetype line) {
            return batch_entry::rowButton(false, [b, line] { b->removeVariationLine(line); });
        });
    EntryColumns<PurchaseBatch> entry = columnsFor(
        m_product, batches, entryWrite,
        [this](qsizetype) { return batch_entry::rowButton(true, [this] { addBatch(); }); },
        [this] { addBatch(); });
    setTable(
        new EntryTable<PurchaseBatch>(batches.variationLines, rows, batches.entryRow, entry, {}),
        u"purchaseBatches"_s);
}

void SelectVariationPurchaseView::addBatch()
{
    if (!m_controller)
        return;
    if (!batch_entry::added(
            m_controller->batches.addVariationDependenciesHandler(m_product, std::nullopt, true)))
        return;
    // The next batch starts at the first field of the emptied row.
    QTimer::singleShot(0, this, [table = QPointer(lines())] {
        if (table)
            table->focusCell(EntryTableBase::footLine, 1);
    });
}

QCoro::Task<std::optional<QList<ProductVariationModel>>>
SelectVariationPurchaseView::open(AddPurchaseController &controller, ProductModel product,
                                  QWidget *context)
{
    auto *view = new SelectVariationPurchaseView(controller, std::move(product));
    QTimer::singleShot(0, view,
                       [table = view->lines()] { table->focusCell(EntryTableBase::footLine, 1); });
    return BatchSheet::open(view, context);
}
