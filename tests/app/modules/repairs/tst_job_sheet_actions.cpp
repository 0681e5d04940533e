// "Change Servicer": the body with the servicer or null and the note, the rights it needs, and a
// refused save that leaves the sheet's servicer as it was while the dialog keeps the choice.
#include "app/core/container.h"
#include "app/helpers/startup_helper.h"
#include "app/modules/repair_quality_check/repair_quality_check_screens.h"
#include "app/modules/repairs/controllers/jobsheet_actions_controller.h"
#include "app/modules/repairs/views/job_sheet_action_dialogs.h"
#include "app/routes/placeholder_page.h"
#include "app/routes/route_names.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/look_test_support.h"
#include "repairs_test_support.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

UserModel staff(const QString &id)
{
    UserModel user;
    user.id = id;
    user.name = u"Ravi"_s;
    user.isServiceStaff = true;
    return user;
}

} // namespace

class TstJobSheetActions : public QObject
{
    Q_OBJECT

    repairs_test::Session m_s;

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_s.startRepairs());
        m_s.server().onJson(u"PATCH"_s, u"repair/jobsheet/technician/j1"_s, 200,
                            R"({"success":true,"data":null})");
        m_s.server().clearRequests();
    }
    void cleanup() { m_s.stop(); }

    // What is sent, and whether the rights let it go.
    void assign_data()
    {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<bool>("invoiced");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("no one chosen")
            << QStringList{u"Assign Technician"_s} << false << QString()
            << QByteArray(R"({"_id":"j1","technician":null,"comment":"Board"})");
        QTest::newRow("a servicer")
            << QStringList{u"Assign Technician"_s} << false << u"u2"_s
            << QByteArray(R"({"_id":"j1","technician":"u2","comment":"Board"})");
        QTest::newRow("no right") << QStringList{u"Edit JobSheet"_s} << false << u"u2"_s
                                  << QByteArray();
        QTest::newRow("invoiced, assign only")
            << QStringList{u"Assign Technician"_s} << true << u"u2"_s << QByteArray();
        QTest::newRow("invoiced, both rights")
            << QStringList{u"Assign Technician"_s, u"Modify Completed JobSheet"_s} << true
            << u"u2"_s << QByteArray(R"({"_id":"j1","technician":"u2","comment":"Board"})");
    }
    void assign()
    {
        QFETCH(QStringList, rights);
        QFETCH(bool, invoiced);
        QFETCH(QString, chosen);
        QFETCH(QByteArray, sent);
        m_s.fixture->signInAs(rights);
        JobsheetActionsController c;
        JobSheetModel sheet;
        sheet.id = u"j1"_s;
        sheet.isInvoiced = invoiced;
        c.setData(sheet);
        if (!chosen.isEmpty())
            c.servicerText = staff(chosen);
        c.commentText = u"Board"_s;
        const bool kept = QCoro::waitFor(c.chnageTechnicianHandler());
        const QList<FakeServer::Request> patches =
            m_s.requestsTo(u"PATCH"_s, u"repair/jobsheet/technician/j1"_s);
        QCOMPARE(kept, !sent.isEmpty());
        if (sent.isEmpty()) {
            QVERIFY(patches.isEmpty());
            QCOMPARE(m_s.toasts().texts().value(0), u"You Are Not Authorized For This"_s);
            return;
        }
        QCOMPARE(patches.value(0).body, sent);
        QVERIFY(m_s.toasts().texts().contains(u"Technician Assigned"_s));
        QCOMPARE(c.jobSheet().servicer ? c.jobSheet().servicer->id : std::nullopt,
                 chosen.isEmpty() ? std::nullopt : std::optional<QString>(chosen));
    }

    // A refusal: the sheet keeps its servicer, the dialog its choice.
    void refusalKeepsTheSheet()
    {
        m_s.server().onJson(u"PATCH"_s, u"repair/jobsheet/technician/j1"_s, 400,
                            R"({"success":false,"response":"No"})");
        JobsheetActionsController c;
        JobSheetModel sheet;
        sheet.id = u"j1"_s;
        sheet.servicer = staff(u"u1"_s);
        c.setData(sheet);
        c.servicerText = staff(u"u2"_s);
        QVERIFY(!QCoro::waitFor(c.chnageTechnicianHandler()));
        QVERIFY(m_s.toasts().texts().contains(u"Technician Update Failed"_s));
        QCOMPARE(c.jobSheet().servicer->id.value_or(QString()), u"u1"_s);
        QCOMPARE(c.servicerText()->id.value_or(QString()), u"u2"_s);
    }

    // The dialog: "Change Servicer" over the controller the route keeps; closing runs the
    // opener's action once.
    void dialogCloses()
    {
        auto *c = new JobsheetActionsController;
        Container::put(c);
        JobSheetModel sheet;
        sheet.id = u"j1"_s;
        int closed = 0;
        CustomDialogue *dialog = changeStaffAssign(
            sheet, [&closed] { ++closed; }, m_s.navigator.get());
        QVERIFY(dialog);
        QVERIFY(look_test::shownTexts(dialog).contains(u"Change Servicer"_s));
        dialog->reject();
        QTRY_COMPARE(closed, 1);
        Container::remove<JobsheetActionsController>();
    }

    // Until the sheet's page exists its placeholder leads to both dialogs.
    void offeredOnTheSheetsPage()
    {
        registerRepairsScreens();
        registerRepairQualityCheckScreens();
        QStringList titles;
        for (const PlaceholderPage::Offer &offer : PlaceholderPage::offersOf(routes::repairDetails))
            titles.append(offer.title);
        QVERIFY(titles.contains(u"Change Servicer"_s));
        QVERIFY(titles.contains(u"Quality Check"_s));
    }
};

ORVANE_TEST_MAIN(TstJobSheetActions)
#include "tst_job_sheet_actions.moc"
