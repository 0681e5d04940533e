#include "app/modules/add_purchase_return/views/return_batch_views.h"

#include "app/core/toast_center.h"
#include "app/helpers/quick_add_dialogs.h"
#include "app/modules/add_purchase_return/controllers/add_purchase_return_controller.h"
#include "app/modules/purchases/shared/batch_entry_actions.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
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

QWidget *centredButton(const QString &icon, const QColor &fill, const QString &name,
                       std::function<void()> onTap)
{
    auto *button = RoundedIconButton::lineAction(icon, fill, name, std::move(onTap));
    return ui::widget(ui::row({ui::stretch(), button, ui::stretch()}, 0));
}

QWidget *labelled(const QString &label, const QString &value)
{
    return ui::widget(ui::row({new CustomText(label, CustomText::style(12, 500)),
                               new CustomText(value, CustomText::style(12, 600)), ui::stretch()},
                              6));
}

batch_entry::Actions actionsOf(QPointer<AddPurchaseReturnController> c)
{
    return {[c]() -> std::pair<batch_entry::Result, QString> {
                if (!c)
                    return {std::nullopt, {}};
                PurchaseBatches::Saved saved = c->batches.saveVariationsHandler();
                return {std::move(saved.batches), saved.refusal};
            },
            [c] {
                if (c)
                    c->batches.resetVariationDependencies();
            }};
}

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
    : ScreenBase(u"Batch Wise Entry"_s, parent)
    , m_controller(&controller)
    , m_product(std::move(product))
{
    setObjectName(u"selectVariationPurchaseReturnView"_s);
    PurchaseReturnBatches *b = &controller.batches;
    const QString number = EntryTableBase::numberFilter.toString();
    const QList<VariationModel> types = purchase_batch::typesOf(m_product);
    // The same columns over the rows and the entry row; `entry` picks for the entry row.
    const auto columns = [&](bool entry) {
        EntryColumns<PurchaseBatch> c;
        c.widget(u"S/n"_s,
                 [entry](qsizetype line) {
                     return new CustomText(entry ? u"#"_s : QString::number(line + 1),
                                           CustomText::style(13, 500, Qt::AlignCenter));
                 },
                 {.stretch = 1});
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
        c.text(u"Quantity"_s, &PurchaseBatch::quantity,
               {.stretch = 2, .hint = u"Enter quantity"_s, .filter = number});
        c.text(u"MRP"_s, &PurchaseBatch::mrp, {.stretch = 2, .hint = u"MRP"_s, .filter = number});
        c.text(u"Sale Price"_s, &PurchaseBatch::salePrice,
               {.stretch = 2,
                .hint = u"Sale Price"_s,
                .filter = number,
                .onEnter = entry ? std::function<bool(qsizetype)>([this](qsizetype) {
                    addBatch();
                    return true;
                })
                                 : std::function<bool(qsizetype)>()});
        c.widget(u"Remove"_s,
                 [this, b, entry](qsizetype line) {
                     if (entry)
                         return centredButton(u":/assets/icons/done.svg"_s,
                                              ThemeHelper::roles().success, u"Add batch"_s,
                                              [this] { addBatch(); });
                     return centredButton(u":/assets/icons/minus.svg"_s,
                                          ThemeHelper::roles().warning, u"Remove batch"_s,
                                          [b, line] { b->removeVariationLine(line); });
                 },
                 {.stretch = 1, .headerIcon = u":/assets/icons/delete.svg"_s});
        return c;
    };
    auto *table = new EntryTable<PurchaseBatch>(b->variationLines, columns(false), b->entryRow,
                                                columns(true), {});
    table->setObjectName(u"purchaseReturnBatches"_s);
    m_lines = table;

    auto [cancelButton, saveButton] =
        batch_entry::buttons(this, actionsOf(m_controller), m_result, u"batches"_s, true);
    auto *strip = ui::widget(ui::row({ui::stretch(), cancelButton, saveButton}, ui::space::large),
                             {0, 0, ui::space::large, 0});
    strip->setFixedHeight(80);
    auto *card = ui::bordered(
        ui::widget(ui::column({ui::Item(table).grow(1)}, 0),
                   {ui::space::normal, ui::space::normal, ui::space::normal, ui::space::normal}));
    setBody(ui::widget(ui::column({ui::Item(card).grow(1), strip}, ui::space::normal),
                       ui::pagePadding(this)));
}

