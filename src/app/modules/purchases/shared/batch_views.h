#pragma once

#include "app/data/models/product_model.h"
#include "app/modules/purchases/shared/batch_entry_actions.h"
#include "app/modules/purchases/shared/purchase_batch_rows.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/screen_base.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class BottomSheetMobile;
class CustomInputFormField;
template<typename L>
class EntryColumns;
class EntryTableBase;
class QAbstractButton;
class QVBoxLayout;

// The parts the batch-wise entries of the purchase and of the purchase return are built of, on
// large windows (a sheet of a table) and small ones (a page of cards).
namespace batch_entry {

// The close actions over an entry controller's `batches`; nothing once the controller is gone.
template<typename Controller>
Actions actionsOf(QPointer<Controller> controller)
{
    return {[controller]() -> std::pair<Result, QString> {
                if (!controller)
                    return {std::nullopt, {}};
                auto saved = controller->batches.saveVariationsHandler();
                return {std::move(saved.batches), saved.refusal};
            },
            [controller] {
                if (controller)
                    controller->batches.resetVariationDependencies();
            }};
}

// The batch-wise entry of `product` over `over` as its width has it: the page of cards (`Page`)
// on a narrow window, the sheet of the table (`Sheet`) on a wider one. What it was left with;
// nothing once either is gone. Both are made here over the controller and the product, and shown
// by their kind's `open`. Each wait is a statement of its own: GCC 12 frees the result of a
// co_await that stands in a conditional expression too early.
template<typename Page, typename Sheet, typename Controller>
QCoro::Task<Result> openFitting(QPointer<QWidget> over, QPointer<Controller> controller,
                                ProductModel product)
{
    if (!over || !controller)
        co_return std::nullopt;
    Result saved;
    if (ResponsiveWidget::isSmallScreen(over))
        saved = co_await Page::open(new Page(*controller, std::move(product)), over);
    else
        saved = co_await Sheet::open(new Sheet(*controller, std::move(product)), over);
    co_return saved;
}

// The batch-wise entry of an entry `controller` (its `batchEntry`): opened over `over` as
// `openFitting` has it, while both stand.
template<typename Page, typename Sheet, typename Controller>
void enterBatchesOver(QWidget *over, Controller &controller)
{
    controller.batchEntry = [over = QPointer<QWidget>(over),
                             c = QPointer<Controller>(&controller)](ProductModel product) {
        return openFitting<Page, Sheet>(over, c, std::move(product));
    };
}

// A row's button in the middle of its cell: the entry row's add, or a batch's remove.
QWidget *rowButton(bool add, std::function<void()> onTap);
// The columns both batch tables are drawn with, over the batches (`entry` false) or the entry
// row: the row's number ("#" on the entry row) that opens them; the quantity, MRP and sale price
// (Enter in the sale price runs `saleEnter`, where given); and the last, the entry row's add
// (`add`) or a batch's removal (`remove`).
void numberColumn(EntryColumns<PurchaseBatch> &columns, bool entry);
void figureColumns(EntryColumns<PurchaseBatch> &columns, std::function<bool(qsizetype)> saleEnter);
void buttonColumn(EntryColumns<PurchaseBatch> &columns, bool entry, std::function<void()> add,
                  std::function<void(qsizetype)> remove);
// Enter in the entry row's last field adds the batch as its add button does, so a batch is
// entered without leaving the keys; nothing on the batches' rows.
std::function<bool(qsizetype)> addsOnEnter(bool entry, std::function<void()> add);
// Tells an added batch's refusal; true when there was none.
bool added(const QString &refusal);
// The entry row of an entry controller's `batches` added as a batch of `product`, the next row
// keeping its prices; its refusal told. False when it was refused or the controller is gone.
template<typename Controller>
bool addEntered(const QPointer<Controller> &controller, const ProductModel &product)
{
    return controller &&
           added(controller->batches.addVariationDependenciesHandler(product, std::nullopt, true));
}
// The sheet's body: `table` in a card over Cancel and Save (Esc and Alt+Enter).
void sheetBody(ScreenBase *view, QWidget *table, const Actions &actions,
               std::shared_ptr<Result> result);

} // namespace batch_entry

