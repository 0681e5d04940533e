// The expense purchase entry and lists in the whole program against the demo server, driven as a
// user does: the menu's expense purchase list opens a new one; the supplier and two lines typed
// by code, a variable product refused; Alt+Enter opens the split over two projects, then the
// payments in cash and by bank; the purchase is kept, read back, opened again for an edit that
// keeps its number; an empty entry is left by Esc and sends nothing; the list finds the saved
// purchase by its number, sorts, opens it and is back on Esc, offers its print and deletes it;
// the returns' list opens a return.
//
// The steps depend on each other's order; each checks what the user sees and what the server
// received, bodies in the order of their keys.
#include "app/core/container.h"
#include "app/data/api/services/purchase_services.h"
#include "app/main_window.h"
#include "app/modules/add_expense_purchase/controllers/add_expense_purchase_controller.h"
#include "app/modules/add_expense_purchase/views/add_expense_purchase_largescreen_view.h"
#include "app/modules/add_expense_purchase_return/controllers/add_expense_purchase_return_controller.h"
#include "app/modules/add_expense_purchase_return/views/add_expense_purchase_return_largescreen_view.h"
#include "app/modules/expense_purchase_returns/expense_purchase_returns_controller.h"
#include "app/modules/expense_purchases/expense_purchases_controller.h"
#include "app/modules/project_wise_entry/views/project_wise_entry_view.h"
#include "app/modules/purchase_detail/views/purchase_detail_view.h"
#include "app/modules/purchases/shared/purchase_payment_lines_view.h"
#include "app/modules/purchases/views/purchase_list_views.h"
#include "app/routes/app_navigator.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/userstate_controller.h"
#include "app/shell/startup.h"
#include "app/widgets/buttons/appbar_button.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/form_view.h"
#include "app/widgets/grid/data_grid.h"
#include "app/widgets/picker/search_picker_base.h"
#include "app/widgets/totals_bar.h"
#include "e2e/demo_server_process.h"
#include "e2e/e2e_session.h"
#include "support/found.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QScroller>
#include <QTest>

#include <QCoroTask>

#include <functional>

// The runner compiles its files in unity batches: this file's helpers stand in a namespace of
// its own, where another file's of the same names cannot meet them.
namespace tst_e2e_expense_purchase {

using namespace Qt::StringLiterals;
using Column = AddExpensePurchaseLargescreenView::Column;

namespace {

constexpr int waitMs = e2e::stepWaitMs;

using e2e::pickByKeys;
using e2e::pickerOf;
using e2e::requestsTo;
using e2e::topView;
using e2e::typeOverFocused;
using e2e::visibleIn;

// The split's columns of the project and its amount.
const std::pair splitColumns{int(ProjectWiseEntryLargeView::Column::project),
                             int(ProjectWiseEntryLargeView::Column::amount)};

// Waits for the keyboard in a cell of the new line.
bool focusedOnNewLine(EntryTableBase *lines, int column)
{
    return QTest::qWaitFor(
        [&] {
            return QApplication::focusWidget() &&
                   QApplication::focusWidget() ==
                       lines->cellInput(EntryTableBase::footLine, column);
        },
        waitMs);
}

// A line typed into the new line of a split or of the payments, from its picker's cell, where
// the keyboard is: `name` picked by typing `typed` and the amount typed in the cell Enter moves
// to; false where the keyboard does not get there.
bool newLineTyped(EntryTableBase *lines, std::pair<int, int> columns, const QString &typed,
                  const QString &name, const QString &amount)
{
    if (!focusedOnNewLine(lines, columns.first) ||
        !pickByKeys(pickerOf(QApplication::focusWidget()), typed, name) ||
        !focusedOnNewLine(lines, columns.second))
        return false;
    typeOverFocused(amount);
    return true;
}

} // namespace

class TestE2eExpensePurchase : public e2e::SignedIn
{
    Q_OBJECT

private Q_SLOTS:
    void theExpensePurchaseListOpensANewOne();
    void linesTypedByCode();
    void splitOverTwoProjectsAndPaidInCashAndBank();
    void readBackAndEdited();
    void anEmptyEntryIsLeftByEsc();
    void aReturnOfTheStoredPurchase();
    void anEmptyReturnIsLeftByEsc();
    void theListFindsOpensPrintsAndDeletes();
    void theReturnsListOpensAReturn();

private:
    void ending() override;
    AddExpensePurchaseLargescreenView *screen() const
    {
        return visibleIn<AddExpensePurchaseLargescreenView>(currentPage());
    }
    AddExpensePurchaseController *controller() const
    {
        return Container::find<AddExpensePurchaseController>();
    }
    AddExpensePurchaseReturnLargescreenView *returnScreen() const
    {
        return visibleIn<AddExpensePurchaseReturnLargescreenView>(currentPage());
    }
    bool focusedOn(qsizetype line, Column column) const
    {
        return QTest::qWaitFor(
            [&] {
                return screen() && QApplication::focusWidget() &&
                       QApplication::focusWidget() ==
                           screen()->lines()->cellInput(line, int(column));
            },
            waitMs);
    }
    void activate() { e2e::activate(m_window.get()); }
    // Splits the amount shown over the two demo projects, then pays in cash and by bank, and
    // saves from the payments sheet with Alt+Enter.
    void splitAndPay(const QList<std::pair<QString, QString>> &projects,
                     const QList<std::pair<QString, QString>> &payments);
    // Esc on the empty entry `shown`: it closes on the page under it, and nothing is posted to
    // `path`.
    void leftByEsc(const std::function<QWidget *()> &shown, const QString &path);
    // The list of the side menu's entry `route`, once its first page is in.
    PurchaseListLargeView *openList(const QString &route);
    // The row menu's entry `title` of `purchase`.
    bool pickFromRowMenu(PurchaseListLargeView *list, const PurchaseModel &purchase,
                         const QString &title);

