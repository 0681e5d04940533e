// "/expense-purchases" and "/expense-purchase-returns": the purchase lists over the expense
// purchases: what they ask "expense-purchase/search", their eleven columns and workbook, the
// row menus, the deletes and their messages.
#include "../purchases/purchase_list_visit.h"
#include "app/modules/expense_purchase_returns/expense_purchase_returns_controller.h"
#include "app/modules/expense_purchase_returns/expense_purchase_returns_screens.h"
#include "app/modules/expense_purchases/expense_purchases_controller.h"
#include "app/modules/expense_purchases/expense_purchases_screens.h"
#include "app/modules/purchases/views/purchase_list_views.h"
#include "app/modules/purchases/widgets/purchase_menus.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/arguments/purchases.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/widgets/card_list.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_test_support.h"
#include "app/widgets/grid/data_grid.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/tile_grid.h"
#include "support/look_visit.h"
#include "support/outside_readers.h"
#include "support/test_main.h"
#include "support/workbook_rows.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using purchase_list_test::pageReply;

namespace {

PurchaseModel expensePurchase(int n, bool isReturn = false, bool withSupplier = true)
{
    PurchaseModel p;
    p.id = u"e%1"_s.arg(n);
    p.voucherNo = u"EXP-%1"_s.arg(n, 4, 10, QChar(u'0'));
    p.type = isReturn ? u"Return"_s : u"Purchase"_s;
    p.isPurchaseReturn = isReturn;
    p.location = u"L1"_s;
    p.purchaseDate = DateTimeValue::local(QDateTime(QDate(2025, 3, 5), QTime(14, 7)));
    if (withSupplier) {
        AccountModel supplier;
        supplier.id = u"S1"_s;
        supplier.name = u"Kerala Office Supplies"_s;
        p.supplier = supplier;
    }
    p.taxableValue = 100 * n;
    p.taxValue = 18 * n;
    p.discount = n;
    p.finalTotal = 117 * n;
    p.dueAmount = n % 2 ? 17.0 : 0.0;
    p.isPaid = !(n % 2);
    return p;
}

QStringList titles(const QList<MenuOption> &options)
{
    QStringList out;
    for (const MenuOption &o : options)
        out.append(o.title);
    return out;
}

} // namespace

