// The older expense page as the user meets it: its table's columns, empty state and totals; the
// date range's refusals, and Search and Refresh asking nothing of the server; "Add Expense"
// opening the entry page, whose Save refuses an amount that is no number and otherwise says
// saving is not available, keeping what was typed; Esc back on both pages.
#include "app/modules/expense/controllers/expense_controller.h"
#include "app/modules/expense/expense_screens.h"
#include "app/modules/expense/views/expense_view.h"
#include "app/modules/pending/pending_screens.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/widgets/buttons/cancel_button.h"
#include "support/entry_screen_visit.h"
#include "support/look_visit.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TstExpense : public QObject
{
    Q_OBJECT

    std::unique_ptr<entry_screen::Visit> m_visit;

    SessionFixture &session() { return *m_visit->session; }
    FakeServer &server() { return session().server(); }

    bool openAt(bool dark = false, QSize size = {1366, 768})
    {
        return look_visit::open(m_visit, routes::expense, dark, size, [](SessionFixture &) {});
    }
    ExpenseView *page()
    {
        ExpenseView *view = nullptr;
        if (!QTest::qWaitFor([&] {
                view = m_visit->navigator->findChild<ExpenseView *>();
                return view && view->isVisible();
            }))
            return nullptr;
        return view;
    }
    AddExpenseView *openEntry()
    {
        if (!PageStack::push(ExpenseController::entryPage))
            return nullptr;
        AddExpenseView *entry = nullptr;
        (void)QTest::qWaitFor([&] {
            entry = nullptr;
            for (AddExpenseView *each : m_visit->navigator->findChildren<AddExpenseView *>())
                if (each->isVisible())
                    entry = each;
            return entry != nullptr;
        });
        return entry;
    }

private Q_SLOTS:
    void initTestCase()
    {
        registerPendingScreens();
        registerExpenseScreens();
        QVERIFY(openAt());
    }
    void init()
    {
        server().clearRequests();
        session().toasts().clear();
    }

    // The table's heads, empty, with zero totals; Search and Refresh send nothing.
    void thePage()
    {
        ExpenseView *view = page();
        QVERIFY(view);
        QStringList titles;
        for (const grid::GridColumn &column : view->table()->state().columns())
            if (!column.hidden)
                titles.append(column.title);
        QCOMPARE(titles, (QStringList{u" Invoice"_s, u"Item Name"_s, u"Price"_s, u"Qty"_s,
                                      u"Customer"_s, u"Total"_s}));
        QTRY_COMPARE(view->table()->state().totalRows(), 0);
        const QString missing = look_test::missingFrom(
            view, {u"ExpenseView"_s, u"Add Expense"_s, u"Refresh"_s, u"From"_s, u"To"_s,
                   u"Search"_s, u"Total Qty"_s, u"Total Discount"_s, u"Total SaleAmount"_s,
                   u"Net Amount"_s, u"0.00"_s});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        auto *c = view->controller<ExpenseController>();
        const qsizetype before = server().requests().size();
        QVERIFY(c->search());
        c->lines.reload();
        QTRY_VERIFY(!c->lines.isLoading());
        QCOMPARE(server().requests().size(), before);
        for (const bool dark : {false, true})
            for (const QSize size : {QSize(1366, 768), QSize(700, 900)}) {
                QVERIFY(openAt(dark, size));
                QVERIFY(page());
                look_visit::picture(*m_visit, u"expense"_s, dark, size);
            }
        SessionFixture::useTheme(1, false);
        QVERIFY(openAt());
    }

    // A range is searched only when both ends are days (or blank) and From is not after To.
    void searchRange_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QString>("fromTyped");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<bool>("searched");
        QTest::addColumn<QString>("toast");
        const QDate june(2024, 6, 1);
        QTest::newRow("blank") << QDate() << QString() << QDate() << true << QString();
        QTest::newRow("one day") << june << QString() << june << true << QString();
        QTest::newRow("from after to") << june.addDays(1) << QString() << june << false
                                       << u"From date must not be after To date"_s;
        QTest::newRow("from is no date")
            << QDate() << u"31-13-2024"_s << june << false << QString();
    }
    void searchRange()
    {
        QFETCH(QDate, from);
        QFETCH(QString, fromTyped);
        QFETCH(QDate, to);
        QFETCH(bool, searched);
        QFETCH(QString, toast);
        ExpenseController c;
        c.fromDate = from;
        if (!fromTyped.isEmpty())
            c.fromDate.setEntryInvalid(true, fromTyped);
        c.toDate = to;
        QCOMPARE(c.search(), searched);
        QCOMPARE(c.fromDate.error().isEmpty(), fromTyped.isEmpty());
        QCOMPARE(session().toasts().texts(), toast.isEmpty() ? QStringList{} : QStringList{toast});
        QVERIFY(server().requests().isEmpty());
    }

    // Save refuses an amount that is no number by name; otherwise it says saving is not
    // available, sends nothing and keeps what was typed.
    void entrySave_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("paid");
        QTest::addColumn<QString>("toast");
        QTest::newRow("typed") << u"120.5"_s << u"100"_s
                               << u"Saving expenses is not available yet"_s;
        QTest::newRow("nothing typed")
            << QString() << QString() << u"Saving expenses is not available yet"_s;
        QTest::newRow("amount \".\"") << u"."_s << QString() << u"Enter a valid number in Amount"_s;
        QTest::newRow("paid \".\"") << u"5"_s << u"."_s << u"Enter a valid number in Amount Paid"_s;
    }
    void entrySave()
    {
        QFETCH(QString, amount);
        QFETCH(QString, paid);
        QFETCH(QString, toast);
        ExpenseController c;
        c.narration = u"Tea for staff"_s;
        c.amount = amount;
        c.amountPaid = paid;
        c.account = u"cash"_s;
        QVERIFY(!QCoro::waitFor(c.saveHandler()));
        QCOMPARE(session().toasts().texts(), QStringList{toast});
        QCOMPARE(c.narration(), u"Tea for staff"_s);
        QCOMPARE(c.amount(), amount);
        QVERIFY(server().requests().isEmpty());
    }

    // "Add Expense" opens the entry page; its Save is the controller's, Esc goes back to the
    // list, a second visit starts blank, and Esc on the list leaves it.
    void theEntryPageAndBack()
    {
        ExpenseView *view = page();
        QVERIFY(view);
        AddExpenseView *entry = openEntry();
        QVERIFY(entry);
        const QString missing = look_test::missingFrom(
            entry, {u"AddExpenseView"_s, u"Date"_s, u"Category"_s, u"Amount"_s, u"RefNo"_s,
                    u"Narration"_s, u"Amount Paid"_s, u"Account"_s, u"Cancel"_s, u"Save"_s});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        entry->controller()->refNo = u"R-7"_s;
        auto *save = entry->findChild<SaveButton *>();
        QVERIFY(save);
        QTest::mouseClick(save, Qt::LeftButton);
        QTRY_COMPARE(session().toasts().texts(),
                     QStringList{u"Saving expenses is not available yet"_s});
        QCOMPARE(entry->controller()->refNo(), u"R-7"_s);
        look_visit::picture(*m_visit, u"expense_entry"_s, false, QSize(1366, 768));

        QTest::keyClick(entry, Qt::Key_Escape);
        QTRY_COMPARE(PageStack::current(), routes::expense.name.toString());
        AddExpenseView *again = openEntry();
        QVERIFY(again);
        QVERIFY(again->controller()->refNo().isEmpty());
        QTest::keyClick(again, Qt::Key_Escape);
        QTRY_COMPARE(PageStack::current(), routes::expense.name.toString());

        // Reached from another page, the list goes back to it.
        QVERIFY(PageStack::replaceAll(routes::home.name));
        QTRY_COMPARE(PageStack::current(), routes::home.name.toString());
        QVERIFY(PageStack::push(routes::expense.name));
        QTRY_COMPARE(PageStack::current(), routes::expense.name.toString());
        QTest::keyClick(page(), Qt::Key_Escape);
        QTRY_COMPARE(PageStack::current(), routes::home.name.toString());
        QVERIFY(openAt());
    }
};

ORVANE_TEST_MAIN(TstExpense)
#include "tst_expense.moc"
