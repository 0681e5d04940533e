// The repairs dashboard against the fake server: its request, the figures of a reply (cards,
// shares, days, servicers), the slices' titles, the day chart's axis, a count that is no number,
// an empty reply's own empty states, the card columns by width, and a tapped card filtering the
// job sheets.
#include "../../widgets/look_test_support.h"
#include "app/core/container.h"
#include "app/modules/repairs/controllers/repair_dashboard_controller.h"
#include "app/modules/repairs/controllers/repairs_controller.h"
#include "app/modules/repairs/views/repair_dashboard.h"
#include "app/widgets/charts/chart_library.h"
#include "app/widgets/charts/share_pie.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "repairs_test_support.h"
#include "support/test_main.h"

#include <QTest>

#include <boost/json.hpp>

using namespace Qt::StringLiterals;

namespace {

const QByteArray reply =
    R"({"success":true,"data":{"percentageWise":{"In Repair":33.3,"Delivered":"5","Other":61.7},)"
    R"("dateWise":[{"date":"2025-03-01","count":3},{"date":"2025-03-02","count":"12"},)"
    R"({"date":"2025-03-03","count":"lots"}],)"
    R"("statusWise":{"Newly Created":7,"In Repair":"4","Delivered":1},)"
    R"("staffWise":[{"servicer":"Ravi","servicerId":"u2","In Repair":2,"Delivered":1}]}})";

boost::json::object objectOf(const char *text)
{
    return boost::json::parse(text).as_object();
}

} // namespace

class TstRepairDashboard : public QObject
{
    Q_OBJECT

    repairs_test::Session m_s;

    RepairDashBoard *open(int width = 1366)
    {
        if (!Container::find<RepairDashboardController>())
            Container::put(new RepairDashboardController);
        m_s.navigator->resize(width, 800);
        QTest::qWait(20);
        CustomDialogue *d = openRepairDashboard(m_s.navigator.get());
        auto *board = d ? d->findChild<RepairDashBoard *>() : nullptr;
        if (!board && d)
            board = qobject_cast<RepairDashBoard *>(d->view());
        return board;
    }
    static QStringList textsNamed(const QWidget *root, const QString &name)
    {
        QStringList out;
        for (const CustomText *t : root->findChildren<CustomText *>(name))
            out.append(t->text());
        return out;
    }

private Q_SLOTS:
    void init() { QVERIFY(m_s.startRepairs()); }
    void cleanup()
    {
        m_s.stop();
        Container::remove<RepairDashboardController>({}, true);
    }