    QString m_id;
};

void TestE2eExpensePurchase::ending()
{
    while (CustomDialogue *top = CustomDialogue::topmost())
        delete top;
}

PurchaseListLargeView *TestE2eExpensePurchase::openList(const QString &route)
{
    activate();
    // The side menu's entry opens the list as a page of its own (the entry's close has shown it
    // again when it is open already).
    if (PageStack::current() != route && !PageStack::push(route))
        return nullptr;
    PurchaseListLargeView *list = nullptr;
    const bool shown = QTest::qWaitFor(
        [&] {
            list = visibleIn<PurchaseListLargeView>(currentPage());
            return list && list->table()->model()->rowCount() > 0;
        },
        waitMs);
    return shown ? list : nullptr;
}

bool TestE2eExpensePurchase::pickFromRowMenu(PurchaseListLargeView *list,
                                             const PurchaseModel &purchase, const QString &title)
{
    activate();
    list->openRowMenu(purchase);
    QMenu *menu = nullptr;
    if (!QTest::qWaitFor(
            [&] { return found(menu, qobject_cast<QMenu *>(QApplication::activePopupWidget())); },
            waitMs))
        return false;
    for (QAction *a : menu->actions())
        if (a->text() == title) {
            menu->setActiveAction(a);
            QTest::keyClick(menu, Qt::Key_Return);
            return true;
        }
    return false;
}

// The menu's "Expense Purchase" opens the expense purchases' list over the layout, whose "New
// Purchase" opens the entry.
void TestE2eExpensePurchase::theExpensePurchaseListOpensANewOne()
{
    PurchaseListLargeView *list = openList(u"/expense-purchases"_s);
    QVERIFY2(list, qPrintable(trail()));
    QCOMPARE(list->title(), u"Expense Purchases"_s);
    const auto asked = requestsTo(m_server.requests(), u"GET"_s, u"expense-purchase/search"_s);
    QVERIFY(!asked.isEmpty());
    QVERIFY2(asked.first().query.startsWith(u"pageNo=0&limit=25&type=Purchase&location="_s),
             qPrintable(asked.first().query));
    AppBarButton *add = nullptr;
    for (AppBarButton *b : list->findChildren<AppBarButton *>())
        if (b->shownTitle() == u"New Purchase" && b->isVisible())
            add = b;
    QVERIFY(add);
    QTest::mouseClick(add, Qt::LeftButton);
    QTRY_VERIFY2_WITH_TIMEOUT(screen(), qPrintable(trail()), waitMs);
    QCOMPARE(screen()->title(), u"Add Expense Purchase"_s);
    QVERIFY(screen()->locationPicker());
}

// The supplier by keys, then two lines by code: Enter along the row and in the cost with tax
// adds each; the variable uniform is refused.
void TestE2eExpensePurchase::linesTypedByCode()
{
    QVERIFY(screen());
    AddExpensePurchaseController *c = controller();
    QVERIFY(c);
    activate();
    auto *supplier = qobject_cast<SearchPickerBase *>(screen()->header()->editorOf(&c->supplier));
    QVERIFY2(pickByKeys(supplier, u"Malabar"_s, u"Malabar Agro Suppliers"_s), qPrintable(trail()));
    QTRY_VERIFY_WITH_TIMEOUT(c->hasSupplier(), waitMs);
    c->gstType = u"LGST"_s;

    for (const auto &[code, quantity] :
         {std::pair(u"EXP-PAPER"_s, u"2"_s), std::pair(u"EXP-UNIFORM"_s, u"1"_s)}) {
        screen()->lines()->focusCell(EntryTableBase::footLine, int(Column::sku));
        QVERIFY2(focusedOn(EntryTableBase::footLine, Column::sku), qPrintable(trail()));
        typeOverFocused(code);
        QVERIFY2(focusedOn(EntryTableBase::footLine, Column::qty), qPrintable(code + trail()));
        typeOverFocused(quantity);
        QVERIFY2(focusedOn(EntryTableBase::footLine, Column::cost), qPrintable(trail()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY2(focusedOn(EntryTableBase::footLine, Column::costInc), qPrintable(trail()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY2(focusedOn(EntryTableBase::footLine, Column::item), qPrintable(trail()));
    }
    QCOMPARE(c->itemLines.size(), 1);
    QVERIFY2(m_toasts->texts().contains(u"Variable Products Not Allowed"_s), qPrintable(trail()));
    const PurchaseLine &line = c->itemLines.at(0);
    QCOMPARE(line.unitCostBeforeTax.text, u"100.00"_s);
    QCOMPARE(line.lineTotal.text, u"236.00"_s);
    QCOMPARE(screen()->totals()->totalText(), u"₹ 236.00/-"_s);
    screenshot(u"e2e_expense_purchase_1366x768"_s);
}

void TestE2eExpensePurchase::splitAndPay(const QList<std::pair<QString, QString>> &projects,
                                         const QList<std::pair<QString, QString>> &payments)
{
    activate();
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : screen(),
                    Qt::Key_Return, Qt::AltModifier);
    ProjectWiseEntryLargeView *split = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(split, topView<ProjectWiseEntryLargeView>()),
                              qPrintable(trail()), waitMs);
    for (const auto &[name, amount] : projects)
        QVERIFY2(newLineTyped(split->lines(), splitColumns, name.left(5), name, amount),
                 qPrintable(trail()));
    e2e::screenshot(CustomDialogue::topmost(), u"e2e_expense_purchase_split_1366x768"_s);
    split->saveButton()->click();

    PurchasePaymentLinesView *sheet = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(sheet, topView<PurchasePaymentLinesView>()),
                              qPrintable(trail()), waitMs);
    QCOMPARE(sheet->title(), u"Payment Entry"_s);
    const std::pair paymentColumns{int(PurchasePaymentLinesView::Column::account),
                                   int(PurchasePaymentLinesView::Column::amount)};
    for (const auto &[name, amount] : payments)
        QVERIFY2(newLineTyped(sheet->lines(), paymentColumns, name.left(4), name, amount),
                 qPrintable(trail()));
    QVERIFY2(focusedOnNewLine(sheet->lines(), paymentColumns.first), qPrintable(trail()));
    e2e::screenshot(CustomDialogue::topmost(), u"e2e_expense_purchase_payments_1366x768"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::AltModifier);
}

// Alt+Enter: the split of 236 over the two projects, then 100 in cash and 136 by bank; the
// server receives the record's keys in the writer's order with the split and the payments.
void TestE2eExpensePurchase::splitOverTwoProjectsAndPaidInCashAndBank()
{
    QVERIFY(screen());
    const qsizetype before = m_server.requests().size();
    splitAndPay(
        {{u"Nair wedding supplies"_s, u"136"_s}, {u"Hotel Malabar monthly stock"_s, u"100"_s}},
        {{u"Cash"_s, u"100"_s}, {u"Federal Bank Current A/c"_s, u"136"_s}});
    QTRY_VERIFY2_WITH_TIMEOUT(m_toasts->texts().contains(u"Purchase added successfully"_s),
                              qPrintable(trail()), waitMs);
    const auto posted =
        requestsTo(m_server.requests().mid(before), u"POST"_s, u"expense-purchase"_s);
    QCOMPARE(posted.size(), 1);
    const QJsonObject body = posted.first().body.toObject();
    QCOMPARE(body.keys().size(), 36);
    const QByteArray log = m_server.requestLog();
    // The log keeps the order of the keys the client sent (its numbers in the server's form).
    QVERIFY(log.contains(R"("finalTotal":236,"dueAmount":0,"roundOffAmount":0)"));
    QCOMPARE(body[u"itemLines"_s].toArray().size(), 1);
    QCOMPARE(body[u"projectLines"_s].toArray().size(), 2);
    QCOMPARE(body[u"paymentLines"_s].toArray().size(), 2);
    QCOMPARE(body[u"amoundPaid"_s].toDouble(), 236.0);
    QCOMPARE(body[u"taxValue"_s].toDouble(), 36.0);
    QVERIFY(body[u"taxData"_s].isNull());
    QTRY_VERIFY2_WITH_TIMEOUT(!screen(), qPrintable(trail()), waitMs);
}

// The record read back as the list will find it; opened again, its reference changed and saved
// through the same split and payments: a PATCH of the stored id that keeps its number.
void TestE2eExpensePurchase::readBackAndEdited()
{
    const auto page = QCoro::waitFor(
        ExpensePurchaseServices::getPurchasesV2({{u"pageNo"_s, u"0"_s}, {u"limit"_s, u"25"_s}}));
    QVERIFY2(page && !page->records.isEmpty(), qPrintable(trail()));
    m_id = page->records.first().id.value_or(QString());
    auto stored = QCoro::waitFor(ExpensePurchaseServices::getPurchaseData({{u"id"_s, m_id}}));
    QVERIFY2(stored, qPrintable(trail()));
    QCOMPARE(stored->voucherNo, std::optional(u"EXP-0001"_s));
    QCOMPARE(stored->projectLines.size(), 2);
    QCOMPARE(stored->dueAmount, std::optional(0.0));

    QVERIFY(PageStack::push(routes::addExpensePurchase,
                            route_args::AddExpensePurchase{true, *stored, {}}));
    QTRY_VERIFY2_WITH_TIMEOUT(screen() && screen()->lines()->cellInput(0, int(Column::qty)),
                              qPrintable(trail()), waitMs);
    AddExpensePurchaseController *c = controller();
    QCOMPARE(screen()->title(), u"Edit Expense Purchase #EXP-0001"_s);
    QVERIFY(!screen()->locationPicker());
    QCOMPARE(c->itemLines.at(0).quantity.text, u"2.00"_s);
    activate();
    auto *ref = qobject_cast<QLineEdit *>(screen()->header()->inputOf(&c->refNoController));
    QVERIFY(ref);
    ref->setFocus();
    typeOverFocused(u"BILL-42"_s, false);
    const qsizetype before = m_server.requests().size();
    // The split and the payments come back as saved: the split is saved as it stands, and so
    // are the payments.
    QTest::keyClick(ref, Qt::Key_Return, Qt::AltModifier);
    ProjectWiseEntryLargeView *split = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(split, topView<ProjectWiseEntryLargeView>()),
                              qPrintable(trail()), waitMs);
    QCOMPARE(split->remaining()->text(), u"Remaining 0.00 of 236.00"_s);
    split->saveButton()->click();
    PurchasePaymentLinesView *sheet = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(sheet, topView<PurchasePaymentLinesView>()),
                              qPrintable(trail()), waitMs);
    sheet->save();
    QTRY_VERIFY2_WITH_TIMEOUT(m_toasts->texts().contains(u"Purchase Updated successfully"_s),
                              qPrintable(trail()), waitMs);
    const auto patched =
        requestsTo(m_server.requests().mid(before), u"PATCH"_s, u"expense-purchase"_s);
    QCOMPARE(patched.size(), 1);
    const QJsonObject body = patched.first().body.toObject();
    QCOMPARE(body[u"_id"_s].toString(), m_id);
    QCOMPARE(body[u"voucherNo"_s].toString(), u"EXP-0001"_s);
    QCOMPARE(body[u"refNo"_s].toString(), u"BILL-42"_s);
    stored = QCoro::waitFor(ExpensePurchaseServices::getPurchaseData({{u"id"_s, m_id}}));
    QVERIFY2(stored, qPrintable(trail()));
    QCOMPARE(stored->refNo, std::optional(u"BILL-42"_s));
    QCOMPARE(stored->voucherNo, std::optional(u"EXP-0001"_s));
    QCOMPARE(stored->itemLines->first().variations->first().purchaseQty, std::optional(2.0));
}

