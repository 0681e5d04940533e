// The sales profit report (V2) over the fake server: its controller what the opening load and the
// filters ask (ids of the query's own signs kept one value), the bills 20 a page with the last
// page kept, no paging during a load, Reset keeping the period, the page and the statement, and a
// failed or misshapen reply keeping the statement shown; its page: the bills 20 a page with the
// pager, the nine totals, a bill's number opening the sale, "N/A" for a missing staff name, a
// quantity on either width, the right that opens it and the pictures.
#include "app/core/container.h"
#include "app/modules/sales_profit_report/controllers/sales_profit_report_controller.h"
#include "app/modules/sales_profit_report/sales_profit_report_screens.h"
#include "app/modules/sales_profit_report/views/sales_profit_report_view.h"
#include "app/routes/arguments/sales.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/utils/date_periods.h"
#include "app/widgets/buttons/link_text.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/selection_chips.h"
#include "support/entry_screen_visit.h"
#include "support/look_visit.h"
#include "support/shop_session.h"
#include "support/test_main.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace Qt::StringLiterals;

namespace sales_profit_test {

// `bills` bills numbered from SP-1, each by Divya but the first, which names no staff; the first
// sells 2.5 of a product with no name.
QByteArray statement(int bills)
{
    QJsonArray billWise;
    for (int i = 1; i <= bills; ++i) {
        QJsonObject bill{{u"_id"_s, u"B%1"_s.arg(i)},
                         {u"voucherNo"_s, u"SP-%1"_s.arg(i)},
                         {u"date"_s, u"2026-11-20T10:00:00.000"_s},
                         {u"taxableValue"_s, 100},
                         {u"taxValue"_s, 18},
                         {u"discount"_s, 0},
                         {u"finalTotal"_s, 118},
                         {u"addedBy"_s, u"Anil Kumar"_s},
                         {u"itemWise"_s, QJsonArray{}}};
        if (i > 1)
            bill.insert(u"staff"_s, u"Divya Menon"_s);
        else
            bill.insert(u"itemWise"_s, QJsonArray{QJsonObject{{u"_id"_s, u"P1"_s},
                                                              {u"sku"_s, u"1008"_s},
                                                              {u"quantity"_s, 2.5},
                                                              {u"salePrice"_s, 520},
                                                              {u"grossProfit"_s, 40}}});
        billWise.append(bill);
    }
    const QJsonObject data{{u"totalSales"_s, 118.0 * bills}, {u"billWise"_s, billWise}};
    return QJsonDocument(QJsonObject{{u"success"_s, true}, {u"data"_s, data}}).toJson();
}

UserModel userOf(const QString &id)
{
    UserModel user;
    user.id = id;
    user.name = u"Staff "_s + id;
    return user;
}

} // namespace sales_profit_test

using namespace sales_profit_test;