    // Two significant digits, never an exponent.
    void percentText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("33.3") << 33.3 << u"33%"_s;
        QTest::newRow("5") << 5.0 << u"5.0%"_s;
        QTest::newRow("100") << 100.0 << u"100%"_s;
        QTest::newRow("66.67") << 66.67 << u"67%"_s;
        QTest::newRow("9.96") << 9.96 << u"10%"_s;
        QTest::newRow("0.25") << 0.25 << u"0.25%"_s;
        QTest::newRow("0") << 0.0 << u"0.0%"_s;
    }
    void percentText()
    {
        QFETCH(double, value);
        QFETCH(QString, shown);
        QCOMPARE(RepairDashboardController::percentText(value), shown);
    }

    void axis()
    {
        QCOMPARE(RepairDashboardController::axisTicks(12), (QList<double>{0, 2, 4, 6, 8, 10, 12}));
        QVERIFY(RepairDashboardController::axisTicks(0).isEmpty());
    }

    // Counts and shares as numbers or numeric texts; anything else reads as 0.
    void numbers_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<double>("value");
        QTest::newRow("whole") << u"3"_s << 3.0;
        QTest::newRow("decimal") << u"33.3"_s << 33.3;
        QTest::newRow("text") << u"\"12\""_s << 12.0;
        QTest::newRow("words") << u"\"lots\""_s << 0.0;
        QTest::newRow("null") << u"null"_s << 0.0;
        QTest::newRow("list") << u"[1]"_s << 0.0;
    }
    void numbers()
    {
        QFETCH(QString, json);
        QFETCH(double, value);
        QCOMPARE(RepairDashboardController::numberOf(boost::json::parse(json.toStdString())),
                 value);
    }

    // The request of the period; the reply's figures, in its order; the axis of each load is its
    // own (a later, smaller load lowers it); a reply without shares keeps the shares and days.
    void figures()
    {
        RepairDashboardController c;
        c.period = DatePeriod::Range{QDate(2025, 3, 5), QDate(2025, 3, 5)};
        m_s.server().onJson(u"GET"_s, u"repair/dashboard"_s, 200, reply);
        QCoro::waitFor(c.getDashboardData());
        const auto asked = m_s.requestsTo(u"GET"_s, u"repair/dashboard"_s);
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].rawQuery, u"location=L1&from=05-03-2025&to=05-03-2025"_s);
        using S = RepairDashboardController::StatusCount;
        QCOMPARE(c.statusWiseList(), (QList<S>{{u"Newly Created"_s, u"7"_s},
                                               {u"In Repair"_s, u"4"_s},
                                               {u"Delivered"_s, u"1"_s}}));
        QCOMPARE(c.percentageWiseList().size(), 3);
        QCOMPARE(c.percentageWiseList()[1].percentage, 5.0);
        QCOMPARE(c.jobSheetData().size(), 3);
        QCOMPARE(c.jobSheetData()[2].count, 0.0);
        QCOMPARE(c.maxYAxisValue(), 12.0);
        QCOMPARE(c.staffWise().value(0).servicer, u"Ravi"_s);
        QCOMPARE(c.staffWise().value(0).counts.size(), 2);

        c.apply(objectOf(R"({"percentageWise":{"Delivered":100},"dateWise":[{"date":"2025-03-05",)"
                         R"("count":2}],"statusWise":{}})"));
        QCOMPARE(c.maxYAxisValue(), 2.0);
        QVERIFY(c.statusWiseList().isEmpty());
        c.apply(objectOf(R"({"statusWise":{"Newly Created":1}})"));
        QCOMPARE(c.percentageWiseList().size(), 1);
        QCOMPARE(c.jobSheetData().size(), 1);
    }

    // The page: a card per status, the slices' titles, the day chart's labels; an empty reply
    // shows the page's own empty texts, not a spinner.
    void page()
    {
        m_s.server().onJson(u"GET"_s, u"repair/dashboard"_s, 200, reply);
        RepairDashBoard *board = open();
        QVERIFY(board);
        QTRY_COMPARE(textsNamed(board, u"statusCardName"_s),
                     (QStringList{u"Newly Created"_s, u"In Repair"_s, u"Delivered"_s}));
        QCOMPARE(textsNamed(board, u"statusCardCount"_s), (QStringList{u"7"_s, u"4"_s, u"1"_s}));
        QCOMPARE(board->pie()->sliceLabels(), (QStringList{u"33%"_s, u"5.0%"_s, u"62%"_s}));
        if (board->chart()) {
            QTRY_COMPARE(board->chart()->pointCount(), 3);
            QCOMPARE(board->chart()->xLabels(), (QStringList{u"01-03"_s, u"02-03"_s, u"03-03"_s}));
            QCOMPARE(board->chart()->yLabels(),
                     (QStringList{u"0"_s, u"2"_s, u"4"_s, u"6"_s, u"8"_s, u"10"_s, u"12"_s}));
        }
        QCOMPARE(board->findChildren<QWidget *>(u"repairStaffCard"_s).size(), 1);

        m_s.server().onJson(u"GET"_s, u"repair/dashboard"_s, 200,
                            R"({"success":true,"data":{"percentageWise":{},"dateWise":[],)"
                            R"("statusWise":{},"staffWise":[]}})");
        Container::remove<RepairDashboardController>({}, true);
        while (CustomDialogue *top = CustomDialogue::topmost())
            top->reject();
        board = open();
        QTRY_VERIFY(board->findChild<CustomText *>(u"noShares"_s)->isVisible());
        QVERIFY(board->findChild<CustomText *>(u"noDays"_s)->isVisible());
    }

    // Without "View Repair Dashboard" the sheet says so and asks nothing of the server.
    void withoutTheRight()
    {
        m_s.fixture->signInAs({u"View All JobSheets"_s});
        m_s.server().clearRequests();
        CustomDialogue *d = openRepairDashboard(m_s.navigator.get());
        QVERIFY(d);
        QTRY_VERIFY(look_test::shownTexts(d).join(u'|').contains(u"Access Denied"_s));
        QVERIFY(!d->findChild<RepairDashBoard *>());
        QVERIFY(m_s.requestsTo(u"GET"_s, u"repair/dashboard"_s).isEmpty());
    }

    void cardColumns()
    {
        QCOMPARE(RepairDashBoard::cardColumns(1366), 5);
        QCOMPARE(RepairDashBoard::cardColumns(1000), 3);
        QCOMPARE(RepairDashBoard::cardColumns(700), 2);
    }

    // "Newly Created" narrows the job sheets by their creation; another card by its status and
    // the status's period; both on the "All" tab.
    void tappedCard()
    {
        auto *list = Container::find<RepairsController>();
        if (!list) {
            list = new RepairsController;
            Container::put(list);
        }
        QTRY_VERIFY(!m_s.pages().isEmpty());
        const DatePeriod::Range range{QDate(2025, 3, 1), QDate(2025, 3, 5)};
        m_s.server().clearRequests();
        RepairDashboardController::statusCardHandler(list, u"Newly Created"_s, range);
        QTRY_COMPARE(m_s.pages().size(), 1);
        QVERIFY2(m_s.pages()[0].rawQuery.contains(u"createdFrom=01-03-2025&createdTo=05-03-2025"_s),
                 qPrintable(m_s.pages()[0].rawQuery));
        QVERIFY(!m_s.pages()[0].rawQuery.contains(u"status="_s));
        m_s.server().clearRequests();
        RepairDashboardController::statusCardHandler(list, u"In Repair"_s, range);
        QTRY_COMPARE(m_s.pages().size(), 1);
        const QString q = m_s.pages()[0].rawQuery;
        QVERIFY2(q.contains(u"status=In%20Repair"_s) && q.contains(u"from=01-03-2025"_s) &&
                     !q.contains(u"createdFrom"_s),
                 qPrintable(q));
    }

    void looks_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QSize>("size");
        for (const bool dark : {false, true})
            for (const QSize &size : {QSize(1366, 768), QSize(700, 900)})
                QTest::addRow("%s %dx%d", dark ? "dark" : "light", size.width(), size.height())
                    << dark << size;
    }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        SessionFixture::useTheme(1, dark);
        m_s.server().onJson(u"GET"_s, u"repair/dashboard"_s, 200, reply);
        m_s.navigator->resize(size);
        RepairDashBoard *board = open(size.width());
        QVERIFY(board);
        QTRY_COMPARE(textsNamed(board, u"statusCardName"_s).size(), 3);
        QTest::qWait(150);
        const QString missing = look_test::missingFrom(
            board, {u"Entries (Last 7 Days)"_s, u"Status Wise"_s, u"Hello "_s});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        look_test::saveScreenshot(m_s.navigator.get(), u"repair-dashboard-"_s +
                                                           (dark ? u"dark"_s : u"light"_s) + u'-' +
                                                           QString::number(size.width()) + u'x' +
                                                           QString::number(size.height()));
    }
};

ORVANE_TEST_MAIN(TstRepairDashboard)
#include "tst_repair_dashboard.moc"