void TestE2eExpensePurchase::leftByEsc(const std::function<QWidget *()> &shown, const QString &path)
{
    QTRY_VERIFY_WITH_TIMEOUT(shown(), waitMs);
    activate();
    const QString under = navigator()->routes().value(navigator()->routes().size() - 2);
    const qsizetype before = m_server.requests().size();
    QTest::keyClick(shown(), Qt::Key_Escape);
    QTRY_VERIFY2_WITH_TIMEOUT(!shown(), qPrintable(trail()), waitMs);
    QCOMPARE(navigator()->currentRoute(), under);
    QVERIFY(requestsTo(m_server.requests().mid(before), u"POST"_s, path).isEmpty());
}

void TestE2eExpensePurchase::anEmptyEntryIsLeftByEsc()
{
    QTRY_VERIFY_WITH_TIMEOUT(!screen(), waitMs);
    QVERIFY(PageStack::push(routes::addExpensePurchase, route_args::AddExpensePurchase{}));
    leftByEsc([this] { return screen(); }, u"expense-purchase"_s);
}

// The stored purchase returned in part: its line arrives at its quantity, one unit is typed over
// it and worked out by Enter, Save asks for the split of the whole return over one project, and
// the return goes out paid with its purchase named; read back, it is the purchase's return.
void TestE2eExpensePurchase::aReturnOfTheStoredPurchase()
{
    QTRY_VERIFY_WITH_TIMEOUT(!screen(), waitMs);
    auto stored = QCoro::waitFor(ExpensePurchaseServices::getPurchaseData({{u"id"_s, m_id}}));
    QVERIFY2(stored, qPrintable(trail()));
    QVERIFY(PageStack::push(routes::addExpensePurchaseReturn,
                            route_args::AddExpensePurchaseReturn{false, *stored, {}}));
    using ReturnColumn = AddExpensePurchaseReturnLargescreenView::Column;
    QTRY_VERIFY2_WITH_TIMEOUT(returnScreen(), qPrintable(trail()), waitMs);
    AddExpensePurchaseReturnLargescreenView *s = returnScreen();
    QCOMPARE(s->title(), u"Add Expense Purchase Return"_s);
    auto *c = Container::find<AddExpensePurchaseReturnController>();
    QVERIFY(c);
    QCOMPARE(c->itemLines.size(), 1);
    QCOMPARE(c->itemLines.at(0).quantity.text, u"2.0"_s);
    activate();
    const int qty = s->column(ReturnColumn::qty);
    s->lines()->focusCell(0, qty);
    QTRY_VERIFY_WITH_TIMEOUT(QApplication::focusWidget() == s->lines()->cellInput(0, qty), waitMs);
    typeOverFocused(u"1"_s);
    QTRY_COMPARE_WITH_TIMEOUT(c->itemLines.at(0).lineTotal.text, u"118.00"_s, waitMs);
    QTRY_COMPARE_WITH_TIMEOUT(s->totals()->totalText(), u"₹ 118.00/-"_s, waitMs);
    screenshot(u"e2e_expense_purchase_return_1366x768"_s);

    const qsizetype before = m_server.requests().size();
    s->totals()->saveButton()->click();
    ProjectWiseEntryLargeView *split = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(split, topView<ProjectWiseEntryLargeView>()),
                              qPrintable(trail()), waitMs);
    // The purchase's split came with it: its rows are removed, and the whole return goes to
    // one project.
    // The first row's button: a row's button outlives its row for a moment after a removal.
    const auto firstRemove = [split]() -> QAbstractButton * {
        QWidget *cell =
            split->lines()->cellInput(0, int(ProjectWiseEntryLargeView::Column::action));
        auto *button = qobject_cast<QAbstractButton *>(cell);
        if (!button && cell)
            button = cell->findChild<QAbstractButton *>();
        return button && button->accessibleName() == u"Remove project"_s ? button : nullptr;
    };
    while (!c->projectLines.isEmpty()) {
        const qsizetype left = c->projectLines.size();
        QAbstractButton *remove = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT(found(remove, firstRemove()), qPrintable(trail()), waitMs);
        remove->click();
        QTRY_COMPARE_WITH_TIMEOUT(c->projectLines.size(), left - 1, waitMs);
    }
    QCOMPARE(c->projectLines.size(), 0);
    split->lines()->focusCell(EntryTableBase::footLine, splitColumns.first);
    QVERIFY2(
        newLineTyped(split->lines(), splitColumns, u"Nair"_s, u"Nair wedding supplies"_s, u"118"_s),
        qPrintable(trail()));
    split->saveButton()->click();
    QTRY_VERIFY2_WITH_TIMEOUT(m_toasts->texts().contains(u"Purchase Return added successfully"_s),
                              qPrintable(trail()), waitMs);
    QTRY_VERIFY2_WITH_TIMEOUT(!returnScreen(), qPrintable(trail()), waitMs);
    const auto posted =
        requestsTo(m_server.requests().mid(before), u"POST"_s, u"expense-purchase/return"_s);
    QCOMPARE(posted.size(), 1);
    const QJsonObject body = posted.first().body.toObject();
    QCOMPARE(body.keys().size(), 36);
    QCOMPARE(body[u"ogPurchaseId"_s].toString(), m_id);
    QCOMPARE(body[u"paymentStatus"_s].toString(), u"paid"_s);
    QCOMPARE(body[u"finalTotal"_s].toDouble(), 118.0);
    QCOMPARE(body[u"paymentLines"_s].toArray().size(), 0);
    QCOMPARE(body[u"projectLines"_s].toArray().size(), 1);
    const QJsonObject line = body[u"itemLines"_s].toArray().first().toObject();
    QVERIFY(line[u"qty"_s].isNull());
    QCOMPARE(line[u"variations"_s].toArray().first().toObject()[u"inStock"_s].toDouble(), 1.0);
}

