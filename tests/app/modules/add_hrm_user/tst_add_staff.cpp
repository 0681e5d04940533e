// The staff form against the fake server: what a save refuses and says, the bodies it sends
// (keys in the record's order), the copy an edit works on, the generated staff id and the photo.
#include "../hrm_landing/hrm_test_support.h"
#include "app/core/container.h"
#include "app/modules/add_hrm_user/controllers/add_staff_controller.h"
#include "support/test_main.h"

#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <QCoroTask>

using namespace Qt::StringLiterals;
using namespace hrm_test;

namespace {

HrmDepartmentModel sales()
{
    HrmDepartmentModel d;
    d.id = u"d1"_s;
    d.name = u"Sales"_s;
    return d;
}

AccountModel salaries()
{
    AccountModel a;
    a.id = u"acc1"_s;
    a.name = u"Staff Salaries"_s;
    return a;
}

// Every required field filled, and the pickers the save checks chosen.
void fill(AddStaffController &c)
{
    c.firstName.setValue(u"Zara"_s);
    c.lastName.setValue(u"Iqbal"_s);
    c.phone.setValue(u"9876543210"_s);
    c.uId.setValue(u"4821937465"_s);
    c.salary.setValue(u"12000"_s);
    c.salaryType.setValue(u"Monthly"_s);
    c.salaryAccount.setValue(salaries());
}

// A stored member as the list holds one.
HrmUserModel stored()
{
    return hrmUserModelFromJson(
        R"({"_id":"u7","locations":["L1","L2"],"firstName":"Meera","lastName":"Pillai",)"
        R"("department":{"_id":"d1","name":"Sales"},"shift":{"_id":"s1","name":"Morning"},)"
        R"("phone":9876543210,"phone2":9847000001,"uId":"EMP-7","image":"/media/p.png",)"
        R"("salaryAccount":{"_id":"acc1","name":"Staff Salaries"},"salary":15000,)"
        R"("salaryType":"Daily","isActive":false})");
}

} // namespace

class TstAddStaff : public QObject
{
    Q_OBJECT

    SessionFixture m_fixture;

