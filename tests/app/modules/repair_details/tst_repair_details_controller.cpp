// The state behind a job sheet's page: the sheet read by its route's id (nothing sent without
// one), the steps of its status history, the feature switches and the device icons.
#include "../repairs/repairs_test_support.h"
#include "app/modules/repair_details/controllers/repair_details_controller.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

RepairLogModel change(const QString &status, const QString &type = u"StatusChangeLog"_s)
{
    RepairLogModel log;
    log.type = type;
    log.status = status;
    log.date = DateTimeValue::parse(QStringView(u"2025-03-02T10:00:00.000"));
    return log;
}

QString stepsText(const QList<CustomStepperDataModel> &steps)
{
    QStringList out;
    for (const CustomStepperDataModel &s : steps)
        out.append(s.title + (s.isCompleted ? u"+"_s : QString()) +
                   (s.isCurrent ? u"*"_s : QString()));
    return out.join(u' ');
}

} // namespace

class TstRepairDetailsController : public QObject
{
    Q_OBJECT

    repairs_test::Session m_s;

private Q_SLOTS:
    void init() { QVERIFY(m_s.startRepairs()); }
    void cleanup() { m_s.stop(); }

    // A step is done before the latest change into the current status, which is the current
    // step ("+" done, "*" current).
    void statusSteps_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QStringList>("logs"); // "~x": a log of another type
        QTest::addColumn<QString>("steps");
        QTest::newRow("at the third of three")
            << u"In Progress"_s << QStringList{u"New"_s, u"Diagnosis"_s, u"In Progress"_s}
            << u"Added+ New+ Diagnosis+ In Progress*"_s;
        QTest::newRow("moved back to an earlier status")
            << u"Diagnosis"_s
            << QStringList{u"New"_s, u"Diagnosis"_s, u"In Progress"_s, u"Diagnosis"_s}
            << u"Added+ New+ Diagnosis+ In Progress+ Diagnosis*"_s;
        QTest::newRow("no change into the current status")
            << u"Unknown"_s << QStringList{u"New"_s, u"Diagnosis"_s} << u"Added+ New+ Diagnosis+"_s;
        QTest::newRow("other logs give no step")
            << u"New"_s << QStringList{u"~Note"_s, u"New"_s} << u"Added+ New*"_s;
        QTest::newRow("no logs") << u"New"_s << QStringList{} << u"Added+"_s;
    }
    void statusSteps()
    {
        QFETCH(QString, status);
        QFETCH(QStringList, logs);
        QFETCH(QString, steps);
        RepairDetailsController c(std::nullopt);
        c.jobSheet.update([&](JobSheetModel &sheet) {
            sheet.status = status;
            QList<RepairLogModel> list;
            for (const QString &log : logs)
                list.append(log.startsWith(u'~') ? change(log.mid(1), u"NoteLog"_s) : change(log));
            sheet.logs = list;
        });
        QCOMPARE(stepsText(c.statusSteps()), steps);
        QCOMPARE(c.statusSteps().value(0).date, u"N/A"_s); // no creation day: not today
        if (!logs.isEmpty() && !logs.last().startsWith(u'~'))
            QCOMPARE(c.statusSteps().last().date, u"02-03-2025"_s);
    }

    // The route's id is read with the location; without one nothing is sent.
    void load()
    {
        m_s.server().onJson(u"GET"_s, u"repair/jobsheet/detail"_s, 200,
                            R"({"success":true,"data":{"_id":"j1","status":"New",)"
                            R"("createdAt":"2025-03-01T10:00:00.000",)"
                            R"("logs":[{"type":"StatusChangeLog","status":"New"}]}})");
        m_s.server().clearRequests();
        RepairDetailsController none(std::nullopt);
        QTest::qWait(50);
        QVERIFY(m_s.requestsTo(u"GET"_s, u"repair/jobsheet/detail"_s).isEmpty());
        RepairDetailsController c(route_args::RepairDetails{u"j1"_s});
        QTRY_COMPARE(c.jobSheet().id, std::optional(u"j1"_s));
        const FakeServer::Request sent =
            m_s.requestsTo(u"GET"_s, u"repair/jobsheet/detail"_s).value(0);
        QCOMPARE(sent.rawQuery, u"_id=j1&location=L1"_s);
        QCOMPARE(stepsText(c.statusSteps()), u"Added+ New*"_s);
        QCOMPARE(c.statusSteps().value(0).date, u"01-03-2025"_s);
    }

    // A failed load is told once: the server's text, then what failed.
    void aFailedLoadIsToldOnce()
    {
        m_s.server().onJson(u"GET"_s, u"repair/jobsheet/detail"_s, 500,
                            R"({"response":"Server down"})");
        m_s.toasts().clear();
        RepairDetailsController c(route_args::RepairDetails{u"j1"_s});
        QTRY_VERIFY(c.jobSheet.error() && !c.jobSheet.isLoading());
        QCOMPARE(m_s.toasts().texts(),
                 (QStringList{u"Server down"_s, u"JobSheet fetching Failed"_s}));
    }

    void deviceIcon_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("icon");
        QTest::newRow("capitals") << u"MOBILE"_s << u"assets/svg/mobile_icon.svg"_s;
        QTest::newRow("mixed") << u"Mobile"_s << u"assets/svg/mobile_icon.svg"_s;
        QTest::newRow("laptop") << u"laptop"_s << u"assets/svg/laptop-icon.svg"_s;
        QTest::newRow("unknown") << u"Car"_s << u"assets/svg/other_icon.svg"_s;
        QTest::newRow("empty") << QString() << u"assets/svg/other_icon.svg"_s;
    }
    void deviceIcon()
    {
        QFETCH(QString, type);
        QFETCH(QString, icon);
        QCOMPARE(RepairDetailsController::getDeviceTypeImage(type), icon);
    }
};

ORVANE_TEST_MAIN(TstRepairDetailsController)
#include "tst_repair_details_controller.moc"