void TestE2eExpensePurchase::anEmptyReturnIsLeftByEsc()
{
    QVERIFY(PageStack::push(routes::addExpensePurchaseReturn));
    leftByEsc([this] { return returnScreen(); }, u"expense-purchase/return"_s);
}

// The saved purchase found by its number through the panel's search, the list sorted by its
// numbers, the voucher opened by a tap on its row and left by Esc, its print offered, and its
// delete asked, sent and gone from the list.
void TestE2eExpensePurchase::theListFindsOpensPrintsAndDeletes()
{
    PurchaseListLargeView *list = openList(u"/expense-purchases"_s);
    QVERIFY2(list, qPrintable(trail()));
    auto *c = Container::find<ExpensePurchasesController>();
    QVERIFY(c);
    c->searchController.setValue(u"EXP-0001"_s);
    c->filter.apply();
    QTRY_VERIFY2_WITH_TIMEOUT(!c->purchases.isLoading() && c->purchases.size() == 1,
                              qPrintable(trail()), waitMs);
    const PurchaseModel saved = c->purchases.at(0);
    QCOMPARE(saved.id, std::optional(m_id));
    const auto searched = requestsTo(m_server.requests(), u"GET"_s, u"expense-purchase/search"_s);
    QVERIFY2(searched.last().query.contains(u"&type=Purchase&search=EXP-0001&location="_s),
             qPrintable(searched.last().query));

    c->searchController.setValue(QString());
    list->table()->setSort(grid::GridSort{u"voucherNo"_s, grid::SortOrder::ascending});
    QTRY_VERIFY2_WITH_TIMEOUT(!c->purchases.isLoading() && c->purchases.size() == 25 &&
                                  c->purchases.at(0).voucherNo == std::optional(u"EXP-0001"_s),
                              qPrintable(trail()), waitMs);
    QCOMPARE(c->purchases.at(1).voucherNo, std::optional(u"EXP-0101"_s));
    e2e::screenshot(list, u"e2e_expense_purchases_1366x768"_s);

    // A tap on the row opens its page; Esc is back on the list.
    activate();
    auto *grid = list->table();
    const QModelIndex first = grid->model()->index(0, grid->model()->columnOf(u"voucherNo"_s));
    QWidget *viewport = grid->view()->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, grid->view()->visualRect(first).center());
    PurchaseDetailView *detail = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(detail, visibleIn<PurchaseDetailView>(currentPage())),
                              qPrintable(trail()), waitMs);
    QTRY_COMPARE_WITH_TIMEOUT(detail->title(), u"Expense Purchase"_s, waitMs);
    QTRY_COMPARE_WITH_TIMEOUT(detail->fieldText(u"Voucher No"_s), u"EXP-0001"_s, waitMs);
    e2e::screenshot(detail, u"e2e_expense_purchase_detail_1366x768"_s);
    activate();
    QTest::keyClick(detail, Qt::Key_Escape);
    QTRY_VERIFY2_WITH_TIMEOUT(visibleIn<PurchaseListLargeView>(currentPage()) == list,
                              qPrintable(trail()), waitMs);

    QVERIFY2(pickFromRowMenu(list, saved, u"Print/Share"_s), qPrintable(trail()));
    CustomDialogue *dialog = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(dialog, CustomDialogue::topmost()) &&
                                  dialog->findChild<QWidget *>(u"pdfPrintDialog"_s),
                              qPrintable(trail()), waitMs);
    dialog->reject();
    QTRY_VERIFY_WITH_TIMEOUT(!CustomDialogue::topmost(), waitMs);

    const qsizetype before = m_server.requests().size();
    QVERIFY2(pickFromRowMenu(list, saved, u"Delete"_s), qPrintable(trail()));
    CustomDialogue *question = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(question, CustomDialogue::topmost()), qPrintable(trail()),
                              waitMs);
    QAbstractButton *yes = nullptr;
    for (QAbstractButton *b : question->findChildren<QAbstractButton *>())
        if (b->accessibleName() == u"Yes" || b->text() == u"Yes")
            yes = b;
    QVERIFY(yes);
    QTest::mouseClick(yes, Qt::LeftButton);
    QTRY_VERIFY2_WITH_TIMEOUT(
        m_toasts->texts().contains(u"Expense Purchase Has Been Deleted Successfully"_s),
        qPrintable(trail()), waitMs);
    QCOMPARE(requestsTo(m_server.requests().mid(before), u"DELETE"_s, u"expense-purchase/"_s + m_id)
                 .size(),
             1);
    QTRY_VERIFY2_WITH_TIMEOUT(!c->purchases.isLoading() &&
                                  c->purchases.at(0).voucherNo == std::optional(u"EXP-0101"_s),
                              qPrintable(trail()), waitMs);
}

