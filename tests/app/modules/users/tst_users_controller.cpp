// The users master a login keeps: its start-up step, what the staff pickers offer of it, and
// the user form's saves and photo as the server receives them.
#include "../settings/settings_test_support.h"
#include "app/core/container.h"
#include "app/helpers/picker_sources.h"
#include "app/helpers/startup_helper.h"
#include "app/modules/users/controllers/users_controller.h"
#include "app/modules/users/users_screens.h"
#include "app/session/session_controllers.h"
#include "app/session/userstate_controller.h"
#include "support/session_fixture.h"
#include "support/test_main.h"

#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

// Asha works at L1, Ravi at L2, Meena runs the business without a location, Kiran is blocked
// and Dev's record has no isBlocked at all.
const QByteArray fiveUsers = R"({"success":true,"data":[
 {"_id":"u1","name":"Asha","phone":9876500001,"isBlocked":false,"isLoginAllowed":true,
  "locations":[{"_id":"L1","name":"Main"}],"role":{"_id":"r1","name":"Cashier"}},
 {"_id":"u2","name":"Ravi","phone":9876500002,"isBlocked":false,
  "locations":[{"_id":"L2","name":"Annex"}]},
 {"_id":"u3","name":"Meena","isBlocked":false,"admin":true},
 {"_id":"u4","name":"Kiran","isBlocked":true,"locations":[{"_id":"L1","name":"Main"}]},
 {"_id":"u5","name":"Dev","locations":[{"_id":"L1","name":"Main"}]}]})";

const QByteArray noPhoto =
    R"({"name":null,"path":null,"memeType":null,"business":null,"extension":null,)"
    R"("originalName":null,"fileSize":null,"_id":null,"createdAt":null,"updatedAt":null,)"
    R"("__v":null,"duration":null})";

// The body of a new user named Asha, phone 98, allowed to log in, without role, location,
// password or photo: every one of the 24 keys, in the server's order.
const QByteArray newAsha =
    R"({"balance":null,"password":null,"_id":"","isProfileCompleted":null,"userName":null,)"
    R"("userHashKey":"","locations":[],"level":null,"admin":null,"name":"Asha",)"
    R"("role":{"_id":"","description":null,"name":null,"permissions":[],)"
    R"("inventoryAccessLocations":[],"voucherSeries":[]},"isBlocked":null,)"
    R"("isServiceStaff":false,"isLoginAllowed":true,"phone":98,"mailId":"","salary":null,)"
    R"("shift":null,"createdAt":null,"updatedAt":null,"business":null,"isServiceAdvisor":false,)"
    R"("dpImage":)" +
    noPhoto + R"(,"permissions":[]})";

QStringList namesOf(const QList<UserModel> &users)
{
    QStringList names;
    for (const UserModel &user : users)
        names.append(user.name.value_or(QString()));
    return names;
}

} // namespace

class TstUsersController : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;
    UsersController *m_c = nullptr;
    QTemporaryDir m_dir;

    FakeServer &server() { return m_fixture->server(); }
    QList<FakeServer::Request> sent(const QString &method, const QString &path) const
    {
        return m_fixture->requestsTo(method, path);
    }
    QString stepStatus() const
    {
        for (const ItemLine &line :
             Container::find<UserstateController>()->startupModel().itemLines)
            if (line.name == u"Users Master")
                return line.status;
        return {};
    }
    // The controller as a sign-in makes it, with its first load done.
    UsersController *signIn()
    {
        SessionControllers::start(SessionControllers::Phase::services, u"orvane_user"_s);
        auto *users = Container::find<UsersController>();
        if (users)
            (void)QTest::qWaitFor([users] { return users->usersList.hasLoaded(); });
        return users;
    }
    void fillNewUser()
    {
        m_c->nameController = u"Asha"_s;
        m_c->phoneController = u"0098"_s;
        m_c->isLoginAllowed = true;
    }