    bool save(AddStaffController &c)
    {
        std::optional<bool> taken;
        auto run = [&]() -> QCoro::Task<> { taken = co_await c.saveHandler(); };
        run();
        if (!QTest::qWaitFor([&] { return taken.has_value(); }, 5000))
            return false;
        return taken.value_or(false);
    }
    qsizetype writes()
    {
        return m_fixture.requestsTo(u"POST"_s, u"hrm/user/create"_s).size() +
               m_fixture.requestsTo(u"PATCH"_s, u"hrm/user/update/u7"_s).size();
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_fixture.start());
        m_fixture.seed();
        seedLocations(m_fixture);
        m_fixture.server().onJson(u"POST"_s, u"hrm/user/create"_s, 201,
                                  R"({"success":true,"data":{"_id":"new"}})");
        m_fixture.server().onJson(u"PATCH"_s, u"hrm/user/update/u7"_s, 200,
                                  R"({"success":true,"data":{"_id":"u7"}})");
    }
    void cleanup()
    {
        Container::reset();
        m_fixture.server().clearRequests();
        m_fixture.toasts().clear();
    }

    // An empty form names each required field and sends nothing.
    void emptyFormIsRefused()
    {
        AddStaffController c;
        QVERIFY(!save(c));
        const QList<FieldBase *> required{&c.firstName, &c.lastName, &c.phone, &c.salary, &c.uId};
        for (const FieldBase *field : required)
            QCOMPARE(field->error(), u"This field can't be empty"_s);
        QCOMPARE(c.salaryType.error(), u"field required"_s);
        QCOMPARE(m_fixture.toasts().texts(),
                 QStringList{u"Please fill in all * required fileds"_s});
        QCOMPARE(writes(), 0);
    }

    // Each refusal of a filled form: its message, where the user sees it, nothing sent.
    void refusals_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("underField");
        QTest::addColumn<QString>("toast");
        QTest::newRow("no salary type") << u"salaryType"_s << QString() << u"field required"_s
                                        << u"Please Select Salary Type"_s;
        QTest::newRow("no salary account")
            << u"salaryAccount"_s << QString() << QString() << u"Please Select Salary Account"_s;
        QTest::newRow("phone too long for the record")
            << u"phone"_s << u"98765432109876543210"_s << u"Enter a valid contact number"_s
            << u"Please fill in all * required fileds"_s;
        QTest::newRow("salary that is no number")
            << u"salary"_s << u"12,000"_s << u"Enter a valid number"_s
            << u"Please fill in all * required fileds"_s;
        QTest::newRow("date of birth that is no day")
            << u"dob"_s << u"31-02-2024"_s << u"Enter a valid date (dd-MM-yyyy)"_s
            << u"Please fill in all * required fileds"_s;
    }
    void refusals()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, underField);
        QFETCH(QString, toast);
        AddStaffController c;
        fill(c);
        FieldBase *shown = nullptr;
        if (field == u"salaryType"_s) {
            c.salaryType.setValue(QString());
            c.staffModel.update([](HrmUserModel &m) { m.salaryType.reset(); });
            shown = &c.salaryType;
        } else if (field == u"salaryAccount"_s) {
            c.staffModel.update([](HrmUserModel &m) { m.salaryAccount.reset(); });
        } else if (field == u"phone"_s) {
            c.phone.setValue(typed);
            shown = &c.phone;
        } else if (field == u"salary"_s) {
            c.salary.setValue(typed);
            shown = &c.salary;
        } else {
            c.dob.setValue(typed);
            shown = &c.dob;
        }
        QVERIFY(!save(c));
        if (shown)
            QCOMPARE(shown->error(), underField);
        QCOMPARE(m_fixture.toasts().texts(), QStringList{toast});
        QCOMPARE(writes(), 0);
        // Nothing typed is lost.
        QCOMPARE(c.firstName(), u"Zara"_s);
    }

    // A new member: the whole record in the record's key order, unset pickers as null and no
    // locations as [].
    void createSendsTheRecord()
    {
        AddStaffController c;
        fill(c);
        c.salary.setValue(u"   "_s);
        c.department.setValue(sales());
        QVERIFY(save(c));
        const QList<FakeServer::Request> sent =
            m_fixture.requestsTo(u"POST"_s, u"hrm/user/create"_s);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(
            sent[0].body,
            R"({"_id":null,"business":null,"locations":[],"firstName":"Zara","lastName":"Iqbal",)"
            R"("shift":null,"department":{"_id":"d1","name":"Sales","description":null,"icon":null},)"
            R"("team":null,"phone":9876543210,"phone2":null,"mailId":"","uId":"4821937465",)"
            R"("sex":null,"nationality":"","maritalStatus":null,"education":"",)"
            R"("permanentAddress":null,"currentAddress":null,"dob":"","image":null,)"
            R"("attachments":[],"isVerified":null,"isActive":true,"isDeleted":null,)"
            R"("salaryAccount":{"locations":[],"balance":null,"uId":null,"openingBalance":null,)"
            R"("_id":"acc1","userName":null,"pan":null,"userHashKey":null,"level":null,)"
            R"("admin":null,"isFavourite":null,"name":"Staff Salaries","isBlocked":null,)"
            R"("isLoginAllowed":null,"phone":null,"mailId":null,"salary":null,"shift":null,)"
            R"("createdAt":null,"updatedAt":null,"__v":null,"isCustomer":null,"business":null,)"
            R"("gstin":null,"type":null,"image":null,"address":null,"group":null,)"
            R"("inventoryPriceGroup":null,"customId":null,"sortIndex":null,)"
            R"("isCostCentreEnabled":false},"salary":0.0,"salaryType":"Monthly"})");
        QCOMPARE(m_fixture.toasts().texts(), QStringList{u"HRM User Created Successfully"_s});
    }

    // An edit works on a copy and updates by the member's id.
    void editLoadsACopyAndUpdates()
    {
        const HrmUserModel record = stored();
        AddStaffController c;
        c.setDataHandler(record);
        QCOMPARE(c.title(), u"Edit Staff"_s);
        QCOMPARE(c.salary(), u"15000.0"_s);
        QCOMPARE(c.phone(), u"9876543210"_s);
        QCOMPARE(c.department.displayText(), u"Sales"_s);
        QCOMPARE(c.selectedLocations.size(), 2);
        QVERIFY(!c.active());
        c.firstName.setValue(u"Meena"_s);
        QCOMPARE(record.firstName, u"Meera"_s);
        // Emptied: the alternate number goes; spaces in the staff id keep the stored one.
        c.phone2.setValue(QString());
        c.uId.setValue(u"   "_s);
        c.clearImage();
        QVERIFY(save(c));
        const QList<FakeServer::Request> sent =
            m_fixture.requestsTo(u"PATCH"_s, u"hrm/user/update/u7"_s);
        QCOMPARE(sent.size(), 1);
        const QByteArray body = sent[0].body;
        QVERIFY2(body.contains(R"("phone":9876543210,"phone2":null,)"), body.constData());
        QVERIFY(body.contains(R"("uId":"EMP-7",)"));
        QVERIFY(body.contains(R"("image":null,)"));
        QVERIFY(body.contains(R"("firstName":"Meena",)"));
        QVERIFY(body.contains(R"("locations":["L1","L2"],)"));
        QCOMPARE(m_fixture.toasts().texts(), QStringList{u"HRM User Updated Successfully"_s});
    }

    void storedSalaryText_data()
    {
        QTest::addColumn<QString>("salary");
        QTest::addColumn<QString>("shown");
        QTest::newRow("whole") << u"15000"_s << u"15000.0"_s;
        QTest::newRow("fraction") << u"1250.5"_s << u"1250.5"_s;
        QTest::newRow("unset") << u"null"_s << u"0.0"_s;
    }
    void storedSalaryText()
    {
        QFETCH(QString, salary);
        QFETCH(QString, shown);
        AddStaffController c;
        c.setDataHandler(hrmUserModelFromJson(
            QString(u"{\"_id\":\"u7\",\"salary\":"_s + salary + u"}"_s).toStdString()));
        QCOMPARE(c.salary(), shown);
        QVERIFY(c.selectedLocations.isEmpty());
        QCOMPARE(c.shift.displayText(), QString());
    }

    // A refused or failed save keeps the sheet's content for another try.
    void failedSaveKeepsTheForm_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QStringList>("toasts");
        QTest::newRow("server down") << 500 << QStringLiteral(R"({"response":"Down"})")
                                     << QStringList{u"Down"_s, u"HRM User Create Failed"_s};
        QTest::newRow("success false")
            << 200 << QStringLiteral(R"({"success":false,"response":"Duplicate"})")
            << QStringList{};
    }
    void failedSaveKeepsTheForm()
    {
        QFETCH(int, status);
        QFETCH(QString, reply);
        QFETCH(QStringList, toasts);
        m_fixture.server().onJson(u"POST"_s, u"hrm/user/create"_s, status, reply.toUtf8());
        AddStaffController c;
        fill(c);
        QVERIFY(!save(c));
        QCOMPARE(m_fixture.toasts().texts(), toasts);
        QCOMPARE(c.firstName(), u"Zara"_s);
        QCOMPARE(c.salaryAccount.displayText(), u"Staff Salaries"_s);
    }

    void uidTakesTenDigits_data()
    {
        QTest::addColumn<QString>("uuid");
        QTest::addColumn<QString>("uid");
        QTest::newRow("digits among letters")
            << u"3f2a9b1c-7d4e-4a6b-9c8d-1e2f3a4b5c6d"_s << u"3291744698"_s;
        QTest::newRow("fewer than ten") << u"abcdefab-cdef-4abc-8def-abcdef12abcd"_s << u"4812"_s;
    }
    void uidTakesTenDigits()
    {
        QFETCH(QString, uuid);
        QFETCH(QString, uid);
        QCOMPARE(AddStaffController::uidFrom(uuid), uid);
    }

    // The button always gives ten digits, in place of what was typed.
    void generatedIdReplacesTheTyped()
    {
        AddStaffController c;
        c.uId.setValue(u"typed"_s);
        c.generateUid();
        QVERIFY(QRegularExpression(u"^\\d{10}$"_s).match(c.uId()).hasMatch());
        const QString first = c.uId();
        c.generateUid();
        QVERIFY(c.uId() != first);
    }

    // Upload: nothing picked is said; a picture goes to "hrm_kyc" and becomes the member's photo.
    void photoUpload()
    {
        AddStaffController c;
        auto upload = [&c] {
            bool done = false;
            auto run = [&]() -> QCoro::Task<> {
                co_await c.uploadImage();
                done = true;
            };
            run();
            return QTest::qWaitFor([&] { return done; }, 5000);
        };
        QVERIFY(upload());
        QCOMPARE(m_fixture.toasts().texts(), QStringList{u"Please Select Image First"_s});
        QVERIFY(m_fixture.requestsTo(u"POST"_s, u"files"_s).isEmpty());

        m_fixture.toasts().clear();
        QTemporaryDir dir;
        const QString path = dir.filePath(u"face.png"_s);
        QImage face(40, 40, QImage::Format_RGB32);
        face.fill(Qt::darkCyan);
        QVERIFY(face.save(path));
        m_fixture.server().onJson(u"POST"_s, u"files"_s, 200,
                                  R"({"success":true,"data":{"path":"/media/face.png"}})");
        c.selectedImagePath = path;
        QVERIFY(upload());
        const QList<FakeServer::Request> sent = m_fixture.requestsTo(u"POST"_s, u"files"_s);
        QCOMPARE(sent.size(), 1);
        QVERIFY(sent[0].header("content-type").startsWith("multipart/form-data"));
        QVERIFY(sent[0].body.contains(R"({"folder":"hrm_kyc"})"));
        QCOMPARE(c.staffModel().image, u"/media/face.png"_s);
        QCOMPARE(c.selectedImagePath(), QString());
        QCOMPARE(m_fixture.toasts().texts(), QStringList{u"Image Uploaded Succesfully"_s});
        c.clearImage();
        QCOMPARE(c.staffModel().image, std::nullopt);
    }
};

ORVANE_TEST_MAIN(TstAddStaff)
#include "tst_add_staff.moc"
