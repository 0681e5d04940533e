// The product report as a user meets it over the fake server: nothing asked at opening, the
// product and variation a variation row opens it with, what "Filter" asks (an id or search of the
// query's own signs kept one value), the card each kind of document gets on either width, the
// small card's lines and heading, a failed load keeping the cards, Reset, the jump button, the
// right that opens the page and the pictures in light and dark at both sizes.
#include "app/core/container.h"
#include "app/helpers/ledger_entry_cards.h"
#include "app/helpers/product_dropdown_search.h"
#include "app/modules/product_report/controllers/product_report_controller.h"
#include "app/modules/product_report/product_report_screens.h"
#include "app/modules/product_report/views/product_report_view.h"
#include "app/routes/arguments/reports.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/widgets/buttons/filter_button.h"
#include "app/widgets/custom_filter_box.h"
#include "app/widgets/grid/data_grid.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/scroll_jump_button.h"
#include "support/entry_screen_visit.h"
#include "support/look_visit.h"
#include "support/shop_session.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace Qt::StringLiterals;

namespace product_report_test {

QJsonObject historyLine(const QString &product, QJsonValue price, double quantity,
                        QJsonArray variations = {})
{
    QJsonObject line{{u"sku"_s, u"1008"_s},           {u"subSku"_s, u"1008-1"_s},
                     {u"productId"_s, product},       {u"name"_s, u"Green Cardamom"_s},
                     {u"quantity"_s, quantity},       {u"tax"_s, 2.5},
                     {u"variationData"_s, variations}};
    if (!price.isUndefined())
        line.insert(u"price"_s, price);
    return line;
}

QJsonObject historyDocument(const QString &id, const QString &type, const QString &refType,
                            const QString &number, QJsonArray lines)
{
    return {{u"_id"_s, id},
            {u"type"_s, type},
            {u"refType"_s, refType},
            {u"voucherNo"_s, number},
            {u"date"_s, u"2025-08-05T10:15:00.000"_s},
            {u"description"_s, number},
            {u"from"_s, QJsonObject{{u"_id"_s, u"C1"_s}, {u"name"_s, u"Walk-in Customer"_s}}},
            {u"to"_s, QJsonObject{{u"_id"_s, u"C1"_s}, {u"name"_s, u"Walk-in Customer"_s}}},
            {u"amount"_s, 150},
            {u"itemLines"_s, lines}};
}

// A sale, its return, a purchase of four lines, a stock journal and a kind the report has no
// card for.
QByteArray history()
{
    const QJsonArray four{historyLine(u"P1"_s, 50, 3), historyLine(u"P2"_s, 10, 1),
                          historyLine(u"P1"_s, {}, 2), historyLine(u"P3"_s, 1, 1)};
    const QJsonArray docs{
        historyDocument(u"S1"_s, u"sale"_s, u"sale"_s, u"PW-0001"_s, {historyLine(u"P1"_s, 50, 3)}),
        historyDocument(u"S2"_s, u"sale"_s, u"SaleReturn"_s, u"PWR-0001"_s,
                        {historyLine(u"P1"_s, 50, 1)}),
        historyDocument(u"B1"_s, u"purchase"_s, u"purchase"_s, u"PWP-0001"_s, four),
        historyDocument(u"J1"_s, u"stockJournal"_s, u"stockJournal"_s, u"SJV-PW01"_s,
                        {historyLine(u"P1"_s, 10, 1)}),
        historyDocument(u"X1"_s, u"opening"_s, u"opening"_s, u"OPN-1"_s, {})};
    return QJsonDocument(QJsonObject{{u"success"_s, true}, {u"data"_s, docs}}).toJson();
}

QByteArray reportFailure()
{
    return R"({"success":false,"message":"Could not read the report"})";
}

QStringList cardTexts(QWidget *widget)
{
    return look_test::shownTexts(widget);
}

} // namespace product_report_test

using namespace product_report_test;

class TstProductReport : public QObject
{
    Q_OBJECT

    std::unique_ptr<entry_screen::Visit> m_visit;