void SelectVariationPurchaseReturnView::pickBatch(bool isStatic, qsizetype index)
{
    QPointer<AddPurchaseReturnController> c = m_controller;
    if (!c)
        return;
    QCoro::connect(
        selectVariationHandlerView(
            m_product, m_product.variationLines.value_or(QList<ProductVariationModel>{}), this),
        this, [c, isStatic, index](const std::optional<ProductVariationModel> &picked) {
            if (c && picked)
                c->batches.pick(*picked, isStatic, index);
        });
}

void SelectVariationPurchaseReturnView::addBatch()
{
    if (!m_controller)
        return;
    const QString refusal =
        m_controller->batches.addVariationDependenciesHandler(m_product, std::nullopt, true);
    if (!refusal.isEmpty())
        snackbarV2(AlertType::error, refusal);
}

void SelectVariationPurchaseReturnView::save()
{
    batch_entry::save(this, actionsOf(m_controller), *m_result);
}

void SelectVariationPurchaseReturnView::cancel()
{
    batch_entry::cancel(this, actionsOf(m_controller));
}

QCoro::Task<std::optional<QList<ProductVariationModel>>>
SelectVariationPurchaseReturnView::open(AddPurchaseReturnController &controller,
                                        ProductModel product, QWidget *context)
{
    auto *view = new SelectVariationPurchaseReturnView(controller, std::move(product));
    return batch_entry::open(view, view->m_result, context);
}

// ---- The page of small windows

AddVariationLinesReturnView::AddVariationLinesReturnView(AddPurchaseReturnController &controller,
                                                         ProductModel product, QWidget *parent)
    : ScreenBase(u"Batch Wise Entry"_s, parent)
    , m_controller(&controller)
    , m_product(std::move(product))
{
    setObjectName(u"addVariationLinesReturnView"_s);
    m_cards = ui::column({}, 10);
    auto *list = ui::scrolling(ui::widget(m_cards, ui::pagePadding(this)));
    list->setObjectName(u"batchCards"_s);
    rx::observe(this, {&controller.batches.variationLines},
                &AddVariationLinesReturnView::showBatches);
    showBatches();

    auto [cancelButton, saveButton] =
        batch_entry::buttons(this, actionsOf(m_controller), m_result, u"batch"_s, false);
    auto *bar = ui::widget(ui::row({ui::stretch(), cancelButton, saveButton, ui::stretch()}),
                           {10, 8, 10, 8});
    RoundedIconButton::Options add;
    add.icon = u":/assets/icons/plus.svg"_s;
    add.iconColor = ThemeHelper::roles().onPrimary;
    add.bgColor = ThemeHelper::roles().primary;
    add.iconSize = 24;
    add.padding = 16;
    add.onTap = [this] { QCoro::connect(addBatch(), this, [] {}); };
    m_add = new RoundedIconButton(add);
    m_add->setObjectName(u"addBatch"_s);
    m_add->setAccessibleName(u"Add batch"_s);
    auto *body = ui::widget(ui::column({ui::Item(list).grow(1), bar}, 0));
    setBody(body);
    m_add->setParent(body);
    m_add->raise();
}

void AddVariationLinesReturnView::resizeEvent(QResizeEvent *event)
{
    ScreenBase::resizeEvent(event);
    QWidget *host = m_add ? m_add->parentWidget() : nullptr;
    if (!host)
        return;
    m_add->adjustSize();
    m_add->move(host->width() - m_add->width() - 16, host->height() - 61 - m_add->height() - 16);
    m_add->raise();
}