// "Batch Wise Entry" on a large window: a table of the batches entered so far with the entry row
// for one more, over Cancel (Esc) and Save (Alt+Enter). It closes only through them or the title
// bar's back; `open` waits for what it was left with.
class BatchSheet : public ScreenBase
{
    Q_OBJECT
public:
    EntryTableBase *lines() const { return m_lines; }
    void save();
    void cancel();
    // Shows `sheet` over `context`'s window and waits for what it was left with.
    static QCoro::Task<batch_entry::Result> open(BatchSheet *sheet, QWidget *context);

protected:
    BatchSheet(batch_entry::Actions actions, QWidget *parent);
    // The table over `rows`' batches and entry row, each drawn with `columns(entry)`, named
    // `name`, becomes the body.
    void setTable(PurchaseBatchRows &rows,
                  const std::function<EntryColumns<PurchaseBatch>(bool entry)> &columns,
                  const QString &name);

private:
    batch_entry::Actions m_actions;
    EntryTableBase *m_lines = nullptr;
    std::shared_ptr<batch_entry::Result> m_result = std::make_shared<batch_entry::Result>();
};

// "Batch Wise Entry" on a small window: the batches entered so far as cards (SKU, MRP, sale
// price, stock, the variation values and any flag, each with a remove button), a "+" for one
// more, and Cancel and Save. It closes only through them or the title bar's back.
class BatchCardsPage : public ScreenBase
{
    Q_OBJECT
public:
    QAbstractButton *addButton() const { return m_add; }
    void save();
    void cancel();
    // Shows `page` over `context`'s window and waits for what it was left with.
    static QCoro::Task<batch_entry::Result> open(BatchCardsPage *page, QWidget *context);

protected:
    // `rows` are the entered batches, `types` the product's variation types; `remove` takes a
    // batch away and `onAdd` is the "+".
    BatchCardsPage(batch_entry::Actions actions, RxList<PurchaseBatch> &rows,
                   QList<VariationModel> types, std::function<void(qsizetype)> remove,
                   std::function<void()> onAdd, QWidget *parent);
    // The same over an entry controller's `batches` of `product`, each card's remove taking its
    // batch away there.
    template<typename Controller>
    BatchCardsPage(Controller &controller, const ProductModel &product, std::function<void()> onAdd,
                   QWidget *parent)
        : BatchCardsPage(
              batch_entry::actionsOf(QPointer(&controller)), controller.batches.variationLines,
              purchase_batch::typesOf(product),
              [c = QPointer(&controller)](qsizetype i) {
                  if (c)
                      c->batches.removeVariationLine(i);
              },
              std::move(onAdd), parent)
    {}

    // The sheet of the next batch: `items`, then Cancel and Add; Add closes the sheet and then
    // runs `add`, so a refused batch stays typed in the entry row for the next "+".
    BottomSheetMobile *entrySheet(QList<QWidget *> items, std::function<void()> add);
    void resizeEvent(QResizeEvent *event) override;

    std::shared_ptr<batch_entry::Result> m_result = std::make_shared<batch_entry::Result>();

private:
    void showBatches();

    batch_entry::Actions m_actions;
    RxList<PurchaseBatch> &m_rows;
    QList<VariationModel> m_types;
    std::function<void(qsizetype)> m_remove;
    QVBoxLayout *m_cards = nullptr;
    QAbstractButton *m_add = nullptr;
};

// A fact of a batch card or sheet: its label and its value.
QWidget *batchFact(const QString &label, const QString &value);
// The Qty, MRP and Sale Price rows of a small window's batch sheet: number fields over the entry
// row `row`, each typed into it as it changes while `owner` (the row's) stands; `quantity` is
// given the first field.
QList<QWidget *> batchFigureRows(QObject *owner, Rx<PurchaseBatch> &row,
                                 CustomInputFormField **quantity);
