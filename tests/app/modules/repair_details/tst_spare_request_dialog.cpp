// A spare line's dialog against the fake server: the moves the flow offers each user, a status
// passed in by a caller, the replaced part's fields and their refusals, the bodies of a move
// and of a check, a refusal that keeps the dialog open, the rejected line, and the line's
// button on the job sheet's page that opens it and reloads the sheet after.
#include "../../widgets/look_test_support.h"
#include "../repairs/repairs_test_support.h"
#include "app/helpers/repair_helper/spare_request_dialog.h"
#include "app/modules/repair_details/repair_details_screens.h"
#include "app/modules/repair_details/views/repair_details_view.h"
#include "app/routes/arguments/repairs.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/custom_checkbox_mobile.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/custom_toggle_buttons.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/form_view.h"
#include "app/widgets/title_strip.h"
#include "support/test_main.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

using Who = SparePartRequestController::Who;

SparesUsedModel spareLineOf(const QString &status, std::optional<OriginalSpareModel> og = {})
{
    SparesUsedModel line;
    line.id = u"sp1"_s;
    ProductModel item;
    item.id = u"p1"_s;
    item.name = u"Display"_s;
    line.item = item;
    line.qty = 1;
    line.currentStatus = status;
    line.originalSpare = std::move(og);
    SpareLogModel log;
    log.action = u"Requested"_s;
    UserModel by;
    by.id = u"u2"_s;
    by.name = u"Ravi"_s;
    log.performedBy = by;
    log.timestamp = DateTimeValue::local(QDateTime::currentDateTime());
    log.comments = u"urgent"_s;
    line.logs = {log};
    return line;
}

// A sheet whose servicer is the signed-in user ("u1") or someone else.
JobSheetModel sheetServedBy(const QString &servicer)
{
    JobSheetModel sheet;
    sheet.id = u"j1"_s;
    sheet.jobSheetNo = u"JS-7"_s;
    UserModel s;
    s.id = servicer;
    sheet.servicer = s;
    return sheet;
}

DialogFrame *frameOf(CustomDialogue *dialog)
{
    return dialog ? qobject_cast<DialogFrame *>(dialog->view()) : nullptr;
}

QStringList offeredIn(const QWidget *root)
{
    QStringList out;
    for (const CustomCheckboxMobile *b : root->findChildren<CustomCheckboxMobile *>())
        out.append(b->title());
    return out;
}

QStringList textsIn(const QWidget *root)
{
    QStringList out;
    for (const CustomText *t : root->findChildren<CustomText *>())
        out.append(t->text());
    return out;
}

CustomCheckboxMobile *choice(const QWidget *root, const QString &status)
{
    for (CustomCheckboxMobile *b : root->findChildren<CustomCheckboxMobile *>())
        if (b->title() == status)
            return b;
    return nullptr;
}

QLineEdit *inputOf(const QWidget *root, const FieldBase &field)
{
    for (const FormView *form : root->findChildren<FormView *>())
        if (QWidget *input = form->inputOf(&field))
            return qobject_cast<QLineEdit *>(input);
    return nullptr;
}

} // namespace

class TstSpareRequestDialog : public QObject
{
    Q_OBJECT

    repairs_test::Session m_s;