private Q_SLOTS:
    void initTestCase() { registerUsersScreens(); }
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(m_fixture->start());
        m_fixture->seed();
        LocationModel here;
        here.id = u"L1"_s;
        m_fixture->session().selectedLocation = here;
        server().onJson(u"GET"_s, u"user"_s, 200, fiveUsers);
        StartupHelper::setRoundInterval(std::chrono::hours(1));
        StartupHelper::handleLoading(u"orvane_user"_s);
        m_c = signIn();
        QVERIFY(m_c);
        server().clearRequests();
        m_fixture->toasts().clear();
    }
    void cleanup()
    {
        SessionControllers::end();
        m_fixture.reset();
    }

    // The sign-in's load completes the step; a failed reload says error and keeps the list;
    // the checklist's retry loads again.
    void usersMasterStep()
    {
        QCOMPARE(stepStatus(), u"completed"_s);
        QCOMPARE(m_c->usersList.size(), 5);
        QCOMPARE(provided::find<UserListSource>(), static_cast<UserListSource *>(m_c));
        server().onJson(u"GET"_s, u"user"_s, 500, R"({"response":"Server down"})");
        QVERIFY(StartupHelper::runLoader(u"Users Master"_s));
        QCOMPARE(stepStatus(), u"loading"_s);
        QTRY_COMPARE(stepStatus(), u"error"_s);
        QCOMPARE(m_c->usersList.size(), 5);
        QCOMPARE(m_fixture->toasts().texts(), QStringList{u"Server down"_s});
        server().onJson(u"GET"_s, u"user"_s, 200, R"({"success":true,"data":[]})");
        QVERIFY(StartupHelper::runLoader(u"Users Master"_s));
        QTRY_COMPARE(stepStatus(), u"completed"_s);
        QVERIFY(m_c->usersList.isEmpty());
    }

    // Blocked users and those without the flag stay out; so does a user of another location,
    // unless an administrator, who needs no location at all.
    void staffPickersOfferActiveUsers()
    {
        QCOMPARE(namesOf(provided::find<UserListSource>()->activeUsers()),
                 (QStringList{u"Asha"_s, u"Meena"_s}));
        QCOMPARE(m_c->userName(u"u2"_s), std::optional(u"Ravi"_s));
    }

    // The search narrows the shown users by name or phone, whatever the letter case.
    void searchByNameOrPhone_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("nothing typed")
            << QString() << QStringList{u"Asha"_s, u"Ravi"_s, u"Meena"_s, u"Kiran"_s, u"Dev"_s};
        QTest::newRow("part of a name") << u"ee"_s << QStringList{u"Meena"_s};
        QTest::newRow("another case") << u"RAVI"_s << QStringList{u"Ravi"_s};
        QTest::newRow("part of a phone") << u"500001"_s << QStringList{u"Asha"_s};
        QTest::newRow("nobody") << u"zz"_s << QStringList();
    }
    void searchByNameOrPhone()
    {
        QFETCH(QString, search);
        QFETCH(QStringList, shown);
        m_c->searchController = search;
        QCOMPARE(namesOf(m_c->shownUsers()), shown);
    }

    // A new user is sent whole, with an empty id and role, the phone as the number typed; a
    // granted save empties the form and loads the list once.
    void addUserSendsEveryKey()
    {
        server().onJson(u"POST"_s, u"user"_s, 200, R"({"success":true})");
        fillNewUser();
        QVERIFY(QCoro::waitFor(m_c->addUserHandler()));
        QCOMPARE(sent(u"POST"_s, u"user"_s).value(0).body, newAsha);
        QCOMPARE(m_fixture->toasts().texts(), QStringList{u"User Added succesfully"_s});
        QVERIFY(m_c->nameController().isEmpty());
        QVERIFY(!m_c->isLoginAllowed());
        QTRY_VERIFY(!m_c->usersList.isLoading());
        QCOMPARE(sent(u"GET"_s, u"user"_s).size(), 1);
    }

    // What the form cannot send: nothing leaves, the form is kept.
    void refusedBeforeSending_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QStringList>("toasts");
        QTest::addColumn<QString>("phoneError");
        QTest::newRow("no phone") << QString() << QStringList{u"Phone is required"_s} << QString();
        QTest::newRow("above the largest number")
            << u"9223372036854775808"_s << QStringList()
            << u"Phone No is too long: at most 9223372036854775807"_s;
    }
    void refusedBeforeSending()
    {
        QFETCH(QString, phone);
        QFETCH(QStringList, toasts);
        QFETCH(QString, phoneError);
        m_c->nameController = u"Asha"_s;
        m_c->phoneController = phone;
        QVERIFY(!QCoro::waitFor(m_c->addUserHandler()));
        QVERIFY(server().requests().isEmpty());
        QCOMPARE(m_fixture->toasts().texts(), toasts);
        QCOMPARE(m_c->phoneController.error(), phoneError);
        QCOMPARE(m_c->nameController(), u"Asha"_s);
    }

    // Only "success": true is a saved user: a refusal shows the server's reason (or the
    // failure), keeps the form and loads nothing.
    void refusedSavesKeepTheForm_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("toast");
        QTest::newRow("refused with a reason")
            << 200 << QByteArray(R"({"success":false,"response":"Mobile number already exists"})")
            << u"Mobile number already exists"_s;
        QTest::newRow("no success flag")
            << 200 << QByteArray(R"({"data":{}})") << u"User Creation Failed"_s;
        QTest::newRow("server error")
            << 500 << QByteArray(R"({"response":"Server down"})") << u"Server down"_s;
    }
    void refusedSavesKeepTheForm()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        QFETCH(QString, toast);
        server().onJson(u"POST"_s, u"user"_s, status, reply);
        fillNewUser();
        QVERIFY(!QCoro::waitFor(m_c->addUserHandler()));
        QCOMPARE(m_fixture->toasts().texts(), QStringList{toast});
        QCOMPARE(m_c->nameController(), u"Asha"_s);
        QCOMPARE(m_c->phoneController(), u"0098"_s);
        QVERIFY(m_c->isLoginAllowed());
        QVERIFY(!m_c->isSaving());
        QVERIFY(sent(u"GET"_s, u"user"_s).isEmpty());
    }

    // An edit fills the form from the record, adds its locations to those chosen, and sends
    // the user's id by PATCH; the stored password is left alone unless a new one is typed.
    void editSendsPatch_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("sendsHashKey");
        QTest::newRow("no new password") << QString() << false;
        QTest::newRow("a new password") << u"s3cret"_s << true;
    }
    void editSendsPatch()
    {
        QFETCH(QString, password);
        QFETCH(bool, sendsHashKey);
        server().onJson(u"PATCH"_s, u"user"_s, 200, R"({"success":true})");
        m_c->selectedLocations.assign({MultiSelectItem{u"Annex"_s, "L2"}});
        m_c->editModeEnableHandller(m_c->usersList.at(0));
        QCOMPARE(m_c->dialogTitle(), u"Edit User"_s);
        QCOMPARE(m_c->phoneController(), u"9876500001"_s);
        QCOMPARE(m_c->selectedRoleId(), u"r1"_s);
        QVERIFY(m_c->isLoginAllowed());
        QCOMPARE(m_c->selectedLocations.size(), 2);
        m_c->passwordController = password;
        QVERIFY(QCoro::waitFor(m_c->addUserHandler()));
        const boost::json::object body =
            codec::parseObject(sent(u"PATCH"_s, u"user"_s).value(0).body.toStdString());
        QCOMPARE(body.at("_id").as_string(), "u1");
        QCOMPARE(body.at("phone").as_int64(), 9876500001);
        QCOMPARE(body.at("role").at("_id").as_string(), "r1");
        QCOMPARE(body.at("locations").as_array().size(), 2u);
        QCOMPARE(body.at("locations").at(1).at("_id").as_string(), "L1");
        QCOMPARE(body.contains("userHashKey"), sendsHashKey);
        if (sendsHashKey)
            QCOMPARE(body.at("userHashKey").as_string(), "s3cret");
        QCOMPARE(m_fixture->toasts().texts(), QStringList{u"User Updated succesfully"_s});
        QCOMPARE(m_c->dialogTitle(), u"Add User"_s);
        QVERIFY(m_c->selectedLocations.isEmpty());
    }

    // The photo: a PNG picked, uploaded into the users' folder, shown, cleared; a file that is
    // no PNG or JPEG is refused by its name, a cancelled choice changes nothing.
    void photo()
    {
        QVERIFY(m_dir.isValid());
        const QString png = m_dir.filePath(u"asha.png"_s);
        QImage picture(6, 6, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(png, "PNG"));
        const QString gif = m_dir.filePath(u"asha.gif"_s);
        QFile text(gif);
        QVERIFY(text.open(QIODevice::WriteOnly) && text.write("GIF? no") > 0);
        text.close();

        std::optional<QString> choice;
        m_c->imagePicker = [&choice]() -> QCoro::Task<std::optional<QString>> { co_return choice; };

        QCoro::waitFor(m_c->uploadImage());
        QCOMPARE(m_fixture->toasts().texts(), QStringList{u"Please Select Image First"_s});
        m_fixture->toasts().clear();

        choice = gif;
        QCoro::waitFor(m_c->pickImage());
        QCOMPARE(m_fixture->toasts().texts(),
                 QStringList{u"The photo \"asha.gif\" is not a PNG or JPEG picture"_s});
        QVERIFY(m_c->pickedImagePath().isEmpty());
        m_fixture->toasts().clear();

        choice = png;
        QCoro::waitFor(m_c->pickImage());
        QCOMPARE(m_c->pickedImagePath(), png);
        choice.reset();
        QCoro::waitFor(m_c->pickImage());
        QCOMPARE(m_c->pickedImagePath(), png);

        server().onJson(
            u"POST"_s, u"files"_s, 200,
            "{\"success\":true,\"data\":{\"_id\":\"m1\",\"path\":\"https://cdn/asha.png\"}}");
        QCoro::waitFor(m_c->uploadImage());
        const Multipart parts = readMultipart(sent(u"POST"_s, u"files"_s).value(0).body);
        QCOMPARE(parts.data, QByteArray(R"({"folder":"orvane_users"})"));
        QVERIFY(parts.hasFile);
        QFile file(png);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QCryptographicHash::hash(parts.file, QCryptographicHash::Sha256),
                 QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256));
        QCOMPARE(m_fixture->toasts().texts(), QStringList{u"Image Uploaded Succesfully"_s});
        QCOMPARE(m_c->uploadedImage().path, u"https://cdn/asha.png"_s);
        QVERIFY(m_c->pickedImagePath().isEmpty());
        QVERIFY(
            QString::fromUtf8(m_c->userBody()).contains(u"\"path\":\"https://cdn/asha.png\""_s));

        m_c->clearImage();
        QVERIFY(!m_c->uploadedImage().path);
        QVERIFY(QString::fromUtf8(m_c->userBody()).contains(QString::fromUtf8(noPhoto)));
    }

    // A refused or failed upload is told once and keeps the picked file for another try.
    void refusedUploadKeepsThePick_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QStringList>("told");
        QTest::newRow("refused") << 200 << QByteArray(R"({"success":false})")
                                 << QStringList{u"Update Failed"_s};
        QTest::newRow("failed") << 500 << QByteArray(R"({"response":"Server down"})")
                                << QStringList{u"Server down"_s, u"Update Failed"_s};
    }
    void refusedUploadKeepsThePick()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        QFETCH(QStringList, told);
        const QString png = m_dir.filePath(u"ravi.png"_s);
        QImage picture(4, 4, QImage::Format_ARGB32);
        picture.fill(Qt::blue);
        QVERIFY(picture.save(png, "PNG"));
        m_c->pickedImagePath = png;
        server().onJson(u"POST"_s, u"files"_s, status, reply);
        QCoro::waitFor(m_c->uploadImage());
        QCOMPARE(m_fixture->toasts().texts(), told);
        QCOMPARE(m_c->pickedImagePath(), png);
        QVERIFY(!m_c->isUploading());
    }
};

ORVANE_TEST_MAIN(TstUsersController)
#include "tst_users_controller.moc"