    bool open(std::optional<route_args::ProductReport> args = std::nullopt,
              QSize size = {1366, 768}, bool dark = false, const QList<QString> &rights = {})
    {
        const bool started = look_visit::open(m_visit, u"/dsr", dark, size, [&](SessionFixture &f) {
            f.server().onJson(u"GET"_s, u"reports/product"_s, 200, history());
            if (!rights.isEmpty())
                f.signInAs(rights);
        });
        if (!started)
            return false;
        if (args)
            PageStack::push(routes::productReport, *args);
        else
            PageStack::push(routes::productReport);
        return rights.isEmpty() ? QTest::qWaitFor([this] { return page() != nullptr; }) : true;
    }
    SessionFixture &session() { return *m_visit->session; }
    ProductReportView *page() const
    {
        return PageStack::navigator()->findChild<ProductReportView *>();
    }
    ProductReportController *report() const { return Container::find<ProductReportController>(); }
    QList<FakeServer::Request> loads()
    {
        return session().requestsTo(u"GET"_s, u"reports/product"_s);
    }
    bool loaded(qsizetype count)
    {
        return QTest::qWaitFor([&] {
            return loads().size() == count && !report()->entries.isLoading() &&
                   page()->cards().size() > 1;
        });
    }

private Q_SLOTS:
    void initTestCase() { registerProductReportScreens(); }
    void cleanup()
    {
        PermissionCheckerView::setDefaultChecker({});
        m_visit.reset();
    }

    // From the landing page: empty fields, nothing asked, "No Data"; "Filter" then asks the
    // location alone.
    void fromTheLandingPage()
    {
        QVERIFY(open());
        QTest::qWait(100);
        QVERIFY(loads().isEmpty());
        QVERIFY(!report()->selectedProduct());
        QVERIFY(report()->variationSearch().isEmpty());
        QVERIFY(cardTexts(page()).contains(u"No Data"_s));
        report()->getReport();
        QTRY_COMPARE(loads().size(), 1);
        QCOMPARE(loads().last().rawQuery, u"location=L1"_s);
    }

