// "Change Servicer": the body with the servicer or null and the note, the rights it needs, and a
// refused save that leaves the sheet's servicer as it was while the dialog keeps the choice.
#include "app/core/container.h"
#include "app/helpers/startup_helper.h"
#include "app/modules/repair_details/repair_details_screens.h"
#include "app/modules/repair_quality_check/repair_quality_check_screens.h"
#include "app/modules/repair_status/controllers/repair_status_controller.h"
#include "app/modules/repairs/controllers/jobsheet_actions_controller.h"
#include "app/modules/repairs/views/job_sheet_action_dialogs.h"
#include "app/routes/app_pages.h"
#include "app/routes/placeholder_page.h"
#include "app/routes/route_names.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/look_test_support.h"
#include "repairs_test_support.h"
#include "support/test_main.h"
#include "support/user_list_fake.h"

#include <QLabel>
#include <QTemporaryFile>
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

// A status master whose rule is on when `enabled`.
RepairStatusModel status(const QString &name, bool enabled, bool mandatory, qint64 min, qint64 max)
{
    RepairStatusModel s;
    s.name = name;
    repair_status_model::Attachments rule;
    rule.isEnabled = enabled;
    rule.isMandatory = mandatory;
    rule.min = min;
    rule.max = max;
    s.attachments = rule;
    return s;
}

MediaModel media(int n)
{
    MediaModel m;
    m.id = u"m%1"_s.arg(n);
    m.path = u"https://files.test/m%1.jpg"_s.arg(n);
    return m;
}

