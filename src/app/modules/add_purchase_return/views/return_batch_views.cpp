#include "app/modules/add_purchase_return/views/return_batch_views.h"

#include "app/core/toast_center.h"
#include "app/helpers/quick_add_dialogs.h"
#include "app/modules/add_purchase_return/controllers/add_purchase_return_controller.h"
#include "app/modules/purchases/shared/batch_views.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/bottom_sheet_mobile.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/form_editors.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"

#include <QDialog>
#include <QFrame>
#include <QLayoutItem>
#include <QLineEdit>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The batch a row goes back from: its sub-SKU, or "Select Batch" until one is picked.
QString batchLabel(const std::optional<QString> &subSku)
{
    const QString sku = subSku.value_or(QString());
    return sku.isEmpty() ? u"Select Batch"_s : sku;
}

} // namespace

// ---- The sheet of large windows

SelectVariationPurchaseReturnView::SelectVariationPurchaseReturnView(
    AddPurchaseReturnController &controller, ProductModel product, QWidget *parent)
    : BatchSheet(batch_entry::actionsOf(QPointer(&controller)), parent)
    , m_controller(&controller)
    , m_product(std::move(product))
{
    setObjectName(u"selectVariationPurchaseReturnView"_s);
    PurchaseReturnBatches *b = &controller.batches;
    const QList<VariationModel> types = purchase_batch::typesOf(m_product);
    // The same columns over the rows and the entry row; `entry` picks for the entry row.
    const auto columns = [this, b, types](bool entry) {
        const auto add = [this] { addBatch(); };
        EntryColumns<PurchaseBatch> c;
        batch_entry::numberColumn(c, entry);
        // The values come from the picked batch: shown, never typed.
        for (int i = 0; i < int(types.size()); ++i) {
            c.text(
                QString::number(i + 1) + u": "_s + types.at(i).name.value_or(QString()),
                [i](const PurchaseBatch &row) { return row.values[size_t(i)]; },
                [](qsizetype, const QString &) {},
                {.stretch = 2, .hint = u"Select Batch Item"_s, .readOnly = true});
        }
        c.widget(u"Batch"_s,
                 [this, b, entry](qsizetype line) {
                     const auto label = [b, entry, line] {
                         if (entry)
                             return batchLabel(b->variationId() ? b->variationId()->subSku
                                                                : std::nullopt);
                         return batchLabel(line >= 0 && line < b->variationLines.size()
                                               ? b->variationLines.at(line).record.subSku
                                               : std::nullopt);
                     };
                     IconButtonV2Options look;
                     look.title = label();
                     look.onTap = [this, entry, line] { pickBatch(entry, line); };
                     auto *button = new IconButtonV2(look);
                     button->setObjectName(entry ? u"pickEntryBatch"_s : u"pickBatch"_s);
                     // A cell of widgets is not made again when its row changes: it follows the
                     // pick.
                     rx::observe(button, {&b->variationId, &b->variationLines},
                                 [button, label] { button->setTitle(label()); });
                     // As wide as its column, whichever batch it names.
                     button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
                     return ui::widget(ui::row({ui::Item(button).grow(1)}, 0));
                 },
                 {.stretch = 3});
        batch_entry::figureColumns(c, batch_entry::addsOnEnter(entry, add));
        batch_entry::buttonColumn(c, entry, add,
                                  [b](qsizetype line) { b->removeVariationLine(line); });
        return c;
    };
    setTable(*b, columns, u"purchaseReturnBatches"_s);
}

void SelectVariationPurchaseReturnView::pickBatch(bool isStatic, qsizetype index)
{
    QPointer<AddPurchaseReturnController> c = m_controller;
    if (!c)
        return;
    startTask(
        selectVariationHandlerView(
            m_product, m_product.variationLines.value_or(QList<ProductVariationModel>{}), this),
        this, [c, isStatic, index](const std::optional<ProductVariationModel> &picked) {
            if (c && picked)
                c->batches.pick(*picked, isStatic, index);
        });
}

void SelectVariationPurchaseReturnView::addBatch()
{
    batch_entry::addEntered(m_controller, m_product);
}

// ---- The page of small windows

AddVariationLinesReturnView::AddVariationLinesReturnView(AddPurchaseReturnController &controller,
                                                         ProductModel product, QWidget *parent)
    : BatchCardsPage(
          controller, product, [this] { startTask(addBatch()); }, parent)
    , m_controller(&controller)
    , m_product(std::move(product))
{
    setObjectName(u"addVariationLinesReturnView"_s);
}

QCoro::Task<> AddVariationLinesReturnView::addBatch()
{
    QPointer self(this);
    const std::optional<ProductVariationModel> picked = co_await selectVariationHandlerView(
        m_product, m_product.variationLines.value_or(QList<ProductVariationModel>{}), this);
    if (!self || !m_controller || !picked)
        co_return;
    m_controller->batches.pick(*picked, true);
    openEntrySheet();
}

BottomSheetMobile *AddVariationLinesReturnView::openEntrySheet()
{
    QPointer<AddPurchaseReturnController> c = m_controller;
    if (!c || !c->batches.variationId())
        return nullptr;
    const PurchaseBatch &row = c->batches.entryRow();
    CustomText::Style picked = CustomText::style(14, 600);
    picked.color = ThemeHelper::roles().primary;
    QList<QWidget *> items{
        new CustomText(u"Selected Variation"_s, CustomText::style(13, 500)),
        new CustomText(c->batches.variationId()->subSku.value_or(QString()), picked)};
    const QList<VariationModel> types = purchase_batch::typesOf(m_product);
    for (qsizetype t = 0; t < types.size(); ++t)
        items.append(batchFact(types.at(t).name.value_or(QString()), row.values[size_t(t)]));
    CustomInputFormField *quantity = nullptr;
    items.append(batchFigureRows(c, c->batches.entryRow, &quantity));
    BottomSheetMobile *sheet =
        entrySheet(items, [this] { batch_entry::addEntered(m_controller, m_product); });
    QTimer::singleShot(0, quantity, [quantity] { quantity->lineEdit()->setFocus(); });
    return sheet;
}
