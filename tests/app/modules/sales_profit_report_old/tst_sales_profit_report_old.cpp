// The older sales profit report (V1) over the fake server: opening asks nothing, Filter's and
// Reset's queries, the margins and totals worked out from the sales (the return left out, the
// net margin on the cost before tax and the gross one on the cost with tax, a line without a
// variation showing "N/A" and left out of the margin totals), 20 bills a page, the right that
// opens it and the pictures in light and dark at both sizes.
#include "app/core/container.h"
#include "app/modules/sales_profit_report_old/controllers/sales_profit_report_old_controller.h"
#include "app/modules/sales_profit_report_old/sales_profit_report_old_screens.h"
#include "app/modules/sales_profit_report_old/views/sales_profit_report_old_view.h"
#include "app/routes/arguments/sales.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/utils/date_periods.h"
#include "app/widgets/buttons/filter_button.h"
#include "app/widgets/buttons/link_text.h"
#include "app/widgets/buttons/reset_button.h"
#include "app/widgets/custom_filter_box.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/date_filter_drop_down.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/permission_checker_view.h"
#include "support/entry_screen_visit.h"
#include "support/gst_sales.h"
#include "support/look_visit.h"
#include "support/shop_session.h"
#include "support/test_main.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace Qt::StringLiterals;

namespace sales_profit_old_test {

QJsonObject lineOf(const QString &name, double quantity, double exc, double inc,
                   std::optional<std::pair<double, double>> cost)
{
    QJsonObject product = gst_sales::product(u"0902"_s, 18);
    product[u"_id"_s] = QString(u"P-"_s + name);
    product[u"name"_s] = name;
    QJsonObject line = gst_sales::line(product, quantity, exc, inc);
    line[u"unitMrp"_s] = inc + 2;
    if (cost)
        line[u"variation_id"_s] = QJsonObject{{u"_id"_s, QString(u"V-"_s + name)},
                                              {u"purchasePriceExc"_s, cost->first},
                                              {u"purchasePriceTax"_s, cost->second}};
    return line;
}

QJsonObject saleOf(int n, double total, QJsonArray lines, bool isReturn = false)
{
    return {{u"_id"_s, u"S%1"_s.arg(n)},
            {u"invoiceNo"_s, u"INV-%1"_s.arg(n)},
            {u"status"_s, u"final"_s},
            {u"isQuotation"_s, false},
            {u"paymentStatus"_s, u"paid"_s},
            {u"isPaid"_s, true},
            {u"saleType"_s, u"Sales"_s},
            {u"dueAmount"_s, 0},
            {u"roundOffAmount"_s, 0},
            {u"paymentLines"_s, QJsonArray{}},
            {u"saleDate"_s, u"2026-09-04T10:00:00.000"_s},
            {u"isSaleReturn"_s, isReturn},
            {u"finalTotal"_s, total},
            {u"taxableValue"_s, total / 1.18},
            {u"taxValue"_s, total - total / 1.18},
            {u"discount"_s, 0},
            {u"itemLines"_s, lines}};
}

QByteArray reply(const QJsonArray &sales)
{
    return QJsonDocument(QJsonObject{{u"success"_s, true}, {u"data"_s, sales}}).toJson();
}

// A sale of 100: two units at 100.00 before tax (118.00 with it) whose variation costs 70.00
// and 12.60 of tax, and a line without a variation; a return of 40.
QByteArray marginSales()
{
    return reply({saleOf(1, 100,
                         {lineOf(u"Kettle"_s, 2, 100, 118, std::pair{70.0, 12.6}),
                          lineOf(u"Loose tea"_s, 1, 50, 59, std::nullopt)}),
                  saleOf(2, 40, {lineOf(u"Kettle"_s, 1, 100, 118, std::pair{70.0, 12.6})}, true)});
}

QByteArray manyBills(int count)
{
    QJsonArray sales;
    for (int n = 1; n <= count; ++n)
        sales.append(saleOf(n, 118, {lineOf(u"Kettle"_s, 1, 100, 118, std::pair{70.0, 12.6})}));
    return reply(sales);
}

} // namespace sales_profit_old_test

class TstSalesProfitReportOld : public QObject
{
    Q_OBJECT

    std::unique_ptr<entry_screen::Visit> m_visit;