    CustomDialogue *open(const JobSheetModel &sheet, const SparesUsedModel &line,
                         std::function<void()> done = {},
                         std::optional<QString> selected = std::nullopt)
    {
        CustomDialogue *d =
            showSpareRequestHandler(sheet, line, std::move(done), selected, m_s.navigator.get());
        QTest::qWait(20);
        return d;
    }
    static SparePartRequestController *controllerOf(CustomDialogue *d)
    {
        return d ? d->findChild<SparePartRequestController *>() : nullptr;
    }
    void pressSave(CustomDialogue *d)
    {
        QTest::mouseClick(frameOf(d)->saveButton(), Qt::LeftButton);
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_s.startRepairs());
        // The page installs the sheet's own day-grouped log for the "Logs" tab.
        registerRepairDetailsScreens();
    }
    void cleanup() { m_s.stop(); }

    // The flow's moves for each kind of user; each status once, in the flow's order.
    void offered_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("approver");
        QTest::addColumn<bool>("validator");
        QTest::addColumn<bool>("servicer");
        QTest::addColumn<QStringList>("offered");
        const QStringList none;
        QTest::newRow("both rights on Requested")
            << u"Requested"_s << true << true << false << QStringList{u"Approved"_s, u"Rejected"_s};
        QTest::newRow("approver on Approved")
            << u"Approved"_s << true << false << false << QStringList{u"Allotted"_s, u"Rejected"_s};
        QTest::newRow("approver on Returned") << u"Returned By Technician"_s << true << false
                                              << false << QStringList{u"Return Received"_s};
        QTest::newRow("approver on Allotted") << u"Allotted"_s << true << false << false << none;
        QTest::newRow("servicer on Allotted")
            << u"Allotted"_s << false << false << true << QStringList{u"Received By Technician"_s};
        QTest::newRow("servicer on Received")
            << u"Received By Technician"_s << false << false << true
            << QStringList{u"Used"_s, u"Returned By Technician"_s};
        QTest::newRow("administrator and servicer on Received")
            << u"Received By Technician"_s << true << true << true
            << QStringList{u"Used"_s, u"Returned By Technician"_s, u"Rejected"_s};
        QTest::newRow("servicer on Requested") << u"Requested"_s << false << false << true << none;
        QTest::newRow("nobody on Requested") << u"Requested"_s << false << false << false << none;
        QTest::newRow("validator on Used")
            << u"Used"_s << false << true << false << QStringList{u"Rejected"_s};
        QTest::newRow("validator on Return Received")
            << u"Return Received"_s << false << true << false << QStringList{u"Rejected"_s};
        QTest::newRow("approver on Used") << u"Used"_s << true << false << true << none;
        QTest::newRow("validator on Rejected") << u"Rejected"_s << true << true << true << none;
        QTest::newRow("no status")
            << QString() << true << true << true << QStringList{u"Rejected"_s};
    }
    void offered()
    {
        QFETCH(QString, status);
        QFETCH(bool, approver);
        QFETCH(bool, validator);
        QFETCH(bool, servicer);
        QFETCH(QStringList, offered);
        QCOMPARE(
            SparePartRequestController::nextStatusesFor(
                status, Who{.approver = approver, .validator = validator, .servicer = servicer}),
            offered);
    }

    // Who the signed-in user is, from the role's rights and the sheet's servicer.
    void whoTheUserIs_data()
    {
        QTest::addColumn<QStringList>("rights"); // a lone "admin": an administrator
        QTest::addColumn<QString>("servicer");
        QTest::addColumn<QStringList>("offered"); // on a "Received By Technician" line
        QTest::newRow("administrator, the servicer")
            << QStringList{u"admin"_s} << u"u1"_s
            << QStringList{u"Used"_s, u"Returned By Technician"_s, u"Rejected"_s};
        QTest::newRow("the servicer, no rights")
            << QStringList{} << u"u1"_s << QStringList{u"Used"_s, u"Returned By Technician"_s};
        QTest::newRow("another's sheet, validation")
            << QStringList{u"SpareParts Validation"_s} << u"u9"_s << QStringList{u"Rejected"_s};
        QTest::newRow("another's sheet, approval")
            << QStringList{u"SpareParts Approval"_s} << u"u9"_s << QStringList{};
    }
    void whoTheUserIs()
    {
        QFETCH(QStringList, rights);
        QFETCH(QString, servicer);
        QFETCH(QStringList, offered);
        if (rights != QStringList{u"admin"_s})
            m_s.fixture->signInAs(rights);
        CustomDialogue *d = open(sheetServedBy(servicer), spareLineOf(u"Received By Technician"_s));
        QVERIFY(frameOf(d));
        QCOMPARE(offeredIn(d), offered);
        QCOMPARE(frameOf(d)->titleStrip()->findChild<CustomText *>()->text(), u"Display"_s);
    }

    // A status chosen in advance by the caller is taken only when the flow offers it to the user;
    // otherwise nothing is chosen and Save asks for a choice without sending anything.
    void chosenInAdvance_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("offered") << u"Approved"_s << u"Approved"_s;
        QTest::newRow("not offered") << u"Used"_s << QString();
    }
    void chosenInAdvance()
    {
        QFETCH(QString, action);
        QFETCH(QString, chosen);
        m_s.fixture->signInAs({u"SpareParts Approval"_s});
        m_s.server().onJson(u"POST"_s, u"repair/jobsheet/spares/approve/j1"_s, 200,
                            R"({"success":true})");
        int done = 0;
        CustomDialogue *d = open(
            sheetServedBy(u"u9"_s), spareLineOf(u"Requested"_s), [&done] { ++done; }, action);
        QCOMPARE(controllerOf(d)->selectedStatus(), chosen);
        QCOMPARE(choice(d, u"Approved"_s)->value(), !chosen.isEmpty());
        pressSave(d);
        if (chosen.isEmpty()) {
            QTRY_COMPARE(m_s.toasts().texts().value(0), u"Please Select Current Status Value"_s);
            QVERIFY(m_s.requestsTo(u"POST"_s, u"repair/jobsheet/spares/approve/j1"_s).isEmpty());
            QCOMPARE(CustomDialogue::topmost(), d);
        } else {
            QTRY_COMPARE(done, 1);
        }
    }

    // Ticking "Used" opens the replaced part's fields to the servicer, another status closes
    // them again without clearing them; the three required fields refuse in their order.
    void originalPart_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("condition");
        QTest::addColumn<QString>("disposal");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("no part name")
            << QString() << u"Working"_s << u"Scrap"_s << u"Part Name Is Required"_s;
        QTest::newRow("no condition")
            << u"Port"_s << QString() << u"Scrap"_s << u"Condition Is Required"_s;
        QTest::newRow("no disposal")
            << u"Port"_s << u"Working"_s << QString() << u"Disposal Status Is Required"_s;
    }
    void originalPart()
    {
        QFETCH(QString, name);
        QFETCH(QString, condition);
        QFETCH(QString, disposal);
        QFETCH(QString, refusal);
        m_s.fixture->signInAs({});
        CustomDialogue *d = open(sheetServedBy(u"u1"_s), spareLineOf(u"Received By Technician"_s));
        SparePartRequestController *c = controllerOf(d);
        QVERIFY(!c->partName.isEnabled());
        QTest::mouseClick(choice(d, u"Used"_s), Qt::LeftButton);
        QCOMPARE(c->selectedStatus(), u"Used"_s);
        QVERIFY(c->partName.isEnabled() && c->disposalStatus.isEnabled());
        c->partName = name;
        c->condition = condition;
        c->disposalStatus = disposal;
        pressSave(d);
        QTRY_COMPARE(m_s.toasts().texts().value(0), refusal);
        QVERIFY(m_s.requestsTo(u"POST"_s, u"repair/jobsheet/spares/approve/j1"_s).isEmpty());
        QCOMPARE(CustomDialogue::topmost(), d);
        QTest::mouseClick(choice(d, u"Returned By Technician"_s), Qt::LeftButton);
        QVERIFY(!c->partName.isEnabled());
        QCOMPARE(c->partName(), name);
        QVERIFY(!choice(d, u"Used"_s)->value());
    }

    // "Used" chosen in advance leaves the part's fields shut until its box is pressed; pressing
    // a ticked box keeps it chosen.
    void usedChosenInAdvance()
    {
        m_s.fixture->signInAs({});
        CustomDialogue *d =
            open(sheetServedBy(u"u1"_s), spareLineOf(u"Received By Technician"_s), {}, u"Used"_s);
        SparePartRequestController *c = controllerOf(d);
        QCOMPARE(c->selectedStatus(), u"Used"_s);
        QVERIFY(!c->partName.isEnabled());
        QTest::mouseClick(choice(d, u"Used"_s), Qt::LeftButton);
        QCOMPARE(c->selectedStatus(), u"Used"_s);
        QVERIFY(choice(d, u"Used"_s)->value());
        QVERIFY(c->partName.isEnabled());
    }

    // The move's body in its keys' order, a blank quantity as 0; the server's refusal, told once,
    // keeps the dialog open with its input, its acceptance closes it and runs the caller's reload
    // once.
    void move()
    {
        m_s.fixture->signInAs({});
        m_s.server().onJson(u"POST"_s, u"repair/jobsheet/spares/approve/j1"_s, 200,
                            R"({"success":false,"message":"Not now"})");
        int done = 0;
        CustomDialogue *d = open(sheetServedBy(u"u1"_s), spareLineOf(u"Received By Technician"_s),
                                 [&done] { ++done; });
        SparePartRequestController *c = controllerOf(d);
        QTest::mouseClick(choice(d, u"Used"_s), Qt::LeftButton);
        QTest::keyClicks(inputOf(d, c->comments), u"fitted"_s);
        QTest::keyClicks(inputOf(d, c->partName), u"Old port"_s);
        c->condition = u"Working"_s;
        c->disposalStatus = u"Scrap"_s;
        pressSave(d);
        QTRY_COMPARE(m_s.requestsTo(u"POST"_s, u"repair/jobsheet/spares/approve/j1"_s).size(), 1);
        QTest::qWait(50);
        QCOMPARE(CustomDialogue::topmost(), d);
        QCOMPARE(done, 0);
        QCOMPARE(c->partName(), u"Old port"_s);
        QCOMPARE(m_s.toasts().texts(),
                 (QStringList{u"Something is wrong"_s, u"Spare Request Status Update Failed"_s}));
        m_s.server().onJson(u"POST"_s, u"repair/jobsheet/spares/approve/j1"_s, 200,
                            R"({"success":true})");
        pressSave(d);
        QTRY_COMPARE(done, 1);
        QTRY_VERIFY(!CustomDialogue::topmost());
        const QList<FakeServer::Request> sent =
            m_s.requestsTo(u"POST"_s, u"repair/jobsheet/spares/approve/j1"_s);
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent[1].body,
                 QByteArray(R"({"_id":"sp1","jobsheetId":"j1","spareId":"p1",)"
                            R"("currentStatus":"Used","comments":"fitted","originalSpare":)"
                            R"({"note":"","partNumber":"","partName":"Old port","quantity":0.0,)"
                            R"("condition":"Working","disposalStatus":"Scrap",)"
                            R"("isVerified":null,"verifiedBy":null,"verifiedOn":null}})"));
    }

    // A lone "." in "Part Qty" is refused under the field and nothing is sent; a stored
    // quantity shows with one decimal and goes out as a number.
    void partQuantity()
    {
        m_s.fixture->signInAs({});
        m_s.server().onJson(u"POST"_s, u"repair/jobsheet/spares/approve/j1"_s, 200,
                            R"({"success":true})");
        OriginalSpareModel og;
        og.partName = u"Old port"_s;
        og.quantity = 2;
        og.condition = u"Cracked"_s; // recorded elsewhere: kept among the choices
        og.disposalStatus = u"Scrap"_s;
        CustomDialogue *d =
            open(sheetServedBy(u"u1"_s), spareLineOf(u"Received By Technician"_s, og));
        SparePartRequestController *c = controllerOf(d);
        QLineEdit *qty = inputOf(d, c->partQty);
        QVERIFY(qty);
        QCOMPARE(qty->text(), u"2.0"_s);
        QCOMPARE(c->condition.choices().value(0).first, u"Cracked"_s);
        QTest::mouseClick(choice(d, u"Used"_s), Qt::LeftButton);
        qty->selectAll();
        QTest::keyClicks(qty, u"."_s);
        pressSave(d);
        QTRY_VERIFY(!c->partQty.error().isEmpty());
        QTest::qWait(30);
        QVERIFY(m_s.requestsTo(u"POST"_s, u"repair/jobsheet/spares/approve/j1"_s).isEmpty());
        qty->selectAll();
        QTest::keyClicks(qty, u"1.5"_s);
        pressSave(d);
        QTRY_COMPARE(m_s.requestsTo(u"POST"_s, u"repair/jobsheet/spares/approve/j1"_s).size(), 1);
        QVERIFY(m_s.requestsTo(u"POST"_s, u"repair/jobsheet/spares/approve/j1"_s)[0].body.contains(
            R"("quantity":1.5,"condition":"Cracked")"));
    }

    // An approver checks the part of a used line: the body, a refusal told once that keeps the
    // dialog, then its acceptance. A checked part shows who checked it; "Check Again" opens the
    // check.
    void verification()
    {
        m_s.fixture->signInAs({u"SpareParts Approval"_s});
        m_s.server().onJson(u"POST"_s, u"repair/jobsheet/spares/og-verify/j1"_s, 200,
                            R"({"success":false})");
        OriginalSpareModel og;
        og.partName = u"Old port"_s;
        og.isVerified = false;
        int done = 0;
        CustomDialogue *d =
            open(sheetServedBy(u"u9"_s), spareLineOf(u"Used"_s, og), [&done] { ++done; });
        QWidget *check = d->findChild<QWidget *>(u"spareVerification"_s);
        QVERIFY(check && check->isVisible());
        QTest::mouseClick(d->findChild<QAbstractButton *>(u"spareOgVerify"_s), Qt::LeftButton);
        QTRY_COMPARE(m_s.requestsTo(u"POST"_s, u"repair/jobsheet/spares/og-verify/j1"_s).size(), 1);
        QTest::qWait(50);
        QCOMPARE(CustomDialogue::topmost(), d);
        QCOMPARE(done, 0);
        QCOMPARE(m_s.toasts().texts(),
                 (QStringList{u"Something is wrong"_s, u"Spare Parts Verify Failed"_s}));
        m_s.server().onJson(u"POST"_s, u"repair/jobsheet/spares/og-verify/j1"_s, 200,
                            R"({"success":true})");
        QTest::mouseClick(d->findChild<QAbstractButton *>(u"spareOgReject"_s), Qt::LeftButton);
        QTRY_COMPARE(done, 1);
        QTRY_VERIFY(!CustomDialogue::topmost());
        QCOMPARE(m_s.requestsTo(u"POST"_s, u"repair/jobsheet/spares/og-verify/j1"_s)[1].body,
                 QByteArray(R"({"_id":"sp1","spareId":"p1","currentStatus":"Rejected"})"));

        og.isVerified = true;
        UserModel by;
        by.name = u"Anil"_s;
        og.verifiedBy = by;
        og.verifiedOn = DateTimeValue::local(QDateTime(QDate(2026, 12, 1), QTime(15, 5)));
        d = open(sheetServedBy(u"u9"_s), spareLineOf(u"Used"_s, og));
        QVERIFY(d->findChild<QWidget *>(u"spareVerifiedBox"_s));
        const QStringList shown = textsIn(d);
        QVERIFY2(shown.contains(u"Verified By: Anil"_s), qPrintable(shown.join(u'|')));
        QVERIFY(shown.contains(u"Verified On: 01-12-2026 3:05 pm"_s));
        check = d->findChild<QWidget *>(u"spareVerification"_s);
        QVERIFY(!check->isVisible());
        QTest::mouseClick(d->findChild<QPushButton *>(u"spareReverify"_s), Qt::LeftButton);
        QVERIFY(check->isVisible());
    }

    // Without the approval right the check and its switch are not offered.
    void noCheckWithoutTheRight()
    {
        m_s.fixture->signInAs({u"SpareParts Validation"_s});
        OriginalSpareModel og;
        og.partName = u"Old port"_s;
        og.isRejected = true;
        CustomDialogue *d = open(sheetServedBy(u"u9"_s), spareLineOf(u"Used"_s, og));
        QVERIFY(d->findChild<QWidget *>(u"spareRejectedBox"_s));
        QVERIFY(!d->findChild<QWidget *>(u"spareVerification"_s));
        QVERIFY(!d->findChild<QPushButton *>(u"spareReverify"_s));
    }

    // A rejected line offers nothing; its history stays readable under "Logs".
    void rejectedLine()
    {
        CustomDialogue *d = open(sheetServedBy(u"u1"_s), spareLineOf(u"Rejected"_s));
        QVERIFY(d->findChild<CustomText *>(u"spareNoControl"_s));
        QVERIFY(offeredIn(d).isEmpty());
        auto *tabs = d->findChild<CustomToggleButtons *>(u"spareTabs"_s);
        QCOMPARE(tabs->options(), (QStringList{u"Control"_s, u"Logs"_s}));
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->cellRect(1).center());
        QCOMPARE(controllerOf(d)->selectedTab(), 1);
        const QStringList shown = textsIn(d);
        QVERIFY2(shown.contains(u"Requested"_s) && shown.contains(u"urgent"_s),
                 qPrintable(shown.join(u'|')));
    }

    // The parts-used line's button on the sheet's page opens the line's dialog; a move taken by
    // the server reloads the sheet.
    void fromThePartsUsed()
    {
        m_s.server().onJson(
            u"GET"_s, u"repair/jobsheet/detail"_s, 200,
            R"({"success":true,"data":{"_id":"j1","jobSheetNo":"JS-7","status":"Received",)"
            R"("servicer":{"_id":"u9","name":"Ravi"},"sparesUsed":[{"_id":"sp1","item":)"
            R"({"_id":"p1","name":"Display","isStockManaged":true,"isEnabled":true,)"
            R"("isVariable":false,"isPriceFixed":false},"qty":1,"cost":10,"salePrice":20,)"
            R"("currentStatus":"Requested"}]}})");
        m_s.server().onJson(u"POST"_s, u"repair/jobsheet/spares/approve/j1"_s, 200,
                            R"({"success":true})");
        PageStack::push(routes::repairDetails, {u"j1"_s});
        QToolButton *button = nullptr;
        QTRY_VERIFY((button = m_s.navigator->findChild<QToolButton *>(u"spareAction"_s)));
        QVERIFY(button->isEnabled());
        m_s.server().clearRequests();
        button->click();
        CustomDialogue *d = nullptr;
        QTRY_VERIFY((d = CustomDialogue::topmost()));
        QCOMPARE(offeredIn(d), (QStringList{u"Approved"_s, u"Rejected"_s}));
        QTest::mouseClick(choice(d, u"Approved"_s), Qt::LeftButton);
        pressSave(d);
        QTRY_COMPARE(m_s.requestsTo(u"GET"_s, u"repair/jobsheet/detail"_s).size(), 1);
        QTRY_VERIFY(!CustomDialogue::topmost());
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
        m_s.navigator->resize(size);
        QTest::qWait(30);
        OriginalSpareModel og;
        og.partName = u"Old port"_s;
        og.isVerified = false;
        CustomDialogue *d = open(sheetServedBy(u"u1"_s), spareLineOf(u"Used"_s, og));
        QTest::qWait(100);
        const QString missing = look_test::missingFrom(
            d,
            {u"Update Spare Status"_s, u"Original Spare Info"_s, u"Original Spare Verification"_s},
            {u"spareTabs"_s, u"originalSpareForm"_s});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        look_test::saveScreenshot(m_s.navigator.get(), u"spare-line-"_s +
                                                           (dark ? u"dark"_s : u"light"_s) + u'-' +
                                                           QString::number(size.width()) + u'x' +
                                                           QString::number(size.height()));
    }
};

ORVANE_TEST_MAIN(TstSpareRequestDialog)
#include "tst_spare_request_dialog.moc"