void AddVariationLinesReturnView::showBatches()
{
    while (QLayoutItem *item = m_cards->takeAt(0)) {
        if (QWidget *widget = item->widget())
            widget->deleteLater();
        delete item;
    }
    QPointer<AddPurchaseReturnController> c = m_controller;
    if (!c)
        return;
    const QList<VariationModel> types = purchase_batch::typesOf(m_product);
    for (qsizetype i = 0; i < c->batches.variationLines.size(); ++i) {
        const PurchaseBatch &batch = c->batches.variationLines.at(i);
        const QString sku = batch.record.subSku.value_or(QString());
        auto *facts = ui::column(
            {labelled(u"SKU:"_s, sku.isEmpty() ? u"N/A"_s : sku), labelled(u"MRP:"_s, batch.mrp),
             labelled(u"SALE PRICE:"_s, batch.salePrice), labelled(u"STOCK:"_s, batch.quantity)},
            2);
        auto *values = ui::column({}, 2);
        for (qsizetype t = 0; t < types.size(); ++t)
            ui::addItems(values,
                         {labelled(types.at(t).name.value_or(QString()), batch.values[size_t(t)])});
        auto *tinted = new QFrame;
        ui::setLayout(tinted, values, {8, 4, 8, 4});
        setSurface(tinted, 1, 5);
        ui::addItems(facts, {tinted});
        if (!batch.flag.isEmpty()) {
            CustomText::Style warn = CustomText::style(12, 500);
            warn.color = ThemeHelper::roles().danger;
            ui::addItems(facts, {new CustomText(batch.flag, warn)});
        }
        auto *remove = RoundedIconButton::lineAction(
            u":/assets/icons/minus.svg"_s, ThemeHelper::roles().warning, u"Remove batch"_s, [c, i] {
                if (c)
                    c->batches.removeVariationLine(i);
            });
        auto *card = ui::bordered(
            ui::widget(ui::row({ui::Item(ui::widget(facts)).grow(1), remove}), {10, 8, 10, 8}));
        card->setObjectName(u"batchCard"_s);
        ui::addItems(m_cards, {card});
    }
    ui::addItems(m_cards, {ui::stretch()});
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
    const auto field = [c](const QString &name, const QString &text, const QString &hint,
                           QString PurchaseBatch::*member) {
        CustomInputFormFieldOptions o;
        o.initialValue = text;
        o.hintText = hint;
        o.maxLine = 1;
        o.required = false;
        o.inputformatter = new PrefixFilterValidator(EntryTableBase::numberFilter.toString());
        o.onChanged = [c, member](const QString &typed) {
            if (c)
                c->batches.entryRow.update([&](PurchaseBatch &b) { b.*member = typed; });
        };
        auto *input = new CustomInputFormField(o);
        input->setObjectName(name);
        return input;
    };
    CustomText::Style picked = CustomText::style(14, 600);
    picked.color = ThemeHelper::roles().primary;
    QList<QWidget *> items{
        new CustomText(u"Selected Variation"_s, CustomText::style(13, 500)),
        new CustomText(c->batches.variationId()->subSku.value_or(QString()), picked)};
    const QList<VariationModel> types = purchase_batch::typesOf(m_product);
    for (qsizetype t = 0; t < types.size(); ++t)
        items.append(labelled(types.at(t).name.value_or(QString()), row.values[size_t(t)]));
    CustomInputFormField *quantity =
        field(u"batchQty"_s, row.quantity, u"Enter quantity"_s, &PurchaseBatch::quantity);
    items.append(ui::formRow(u"Qty"_s, quantity));
    items.append(
        ui::formRow(u"MRP"_s, field(u"batchMrp"_s, row.mrp, u"MRP"_s, &PurchaseBatch::mrp)));
    items.append(ui::formRow(u"Sale Price"_s, field(u"batchPrice"_s, row.salePrice, u"Sale Price"_s,
                                                    &PurchaseBatch::salePrice)));
    CancelButtonOptions cancelLook;
    auto *cancelButton = new CancelButton(cancelLook);
    SaveButtonOptions addLook;
    addLook.title = u"Add"_s;
    auto *addButton = new SaveButton(addLook);
    addButton->setObjectName(u"batchAdd"_s);
    items.append(ui::widget(ui::row({ui::stretch(), cancelButton, addButton, ui::stretch()})));
    BottomSheetMobile *sheet = BottomSheetMobile::customBottomSheetMobile(this, items);
    sheet->setObjectName(u"batchEntrySheet"_s);
    connect(cancelButton, &IconButtonV2::tapped, sheet,
            [sheet] { static_cast<QDialog *>(sheet)->reject(); });
    // The sheet goes first; a refused batch stays typed in the entry row for the next "+".
    connect(addButton, &IconButtonV2::tapped, this, [this, sheet] {
        static_cast<QDialog *>(sheet)->accept();
        if (!m_controller)
            return;
        const QString refusal =
            m_controller->batches.addVariationDependenciesHandler(m_product, std::nullopt, true);
        if (!refusal.isEmpty())
            snackbarV2(AlertType::error, refusal);
    });
    QTimer::singleShot(0, quantity, [quantity] { quantity->lineEdit()->setFocus(); });
    return sheet;
}

void AddVariationLinesReturnView::save()
{
    batch_entry::save(this, actionsOf(m_controller), *m_result);
}

void AddVariationLinesReturnView::cancel()
{
    batch_entry::cancel(this, actionsOf(m_controller));
}

QCoro::Task<std::optional<QList<ProductVariationModel>>>
AddVariationLinesReturnView::open(AddPurchaseReturnController &controller, ProductModel product,
                                  QWidget *context)
{
    auto *view = new AddVariationLinesReturnView(controller, std::move(product));
    return batch_entry::open(view, view->m_result, context);
}
