#include "app/modules/day_register/controllers/day_register_controller.h"
#include "app/modules/day_register/day_register_constants.h"
#include "app/theme/theme_helper.h"
#include "day_register_test_support.h"
#include "support/test_main.h"

#include <QTest>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

// Three registers as the server lists them: one still open, two closed.
const QByteArray registersReply = R"({"data":[
 {"_id":"r3","location":"L1","startDate":"2024-06-20T09:00:00","endDate":null,
  "openingBalance":300.5,"closingBalance":null,"addedBy":{"_id":"u1","name":"Anil Kumar"}},
 {"_id":"r2","location":"L1","startDate":"2024-06-10T09:00:00","endDate":"2024-06-10T21:00:00",
  "openingBalance":200,"closingBalance":2250.75,"addedBy":null},
 {"_id":"r1","location":"L1","startDate":"2024-05-31T09:00:00","endDate":"2024-05-31T21:00:00",
  "openingBalance":100,"closingBalance":1000}]})";

QStringList idsOf(const QList<DayRegisterModel> &registers)
{
    QStringList ids;
    for (const DayRegisterModel &r : registers)
        ids.append(r.id.value_or(QString()));
    return ids;
}

DayRegisterModel openRegisterWithId(const QString &id)
{
    DayRegisterModel open;
    open.id = id;
    open.location = u"L1"_s;
    open.openingBalance = 50;
    return open;
}

} // namespace

class TstDayRegisterController : public QObject
{
    Q_OBJECT

    DayRegisterSession m_session;

private Q_SLOTS:
    void init() { QVERIFY(m_session.start()); }
    void cleanup() { m_session.stop(); }

