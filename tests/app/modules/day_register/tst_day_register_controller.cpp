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

// Loads the controller's list and waits for the answer.
bool loaded(DayRegisterController &controller)
{
    controller.registers.reload();
    return QTest::qWaitFor([&controller] { return !controller.registers.isLoading(); });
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
        QTest::addColumn<double>("balance");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("untouched")
            << 0.0
            << QByteArray(R"({"_id":null,"business":null,"location":"L1","startDate":null,)"
                          R"("endDate":null,"openingBalance":0.0,"closingBalance":null,)"
                          R"("addedBy":null})");
        QTest::newRow("decimal")
            << 1500.5
            << QByteArray(R"({"_id":null,"business":null,"location":"L1","startDate":null,)"
                          R"("endDate":null,"openingBalance":1500.5,"closingBalance":null,)"
                          R"("addedBy":null})");
    }
    void openSendsTheBalanceAndLocation()
    {
        QFETCH(double, balance);
        QFETCH(QByteArray, body);
        m_session.server().onJson(u"POST"_s, u"dayRegister/open"_s, 200,
                                  R"({"data":{"_id":"new","location":"L1","openingBalance":1}})");
        QVERIFY(QCoro::waitFor(DayRegisterStore::open(balance)));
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
        QVERIFY(!QCoro::waitFor(DayRegisterStore::open(0)));
        QCOMPARE(DayRegisterStore::instance()->dayRegister(), DayRegisterModel{});
        QCOMPARE(m_session.toasts().texts(), QStringList{u"A day register is already open"_s});
    }

    // The server opened one but named none: its open register is asked for.
    void openWithoutDataAsksForTheOpenRegister()
    {
        m_session.server().onJson(u"POST"_s, u"dayRegister/open"_s, 200, R"({"success":true})");
        m_session.server().onJson(u"GET"_s, u"dayRegister/get"_s, 200,
                                  R"({"data":{"_id":"fetched"}})");
        QVERIFY(QCoro::waitFor(DayRegisterStore::open(0)));
        QCOMPARE(DayRegisterStore::instance()->dayRegister().id, std::optional(u"fetched"_s));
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

        QCOMPARE(QCoro::waitFor(DayRegisterStore::close(900)), !left.has_value());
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
        QVERIFY(!QCoro::waitFor(DayRegisterStore::close(0)));
        QVERIFY(m_session.server().requests().isEmpty());
    }

    // A register opened while the close was under way (by another till's dialog) stays open.
    void closeLeavesARegisterOpenedMeanwhile()
    {
        m_session.server().onJson(u"POST"_s, u"dayRegister/close"_s, 200, R"({})", 100);
        DayRegisterStore::instance()->dayRegister = openRegisterWithId(u"dr1"_s);
        QCoro::Task<bool> closing = DayRegisterStore::close(10);
        DayRegisterStore::instance()->dayRegister = openRegisterWithId(u"dr2"_s);
        QVERIFY(QCoro::waitFor(std::move(closing)));
        QCOMPARE(DayRegisterStore::instance()->dayRegister().id, std::optional(u"dr2"_s));
    }

    void listLoadsEveryRegister()
    {
        m_session.server().onJson(u"GET"_s, u"dayRegister"_s, 200, registersReply);
        DayRegisterController controller;
        QSignalSpy loading(&controller.registers.isLoading, &RxBase::changed);
        QVERIFY(loaded(controller));
        QCOMPARE(idsOf(controller.registers()), (QStringList{u"r3"_s, u"r2"_s, u"r1"_s}));
        QCOMPARE(loading.size(), 2);
        QVERIFY(m_session.toasts().isEmpty());
    }

    // The rows of the last load stay; the client's toast comes before the list's own.
    void failedLoadKeepsTheRows()
    {
        m_session.server().onJson(u"GET"_s, u"dayRegister"_s, 200, registersReply);
        DayRegisterController controller;
        QVERIFY(loaded(controller));
        m_session.server().onJson(u"GET"_s, u"dayRegister"_s, 500, R"({"response":"down"})");
        QVERIFY(loaded(controller));
        QCOMPARE(controller.registers.size(), 3);
        QVERIFY(controller.registers.error());
        QCOMPARE(m_session.toasts().texts(),
                 (QStringList{u"down"_s, u"something went rong with registers"_s}));
        QCOMPARE(m_session.toasts().last().first, AlertType::error);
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
        QVERIFY(loaded(controller));
        QCOMPARE(m_session.requestsTo(u"GET"_s, u"dayRegister"_s).size(), requests);
        QCOMPARE(controller.registers.size(), 3 * qsizetype(requests > 0));
    }

    // The filter's period keeps the registers that start within it, both ends included; Reset
    // empties it and brings every register back.
    void periodNarrowsByStartDate_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("June") << QDate(2024, 6, 1) << QDate(2024, 6, 30)
                              << QStringList{u"r3"_s, u"r2"_s};
        QTest::newRow("one day") << QDate(2024, 6, 10) << QDate(2024, 6, 10)
                                 << QStringList{u"r2"_s};
        QTest::newRow("none") << QDate(2025, 1, 1) << QDate(2025, 1, 31) << QStringList();
    }
    void periodNarrowsByStartDate()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QStringList, ids);
        m_session.server().onJson(u"GET"_s, u"dayRegister"_s, 200, registersReply);
        DayRegisterController controller;
        controller.period = DatePeriod::Range{from, to};
        controller.filter.apply();
        QTRY_VERIFY(controller.registers.hasLoaded() && !controller.registers.isLoading());
        QCOMPARE(idsOf(controller.registers()), ids);

        controller.filter.reset();
        QVERIFY(!controller.period());
        QTRY_COMPARE(controller.registers.size(), 3);
        QCOMPARE(m_session.requestsTo(u"GET"_s, u"dayRegister"_s).size(), 2);
    }

    // The rows of the list: positions from 1 in the list's order, "Not Closed Yet" for an open
    // register, no cell for what a register lacks.
    void rowsOfTheList()
    {
        m_session.server().onJson(u"GET"_s, u"dayRegister"_s, 200, registersReply);
        DayRegisterController controller;
        QVERIFY(loaded(controller));
        const grid::RecordColumns<DayRegisterModel> head = DayRegisterController::columns();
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
        QCOMPARE(head.columns().at(7).actions, QList<grid::RowAction>{grid::RowAction::edit()});
        QVERIFY(head.columns().at(3).frozen && !head.columns().at(4).frozen);
        QCOMPARE(head.columns().at(4).pattern, u"#,###.##"_s);
        QCOMPARE(head.columns().at(2).textColor, &ThemeRoles::success);
        QCOMPARE(head.columns().at(5).textColor, &ThemeRoles::warning);

        const QList<grid::GridRow> rows = head.rows(controller.registers());
        QCOMPARE(rows.size(), 3);
        const grid::GridRow &open = rows.at(0);
        QCOMPARE(open.cell(u"id"_s).text(), u"r3"_s);
        QCOMPARE(open.cell(u"sn"_s).number(), 1.0);
        const auto shown = [&head](const grid::GridRow &row, int column) {
            return grid::cellText(row.cell(head.columns().at(column).field),
                                  head.columns().at(column));
        };
        QCOMPARE(shown(open, 2), u"20-06-2024"_s);
        QCOMPARE(open.cell(u"endDate"_s).text(), u"Not Closed Yet"_s);
        QCOMPARE(open.cell(u"open"_s).number(), 300.5);
        QVERIFY(open.cell(u"close"_s).isEmpty());
        QCOMPARE(open.cell(u"addedBy"_s).text(), u"Anil Kumar"_s);
        QCOMPARE(shown(rows.at(1), 3), u"10-06-2024"_s);
        QCOMPARE(rows.at(1).cell(u"close"_s).number(), 2250.75);
        QVERIFY(rows.at(1).cell(u"addedBy"_s).isEmpty());
        QCOMPARE(rows.at(2).cell(u"sn"_s).number(), 3.0);
    }
};

ORVANE_TEST_MAIN(TstDayRegisterController)
#include "tst_day_register_controller.moc"