// The status masters of the status tests: one with each rule, and one with its rule off.
void putStatuses()
{
    auto *statuses = Container::find<RepairStatusController>();
    if (!statuses) {
        statuses = new RepairStatusController;
        Container::put(statuses);
    }
    statuses->repairStatusList.update([](QList<RepairStatusModel> &list) {
        list = {status(u"Received"_s, false, true, 0, 0), status(u"Mandatory"_s, true, true, 0, 0),
                status(u"Two or more"_s, true, false, 2, 0),
                status(u"Three at most"_s, true, false, 0, 3)};
    });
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

    // "Change Status": the checks in their order, each refusal sending nothing, and the body
    // of a kept change.
    void changeStatus_data()
    {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<bool>("invoiced");
        QTest::addColumn<QString>("entryAuthor"); // empty: a new change; "me": my own entry
        QTest::addColumn<QString>("picked");      // empty: the list left untouched
        QTest::addColumn<int>("files");
        QTest::addColumn<QString>("told");
        QTest::addColumn<QByteArray>("sent");
        const QStringList update{u"JobSheet Status Update"_s};
        QTest::newRow("untouched list sends the sheet's status")
            << update << false << QString() << QString() << 0 << u"Status Changed"_s
            << QByteArray(R"({"_id":null,"status":"Received","comment":"Done","attachments":[]})");
        QTest::newRow("files in the picked order")
            << update << false << QString() << u"Three at most"_s << 3 << u"Status Changed"_s
            << QByteArray(
                   R"({"_id":null,"status":"Three at most","comment":"Done","attachments":["m1","m2","m3"]})");
        QTest::newRow("own entry edited")
            << update << false << u"me"_s << QString() << 0 << u"Status Changed"_s
            << QByteArray(
                   R"({"_id":"log1","status":"Mandatory","comment":"Done","attachments":["a1"]})");
        QTest::newRow("no right") << QStringList{u"Assign Technician"_s} << false << QString()
                                  << QString() << 0 << u"You Are Not Authorized For This"_s
                                  << QByteArray();
        QTest::newRow("another user's entry")
            << update << false << u"Meera"_s << QString() << 0
            << u"You can't edit this status log as it belongs to Meera!"_s << QByteArray();
        QTest::newRow("an entry without a user")
            << update << false << u"-"_s << QString() << 0
            << u"You can't edit this status log as it belongs to unknown user!"_s << QByteArray();
        QTest::newRow("another user's entry before the invoiced check")
            << update << true << u"Meera"_s << QString() << 0
            << u"You can't edit this status log as it belongs to Meera!"_s << QByteArray();
        QTest::newRow("invoiced, status right only")
            << update << true << QString() << QString() << 0 << u"You Are Not Authorized For This"_s
            << QByteArray();
        QTest::newRow("invoiced, both rights")
            << QStringList{u"JobSheet Status Update"_s, u"Modify Completed JobSheet"_s} << true
            << QString() << QString() << 0 << u"Status Changed"_s
            << QByteArray(R"({"_id":null,"status":"Received","comment":"Done","attachments":[]})");
        QTest::newRow("mandatory, none")
            << update << false << QString() << u"Mandatory"_s << 0
            << u"Please Select Atleast One Attachment To Continue"_s << QByteArray();
        QTest::newRow("mandatory, one")
            << update << false << QString() << u"Mandatory"_s << 1 << u"Status Changed"_s
            << QByteArray(
                   R"({"_id":null,"status":"Mandatory","comment":"Done","attachments":["m1"]})");
        QTest::newRow("min 2, one")
            << update << false << QString() << u"Two or more"_s << 1
            << u"Please Select Atleast 2 Attachments To Continue"_s << QByteArray();
        QTest::newRow("max 3, four")
            << update << false << QString() << u"Three at most"_s << 4
            << u"Please Select Atmost 3 Attachments To Continue"_s << QByteArray();
        QTest::newRow("rule off, none")
            << update << false << QString() << u"Received"_s << 0 << u"Status Changed"_s
            << QByteArray(R"({"_id":null,"status":"Received","comment":"Done","attachments":[]})");
    }
    void changeStatus()
    {
        QFETCH(QStringList, rights);
        QFETCH(bool, invoiced);
        QFETCH(QString, entryAuthor);
        QFETCH(QString, picked);
        QFETCH(int, files);
        QFETCH(QString, told);
        QFETCH(QByteArray, sent);
        putStatuses();
        m_s.server().onJson(u"PATCH"_s, u"repair/jobsheet/status/update/j1"_s, 200,
                            R"({"success":true,"data":null})");
        m_s.fixture->signInAs(rights);
        JobsheetActionsController c;
        JobSheetModel sheet;
        sheet.id = u"j1"_s;
        sheet.status = u"Received"_s;
        sheet.isInvoiced = invoiced;
        std::optional<RepairLogModel> entry;
        if (!entryAuthor.isEmpty()) {
            entry = RepairLogModel{};
            entry->id = u"log1"_s;
            entry->type = u"StatusChangeLog"_s;
            entry->status = u"Mandatory"_s;
            entry->description = u"Old"_s;
            MediaModel own;
            own.id = u"a1"_s;
            entry->attachments = {own};
            if (entryAuthor == u"me"_s) {
                entry->user = m_s.fixture->session().user();
            } else if (entryAuthor != u"-"_s) {
                UserModel other;
                other.id = u"u9"_s;
                other.name = entryAuthor;
                entry->user = other;
            }
        }
        c.setData(sheet, entry);
        if (entry) {
            QCOMPARE(c.commentText(), u"Old"_s);
            QCOMPARE(c.selectedStatus().name.value_or(QString()), u"Mandatory"_s);
        }
        if (!picked.isEmpty())
            c.chooseStatus(picked);
        for (int n = 1; n <= files; ++n)
            c.attachments.append(media(n));
        c.commentText = u"Done"_s;
        const qsizetype gathered = c.attachments().size();
        const bool kept = QCoro::waitFor(c.changeStatusHandler());
        const QList<FakeServer::Request> patches =
            m_s.requestsTo(u"PATCH"_s, u"repair/jobsheet/status/update/j1"_s);
        QCOMPARE(kept, !sent.isEmpty());
        QVERIFY(m_s.toasts().texts().contains(told));
        if (sent.isEmpty()) {
            QVERIFY(patches.isEmpty());
            QCOMPARE(c.commentText(), u"Done"_s); // the dialog keeps what was entered
            QCOMPARE(c.attachments().size(), gathered);
            return;
        }
        QCOMPARE(patches.size(), 1);
        QCOMPARE(patches.value(0).body, sent);
        // Emptied after the change, so the next opening starts a new one.
        QVERIFY(!c.editLog().id);
        QVERIFY(c.attachments().isEmpty());
        QVERIFY(c.commentText().isEmpty());
    }

    // Picking a status takes its master's rule and drops the files taken for the old one; a
    // status without a master has no rule.
    void pickingAStatus()
    {
        putStatuses();
        JobsheetActionsController c;
        JobSheetModel sheet;
        sheet.id = u"j1"_s;
        sheet.status = u"Received"_s;
        c.setData(sheet);
        QVERIFY(!c.selectedStatus().attachments);
        c.chooseStatus(u"Two or more"_s);
        QCOMPARE(c.selectedStatus().attachments->min, 2);
        c.attachments.append(media(1));
        c.chooseStatus(u"Mandatory"_s);
        QVERIFY(c.attachments().isEmpty());
        QVERIFY(c.selectedStatus().attachments->isMandatory);
        c.chooseStatus(u"Gone"_s);
        QVERIFY(!c.selectedStatus().attachments);
        QCOMPARE(c.statusText(), u"Gone"_s);
    }

    // An edit closed without saving, then a new change on the same controller: a new entry.
    void newChangeAfterCancelledEdit()
    {
        putStatuses();
        m_s.fixture->signInAs({u"JobSheet Status Update"_s});
        m_s.server().onJson(u"PATCH"_s, u"repair/jobsheet/status/update/j1"_s, 200,
                            R"({"success":true,"data":null})");
        JobsheetActionsController c;
        JobSheetModel sheet;
        sheet.id = u"j1"_s;
        sheet.status = u"Received"_s;
        RepairLogModel entry;
        entry.id = u"log1"_s;
        entry.type = u"StatusChangeLog"_s;
        entry.status = u"Mandatory"_s;
        entry.user = m_s.fixture->session().user();
        c.setData(sheet, entry);
        c.setData(sheet);
        c.commentText = u"Done"_s;
        QVERIFY(QCoro::waitFor(c.changeStatusHandler()));
        QCOMPARE(
            m_s.requestsTo(u"PATCH"_s, u"repair/jobsheet/status/update/j1"_s).value(0).body,
            QByteArray(R"({"_id":null,"status":"Received","comment":"Done","attachments":[]})"));
    }

    // A reply of 200 that says "success": false is a refusal: nothing told as changed, the
    // dialog keeps the note and files.
    void statusRefusalKeepsInput()
    {
        putStatuses();
        m_s.fixture->signInAs({u"JobSheet Status Update"_s});
        m_s.server().onJson(u"PATCH"_s, u"repair/jobsheet/status/update/j1"_s, 200,
                            R"({"success":false,"response":"Locked"})");
        JobsheetActionsController c;
        JobSheetModel sheet;
        sheet.id = u"j1"_s;
        sheet.status = u"Received"_s;
        c.setData(sheet);
        c.chooseStatus(u"Mandatory"_s);
        c.attachments.append(media(1));
        c.commentText = u"Done"_s;
        QVERIFY(!QCoro::waitFor(c.changeStatusHandler()));
        QVERIFY(!m_s.toasts().texts().contains(u"Status Changed"_s));
        QCOMPARE(c.commentText(), u"Done"_s);
        QCOMPARE(c.attachments().size(), 1);
        QCOMPARE(c.statusText(), u"Mandatory"_s);
    }

    // An attachment: no path is refused; a stored file joins the list with the "jobsheet"
    // folder sent.
    void attachmentUpload()
    {
        JobsheetActionsController c;
        QCoro::waitFor(c.imageUploadHandler(QString()));
        QVERIFY(m_s.toasts().texts().contains(u"Please Select Image First"_s));
        QVERIFY(m_s.requestsTo(u"POST"_s, u"files"_s).isEmpty());
        m_s.server().onJson(u"POST"_s, u"files"_s, 200,
                            R"({"success":true,"data":{"_id":"m7","path":"files/x.png"}})");
        QTemporaryFile file;
        QVERIFY(file.open());
        file.write("x");
        file.flush();
        QCoro::waitFor(c.imageUploadHandler(file.fileName()));
        const QList<FakeServer::Request> posts = m_s.requestsTo(u"POST"_s, u"files"_s);
        QCOMPARE(posts.size(), 1);
        QVERIFY(posts.value(0).body.contains(R"({"folder":"jobsheet"})"));
        QCOMPARE(c.attachments().size(), 1);
        QCOMPARE(c.attachments().value(0).id.value_or(QString()), u"m7"_s);
    }

    // "Change Status" opens on the sheet's status; a pick in "Select Status" takes that
    // master's rule, and Cancel sends nothing.
    void statusDialog()
    {
        putStatuses();
        auto *c = new JobsheetActionsController;
        Container::put(c);
        JobSheetModel sheet;
        sheet.id = u"j1"_s;
        sheet.status = u"Received"_s;
        int closed = 0;
        CustomDialogue *dialog = changeStatusDialog(
            sheet, [&closed] { ++closed; }, std::nullopt, m_s.navigator.get());
        QVERIFY(dialog);
        QVERIFY(look_test::shownTexts(dialog).contains(u"Change Status"_s));
        QCOMPARE(c->statusChoice(), u"Received"_s);
        QCOMPARE(c->statusChoice.choices().size(), 4);
        QVERIFY(!c->selectedStatus().attachments); // the sheet's own status asks for no files
        auto *strip = dialog->findChild<QWidget *>(u"statusAttachments"_s);
        QVERIFY(strip);
        QVERIFY(strip->isHidden());
        c->statusChoice = u"Two or more"_s;
        QCOMPARE(c->statusText(), u"Two or more"_s);
        QCOMPARE(c->selectedStatus().attachments->min, 2);
        QVERIFY(!strip->isHidden());
        MediaModel pdf = media(1);
        pdf.path = u"https://files.test/bill.PDF"_s;
        c->attachments.append(pdf);
        c->attachments.append(media(2));
        QCOMPARE(strip->findChildren<QWidget *>(u"attachment"_s).size(), 2);
        QCOMPARE(strip->findChildren<QWidget *>(u"fileIcon"_s).size(), 1);
        QStringList labels;
        for (const QLabel *label : strip->findChildren<QLabel *>())
            labels.append(label->text());
        QVERIFY(labels.contains(u"0.00 KB"_s)); // a file without a size
        c->statusChoice = u"Mandatory"_s;       // another status drops the files
        QVERIFY(strip->findChildren<QWidget *>(u"attachment"_s).isEmpty());
        dialog->reject();
        QTRY_COMPARE(closed, 1);
        QVERIFY(m_s.requestsTo(u"PATCH"_s, u"repair/jobsheet/status/update/j1"_s).isEmpty());
        Container::remove<JobsheetActionsController>();
    }

    // What the strip previews: pictures by extension in any case, a query cut off.
    void previewable_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("picture");
        QTest::newRow("jpg") << u"https://f.test/a.jpg"_s << true;
        QTest::newRow("upper case with a query") << u"https://f.test/a.JPG?v=2"_s << true;
        QTest::newRow("pdf in capitals") << u"https://f.test/a.PDF"_s << false;
        QTest::newRow("no extension") << u"https://f.test/a"_s << false;
        QTest::newRow("dot only in the host") << u"https://f.test/file"_s << false;
        QTest::newRow("empty") << QString() << false;
    }
    void previewable()
    {
        QFETCH(QString, path);
        QFETCH(bool, picture);
        QCOMPARE(isPreviewablePath(path), picture);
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
        QCOMPARE(m_s.toasts().texts().count(u"No"_s), 1);
        QCOMPARE(m_s.toasts().texts().count(u"Technician Update Failed"_s), 1);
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

    // The servicer and advisor choices of the sheet's entry and of "Change Servicer": active
    // users of this location (or administrators) with the flag only.
    void serviceStaffChoice()
    {
        const auto user = [](const QString &name, bool staff, bool advisor, bool blocked,
                             bool admin) {
            UserModel u;
            u.id = name;
            u.name = name;
            u.isServiceStaff = staff;
            u.isServiceAdvisor = advisor;
            u.isBlocked = blocked;
            u.admin = admin;
            if (!admin) {
                LocationModel here;
                here.id = u"L1"_s;
                u.locations = QList<LocationModel>{here};
            }
            return u;
        };
        user_list::FakeUsers users;
        const auto provided = user_list::provideUsers(&users);
        users.assign({user(u"Ravi"_s, true, false, false, false),
                      user(u"Blocked"_s, true, true, true, false),
                      user(u"Owner"_s, true, false, false, true),
                      user(u"Clerk"_s, false, false, false, false),
                      user(u"Asha"_s, false, true, false, false)});
        const auto names = [](const QList<UserModel> &list) {
            QStringList out;
            for (const UserModel &u : list)
                out.append(u.name.value_or(QString()));
            return out;
        };
        QCOMPARE(names(users.serviceStaff()), (QStringList{u"Ravi"_s, u"Owner"_s}));
        QCOMPARE(names(users.serviceAdvisors()), QStringList{u"Asha"_s});
    }

    // The sheet's own page replaces its placeholder, whose offers led to the dialogs before:
    // none is left to stand beside the page's actions.
    void offeredOnTheSheetsPage()
    {
        registerRepairsScreens();
        registerRepairQualityCheckScreens();
        registerRepairDetailsScreens();
        QVERIFY(AppPages::hasScreen(routes::repairDetails));
        QVERIFY(PlaceholderPage::offersOf(routes::repairDetails).isEmpty());
        QCOMPARE(AppPages::controllersOf(routes::repairDetails).size(), 2);
    }

    // "Change Status" with a status asking for files, light and dark at both window sizes.
    void statusLooks_data() { look_test::addLookRows(); }
    void statusLooks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        SessionFixture::useTheme(1, dark);
        m_s.navigator->resize(size);
        putStatuses();
        auto *c = new JobsheetActionsController;
        Container::put(c);
        JobSheetModel sheet;
        sheet.id = u"j1"_s;
        sheet.status = u"Received"_s;
        CustomDialogue *dialog = changeStatusDialog(sheet, {}, std::nullopt, m_s.navigator.get());
        QVERIFY(dialog);
        c->statusChoice = u"Two or more"_s;
        MediaModel pdf = media(1);
        pdf.path = u"https://files.test/bill.pdf"_s;
        pdf.originalName = u"bill.pdf"_s;
        c->attachments.append(pdf);
        QTRY_VERIFY(dialog->isVisible());
        QTest::qWait(100);
        const QString missing = look_test::missingFrom(
            dialog, {u"Change Status"_s, u"Attachments"_s, u"bill.pdf"_s},
            {u"statusAttachments"_s, u"addAttachment"_s, u"removeAttachment"_s});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        look_test::saveScreenshot(dialog, u"change-status-"_s + (dark ? u"dark"_s : u"light"_s) +
                                              u'-' + QString::number(size.width()) + u'x' +
                                              QString::number(size.height()));
        dialog->reject();
        Container::remove<JobsheetActionsController>();
    }
};

ORVANE_TEST_MAIN(TstJobSheetActions)
#include "tst_job_sheet_actions.moc"