class TstExpensePurchaseLists
    : public QObject
    , purchase_list_test::ListVisit<ExpensePurchasesController, ExpensePurchaseReturnsController>
{
    Q_OBJECT

public:
    TstExpensePurchaseLists()
        : ListVisit(u"expense-purchase/search"_s)
    {}

private:
    template<typename View = PurchaseListLargeView>
    View *open(bool returns, QSize size = QSize(1366, 768))
    {
        return ListVisit::open<View>(
            returns ? routes::expensePurchaseReturns.name : routes::expensePurchases.name, size);
    }

private Q_SLOTS:
    void initTestCase()
    {
        registerExpensePurchasesScreens();
        registerExpensePurchaseReturnsScreens();
    }
    void init()
    {
        QVERIFY(start(
            pageReply({expensePurchase(1), expensePurchase(2, false, false), expensePurchase(3)})));
    }
    void cleanup() { stop(); }

    // The first page, a burst of reloads as one request, the panel's and the grid's keys in the
    // server's order, a search that stays one value; a new search asks the first page.
    void theQuery_data()
    {
        QTest::addColumn<bool>("returns");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<grid::GridFilterRow>>("filters");
        QTest::addColumn<QString>("query");
        QTest::newRow("a search is one value")
            << false << u"a&b #1%"_s << QList<grid::GridFilterRow>{}
            << u"pageNo=0&limit=25&type=Purchase&search=a%26b%20%231%25&location=L1"_s;
        QTest::newRow("filters grouped by column")
            << false << QString()
            << QList<grid::GridFilterRow>{{u"supplier"_s, u"Search"_s, u"a"_s},
                                          {u"voucherNo"_s, u"Search"_s, u"b"_s},
                                          {u"supplier"_s, u"Search"_s, u"c"_s}}
            << u"pageNo=0&limit=25&type=Purchase&filter=supplier%3ASearch%3Aa%2Csupplier%3ASearch"
               u"%3Ac%2CvoucherNo%3ASearch%3Ab&location=L1"_s;
        QTest::newRow("returns") << true << u"r"_s << QList<grid::GridFilterRow>{}
                                 << u"pageNo=0&limit=25&type=Return&search=r&location=L1"_s;
    }
    void theQuery()
    {
        QFETCH(bool, returns);
        QFETCH(QString, text);
        QFETCH(QList<grid::GridFilterRow>, filters);
        QFETCH(QString, query);
        auto *view = open(returns);
        QVERIFY(view);
        PurchaseListController *c = shown();
        QCOMPARE(lastQuery(), u"pageNo=0&limit=25&type=%1&location=L1"_s.arg(
                                  returns ? u"Return"_s : u"Purchase"_s));
        // Three reloads 100 ms apart send one request, as the state stood at the last.
        const qsizetype before = searches();
        c->getData(3, 25);
        QTest::qWait(100);
        c->getList();
        QTest::qWait(100);
        c->searchController.setValue(text);
        if (filters.isEmpty())
            c->filter.apply();
        else
            view->table()->setFilterRows(filters);
        QTRY_COMPARE(searches(), before + 1);
        QTest::qWait(PurchaseListController::reloadPause + 200);
        QCOMPARE(searches(), before + 1);
        QCOMPARE(lastQuery(), query);
    }

    // The eleven columns, a voucher of no supplier ("N/A" among the purchases), and the workbook
    // under the list's title with its "Total:" row.
    void theGridAndItsWorkbook_data()
    {
        QTest::addColumn<bool>("returns");
        QTest::addColumn<QString>("noSupplier");
        QTest::addColumn<QString>("file");
        QTest::newRow("expense purchases") << false << u"N/A"_s << u"Expense Purchases"_s;
        QTest::newRow("returns") << true << QString() << u"Expense Purchase Returns"_s;
    }
    void theGridAndItsWorkbook()
    {
        QFETCH(bool, returns);
        QFETCH(QString, noSupplier);
        QFETCH(QString, file);
        PurchaseListLargeView *view = open(returns);
        QVERIFY(view);
        QCOMPARE(view->title(), file);
        RecordTableModel *m = view->table()->model();
        QTRY_COMPARE(m->rowCount(), 3);
        QStringList heads;
        for (const grid::GridColumn &column : m->columns())
            heads.append(column.title);
        QCOMPARE(heads, (QStringList{u"ID"_s, u"S/n"_s, u"Date"_s, u"Voucher No"_s, u"Supplier"_s,
                                     u"Taxable Value"_s, u"Tax Amount"_s, u"Discount Amount"_s,
                                     u"Due Amount"_s, u"Total Amount"_s, u"•••"_s}));
        QCOMPARE(m->text(0, m->columnOf(u"supplier"_s)), u"Kerala Office Supplies"_s);
        QCOMPARE(m->text(1, m->columnOf(u"supplier"_s)), noSupplier);
        QCOMPARE(m->text(0, m->columnOf(u"date"_s)), u"05-03-2025 2:07 PM"_s);
        QCOMPARE(view->table()->footerText(m->columnOf(u"finalTotal"_s)), u"702.00"_s);

        QTemporaryDir folder;
        const QString path = page_reply::workbook(view->list(), folder);
        QVERIFY2(path.endsWith(u"-Reports-"_s + file + u".xlsx"_s), qPrintable(path));
        const outside_readers::Run read = outside_readers::openpyxl(path);
        if (read.missing)
            QSKIP("openpyxl is not installed");
        const QJsonObject cells = QJsonDocument::fromJson(read.out).object()[u"cells"_s].toObject();
        QCOMPARE(outside_readers::rowNumbers(cells, u"Total:"_s),
                 (QStringList{u"108"_s, u"34"_s, u"6"_s, u"600"_s, u"702"_s}));
    }

    // A card of no supplier reads as its row does.
    void aCardOfNoSupplier_data() { theGridAndItsWorkbook_data(); }
    void aCardOfNoSupplier()
    {
        QFETCH(bool, returns);
        QFETCH(QString, noSupplier);
        auto *view = open<PurchaseListMobileView>(returns, QSize(700, 900));
        QVERIFY(view);
        QTRY_VERIFY(view->cards()->tiles() && view->cards()->tiles()->builtTiles().size() == 3);
        QStringList suppliers;
        for (QWidget *tile : view->cards()->tiles()->builtTiles())
            suppliers.append(tile->findChild<CustomText *>(u"supplier"_s)->text());
        QCOMPARE(suppliers, (QStringList{u"Kerala Office Supplies"_s, noSupplier,
                                         u"Kerala Office Supplies"_s}));
    }

    // The row menus in their order; the card's sheet has no labels to print.
    void menus_data()
    {
        QTest::addColumn<bool>("returns");
        QTest::addColumn<QStringList>("menu");
        QTest::addColumn<QStringList>("sheet");
        QTest::newRow("expense purchases")
            << false
            << QStringList{u"View"_s, u"Edit"_s, u"Purchase Return"_s, u"Print/Share"_s,
                           u"Delete"_s}
            << QStringList{u"View"_s, u"Edit"_s, u"Purchase Return"_s, u"Print/Share"_s,
                           u"Print/Share (80MM)"_s};
        QTest::newRow("returns") << true
                                 << QStringList{u"View"_s, u"Edit"_s, u"Delete"_s, u"Print/Share"_s}
                                 << QStringList{u"View"_s, u"Edit"_s, u"Print/Share"_s,
                                                u"Print/Share (80MM)"_s};
    }
    void menus()
    {
        QFETCH(bool, returns);
        QFETCH(QStringList, menu);
        QFETCH(QStringList, sheet);
        QVERIFY(open(returns));
        const PurchaseModel record = expensePurchase(1, returns);
        QCOMPARE(titles(purchase_menus::rowMenu(shown(), record)), menu);
        QCOMPARE(titles(purchase_menus::cardSheet(shown(), record)), sheet);
        // "View" opens the expense purchase's own page with its id.
        purchase_menus::rowMenu(shown(), record).first().onTap();
        QCOMPARE(PageStack::current(), routes::expensePurchaseDetail.toString());
        QCOMPARE(PageStack::arguments(routes::expensePurchaseDetail)->id, u"e1"_s);
    }

    // A return made of a purchase, or an edit of one, hands the return entry the list's reload,
    // which runs when that entry closes, as the purchases' lists do.
    void aReturnReloadsTheList_data()
    {
        QTest::addColumn<bool>("returns");
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("isEdit");
        QTest::newRow("a purchase returned") << false << u"Purchase Return"_s << false;
        QTest::newRow("a return edited") << true << u"Edit"_s << true;
    }
    void aReturnReloadsTheList()
    {
        QFETCH(bool, returns);
        QFETCH(QString, action);
        QFETCH(bool, isEdit);
        QVERIFY(open(returns));
        const PurchaseModel record = expensePurchase(1, returns);
        for (const MenuOption &option : purchase_menus::rowMenu(shown(), record)) {
            if (option.title == action)
                option.onTap();
        }
        QCOMPARE(PageStack::current(), routes::addExpensePurchaseReturn.toString());
        const std::optional<route_args::AddExpensePurchaseReturn> given =
            PageStack::arguments(routes::addExpensePurchaseReturn);
        QVERIFY(given);
        QCOMPARE(given->isEdit, isEdit);
        QVERIFY(given->callback);
        const qsizetype before = searches();
        given->callback();
        QTRY_COMPARE(searches(), before + 1);
    }

    // An expense purchase: the question, DELETE with its id and no body, the message, a reload.
    // A return: the right before anything, then the MPIN and the question, and a silent reload.
    void deletes_data()
    {
        QTest::addColumn<bool>("returns");
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<int>("prompts");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("told");
        const QStringList view{u"View All Expense Purchases"_s,
                               u"View All Expense Purchase Returns"_s,
                               u"Delete Expense Purchase"_s};
        QTest::newRow("an expense purchase")
            << false << view << 0 << true << u"expense-purchase/e1"_s << QByteArray()
            << QStringList{u"Expense Purchase Has Been Deleted Successfully"_s};
        QTest::newRow("a return without the right")
            << true << view << 0 << false << QString() << QByteArray()
            << QStringList{u"You Are Not Authorized For This"_s};
        QTest::newRow("a return") << true
                                  << (view + QStringList{u"Delete Expense Purchase Return"_s}) << 1
                                  << true << u"expense-purchase/return"_s
                                  << QByteArray(R"({"_id":"e1"})") << QStringList{};
    }
    void deletes()
    {
        QFETCH(bool, returns);
        QFETCH(QStringList, rights);
        QFETCH(int, prompts);
        QFETCH(bool, asked);
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        QFETCH(QStringList, told);
        m_session.signInAs(rights, true);
        m_session.server().onJson(u"DELETE"_s, u"expense-purchase/*"_s, 200,
                                  R"({"success":true,"message":"deleted"})");
        QVERIFY(open(returns));
        PurchaseListController *c = shown();
        m_session.toasts().clear();
        const qsizetype before = searches();
        QCoro::connect(c->deleteHandler(expensePurchase(1, returns)), this, [] {});
        QCOMPARE(m_session.prompts(), prompts);
        CustomDialogue *question = dialog_test::surface(u"confirmationPopupDialogue"_s);
        QCOMPARE(bool(question), asked);
        if (asked) {
            dialog_test::button(question, u"Yes"_s)->click();
            QTRY_COMPARE(m_session.requestsTo(u"DELETE"_s, path).size(), 1);
            QCOMPARE(m_session.requestsTo(u"DELETE"_s, path).first().body, body);
            QTRY_COMPARE(searches(), before + 1);
            QTest::qWait(100);
        }
        QTRY_COMPARE(m_session.toasts().texts(), told);
    }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        look_test::useTheme(1, dark);
        if (size.width() < 1000)
            QVERIFY(open<PurchaseListMobileView>(false, size));
        else
            QVERIFY(open(false, size));
        look_visit::picture(m_window.navigator.get(), u"expense_purchases"_s, dark, size);
    }
};

ORVANE_TEST_MAIN(TstExpensePurchaseLists)
#include "tst_expense_purchase_lists.moc"
