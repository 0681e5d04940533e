#include "app/modules/pos_v2/controllers/pos_v2_controller.h"
#include "support/session_fixture.h"
#include "support/test_main.h"

#include <QSignalSpy>

#include <QTest>
#include <boost/json.hpp>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

QByteArray page(const QByteArray &docs)
{
    return R"({"success":true,"data":{"docs":[)" + docs +
           R"(],"totalDocs":1,"totalPages":1,"page":0,"limit":10}})";
}

AccountModel customerAccount(const QString &id, const QString &gstin, std::optional<qint64> pin)
{
    AccountModel a;
    a.id = id;
    a.name = u"Name "_s + id;
    a.phone = 9800000000;
    if (!gstin.isEmpty())
        a.gstin = gstin;
    account_model::Address address;
    address.address = u"Street"_s;
    address.state = u"Kerala"_s;
    address.stateCode = u"32"_s;
    address.pinCode = pin;
    a.address = address;
    return a;
}

} // namespace

class TstPosV2Customer : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;

    void dialogSetting(bool on)
    {
        m_fixture->session().userSettings.update([on](UserSettingsModel &settings) {
            settings.posSettings.isCustomerDialogEnabled = on;
        });
    }

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(m_fixture->start());
        m_fixture->seed();
        LocationModel here;
        here.id = u"L1"_s;
        location_model::Address address;
        address.country = u"India"_s;
        address.state = u"Goa"_s;
        address.stateCode = u"30"_s;
        here.address = address;
        m_fixture->session().selectedLocation = here;
    }
    void cleanup() { m_fixture.reset(); }

    // The treatment follows the last chosen account; a pin code only replaces one.
    void selection()
    {
        PosV2Controller c;
        c.handleCustomerSelecion(customerAccount(u"C1"_s, u"32ABCDE1234F1Z5"_s, 682001));
        QCOMPARE(c.customerTreatment(), u"B2B"_s);
        QCOMPARE(c.contact.pincodeController.value(), u"682001"_s);
        QCOMPARE(c.contact.phoneController.value(), u"9800000000"_s);
        QCOMPARE(c.contact.stateCodeController.value(), u"32"_s);
        c.contact.cityController.setValue(u"Kochi"_s);
        c.handleCustomerSelecion(customerAccount(u"C2"_s, QString(), std::nullopt));
        QCOMPARE(c.customerTreatment(), u"B2C"_s);
        QCOMPARE(c.selectedCustomer().id, u"C2"_s);
        QCOMPARE(c.contact.customerNameController.value(), u"Name C2"_s);
        QCOMPARE(c.contact.pincodeController.value(), u"682001"_s);
        QCOMPARE(c.contact.cityController.value(), u"Kochi"_s);
        // The dialog's Type, until another account is chosen.
        c.setCustomerTreatment(u"B2B"_s);
        QCOMPARE(c.customerTreatment(), u"B2B"_s);
    }

    void phoneLookup_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QByteArray>("docs");
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("focus");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("found") << u" 9800000000 "_s << QByteArray(R"({"_id":"C1","name":"Asha"})")
                               << u"C1"_s << u"Asha"_s << int(PosV2Controller::Focus::customerType)
                               << QStringList{};
        QTest::newRow("nobody") << u"9800000000"_s << QByteArray() << QString() << QString()
                                << int(PosV2Controller::Focus::customerName) << QStringList{};
        QTest::newRow("no phone") << u"  "_s << QByteArray() << QString() << u"Old"_s << -1
                                  << QStringList{u"Please enter customer phone first"_s};
    }
    void phoneLookup()
    {
        QFETCH(QString, phone);
        QFETCH(QByteArray, docs);
        QFETCH(int, focus);
        m_fixture->server().onJson(u"GET"_s, u"accounts/search/v2"_s, 200, page(docs));
        PosV2Controller c;
        c.selectedCustomer.set(customerAccount(u"OLD"_s, QString(), std::nullopt));
        c.contact.customerNameController.setValue(u"Old"_s);
        c.contact.phoneController.setValue(phone);
        QSignalSpy focused(&c, &PosV2Controller::focusRequested);
        QCoro::waitFor(c.handlePhoneNumberSearch());
        QTEST(c.contact.customerNameController.value(), "name");
        QTEST(m_fixture->toasts().texts(), "messages");
        if (focus < 0) {
            QVERIFY(m_fixture->server().requests().isEmpty());
            return;
        }
        QTEST(c.selectedCustomer().id.value_or(QString()), "customer");
        QCOMPARE(focused.size(), 1);
        QCOMPARE(int(focused.first().first().value<PosV2Controller::Focus>()), focus);
        const FakeServer::Request &sent = m_fixture->server().requests().last();
        QCOMPARE(sent.query.queryItemValue(u"location"_s), u"L1"_s);
        QCOMPARE(sent.query.queryItemValue(u"search"_s), u"9800000000"_s);
        QCOMPARE(sent.query.queryItemValue(u"type"_s, QUrl::FullyDecoded),
                 u"sundry-debtors,sundry-creditors"_s);
    }

    // The quick customer of a typed phone and name: a refused creation is told once, in the
    // server's words, and nothing typed is lost.
    void quickCustomerRefusedIsToldOnce()
    {
        m_fixture->server().onJson(u"POST"_s, u"accounts"_s, 400,
                                   R"({"success":false,"response":"Duplicate phone"})");
        PosV2Controller c;
        c.contact.phoneController.setValue(u"9876543210"_s);
        c.contact.customerNameController.setValue(u"Ravi"_s);
        m_fixture->toasts().clear();
        QCoro::waitFor(c.quickCustomerHandler(false));
        QCOMPARE(m_fixture->toasts().texts(), QStringList{u"Duplicate phone"_s});
        QVERIFY(!c.selectedCustomer().id);
        QCOMPARE(c.contact.customerNameController.value(), u"Ravi"_s);
        QVERIFY(!c.isLoading());
    }

    void step2_data()
    {
        QTest::addColumn<bool>("admin");
        QTest::addColumn<bool>("withDefault");
        QTest::addColumn<bool>("dialog");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<int>("createStatus");
        QTest::addColumn<QString>("customer");
        QTest::addColumn<bool>("panel");
        QTest::addColumn<QStringList>("messages");
        const QString phone = u"9876543210"_s;
        QTest::newRow("not authorised")
            << false << true << false << QString() << QString() << false << 0 << QString() << false
            << QStringList{u"You Are Not Authorized For This"_s};
        QTest::newRow("default applied")
            << true << true << true << phone << QString() << false << 0 << u"D1"_s << true
            << QStringList{u"Default Customer Applied"_s};
        QTest::newRow("none, dialog on")
            << true << false << true << QString() << u"Ravi"_s << false << 0 << QString() << false
            << QStringList{u"Please select a customer"_s};
        QTest::newRow("none, dialog off") << true << false << false << QString() << QString()
                                          << false << 0 << QString() << true << QStringList{};
        QTest::newRow("new customer")
            << true << true << true << phone << u"Ravi"_s << true << 200 << u"C5"_s << true
            << QStringList{u"Customer added successfully"_s};
        QTest::newRow("creation refused")
            << true << false << true << phone << u"Ravi"_s << true << 400 << QString() << false
            << QStringList{u"Duplicate phone"_s, u"Customer creation failed"_s};
        QTest::newRow("new customer declined, default")
            << true << true << true << phone << u"Ravi"_s << false << 0 << u"D1"_s << true
            << QStringList{u"Default Customer Applied"_s};
        QTest::newRow("new customer declined, no default")
            << true << false << false << phone << u"Ravi"_s << false << 0 << QString() << false
            << QStringList{u"Please select a customer"_s};
        QTest::newRow("phone too long")
            << true << false << true << u"98765432109876543210"_s << u"Ravi"_s << true << 200
            << QString() << false << QStringList{u"Please enter a valid phone number"_s};
    }
    void step2()
    {
        QFETCH(bool, admin);
        QFETCH(bool, withDefault);
        QFETCH(bool, dialog);
        QFETCH(QString, phone);
        QFETCH(QString, name);
        QFETCH(bool, yes);
        QFETCH(int, createStatus);
        QFETCH(bool, panel);
        m_fixture->session().user.update([admin](UserModel &user) { user.admin = admin; });
        dialogSetting(dialog);
        m_fixture->server().onJson(
            u"POST"_s, u"accounts"_s, createStatus,
            createStatus == 200
                ? QByteArray(R"({"success":true,"data":{"_id":"C5","name":"Ravi","gstin":"32X"}})")
                : QByteArray(R"({"success":false,"response":"Duplicate phone"})"));
        PosV2Controller c;
        if (withDefault)
            c.defaultCustomer.set(customerAccount(u"D1"_s, QString(), std::nullopt));
        c.contact.phoneController.setValue(phone);
        c.contact.customerNameController.setValue(name);
        c.contact.emailController.setValue(u"ravi@example.com"_s);
        c.contact.address1Controller.setValue(u"12 Road"_s);
        c.contact.pincodeController.setValue(u" 403001 "_s);
        int asked = 0;
        c.confirmNewCustomer = [&asked, yes]() -> QCoro::Task<bool> {
            ++asked;
            co_return yes;
        };
        QSignalSpy panels(&c, &PosV2Controller::paymentPanelRequested);
        QCoro::waitFor(c.saveStep2Handler());
        QTEST(c.selectedCustomer().id.value_or(QString()), "customer");
        QCOMPARE(panels.size(), panel ? 1 : 0);
        QTEST(m_fixture->toasts().texts(), "messages");
        QVERIFY(!c.isLoading());
        const FakeServer::Request *sent = m_fixture->server().lastRequest(u"POST"_s, u"accounts"_s);
        QCOMPARE(sent != nullptr, createStatus != 0 && yes && phone.size() < 20);
        if (!sent)
            return;
        const boost::json::object body = boost::json::parse(sent->body.toStdString()).as_object();
        QCOMPARE(body.at("type").as_string(), "sundry-debtors");
        QCOMPARE(body.at("locations"), boost::json::parse(R"(["L1"])"));
        QCOMPARE(body.at("phone").to_number<qint64>(), 9876543210);
        QCOMPARE(body.at("name").as_string(), "Ravi");
        QCOMPARE(body.at("mailId").as_string(), "ravi@example.com");
        QCOMPARE(body.at("address").at("pinCode").to_number<qint64>(), 403001);
        QCOMPARE(body.at("address").at("address").as_string(), "12 Road");
        if (createStatus == 200) {
            QCOMPARE(c.customerTreatment(), u"B2B"_s);
        } else {
            // Nothing typed is lost.
            QCOMPARE(c.contact.customerNameController.value(), u"Ravi"_s);
            QCOMPARE(c.contact.phoneController.value(), phone);
        }
    }

    void step1_data()
    {
        QTest::addColumn<bool>("dialog");
        QTest::addColumn<bool>("orderMode");
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<int>("dialogs");
        QTest::addColumn<int>("panels");
        QTest::addColumn<QString>("state");
        QTest::newRow("dialog") << true << false << false << 1 << 0 << u"Goa"_s;
        QTest::newRow("order mode never asks") << true << true << false << 0 << 1 << u"Goa"_s;
        QTest::newRow("no dialog") << false << false << false << 0 << 1 << u"Goa"_s;
        QTest::newRow("customer chosen") << false << false << true << 0 << 1 << u"Kerala"_s;
    }
    void step1()
    {
        QFETCH(bool, dialog);
        QFETCH(bool, orderMode);
        QFETCH(bool, chosen);
        dialogSetting(dialog);
        PosV2Controller c;
        c.isOrderMode.set(orderMode);
        if (chosen)
            c.handleCustomerSelecion(customerAccount(u"C1"_s, QString(), std::nullopt));
        else
            c.defaultCustomer.set(customerAccount(u"D1"_s, QString(), std::nullopt));
        QSignalSpy dialogs(&c, &PosV2Controller::customerDialogRequested);
        QSignalSpy panels(&c, &PosV2Controller::paymentPanelRequested);
        QCoro::waitFor(c.saveStep1Handler());
        QTEST(int(dialogs.size()), "dialogs");
        QTEST(int(panels.size()), "panels");
        QTEST(c.contact.stateController.value(), "state");
    }

    // A default customer in a state-level GST bill gives its own place of supply.
    void step1DefaultCustomerPlace()
    {
        PosV2Controller c;
        c.gstType.set(u"LGST"_s);
        c.defaultCustomer.set(customerAccount(u"D1"_s, QString(), std::nullopt));
        c.contact.stateCodeController.setValue(u"07"_s);
        QCoro::waitFor(c.saveStep1Handler());
        QCOMPARE(c.contact.stateController.value(), u"Kerala"_s);
        QCOMPARE(c.contact.stateCodeController.value(), u"07"_s);
    }
};

ORVANE_TEST_MAIN(TstPosV2Customer)
#include "tst_pos_v2_customer.moc"
