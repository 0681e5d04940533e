#include "app/modules/purchases/shared/batch_views.h"

#include "app/core/refusal.h"
#include "app/helpers/line_card_list.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/bottom_sheet_mobile.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"

#include <QDialog>
#include <QFrame>
#include <QLayoutItem>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace batch_entry {

QWidget *rowButton(bool add, std::function<void()> onTap)
{
    auto *button = add ? RoundedIconButton::lineAction(u":/assets/icons/done.svg"_s,
                                                       ThemeHelper::roles().success, u"Add batch"_s,
                                                       std::move(onTap))
                       : RoundedIconButton::lineAction(u":/assets/icons/minus.svg"_s,
                                                       ThemeHelper::roles().warning,
                                                       u"Remove batch"_s, std::move(onTap));
    return ui::widget(ui::row({ui::stretch(), button, ui::stretch()}, 0));
}

void numberColumn(EntryColumns<PurchaseBatch> &columns, bool entry)
{
    columns.widget(u"S/n"_s,
                   [entry](qsizetype line) {
                       return new CustomText(entry ? u"#"_s : QString::number(line + 1),
                                             CustomText::style(13, 500, Qt::AlignCenter));
                   },
                   {.stretch = 1});
}

void figureColumns(EntryColumns<PurchaseBatch> &columns, std::function<bool(qsizetype)> saleEnter)
{
    const QString number = EntryTableBase::numberFilter.toString();
    columns.text(u"Quantity"_s, &PurchaseBatch::quantity,
                 {.stretch = 2, .hint = u"Enter quantity"_s, .filter = number});
    columns.text(u"MRP"_s, &PurchaseBatch::mrp, {.stretch = 2, .hint = u"MRP"_s, .filter = number});
    columns.text(
        u"Sale Price"_s, &PurchaseBatch::salePrice,
        {.stretch = 2, .hint = u"Sale Price"_s, .filter = number, .onEnter = std::move(saleEnter)});
}

void buttonColumn(EntryColumns<PurchaseBatch> &columns, bool entry, std::function<void()> add,
                  std::function<void(qsizetype)> remove)
{
    columns.widget(u"Remove"_s,
                   [entry, add = std::move(add), remove = std::move(remove)](qsizetype line) {
                       if (entry)
                           return rowButton(true, add);
                       return rowButton(false, [remove, line] { remove(line); });
                   },
                   {.stretch = 1, .headerIcon = u":/assets/icons/delete.svg"_s});
}

std::function<bool(qsizetype)> addsOnEnter(bool entry, std::function<void()> add)
{
    if (!entry || !add)
        return {};
    return [add = std::move(add)](qsizetype) {
        add();
        return true;
    };
}

bool added(const QString &refusal)
{
    if (refusal.isEmpty())
        return true;
    refuse(refusal);
    return false;
}

void sheetBody(ScreenBase *view, QWidget *table, const Actions &actions,
               std::shared_ptr<Result> result)
{
    auto [cancelButton, saveButton] = buttons(view, actions, std::move(result), u"batches"_s, true);
    auto *strip = ui::widget(ui::row({ui::stretch(), cancelButton, saveButton}, ui::space::large),
                             {0, 0, ui::space::large, 0});
    strip->setFixedHeight(80);
    auto *card = ui::bordered(
        ui::widget(ui::column({ui::Item(table).grow(1)}, 0),
                   {ui::space::normal, ui::space::normal, ui::space::normal, ui::space::normal}));
    view->setBody(ui::widget(ui::column({ui::Item(card).grow(1), strip}, ui::space::normal),
                             ui::pagePadding(view)));
}

} // namespace batch_entry

QWidget *batchFact(const QString &label, const QString &value)
{
    return ui::widget(ui::row({new CustomText(label, CustomText::style(12, 500)),
                               new CustomText(value, CustomText::style(12, 600)), ui::stretch()},
                              6));
}

QList<QWidget *> batchFigureRows(QObject *owner, Rx<PurchaseBatch> &row,
                                 CustomInputFormField **quantity)
{
    const auto field = [guard = QPointer(owner), &row](const QString &name, const QString &hint,
                                                       QString PurchaseBatch::*member) {
        CustomInputFormField *input = LineCardList::sheetFigure(
            row().*member, hint, false, [guard, &row, member](const QString &typed) {
                if (guard)
                    row.update([&](PurchaseBatch &b) { b.*member = typed; });
            });
        input->setObjectName(name);
        return input;
    };
    *quantity = field(u"batchQty"_s, u"Enter quantity"_s, &PurchaseBatch::quantity);
    return {ui::formRow(u"Qty"_s, *quantity),
            ui::formRow(u"MRP"_s, field(u"batchMrp"_s, u"MRP"_s, &PurchaseBatch::mrp)),
            ui::formRow(u"Sale Price"_s,
                        field(u"batchPrice"_s, u"Sale Price"_s, &PurchaseBatch::salePrice))};
}

QCoro::Task<batch_entry::Result> BatchCardsPage::open(BatchCardsPage *page, QWidget *context)
{
    return batch_entry::open(page, page->m_result, context);
}

