#include "app/modules/add_purchase/views/add_variation_lines_view.h"

#include "app/core/toast_center.h"
#include "app/modules/add_purchase/controllers/add_purchase_controller.h"
#include "app/modules/add_purchase/views/select_variation_purchase_view.h"
#include "app/modules/purchases/shared/batch_entry_actions.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/awaited_dialog.h"
#include "app/widgets/bottom_sheet_mobile.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_drop_down_list.h"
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

QWidget *labelled(const QString &label, const QString &value)
{
    return ui::widget(ui::row({new CustomText(label, CustomText::style(12, 500)),
                               new CustomText(value, CustomText::style(12, 600)), ui::stretch()},
                              6));
}

} // namespace

AddVariationLinesView::AddVariationLinesView(AddPurchaseController &controller,
                                             ProductModel product, QWidget *parent)
    : ScreenBase(u"Batch Wise Entry"_s, parent)
    , m_controller(&controller)
    , m_product(std::move(product))
{
    setObjectName(u"addVariationLinesView"_s);
    m_cards = ui::column({}, 10);
    auto *list = ui::scrolling(ui::widget(m_cards, ui::pagePadding(this)));
    list->setObjectName(u"batchCards"_s);
    rx::observe(this, {&controller.batches.variationLines}, &AddVariationLinesView::showBatches);
    showBatches();

    auto [cancelButton, saveButton] =
        batch_entry::buttons(this, entryActions(m_controller), m_result, u"batch"_s, false);
    auto *bar = ui::widget(ui::row({ui::stretch(), cancelButton, saveButton, ui::stretch()}),
                           {10, 8, 10, 8});

    RoundedIconButton::Options add;
    add.icon = u":/assets/icons/plus.svg"_s;
    add.iconColor = ThemeHelper::roles().onPrimary;
    add.bgColor = ThemeHelper::roles().primary;
    add.iconSize = 24;
    add.padding = 16;
    add.onTap = [this] { openEntrySheet(); };
    m_add = new RoundedIconButton(add);
    m_add->setObjectName(u"addBatch"_s);
    m_add->setAccessibleName(u"Add batch"_s);

    auto *body = ui::widget(ui::column({ui::Item(list).grow(1), bar}, 0));
    setBody(body);
    m_add->setParent(body);
    m_add->raise();
}

void AddVariationLinesView::resizeEvent(QResizeEvent *event)
{
    ScreenBase::resizeEvent(event);
    QWidget *host = m_add ? m_add->parentWidget() : nullptr;
    if (!host)
        return;
    m_add->adjustSize();
    m_add->move(host->width() - m_add->width() - 16, host->height() - 61 - m_add->height() - 16);
    m_add->raise();
}

void AddVariationLinesView::showBatches()
{
    while (QLayoutItem *item = m_cards->takeAt(0)) {
        if (QWidget *widget = item->widget())
            widget->deleteLater();
        delete item;
    }
    if (!m_controller)
        return;
    QPointer<AddPurchaseController> c = m_controller;
    const QList<VariationModel> types = m_product.variations.value_or(QList<VariationModel>{});
    for (qsizetype i = 0; i < c->batches.variationLines.size(); ++i) {
        const PurchaseBatch &batch = c->batches.variationLines.at(i);
        const QString sku = batch.record.subSku.value_or(QString());
        auto *facts = ui::column(
            {labelled(u"SKU:"_s, sku.isEmpty() ? u"N/A"_s : sku), labelled(u"MRP:"_s, batch.mrp),
             labelled(u"SALE PRICE:"_s, batch.salePrice), labelled(u"STOCK:"_s, batch.quantity)},
            2);
        auto *values = ui::column({}, 2);
        for (qsizetype t = 0; t < std::min<qsizetype>(types.size(), 3); ++t)
            ui::addItems(values, {labelled(types.at(t).name.value_or(QString()), batch.values[t])});
        if (!batch.expiry.isEmpty())
            ui::addItems(values, {labelled(u"Expiry:"_s, batch.expiry)});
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

BottomSheetMobile *AddVariationLinesView::openEntrySheet()
{
    QPointer<AddPurchaseController> c = m_controller;
    if (!c)
        return nullptr;
    const PurchaseBatch &row = c->batches.entryRow();
    const auto write = [c](const std::function<void(PurchaseBatch &)> &change) {
        if (c)
            c->batches.entryRow.update(change);
    };
    const auto field = [&](const QString &name, const QString &text, const QString &hint,
                           std::function<void(PurchaseBatch &, const QString &)> into,
                           bool number) {
        CustomInputFormFieldOptions o;
        o.initialValue = text;
        o.hintText = hint;
        o.maxLine = 1;
        o.required = false;
        if (number)
            o.inputformatter = new PrefixFilterValidator(EntryTableBase::numberFilter.toString());
        o.onChanged = [write, into](const QString &typed) {
            write([&](PurchaseBatch &b) { into(b, typed); });
        };
        auto *input = new CustomInputFormField(o);
        input->setObjectName(name);
        return input;
    };
    QList<QWidget *> items;
    const QList<VariationModel> types = m_product.variations.value_or(QList<VariationModel>{});
    QWidget *first = nullptr;
    for (qsizetype t = 0; t < std::min<qsizetype>(types.size(), 3); ++t) {
        const QString name = types.at(t).name.value_or(QString());
        QWidget *editor = nullptr;
        if (types.at(t).isFixed.value_or(false)) {
            QList<DropDownItem> allowed;
            for (const QString &value : types.at(t).itemLines)
                allowed.append({value, value});
            auto *list = new CustomDropDownListMobile(
                u"Slect "_s + name, allowed, [write, t](const QString &value, QWidget *) {
                    write([&](PurchaseBatch &b) { b.values[t] = value; });
                });
            list->setValue(row.values[t]);
            editor = list;
        } else {
            editor = field(
                u"batchValue%1"_s.arg(t), row.values[t], u"Enter "_s + name,
                [t](PurchaseBatch &b, const QString &typed) { b.values[t] = typed; }, false);
            if (!first)
                first = static_cast<CustomInputFormField *>(editor);
        }
        items.append(ui::formRow(name, editor));
    }
    CustomInputFormField *quantity = field(
        u"batchQty"_s, row.quantity, u"Enter quantity"_s,
        [](PurchaseBatch &b, const QString &typed) { b.quantity = typed; }, true);
    if (!first)
        first = quantity;
    items.append(ui::formRow(u"Qty"_s, quantity));
    items.append(ui::formRow(
        u"MRP"_s, field(
                      u"batchMrp"_s, row.mrp, u"MRP"_s,
                      [](PurchaseBatch &b, const QString &typed) { b.mrp = typed; }, true)));
    items.append(ui::formRow(
        u"Sale Price"_s,
        field(
            u"batchPrice"_s, row.salePrice, u"Sale Price"_s,
            [](PurchaseBatch &b, const QString &typed) { b.salePrice = typed; }, true)));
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
    QTimer::singleShot(0, first, [first] {
        if (auto *input = qobject_cast<CustomInputFormField *>(first))
            input->lineEdit()->setFocus();
    });
    return sheet;
}

void AddVariationLinesView::save()
{
    batch_entry::save(this, entryActions(m_controller), *m_result);
}

void AddVariationLinesView::cancel()
{
    batch_entry::cancel(this, entryActions(m_controller));
}

QCoro::Task<std::optional<QList<ProductVariationModel>>>
AddVariationLinesView::open(AddPurchaseController &controller, ProductModel product,
                            QWidget *context)
{
    auto *view = new AddVariationLinesView(controller, std::move(product));
    return batch_entry::open(view, view->m_result, context);
}