// The returns' list asks for the returns (the eight of the demo data and the one saved above); a
// return's page shows it under its own title.
void TestE2eExpensePurchase::theReturnsListOpensAReturn()
{
    PurchaseListLargeView *list = openList(u"/expense-purchase-returns"_s);
    QVERIFY2(list, qPrintable(trail()));
    QCOMPARE(list->title(), u"Expense Purchase Returns"_s);
    auto *c = Container::find<ExpensePurchaseReturnsController>();
    QVERIFY(c);
    QTRY_COMPARE_WITH_TIMEOUT(c->purchases.totalDocs(), 9, waitMs);
    QVERIFY2(pickFromRowMenu(list, c->purchases.at(0), u"View"_s), qPrintable(trail()));
    PurchaseDetailView *detail = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(detail, visibleIn<PurchaseDetailView>(currentPage())),
                              qPrintable(trail()), waitMs);
    QTRY_COMPARE_WITH_TIMEOUT(detail->title(), u"Expense Purchase Return"_s, waitMs);
    activate();
    QTest::keyClick(detail, Qt::Key_Escape);
    QTRY_VERIFY2_WITH_TIMEOUT(visibleIn<PurchaseListLargeView>(currentPage()) == list,
                              qPrintable(trail()), waitMs);
}

} // namespace tst_e2e_expense_purchase

using tst_e2e_expense_purchase::TestE2eExpensePurchase;

ORVANE_TEST_MAIN(TestE2eExpensePurchase)
#include "tst_e2e_expense_purchase.moc"
