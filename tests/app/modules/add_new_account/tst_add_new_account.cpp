#include "app/core/container.h"
#include "app/helpers/quick_add_dialogs.h"
#include "app/modules/add_new_account/add_new_account_screens.h"
#include "app/modules/add_new_account/controllers/add_new_account_controller.h"
#include "app/modules/add_new_account/views/add_new_account_views.h"
#include "app/utils/constants.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/form_view.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/permission_checker_view.h"
#include "support/session_fixture.h"
#include "support/test_main.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>

#include <QTest>
#include <boost/json/parse.hpp>

using namespace Qt::StringLiterals;

namespace {

using Outcome = std::optional<std::optional<AccountModel>>; // outer: the callback ran

const QByteArray savedReply =
    R"({"success":true,"data":{"_id":"acc9","name":"Asha Traders","type":"sundry-debtors",)"
    R"("phone":9876543210,"locations":["L1"]}})";

void typeInto(QWidget *input, const QString &text)
{
    auto *edit = qobject_cast<QLineEdit *>(input);
    QVERIFY(edit);
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClicks(edit, text);
}

} // namespace

class TstAddNewAccount : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;
    std::unique_ptr<QWidget> m_window;
    Outcome m_outcome;

    void signInAs(const QList<QString> &permissions)
    {
        UserModel user = m_fixture->session().user();
        user.admin = false;
        UserRoleModel role;
        role.permissions = permissions;
        user.role = role;
        m_fixture->session().user = user;
    }

    CustomDialogue *open(const QString &type)
    {
        return addAccountDialog(
            type, [this](std::optional<AccountModel> account) { m_outcome = std::move(account); },
            m_window.get());
    }

    static AddNewAccountController *formController()
    {
        return Container::find<AddNewAccountController>();
    }

    static FormScreen *formIn(const CustomDialogue *dialog)
    {
        if (auto *large = dialog->findChild<AddNewAccountLargescreenView *>())
            return large;
        return dialog->findChild<AddNewAccountMobileView *>();
    }

    static FormView *formViewIn(const CustomDialogue *dialog)
    {
        return dialog->findChild<FormView *>();
    }