class TstSalesProfitReport : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;
    std::unique_ptr<entry_screen::Visit> m_visit;

    // The page over `bills` bills; false when it does not start or show.
    bool openPage(int bills, QSize size = {1366, 768}, bool dark = false,
                  const QList<QString> &rights = {})
    {
        m_fixture.reset();
        const bool started = look_visit::open(m_visit, u"/dsr", dark, size, [&](SessionFixture &f) {
            f.server().onJson(u"GET"_s, u"reports/v2/sales-profit-loss"_s, 200, statement(bills));
            if (!rights.isEmpty())
                f.signInAs(rights);
        });
        if (!started)
            return false;
        PageStack::push(routes::salesProfitReport);
        if (!rights.isEmpty())
            return true;
        return QTest::qWaitFor([this] {
            auto *c = Container::find<SalesProfitReportController>();
            return page() && c && c->report.hasLoaded() && !c->report.isLoading();
        });
    }
    SalesProfitReportView *page() const
    {
        return PageStack::navigator()->findChild<SalesProfitReportView *>();
    }
    // The bill rows shown: rows past the page's end are kept hidden for the next page.
    static QList<QWidget *> billRows(QWidget *page)
    {
        QList<QWidget *> rows;
        for (QWidget *w : page->findChildren<QWidget *>(u"billRow"_s))
            if (!w->isHidden())
                rows.append(w);
        return rows;
    }
    static LinkText *billNumber(QWidget *page, const QString &text)
    {
        for (LinkText *link : page->findChildren<LinkText *>(u"billNumber"_s))
            if (link->text() == text && !link->isHidden() && !link->parentWidget()->isHidden())
                return link;
        return nullptr;
    }

    QList<FakeServer::Request> loads() const
    {
        return m_fixture->requestsTo(u"GET"_s, u"reports/v2/sales-profit-loss"_s);
    }
    static bool settled(SalesProfitReportController &c)
    {
        return QTest::qWaitFor([&] { return !c.report.isLoading(); });
    }
    void reply(const QByteArray &body, int status = 200)
    {
        m_fixture->server().onJson(u"GET"_s, u"reports/v2/sales-profit-loss"_s, status, body);
    }

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(shop_session::start(*m_fixture));
        reply(statement(45));
    }
    void cleanup()
    {
        PermissionCheckerView::setDefaultChecker({});
        m_visit.reset();
        m_fixture.reset();
    }
    void initTestCase() { registerSalesProfitReportScreens(); }

    // The opening load asks for today; a staff member goes after the type, the user who added
    // the bills last, a customer and the categories in their places, each one value.
    void asks_data()
    {
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QString>("staff");
        QTest::addColumn<QString>("addedBy");
        QTest::addColumn<QStringList>("categories");
        QTest::addColumn<QString>("query");
        const QString today = DatePeriod::text(QDate::currentDate());
        const QString head = u"from=%1&to=%1&item=null&customer="_s.arg(today);
        QTest::newRow("opening") << QString() << QString() << QString() << QStringList()
                                 << head +
                                        u"&type=Sales&categories=&location=L1&paymentAccounts="_s;
        QTest::newRow("staff")
            << QString() << u"U1"_s << QString() << QStringList()
            << head + u"&type=Sales&staff=U1&categories=&location=L1&paymentAccounts="_s;
        QTest::newRow("added by") << QString() << QString() << u"U2"_s << QStringList()
                                  << head + u"&type=Sales&categories=&location=L1&paymentAccounts="
                                            "&addedBy=U2"_s;
        QTest::newRow("signs") << u"A&B=1"_s << u"U&1"_s << u"U=2"_s
                               << QStringList{u"C&1"_s, u"C2"_s}
                               << head + u"A%26B%3D1&type=Sales&staff=U%261&categories=C%261%2CC2"
                                         "&location=L1&paymentAccounts=&addedBy=U%3D2"_s;
    }
    void asks()
    {
        QFETCH(QString, customer);
        QFETCH(QString, staff);
        QFETCH(QString, addedBy);
        QFETCH(QStringList, categories);
        QFETCH(QString, query);
        SalesProfitReportController c;
        if (!customer.isEmpty()) {
            AccountModel party;
            party.id = customer;
            c.selectedCustomer.setValue(party);
        }
        if (!staff.isEmpty())
            c.selectedStaff.setValue(userOf(staff));
        if (!addedBy.isEmpty())
            c.selectedAddedBy.setValue(userOf(addedBy));
        for (const QString &id : categories)
            c.toggleCategory(id, u"Category "_s + id);
        c.loadOnce();
        QVERIFY(settled(c));
        QCOMPARE(loads().size(), 1);
        QCOMPARE(loads().last().rawQuery, query);
    }

    // 45 bills: pages of 20, 20 and 5; "Next Page" stays on the last, "Prev Page" on the first;
    // no page moves while a load runs, and a reload keeps the page.
    void pages()
    {
        SalesProfitReportController c;
        QCOMPARE(c.salesPaginated().size(), 0);
        c.loadOnce();
        QVERIFY(settled(c));
        QList<qsizetype> sizes;
        QStringList firsts;
        for (int step = 0; step < 4; ++step) {
            sizes.append(c.salesPaginated().size());
            firsts.append(c.salesPaginated().first().voucherNo.value_or(QString()));
            c.nextPageHandler();
        }
        QCOMPARE(sizes, (QList<qsizetype>{20, 20, 5, 5}));
        QCOMPARE(firsts, (QStringList{u"SP-1"_s, u"SP-21"_s, u"SP-41"_s, u"SP-41"_s}));
        QCOMPARE(c.pageIndex(), 2);
        c.getReports();
        QVERIFY(c.report.isLoading());
        c.prevPageHandler();
        QCOMPARE(c.pageIndex(), 2);
        QVERIFY(settled(c));
        QCOMPARE(c.pageIndex(), 2);
        for (int step = 0; step < 4; ++step)
            c.prevPageHandler();
        QCOMPARE(c.pageIndex(), 0);
    }

    // Reset clears the customer, staff, added-by and categories, keeps the period, the page and
    // the statement, and asks nothing.
    void resetKeepsTheReport()
    {
        SalesProfitReportController c;
        c.period = DatePeriod::Range{QDate(2026, 11, 1), QDate(2026, 11, 30)};
        c.selectedStaff.setValue(userOf(u"U1"_s));
        c.selectedAddedBy.setValue(userOf(u"U2"_s));
        c.toggleCategory(u"C1"_s, u"Spices"_s);
        c.loadOnce();
        QVERIFY(settled(c));
        c.nextPageHandler();
        c.resetHandler();
        QVERIFY(!c.selectedStaff());
        QVERIFY(!c.selectedAddedBy());
        QVERIFY(c.selectedCategories.get().isEmpty());
        QCOMPARE(c.fromDate(), u"01-11-2026"_s);
        QCOMPARE(c.pageIndex(), 1);
        QCOMPARE(c.report().billWise.size(), 45);
        QCOMPARE(loads().size(), 1);
    }

    // Ticking a category twice takes it off again.
    void categories()
    {
        SalesProfitReportController c;
        c.toggleCategory(u"C1"_s, u"Spices"_s);
        c.toggleCategory(u"C2"_s, u"Rice"_s);
        QCOMPARE(c.categoryIds(), u"C1,C2"_s);
        c.toggleCategory(u"C1"_s, u"Spices"_s);
        QCOMPARE(c.categoryIds(), u"C2"_s);
        QCOMPARE(c.selectedCategories.get().first().key, u"Rice"_s);
    }

    // The page: today asked at opening, 20 bills a page, the pager stepping to the third page
    // and staying there, the nine totals, the first bill's number opening its sale, "N/A" for
    // its missing staff and its 2.5 units as "2.50" on a large window and "3" on a small one.
    void thePage()
    {
        QVERIFY(openPage(45));
        SalesProfitReportView *view = page();
        QCOMPARE(m_visit->session->requestsTo(u"GET"_s, u"reports/v2/sales-profit-loss"_s).size(),
                 1);
        QTRY_COMPARE(billRows(view->bills()).size(), 20);
        QCOMPARE(view->pageText()->text(), u"1"_s);
        const auto missing = [view] {
            return look_test::missingFrom(view,
                                          {u"Staff: N/A"_s, u"Staff: Divya Menon"_s, u"2.50"_s,
                                           u"(Net. 0.00)"_s, u"Total Net Profit"_s},
                                          {});
        };
        QTRY_VERIFY2(missing().isEmpty(), qPrintable(missing()));
        auto *c = Container::find<SalesProfitReportController>();
        QStringList pages;
        QList<qsizetype> sizes;
        for (int step = 0; step < 3; ++step) {
            c->nextPageHandler();
            QTRY_COMPARE(view->pageText()->text(), QString::number(std::min(step + 2, 3)));
            pages.append(view->pageText()->text());
            sizes.append(billRows(view->bills()).size());
        }
        QCOMPARE(pages, (QStringList{u"2"_s, u"3"_s, u"3"_s}));
        QCOMPARE(sizes, (QList<qsizetype>{20, 5, 5}));
        // The rows are kept from page to page: the first row shows the third page's first bill,
        // and its number opens that bill, not the one it showed before.
        c->pageIndex = 0;
        QPointer<QWidget> firstRow = billRows(view->bills()).value(0);
        c->pageIndex = 2;
        QCOMPARE(billRows(view->bills()).value(0), firstRow.data());
        QVERIFY(!billNumber(view->bills(), u"#SP-1"_s));
        LinkText *number = billNumber(view->bills(), u"#SP-41"_s);
        QVERIFY(number);
        number->click();
        QTRY_COMPARE(PageStack::current(), routes::saleDetail.name.toString());
        const auto opened = PageStack::arguments(routes::saleDetail);
        QVERIFY(opened);
        QCOMPARE(opened->id, u"B41"_s);
        PageStack::back();
        QTRY_VERIFY(page());
        view = page();
        c->pageIndex = 0;
        number = billNumber(view->bills(), u"#SP-1"_s);
        QVERIFY(number);
        number->click();
        QTRY_COMPARE(PageStack::current(), routes::saleDetail.name.toString());

        QVERIFY(openPage(45, {700, 900}));
        QTRY_COMPARE(billRows(page()->bills()).size(), 20);
        const auto small = [this] { return look_test::missingFrom(page(), {u" x 3"_s}, {}); };
        QTRY_VERIFY2(small().isEmpty(), qPrintable(small()));
    }

    // The filter panel holds the customer, staff, added-by, the period and the categories, a
    // category chosen showing as its chip.
    void filterPanel()
    {
        QVERIFY(openPage(45));
        auto *c = Container::find<SalesProfitReportController>();
        c->toggleCategory(u"C1"_s, u"Spices"_s);
        CustomDialogue *panel = page()->openFilterMenuHandler();
        QVERIFY(panel);
        const auto missing = [panel] {
            return look_test::missingFrom(
                panel, {u"Customer"_s, u"Staff"_s, u"Added By"_s, u"Categories"_s, u"Reset"_s}, {});
        };
        QTRY_VERIFY2(missing().isEmpty(), qPrintable(missing()));
        auto *chips = panel->findChild<SelectionChips *>();
        QVERIFY(chips);
        QCOMPARE(chips->chipTexts(), QStringList{u"Spices"_s});
    }

    // No bills: the nine totals read "0.00".
    void emptyTotals()
    {
        QVERIFY(openPage(0));
        QTRY_VERIFY(page()->totals()->isVisible());
        QStringList figures;
        for (CustomText *t : page()->totals()->findChildren<CustomText *>())
            if (t->text().front().isDigit())
                figures.append(t->text());
        QCOMPARE(figures, QStringList(9, u"0.00"_s));
        QCOMPARE(billRows(page()->bills()).size(), 0);
    }

    void theRightOpensThePage_data()
    {
        QTest::addColumn<QString>("right");
        QTest::addColumn<bool>("opens");
        QTest::newRow("all reports") << u"View All Reports"_s << true;
        QTest::newRow("its own") << u"View Sales Profit"_s << true;
        QTest::newRow("neither") << u"Sell"_s << false;
    }
    void theRightOpensThePage()
    {
        QFETCH(QString, right);
        QFETCH(bool, opens);
        PermissionCheckerView::setDefaultChecker([](const QStringList &names) {
            const SessionState *session = SessionState::instance();
            return session && session->handlePermissionCheck(names);
        });
        (void)openPage(45, {1366, 768}, false, {right});
        QTRY_VERIFY(PageStack::navigator()->findChild<PermissionCheckerView *>());
        if (opens) {
            QTRY_VERIFY(page());
            return;
        }
        QVERIFY(!page());
        const QString missing = look_test::missingFrom(PageStack::navigator()->currentWidget(),
                                                       {u"Access Denied"_s}, {});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
    }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        QVERIFY(openPage(45, size, dark));
        const auto missing = [this] {
            return look_test::missingFrom(page(), {u"Sales Profit Report V2"_s, u"#SP-1"_s}, {});
        };
        QTRY_VERIFY2(missing().isEmpty(), qPrintable(missing()));
        look_visit::picture(*m_visit, u"sales_profit_report"_s, dark, size);
    }

    // A failed load, or a reply that is not a statement, keeps the statement shown.
    void failuresKeepTheStatement_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("refused") << 500 << QByteArray(R"({"success":false,"message":"No"})");
        QTest::newRow("a list") << 200 << QByteArray(R"({"success":true,"data":[1,2]})");
    }
    void failuresKeepTheStatement()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        SalesProfitReportController c;
        c.loadOnce();
        QVERIFY(settled(c));
        reply(body, status);
        c.getReports();
        QVERIFY(settled(c));
        QCOMPARE(loads().size(), 2);
        QVERIFY(c.report.error());
        QCOMPARE(c.report().billWise.size(), 45);
        QCOMPARE(c.report().totalSales.value_or(0), 118.0 * 45);
    }
};

ORVANE_TEST_MAIN(TstSalesProfitReport)
#include "tst_sales_profit_report.moc"