BatchSheet::BatchSheet(batch_entry::Actions actions, QWidget *parent)
    : ScreenBase(u"Batch Wise Entry"_s, parent)
    , m_actions(std::move(actions))
{}

void BatchSheet::setTable(PurchaseBatchRows &rows,
                          const std::function<EntryColumns<PurchaseBatch>(bool entry)> &columns,
                          const QString &name)
{
    auto *table = new EntryTable<PurchaseBatch>(rows.variationLines, columns(false), rows.entryRow,
                                                columns(true), {});
    table->setObjectName(name);
    m_lines = table;
    batch_entry::sheetBody(this, table, m_actions, m_result);
}

void BatchSheet::save()
{
    batch_entry::save(this, m_actions, *m_result);
}

void BatchSheet::cancel()
{
    batch_entry::cancel(this, m_actions);
}

QCoro::Task<batch_entry::Result> BatchSheet::open(BatchSheet *sheet, QWidget *context)
{
    return batch_entry::open(sheet, sheet->m_result, context);
}

BatchCardsPage::BatchCardsPage(batch_entry::Actions actions, RxList<PurchaseBatch> &rows,
                               QList<VariationModel> types, std::function<void(qsizetype)> remove,
                               std::function<void()> onAdd, QWidget *parent)
    : ScreenBase(u"Batch Wise Entry"_s, parent)
    , m_actions(std::move(actions))
    , m_rows(rows)
    , m_types(std::move(types))
    , m_remove(std::move(remove))
{
    m_cards = ui::column({}, 10);
    auto *list = ui::scrolling(ui::widget(m_cards, ui::pagePadding(this)));
    list->setObjectName(u"batchCards"_s);
    rx::observe(this, {&rows}, &BatchCardsPage::showBatches);
    showBatches();

    auto [cancelButton, saveButton] =
        batch_entry::buttons(this, m_actions, m_result, u"batch"_s, false);
    auto *bar = ui::widget(ui::row({ui::stretch(), cancelButton, saveButton, ui::stretch()}),
                           {10, 8, 10, 8});
    m_add = LineCardList::floatingAddButton(std::move(onAdd));
    m_add->setObjectName(u"addBatch"_s);
    m_add->setAccessibleName(u"Add batch"_s);
    auto *body = ui::widget(ui::column({ui::Item(list).grow(1), bar}, 0));
    setBody(body);
    // Floats over the cards, above the bar.
    m_add->setParent(body);
    m_add->raise();
}

void BatchCardsPage::save()
{
    batch_entry::save(this, m_actions, *m_result);
}

void BatchCardsPage::cancel()
{
    batch_entry::cancel(this, m_actions);
}

void BatchCardsPage::resizeEvent(QResizeEvent *event)
{
    ScreenBase::resizeEvent(event);
    QWidget *host = m_add ? m_add->parentWidget() : nullptr;
    if (!host)
        return;
    m_add->adjustSize();
    m_add->move(host->width() - m_add->width() - 16, host->height() - 61 - m_add->height() - 16);
    m_add->raise();
}

void BatchCardsPage::showBatches()
{
    while (QLayoutItem *item = m_cards->takeAt(0)) {
        if (QWidget *widget = item->widget())
            widget->deleteLater();
        delete item;
    }
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        const PurchaseBatch &batch = m_rows.at(i);
        const QString sku = batch.record.subSku.value_or(QString());
        auto *facts = ui::column(
            {batchFact(u"SKU:"_s, sku.isEmpty() ? u"N/A"_s : sku), batchFact(u"MRP:"_s, batch.mrp),
             batchFact(u"SALE PRICE:"_s, batch.salePrice), batchFact(u"STOCK:"_s, batch.quantity)},
            2);
        auto *values = ui::column({}, 2);
        for (qsizetype t = 0; t < std::min<qsizetype>(m_types.size(), 3); ++t)
            ui::addItems(values, {batchFact(m_types.at(t).name.value_or(QString()),
                                            batch.values[size_t(t)])});
        if (!batch.expiry.isEmpty())
            ui::addItems(values, {batchFact(u"Expiry:"_s, batch.expiry)});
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
            u":/assets/icons/minus.svg"_s, ThemeHelper::roles().warning, u"Remove batch"_s,
            [remove = m_remove, i] { remove(i); });
        auto *card = ui::bordered(
            ui::widget(ui::row({ui::Item(ui::widget(facts)).grow(1), remove}), {10, 8, 10, 8}));
        card->setObjectName(u"batchCard"_s);
        ui::addItems(m_cards, {card});
    }
    ui::addItems(m_cards, {ui::stretch()});
}

BottomSheetMobile *BatchCardsPage::entrySheet(QList<QWidget *> items, std::function<void()> add)
{
    // Add belongs to the page: once it has gone, Add does nothing.
    const auto added = [page = QPointer(this), add = std::move(add)](BottomSheetMobile *sheet) {
        if (!page)
            return;
        static_cast<QDialog *>(sheet)->accept();
        add();
    };
    return LineCardList::lineSheet(
        std::move(items), this, added, nullptr,
        {.saveTitle = u"Add"_s, .saveName = u"batchAdd"_s, .sheetName = u"batchEntrySheet"_s});
}