    bool open(const QByteArray &sales, QSize size = {1366, 768}, bool dark = false,
              const QList<QString> &rights = {})
    {
        const bool started =
            look_visit::open(m_visit, u"/dsr"_s, dark, size, [&](SessionFixture &f) {
                f.server().onJson(u"GET"_s, u"reports/sales"_s, 200, sales);
                if (!rights.isEmpty())
                    f.signInAs(rights);
            });
        if (!started)
            return false;
        PageStack::push(routes::salesProfitReportOld);
        return rights.isEmpty() ? QTest::qWaitFor([this] { return page() != nullptr; }) : true;
    }
    bool filtered()
    {
        controller()->getReports();
        return QTest::qWaitFor(
            [this] { return !loads().isEmpty() && !controller()->bills.isLoading(); });
    }
    SessionFixture &session() { return *m_visit->session; }
    SalesProfitReportOldController *controller() const
    {
        return Container::find<SalesProfitReportOldController>();
    }
    SalesProfitReportOldView *page() const
    {
        return PageStack::navigator()->findChild<SalesProfitReportOldView *>();
    }
    QList<FakeServer::Request> loads()
    {
        return session().requestsTo(u"GET"_s, u"reports/sales"_s);
    }
    static QList<QWidget *> shownRows(QWidget *bills)
    {
        QList<QWidget *> rows;
        for (QWidget *w : bills->findChildren<QWidget *>(u"billRow"_s))
            if (!w->isHidden())
                rows.append(w);
        return rows;
    }
    static QStringList totals(QWidget *box)
    {
        QStringList figures;
        for (CustomText *t : box->findChildren<CustomText *>())
            if (!t->text().isEmpty() && t->text().front().isDigit())
                figures.append(t->text());
        return figures;
    }

private Q_SLOTS:
    void initTestCase() { registerSalesProfitReportOldScreens(); }
    void cleanup()
    {
        PermissionCheckerView::setDefaultChecker({});
        m_visit.reset();
    }

    // Opening asks nothing and shows six totals of 0.00; Filter asks the period for every
    // customer; a staff member (with "&" in the id) comes after the type; Reset asks nothing and
    // a Filter after it sends an empty period.
    void queries()
    {
        QVERIFY(open(sales_profit_old_test::marginSales()));
        QTest::qWait(50);
        QCOMPARE(loads().size(), 0);
        QCOMPARE(totals(page()->totals()), QStringList(6, u"0.00"_s));
        QVERIFY(filtered());
        const QString today = DatePeriod::text(QDate::currentDate());
        QCOMPARE(loads().last().rawQuery,
                 u"from=%1&to=%1&customer=&type=Sales&categories=&location=L1&"
                 "paymentAccounts="_s.arg(today));
        UserModel staff;
        staff.id = u"U&1"_s;
        controller()->selectedStaff = staff;
        controller()->getReports();
        QTRY_COMPARE(loads().size(), 2);
        QCOMPARE(loads().last().rawQuery,
                 u"from=%1&to=%1&customer=&type=Sales&staff=U%261&categories=&location=L1&"
                 "paymentAccounts="_s.arg(today));
        controller()->resetHandler();
        QVERIFY(!controller()->selectedStaff());
        QTest::qWait(50);
        QCOMPARE(loads().size(), 2);
        controller()->getReports();
        QTRY_COMPARE(loads().size(), 3);
        QCOMPARE(loads().last().rawQuery,
                 u"from=&to=&customer=&type=Sales&categories=&location=L1&paymentAccounts="_s);
    }