    // From a variation row: the name under "Item", the sub-SKU under "Variation", nothing asked
    // until "Filter", which sends them; values of the query's own signs go as one value each, and
    // the period only with both its ends.
    void fromAVariationRow_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("subSku");
        QTest::addColumn<QString>("query");
        QTest::newRow("plain") << u"P1"_s << u"1008-1"_s << u"location=L1&id=P1&search=1008-1"_s;
        QTest::newRow("signs") << u"P&1=#%"_s << u"a&b=#%"_s
                               << u"location=L1&id=P%261%3D%23%25&search=a%26b%3D%23%25"_s;
        QTest::newRow("no sub-SKU") << u"P1"_s << QString() << u"location=L1&id=P1"_s;
    }
    void fromAVariationRow()
    {
        QFETCH(QString, id);
        QFETCH(QString, subSku);
        QFETCH(QString, query);
        QVERIFY(open(route_args::ProductReport{
            .id = id, .name = u"Green Cardamom"_s, .sku = u"1008"_s, .subSku = subSku}));
        QTest::qWait(100);
        QVERIFY(loads().isEmpty());
        QCOMPARE(report()->selectedProduct.displayText(), u"Green Cardamom"_s);
        QCOMPARE(report()->selectedProduct()->id, id);
        QCOMPARE(report()->variationSearch(), subSku);
        report()->getReport();
        QTRY_COMPARE(loads().size(), 1);
        QCOMPARE(loads().last().rawQuery, query);
        report()->period = DatePeriod::Range{QDate(2025, 8, 1), QDate(2025, 8, 31)};
        report()->getReport();
        QTRY_COMPARE(loads().size(), 2);
        QCOMPARE(loads().last().rawQuery, query + u"&from=01-08-2025&to=31-08-2025"_s);
    }

    // A large window keeps the filter open above the cards, its Filter asking at once; a small
    // one has it behind the title bar's "Filter".
    void filterPlace()
    {
        QVERIFY(open(route_args::ProductReport{.id = u"P1"_s, .name = u"Green Cardamom"_s}));
        CustomFilterBox *box = page()->filterBox();
        QVERIFY(box);
        QTRY_VERIFY(box->isVisible());
        QVERIFY(box->isExpanded());
        QVERIFY(box->findChild<ProductDropDownSearch *>());
        auto *filter = box->findChild<FilterButton *>();
        QVERIFY(filter);
        QTest::mouseClick(filter, Qt::LeftButton);
        QTRY_COMPARE(loads().size(), 1);
        QCOMPARE(loads().last().rawQuery, u"location=L1&id=P1"_s);

        QVERIFY(open(std::nullopt, {700, 900}));
        QVERIFY(!page()->filterBox());
        QCOMPARE(page()->actionTitles(), QStringList{u"Filter"_s});
    }

    // Each kind of document gets its card: on a large window the ledger's sale card titled and
    // coloured by its kind, the stock journal's card and "No Data Found" for a kind of its own;
    // on a small one this report's sale card for all but vouchers, "RETURN " in a return's
    // heading, the lines 55 a line high.
    void cards_data()
    {
        QTest::addColumn<bool>("small");
        QTest::newRow("large") << false;
        QTest::newRow("small") << true;
    }
    void cards()
    {
        QFETCH(bool, small);
        QVERIFY(open(route_args::ProductReport{.id = u"P1"_s, .name = u"Green Cardamom"_s},
                     small ? QSize{700, 900} : QSize{1366, 768}));
        report()->getReport();
        QVERIFY(loaded(1));
        const QList<QWidget *> cards = page()->cards();
        QCOMPARE(cards.size(), 5);
        const ThemeRoles roles = ThemeHelper::roles();
        if (!small) {
            QVERIFY(qobject_cast<SaleWidget *>(cards.at(0)));
            QTRY_VERIFY2(cardTexts(cards.at(0)).contains(u"SALE #PW-0001"_s),
                         qPrintable(cardTexts(cards.at(0)).join(u" | "_s)));
            QVERIFY(cardTexts(cards.at(1)).contains(u"SALE RETURN #PWR-0001"_s));
            QVERIFY(cardTexts(cards.at(2)).contains(u"PURCHASE #PWP-0001"_s));
            QVERIFY(qobject_cast<StockJournalWidget *>(cards.at(3)));
            page()->scrollArea()->ensureWidgetVisible(cards.at(4));
            QTRY_VERIFY(cardTexts(cards.at(4)).contains(u"No Data Found"_s));
            QCOMPARE(cards.at(4)->height(), 70);
            return;
        }
        QStringList headings;
        QList<QColor> colours;
        for (QWidget *card : cards.first(4)) {
            auto *mobile = qobject_cast<product_report::SaleWidgetMobile *>(card);
            QVERIFY(mobile);
            auto *title = mobile->findChild<CustomText *>(u"cardTitle"_s);
            headings.append(title->text());
            colours.append(title->style().color);
        }
        QCOMPARE(headings, (QStringList{u"SALE #PW-0001"_s, u"SALE RETURN #PWR-0001"_s,
                                        u"PURCHASE #PWP-0001"_s, u"SALE #SJV-PW01"_s}));
        QCOMPARE(colours,
                 (QList<QColor>{roles.success, roles.success, roles.primary, roles.success}));
        auto *purchase = qobject_cast<product_report::SaleWidgetMobile *>(cards.at(2));
        QCOMPARE(purchase->lines()->height(), 270);
        page()->scrollArea()->ensureWidgetVisible(purchase);
        QTRY_COMPARE(purchase->lines()->model()->rowCount(), 4);
        const int amount = purchase->lines()->model()->columnOf(u"amount"_s);
        QCOMPARE(purchase->lines()->model()->text(0, amount), u"150"_s);
        QCOMPARE(purchase->lines()->model()->text(2, amount), u"0"_s);
        // A tap opens the document: the purchase's page for a purchase.
        QTest::mouseClick(purchase, Qt::LeftButton, {}, QPoint(20, 20));
        QTRY_COMPARE(PageStack::current(), routes::purchaseDetail.name.toString());
    }

    // The small card's item text: the first variation on a line of its own, the second after a
    // comma; the amount price × quantity, a missing price counting 0.
    void rowData()
    {
        LedgerAioItemModel document;
        document.id = u"D1"_s;
        ledger_aio_item_model::ItemLine shirt;
        shirt.name = u"Shirt"_s;
        shirt.productId = u"P9"_s;
        shirt.quantity = 3;
        shirt.price = 50;
        ledger_aio_item_model::VariationDatum size;
        size.name = u"Size"_s;
        size.value = u"M"_s;
        ledger_aio_item_model::VariationDatum colour;
        colour.name = u"Colour"_s;
        colour.value = u"Red"_s;
        shirt.variationData = {size, colour};
        ledger_aio_item_model::ItemLine plain;
        plain.name = u"Bag"_s;
        plain.quantity = 2;
        document.itemLines = {shirt, plain};
        const QList<grid::GridRow> rows = product_report::getRowData(document);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(grid::cellText(rows[0].cell(u"item"_s), {}), u"Shirt \nSize: M , Colour: Red"_s);
        QCOMPARE(grid::cellText(rows[0].cell(u"amount"_s), {}), u"150"_s);
        QCOMPARE(grid::cellText(rows[0].cell(u"id"_s), {}), u"D1"_s);
        QCOMPARE(grid::cellText(rows[0].cell(u"pid"_s), {}), u"P9"_s);
        QCOMPARE(grid::cellText(rows[1].cell(u"sn"_s), {}), u"2"_s);
        QCOMPARE(grid::cellText(rows[1].cell(u"item"_s), {}), u"Bag "_s);
        QCOMPARE(grid::cellText(rows[1].cell(u"amount"_s), {}), u"0"_s);
        ledger_aio_item_model::ItemLine one = shirt;
        one.variationData = {size};
        QCOMPARE(product_report::itemText(one), u"Shirt \nSize: M "_s);
    }

    // A failed load keeps the cards and is told; Reset empties the filter and keeps them.
    void failureAndReset()
    {
        QVERIFY(open(route_args::ProductReport{
            .id = u"P1"_s, .name = u"Green Cardamom"_s, .subSku = u"1008-1"_s}));
        report()->getReport();
        QVERIFY(loaded(1));
        ToastRecorder toasts;
        session().server().onJson(u"GET"_s, u"reports/product"_s, 500, reportFailure());
        report()->getReport();
        QTRY_COMPARE(loads().size(), 2);
        QTRY_VERIFY(!report()->entries.isLoading());
        QTRY_COMPARE(toasts.texts().size(), 1);
        QCOMPARE(page()->cards().size(), 5);
        report()->period = DatePeriod::Range{QDate(2025, 8, 1), QDate(2025, 8, 31)};
        report()->resetHandler();
        QVERIFY(!report()->selectedProduct());
        QVERIFY(report()->variationSearch().isEmpty());
        QVERIFY(report()->fromDate().isEmpty());
        QCOMPARE(loads().size(), 2);
        QCOMPARE(page()->cards().size(), 5);
    }

    // The jump button points down until the page stands at its very end, then up; one pixel
    // back points it down again; a press from the end goes back to the top.
    void jumpButton()
    {
        QVERIFY(open(route_args::ProductReport{.id = u"P1"_s, .name = u"Green Cardamom"_s}));
        report()->getReport();
        QVERIFY(loaded(1));
        QScrollBar *bar = page()->scrollArea()->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 0);
        QVERIFY(!page()->jumpButton()->pointsUp());
        bar->setValue(bar->maximum());
        QVERIFY(report()->isScrolledToEnd());
        QVERIFY(page()->jumpButton()->pointsUp());
        bar->setValue(bar->maximum() - 1);
        QVERIFY(!report()->isScrolledToEnd());
        bar->setValue(bar->maximum());
        page()->jumpButton()->click();
        QTRY_COMPARE(bar->value(), 0);
        QVERIFY(!page()->jumpButton()->pointsUp());
    }

    void theRightOpensThePage_data()
    {
        QTest::addColumn<QString>("right");
        QTest::addColumn<bool>("opens");
        QTest::newRow("all reports") << u"View All Reports"_s << true;
        QTest::newRow("its own") << u"View Product Wise Report"_s << true;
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
        (void)open(std::nullopt, {1366, 768}, false, {right});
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
        QVERIFY(open(route_args::ProductReport{.id = u"P1"_s, .name = u"Green Cardamom"_s}, size,
                     dark));
        look_visit::picture(*m_visit, u"product_report_empty"_s, dark, size);
        report()->getReport();
        QVERIFY(loaded(1));
        const QStringList shown{size.width() < 768 ? u"ProductReport"_s : u"Product Report"_s,
                                u"PURCHASE #PWP-0001"_s};
        const auto missing = [this, shown] { return look_test::missingFrom(page(), shown, {}); };
        QTRY_VERIFY2(missing().isEmpty(), qPrintable(missing()));
        look_visit::picture(*m_visit, u"product_report"_s, dark, size);
    }
};

ORVANE_TEST_MAIN(TstProductReport)
#include "tst_product_report.moc"