    // The body is fixed key by key; the session's register becomes the one the server opened.
    void openSendsTheBalanceAndLocation_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("untouched")
            << u"0"_s
            << QByteArray(R"({"_id":null,"business":null,"location":"L1","startDate":null,)"
                          R"("endDate":null,"openingBalance":0.0,"closingBalance":null,)"
                          R"("addedBy":null})");
        QTest::newRow("decimal")
            << u"1500.5"_s
            << QByteArray(R"({"_id":null,"business":null,"location":"L1","startDate":null,)"
                          R"("endDate":null,"openingBalance":1500.5,"closingBalance":null,)"
                          R"("addedBy":null})");
        QTest::newRow("blank reads as 0")
            << u""_s
            << QByteArray(R"({"_id":null,"business":null,"location":"L1","startDate":null,)"
                          R"("endDate":null,"openingBalance":0.0,"closingBalance":null,)"
                          R"("addedBy":null})");
    }
    void openSendsTheBalanceAndLocation()
    {
        QFETCH(QString, typed);
        QFETCH(QByteArray, body);
        m_session.server().onJson(u"POST"_s, u"dayRegister/open"_s, 200,
                                  R"({"data":{"_id":"new","location":"L1","openingBalance":1}})");
        DayRegisterController controller;
        QCOMPARE(controller.openingBalanceController(), u"0"_s);
        controller.openingBalanceController = typed;

        QCoro::waitFor(controller.openRegister());
        const auto sent = m_session.requestsTo(u"POST"_s, u"dayRegister/open"_s);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().body, body);
        QCOMPARE(DayRegisterStore::instance()->dayRegister().id, std::optional(u"new"_s));
        QVERIFY(m_session.toasts().isEmpty());
    }

    void failedOpenChangesNothing()
    {
        m_session.server().onJson(u"POST"_s, u"dayRegister/open"_s, 409,
                                  R"({"response":"A day register is already open"})");
        DayRegisterController controller;
        QCoro::waitFor(controller.openRegister());
        QCOMPARE(DayRegisterStore::instance()->dayRegister(), DayRegisterModel{});
        QCOMPARE(m_session.toasts().texts(), QStringList{u"A day register is already open"_s});
    }

    // The server opened one but named none: its open register is asked for.
    void openWithoutDataAsksForTheOpenRegister()
    {
        m_session.server().onJson(u"POST"_s, u"dayRegister/open"_s, 200, R"({"success":true})");
        m_session.server().onJson(u"GET"_s, u"dayRegister/get"_s, 200,
                                  R"({"data":{"_id":"fetched"}})");
        DayRegisterController controller;
        QCoro::waitFor(controller.openRegister());
        QCOMPARE(DayRegisterStore::instance()->dayRegister().id, std::optional(u"fetched"_s));
    }

    void aBalanceThatIsNoNumberSendsNothing()
    {
        DayRegisterStore::instance()->dayRegister = openRegisterWithId(u"dr1"_s);
        DayRegisterController controller;
        controller.openingBalanceController = u"12abc"_s;
        controller.closingBalanceController = u"1,000"_s;
        QCoro::waitFor(controller.openRegister());
        QCoro::waitFor(controller.closeRegister());
        QVERIFY(m_session.server().requests().isEmpty());
        QCOMPARE(
            m_session.toasts().count({AlertType::error, day_register::invalidBalance.toString()}),
            2);
        QCOMPARE(DayRegisterStore::instance()->dayRegister().id, std::optional(u"dr1"_s));
    }

    // A successful close leaves no register open, so the next new sale asks again; a failed one
    // leaves it open.
    void closeEmptiesTheSessionsRegisterOnlyOnSuccess_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<std::optional<QString>>("left");
        QTest::addColumn<QStringList>("toasts");
        QTest::newRow("closed") << 200 << std::optional<QString>() << QStringList();
        QTest::newRow("refused") << 409 << std::optional(u"dr1"_s)
                                 << QStringList{u"This day register is already closed"_s};
        QTest::newRow("server down") << 500 << std::optional(u"dr1"_s)
                                     << QStringList{u"This day register is already closed"_s};
    }
    void closeEmptiesTheSessionsRegisterOnlyOnSuccess()
    {
        QFETCH(int, status);
        QFETCH(std::optional<QString>, left);
        QFETCH(QStringList, toasts);
        m_session.server().onJson(u"POST"_s, u"dayRegister/close"_s, status,
                                  R"({"response":"This day register is already closed"})");
        DayRegisterStore::instance()->dayRegister = openRegisterWithId(u"dr1"_s);
        DayRegisterController controller;
        controller.closingBalanceController = u"900"_s;

        QCoro::waitFor(controller.closeRegister());
        const auto sent = m_session.requestsTo(u"POST"_s, u"dayRegister/close"_s);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().body,
                 QByteArray(R"({"_id":"dr1","business":null,"location":"L1","startDate":null,)"
                            R"("endDate":null,"openingBalance":null,"closingBalance":900.0,)"
                            R"("addedBy":null})"));
        QCOMPARE(DayRegisterStore::instance()->dayRegister().id, left);
        QCOMPARE(m_session.toasts().texts(), toasts);
    }

    void closeWithoutAnOpenRegisterSendsNothing()
    {
        DayRegisterController controller;
        QCoro::waitFor(controller.closeRegister());
        QVERIFY(m_session.server().requests().isEmpty());
    }

    // The session learns of the close even when the dialog's controller is gone by the reply.
    void closeReachesTheSessionAfterTheControllerWent()
    {
        m_session.server().onJson(u"POST"_s, u"dayRegister/close"_s, 200, R"({})", 100);
        DayRegisterStore::instance()->dayRegister = openRegisterWithId(u"dr1"_s);
        auto *controller = new DayRegisterController;
        QCoro::Task<void> closing = controller->closeRegister();
        delete controller;
        QCoro::waitFor(std::move(closing));
        QCOMPARE(DayRegisterStore::instance()->dayRegister(), DayRegisterModel{});
    }

    void listLoadsEveryRegister()
    {
        m_session.server().onJson(u"GET"_s, u"dayRegister"_s, 200, registersReply);
        DayRegisterController controller;
        QSignalSpy loading(&controller.isLoading, &RxBase::changed);
        QCoro::waitFor(controller.getRegisters());
        QCOMPARE(idsOf(controller.registers()), (QStringList{u"r3"_s, u"r2"_s, u"r1"_s}));
        QCOMPARE(loading.size(), 2);
        QVERIFY(!controller.isLoading());
        QVERIFY(m_session.toasts().isEmpty());
    }

    // The rows of the last load stay; the client's toast comes before the list's own.
    void failedLoadKeepsTheRows()
    {
        m_session.server().onJson(u"GET"_s, u"dayRegister"_s, 200, registersReply);
        DayRegisterController controller;
        QCoro::waitFor(controller.getRegisters());
        m_session.server().onJson(u"GET"_s, u"dayRegister"_s, 500, R"({"response":"down"})");
        QCoro::waitFor(controller.getRegisters());
        QCOMPARE(controller.registers().size(), 3);
        QCOMPARE(m_session.toasts().texts(),
                 (QStringList{u"down"_s, u"something went rong with registers"_s}));
        QCOMPARE(m_session.toasts().last().first, AlertType::error);
        QVERIFY(!controller.isLoading());
    }

    void onlyPermittedUsersAskForTheList_data()
    {
        QTest::addColumn<QList<QString>>("permissions");
        QTest::addColumn<int>("requests");
        QTest::newRow("neither") << QList<QString>{u"View Sales"_s} << 0;
        QTest::newRow("all reports") << QList<QString>{u"View All Reports"_s} << 1;
        QTest::newRow("DSR/DSEP") << QList<QString>{u"View DSR/DSEP"_s} << 1;
    }
    void onlyPermittedUsersAskForTheList()
    {
        QFETCH(QList<QString>, permissions);
        QFETCH(int, requests);
        m_session.server().onJson(u"GET"_s, u"dayRegister"_s, 200, registersReply);
        m_session.signInAs(permissions);
        DayRegisterController controller;
        QCOMPARE(DayRegisterController::canViewRegisters(), requests > 0);
        controller.onInit();
        QCoro::waitFor(controller.getRegisters());
        QTRY_COMPARE(m_session.requestsTo(u"GET"_s, u"dayRegister"_s).size(), 2 * requests);
        QCOMPARE(controller.registers().size(), 3 * qsizetype(requests > 0));
        QVERIFY(!controller.isLoading());
    }

    // The filter panel's range keeps the registers that start within it, both ends included.
    void dateRangeNarrowsByStartDate_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no range") << QString() << QString()
                                  << QStringList{u"r3"_s, u"r2"_s, u"r1"_s} << QString();
        QTest::newRow("June") << u"01-06-2024"_s << u"30-06-2024"_s << QStringList{u"r3"_s, u"r2"_s}
                              << u"(01-06-2024 to 30-06-2024)"_s;
        QTest::newRow("one day") << u"10-06-2024"_s << u"10-06-2024"_s << QStringList{u"r2"_s}
                                 << u"(10-06-2024 to 10-06-2024)"_s;
        QTest::newRow("none") << u"01-01-2025"_s << u"31-01-2025"_s << QStringList()
                              << u"(01-01-2025 to 31-01-2025)"_s;
    }
    void dateRangeNarrowsByStartDate()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QStringList, ids);
        QFETCH(QString, shown);
        m_session.server().onJson(u"GET"_s, u"dayRegister"_s, 200, registersReply);
        DayRegisterController controller;
        QSignalSpy label(&controller.dateLabel, &RxBase::changed);
        controller.setDateRange(from, to);
        QCOMPARE(label.size(), 1);
        QCOMPARE(controller.dateRangeText(), shown);
        QCoro::waitFor(controller.filterHandler());
        QCOMPARE(idsOf(controller.registers()), ids);

        QCoro::waitFor(controller.resetHandler());
        QCOMPARE(controller.fromDateController(), QString());
        QCOMPARE(controller.toDateController(), QString());
        QCOMPARE(controller.registers().size(), 3);
        QCOMPARE(m_session.requestsTo(u"GET"_s, u"dayRegister"_s).size(), 2);
    }

    // The rows of the list: positions from 1 in the list's order, "Not Closed Yet" for an open
    // register, no cell for what a register lacks.
    void rowsOfTheList()
    {
        m_session.server().onJson(u"GET"_s, u"dayRegister"_s, 200, registersReply);
        DayRegisterController controller;
        QCoro::waitFor(controller.getRegisters());
        const grid::RecordColumns<DayRegisterModel> head = DayRegisterController::getTableHead();
        QStringList fields;
        QStringList titles;
        for (const grid::GridColumn &c : head.columns()) {
            fields.append(c.field);
            titles.append(c.title);
            QCOMPARE(c.minWidth, c.width);
        }
        QCOMPARE(fields, (QStringList{u"id"_s, u"sn"_s, u"startDate"_s, u"endDate"_s, u"open"_s,
                                      u"close"_s, u"addedBy"_s, u"action"_s}));
        QCOMPARE(titles, (QStringList{u"ID"_s, u"S/n"_s, u"Start Date"_s, u"End Date"_s,
                                      u"Opening"_s, u"Closing"_s, u"Added By"_s, u"•••"_s}));
        QVERIFY(head.columns().at(0).hidden && head.columns().at(0).frozen);
        QVERIFY(head.columns().at(3).frozen && !head.columns().at(4).frozen);
        QCOMPARE(head.columns().at(4).pattern, u"#,###.##"_s);
        QCOMPARE(head.columns().at(2).textColor, &ThemeRoles::success);
        QCOMPARE(head.columns().at(5).textColor, &ThemeRoles::warning);

        const QList<grid::GridRow> rows = head.rows(controller.registers());
        QCOMPARE(rows.size(), 3);
        const grid::GridRow &open = rows.at(0);
        QCOMPARE(open.cell(u"id"_s).text(), u"r3"_s);
        QCOMPARE(open.cell(u"sn"_s).number(), 1.0);
        QCOMPARE(open.cell(u"startDate"_s).text(), u"20-06-2024"_s);
        QCOMPARE(open.cell(u"endDate"_s).text(), u"Not Closed Yet"_s);
        QCOMPARE(open.cell(u"open"_s).number(), 300.5);
        QVERIFY(open.cell(u"close"_s).isEmpty());
        QCOMPARE(open.cell(u"addedBy"_s).text(), u"Anil Kumar"_s);
        QCOMPARE(rows.at(1).cell(u"endDate"_s).text(), u"10-06-2024"_s);
        QCOMPARE(rows.at(1).cell(u"close"_s).number(), 2250.75);
        QVERIFY(rows.at(1).cell(u"addedBy"_s).isEmpty());
        QCOMPARE(rows.at(2).cell(u"sn"_s).number(), 3.0);
    }
};

ORVANE_TEST_MAIN(TstDayRegisterController)
#include "tst_day_register_controller.moc"