private Q_SLOTS:
    // No default permission test is installed: the form brings the session's own.
    void initTestCase() { registerAddNewAccountScreens(); }

    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(m_fixture->start());
        m_fixture->seed();
        LocationModel location;
        location.id = u"L1"_s;
        m_fixture->session().selectedLocation = location;
        m_fixture->toasts().clear();
        m_outcome.reset();
        m_window = std::make_unique<QWidget>();
        m_window->resize(1366, 768);
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanup()
    {
        while (CustomDialogue *dialog = CustomDialogue::topmost()) {
            dialog->reject();
            QCoreApplication::processEvents();
        }
        m_window.reset();
        m_fixture.reset();
    }

    // Who may open the form for which type: a user who may add customers only is warned for
    // any other type and gets no dialog; one who holds neither right sees "Access Denied".
    void rightsDecideWhatOpens_data()
    {
        QTest::addColumn<bool>("admin");
        QTest::addColumn<QStringList>("permissions");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("opens"); // "", "form" or "denied"
        QTest::addColumn<QStringList>("groups");

        const QStringList debtors{u"sundry-debtors"_s};
        QTest::newRow("customers only, supplier asked")
            << false << QStringList{u"Add New Customer"_s} << u"sundry-creditors"_s << QString()
            << QStringList();
        QTest::newRow("customers only, customer asked")
            << false << QStringList{u"Add New Customer"_s} << u"sundry-debtors"_s << u"form"_s
            << debtors;
        QTest::newRow("every account, supplier asked")
            << false << QStringList{u"Add Account"_s} << u"sundry-creditors"_s << u"form"_s
            << accountTypes();
        QTest::newRow("administrator, bank asked")
            << true << QStringList() << u"Bank Accounts"_s << u"form"_s << accountTypes();
        QTest::newRow("neither right") << false << QStringList{u"View Accounts"_s}
                                       << u"sundry-debtors"_s << u"denied"_s << accountTypes();
    }

    void rightsDecideWhatOpens()
    {
        QFETCH(bool, admin);
        QFETCH(QStringList, permissions);
        QFETCH(QString, type);
        QFETCH(QString, opens);
        QFETCH(QStringList, groups);
        if (!admin)
            signInAs(permissions);

        CustomDialogue *dialog = open(type);
        if (opens.isEmpty()) {
            QVERIFY(!dialog);
            QCOMPARE(m_fixture->toasts().texts(),
                     QStringList{u"You have only added new customer permission"_s});
            QVERIFY(!formController());
            return;
        }
        QVERIFY(dialog);
        QVERIFY(!dialog->isDismissible());
        auto *guard = dialog->findChild<PermissionCheckerView *>();
        QVERIFY(guard);
        QCOMPARE(guard->isGranted(), opens == u"form"_s);
        AddNewAccountController *c = formController();
        QVERIFY(c);
        QCOMPARE(c->account().type, std::optional(type));
        QCOMPARE(c->account().locations, QList<QString>{u"L1"_s});
        QCOMPARE(c->allowedGroups(), groups);
        if (opens == u"form"_s) {
            QVERIFY(formIn(dialog));
            QCOMPARE(c->type.value(), type);
        }
    }

    // Clicks into the fields, types, saves: the server gets the account with the session's
    // location, the caller gets the server's record, and the form's controller is gone soon
    // after. Leaving unsaved hands back nothing.
    void savingHandsBackTheServersAccount()
    {
        m_fixture->server().onJson(u"POST"_s, u"accounts"_s, 200, savedReply);
        CustomDialogue *dialog = open(u"sundry-debtors"_s);
        QVERIFY(dialog);
        FormScreen *screen = formIn(dialog);
        QVERIFY(qobject_cast<AddNewAccountLargescreenView *>(screen));
        AddNewAccountController *c = formController();
        typeInto(formViewIn(dialog)->inputOf(&c->name), u"Asha Traders"_s);
        typeInto(formViewIn(dialog)->inputOf(&c->phone), u"98765x43210"_s);
        QCOMPARE(c->phone.value(), u"9876543210"_s);
        QTest::mouseClick(screen->saveButton(), Qt::LeftButton);

        QTRY_VERIFY(m_outcome.has_value());
        QVERIFY(m_outcome->has_value());
        QCOMPARE((*m_outcome)->id, std::optional(u"acc9"_s));
        const QList<FakeServer::Request> sent = m_fixture->server().requests();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().method, u"POST"_s);
        QCOMPARE(sent.first().path, u"/api/v1/accounts"_s);
        const boost::json::object body =
            boost::json::parse(sent.first().body.toStdString()).as_object();
        QCOMPARE(body.at("name").as_string(), "Asha Traders");
        QCOMPARE(body.at("type").as_string(), "sundry-debtors");
        QCOMPARE(body.at("phone").as_int64(), 9876543210);
        QCOMPARE(body.at("locations").as_array().at(0).as_string(), "L1");
        QVERIFY(body.at("mailId").is_null()); // not ""
        QVERIFY(m_fixture->toasts().texts().contains(u"Account created successfully"_s));
        QVERIFY(formController());
        QTRY_VERIFY(!formController());
    }

    void leavingUnsavedHandsBackNothing()
    {
        QPointer<CustomDialogue> dialog = open(u"sundry-debtors"_s);
        QVERIFY(dialog);
        QTest::mouseClick(formIn(dialog)->cancelButton(), Qt::LeftButton);
        QTRY_VERIFY(m_outcome.has_value());
        QVERIFY(!m_outcome->has_value());
        QTRY_VERIFY(!dialog);
        QVERIFY(m_fixture->server().requests().isEmpty());
        QTRY_VERIFY(!formController());
    }

    // A failed save keeps the dialog and what was typed.
    void failedSaveKeepsTheForm()
    {
        m_fixture->server().onJson(u"POST"_s, u"accounts"_s, 200,
                                   R"({"success":false,"response":"Phone already used"})");
        QPointer<CustomDialogue> dialog = open(u"sundry-debtors"_s);
        AddNewAccountController *c = formController();
        typeInto(formViewIn(dialog)->inputOf(&c->name), u"Asha"_s);
        typeInto(formViewIn(dialog)->inputOf(&c->phone), u"9876543210"_s);
        QTest::mouseClick(formIn(dialog)->saveButton(), Qt::LeftButton);
        QTRY_VERIFY(m_fixture->toasts().texts().contains(u"Phone already used"_s));
        QVERIFY(dialog);
        QVERIFY(!m_outcome.has_value());
        QCOMPARE(c->name.value(), u"Asha"_s);
    }

    // What the save handler asks for before anything is sent.
    void saveAsksForWhatIsMissing_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("toast");
        QTest::newRow("customer without phone")
            << u"sundry-debtors"_s << u"Asha"_s << QString() << u"Please enter the phone number"_s;
        QTest::newRow("supplier without phone") << u"sundry-creditors"_s << u"Asha"_s << QString()
                                                << u"Please enter the phone number"_s;
        QTest::newRow("customer without name") << u"sundry-debtors"_s << u"  "_s << u"98765"_s
                                               << u"Please enter the name and account type"_s;
        QTest::newRow("no type") << QString() << u"Asha"_s << u"98765"_s
                                 << u"Please enter the name and account type"_s;
    }

    void saveAsksForWhatIsMissing()
    {
        QFETCH(QString, type);
        QFETCH(QString, name);
        QFETCH(QString, phone);
        QFETCH(QString, toast);
        AddNewAccountController c;
        AccountModel account;
        account.type = type;
        c.setDataHandler(account);
        c.name = name;
        c.phone = phone;
        QVERIFY(!QCoro::waitFor(c.save()));
        QCOMPARE(m_fixture->toasts().texts(), QStringList{toast});
        QVERIFY(m_fixture->server().requests().isEmpty());
    }

    // A bank account needs no phone.
    void ledgerAccountWithoutPhoneIsSaved()
    {
        m_fixture->server().onJson(u"POST"_s, u"accounts"_s, 200,
                                   R"({"data":{"_id":"b1","name":"HDFC","type":"Bank Accounts"}})");
        AddNewAccountController c;
        AccountModel account;
        account.type = u"Bank Accounts"_s;
        c.setDataHandler(account);
        c.name = u"HDFC"_s;
        QVERIFY(QCoro::waitFor(c.save()));
        const boost::json::object body =
            boost::json::parse(m_fixture->server().requests().first().body.toStdString())
                .as_object();
        QVERIFY(body.at("phone").is_null());
    }

    void smallWindowShowsTheMobileForm()
    {
        m_window->resize(700, 900);
        CustomDialogue *dialog = open(u"sundry-debtors"_s);
        QVERIFY(dialog);
        QVERIFY(dialog->findChild<AddNewAccountMobileView *>());
    }

    void formLooks_data() { look_test::addLookRows(); }
    void formLooks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        SessionFixture::useTheme(1, dark);
        m_window->resize(size);
        CustomDialogue *dialog = open(u"sundry-debtors"_s);
        QVERIFY(dialog);
        QTest::qWait(50);
        look_test::saveScreenshot(dialog,
                                  u"add_new_account_%1_%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s)
                                      .arg(size.width())
                                      .arg(size.height()));
    }
};

ORVANE_TEST_MAIN(TstAddNewAccount)
#include "tst_add_new_account.moc"