    // The margins: the return left out of the bills and totals; the net margin against the
    // cost before tax on a large window, the gross one against the cost with tax on a small
    // one; a line without a variation reads "N/A" and stays out of the margin totals.
    void margins_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("large") << QSize(1366, 768)
                               << QStringList{u"60.00"_s, u"70.00"_s,          u"100.00"_s,
                                              u"N/A"_s,   u"Taxable Value:"_s, u"#INV-1"_s};
        QTest::newRow("small") << QSize(700, 900)
                               << QStringList{u"70.80"_s, u"82.60"_s, u"118.00"_s, u"N/A"_s,
                                              u"Kettle x 2"_s};
    }
    void margins()
    {
        QFETCH(QSize, size);
        QFETCH(QStringList, shown);
        QVERIFY(open(sales_profit_old_test::marginSales(), size));
        QVERIFY(filtered());
        QTRY_COMPARE(shownRows(page()->bills()).size(), 1);
        const auto missing = [this, shown] { return look_test::missingFrom(page(), shown, {}); };
        QTRY_VERIFY2(missing().isEmpty(), qPrintable(missing()));
        const sales_profit_old::Totals &t = controller()->totals();
        QCOMPARE(t.finalTotal, 100.0);
        QCOMPARE(t.purchaseCost, 140.0);
        QCOMPARE(t.profit, 60.0);
        const QStringList figures = totals(page()->totals());
        QCOMPARE(figures.size(), 6);
        QCOMPARE(figures.at(2), u"100.00"_s);
        QCOMPARE(figures.at(4), u"140.00"_s);
        QCOMPARE(figures.at(5), u"60.00"_s);
    }

    // 45 bills: pages of 20, 20 and 5, each numbered from 1, "Next Page" staying on the last;
    // paging during a load does nothing; a bill's number opens its sale.
    void paging()
    {
        QVERIFY(open(sales_profit_old_test::manyBills(45)));
        QVERIFY(filtered());
        auto *c = controller();
        QList<qsizetype> sizes;
        QStringList firsts;
        for (int step = 0; step < 3; ++step) {
            QTRY_COMPARE(page()->pageText()->text(), QString::number(std::min(step + 1, 3)));
            sizes.append(shownRows(page()->bills()).size());
            firsts.append(c->salesPaginated().first().invoiceNo);
            c->nextPageHandler();
        }
        QCOMPARE(sizes, (QList<qsizetype>{20, 20, 5}));
        QCOMPARE(firsts, (QStringList{u"INV-1"_s, u"INV-21"_s, u"INV-41"_s}));
        QCOMPARE(c->pageIndex(), 2);
        c->getReports();
        QVERIFY(c->bills.isLoading());
        c->prevPageHandler();
        QCOMPARE(c->pageIndex(), 2);
        QTRY_VERIFY(!c->bills.isLoading());
        QCOMPARE(c->pageIndex(), 2);
        LinkText *number = nullptr;
        for (LinkText *link : page()->bills()->findChildren<LinkText *>(u"billNumber"_s))
            if (link->text() == u"#INV-41"_s && link->isVisibleTo(page()))
                number = link;
        QVERIFY(number);
        number->click();
        QTRY_COMPARE(PageStack::current(), routes::saleDetail.name.toString());
        const auto opened = PageStack::arguments(routes::saleDetail);
        QVERIFY(opened);
        QCOMPARE(opened->id, u"S41"_s);
    }

    void theRightOpensThePage_data()
    {
        QTest::addColumn<QString>("right");
        QTest::addColumn<bool>("opens");
        QTest::newRow("all reports") << u"View All Reports"_s << true;
        QTest::newRow("sales profit only") << u"View Sales Profit"_s << false;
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
        (void)open(sales_profit_old_test::marginSales(), {1366, 768}, false, {right});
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

    // A large window keeps the filter open above the bills with the customer, the staff and
    // the period, its Filter asking and its Reset not; the title bar has no "Filter". A small
    // window has the title bar's panel instead.
    void theFilterBox_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("large") << QSize(1366, 768);
        QTest::newRow("small") << QSize(700, 900);
    }
    void theFilterBox()
    {
        QFETCH(QSize, size);
        QVERIFY(open(sales_profit_old_test::marginSales(), size));
        CustomFilterBox *box = page()->filterBox();
        const QStringList actions = page()->actionTitles();
        if (size.width() < 1000) {
            QVERIFY(!box);
            QVERIFY2(actions.contains(u"Filter"_s), qPrintable(actions.join(u',')));
            return;
        }
        QVERIFY(box);
        QVERIFY(box->isExpanded());
        const QWidget *titleFilter = page()->actionButtonAt(0);
        QVERIFY(!titleFilter || !titleFilter->isVisibleTo(page()));
        QVERIFY(box->findChild<DateFilterDropDown *>());
        const QString missing =
            look_test::missingFrom(box, {u"Customer"_s, u"Staff"_s, u"Date"_s}, {});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        auto *filter = box->findChild<FilterButton *>();
        auto *reset = box->findChild<ResetButton *>();
        QVERIFY(filter && reset);
        UserModel staff;
        staff.id = u"U1"_s;
        controller()->selectedStaff = staff;
        QTest::mouseClick(filter, Qt::LeftButton);
        QTRY_COMPARE(loads().size(), 1);
        QVERIFY(loads().last().rawQuery.contains(u"&type=Sales&staff=U1&"_s));
        QTRY_VERIFY(!controller()->bills.isLoading());
        QTest::mouseClick(reset, Qt::LeftButton);
        QTRY_VERIFY(!controller()->selectedStaff());
        QTest::qWait(50);
        QCOMPARE(loads().size(), 1);
    }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        QVERIFY(open(sales_profit_old_test::marginSales(), size, dark));
        QVERIFY(filtered());
        const auto missing = [this] {
            return look_test::missingFrom(page(), {u"Sales Profit Report V1"_s, u"N/A"_s}, {});
        };
        QTRY_VERIFY2(missing().isEmpty(), qPrintable(missing()));
        look_visit::picture(*m_visit, u"sales_profit_report_old"_s, dark, size);
    }
};

ORVANE_TEST_MAIN(TstSalesProfitReportOld)
#include "tst_sales_profit_report_old.moc"
