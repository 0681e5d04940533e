#include "app/core/app_config.h"
#include "app/core/container.h"
#include "app/data/json/codec.h"
#include "app/helpers/account_button.h"
#include "app/modules/business_registration/business_registration_screens.h"
#include "app/modules/business_registration/controllers/business_registration_controller.h"
#include "app/modules/business_registration/views/business_registration_view.h"
#include "app/routes/app_navigator.h"
#include "app/routes/page_stack.h"
#include "app/session/session_state.h"
#include "app/widgets/busy_overlay.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/form_child_with_title.h"
#include "app/widgets/form_view.h"
#include "app/widgets/look_test_support.h"
#include "platform/memory_secure_store.h"
#include "support/fake_server.h"
#include "support/session_fixture.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using RegistrationToasts = QList<QPair<AlertType, QString>>;

const QByteArray currencies =
    R"({"success":true,"data":[{"_id":"c1","name":"Indian Rupee","shortName":"INR"},)"
    R"({"_id":"c2","name":"UAE Dirham","shortName":"AED"}]})";

boost::json::object member(const QByteArray &body, std::string_view key)
{
    const boost::json::object outer = codec::parseObject(body.toStdString());
    const boost::json::value &text = outer.at(key);
    if (!text.is_string())
        throw std::runtime_error("member is not a JSON text");
    return codec::parseObject(std::string_view(text.get_string()));
}

} // namespace

class TstBusinessRegistration : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;
    FakeServer *m_server = nullptr;
    SessionState *m_session = nullptr;
    std::unique_ptr<AppNavigator> m_navigator;
    ToastRecorder m_toasts;

    // A controller whose currencies have arrived, with the two steps filled in.
    std::unique_ptr<BusinessRegistrationController> filled()
    {
        auto c = std::make_unique<BusinessRegistrationController>(std::nullopt, nullptr);
        QSignalSpy loaded(&c->currencyList, &RxBase::changed);
        loaded.wait();
        c->businessNameController = u"Green Mart"_s;
        c->chooseCurrency(u"c1"_s);
        c->countryController = u"India"_s;
        c->chooseState(u"Kerala"_s);
        c->addressController = u"MG Road"_s;
        c->landmarkController = u"Near Park"_s;
        c->taxNoController = u"32ABCDE1234F1Z5"_s;
        return c;
    }

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(m_fixture->start());
        m_server = &m_fixture->server();
        m_server->onJson(u"GET"_s, u"currency/all"_s, 200, currencies);
        m_session = &m_fixture->session();
        m_session->token = u"tok"_s;
        BusinessModel current;
        current.id = u"b1"_s;
        m_session->business = current;
        UserModel me;
        me.id = u"u1"_s;
        me.name = u"Asha Nair"_s;
        me.phone = 9876543210;
        me.mailId = u"asha@example.com"_s;
        m_session->user = me;
        m_navigator = std::make_unique<AppNavigator>();
        m_navigator->push(u"/layout"_s);
        m_toasts.clear();
    }

    void cleanup()
    {
        m_navigator.reset();
        m_fixture.reset();
    }

    void personalStepIsPrefilledAndChecked()
    {
        BusinessRegistrationController c({}, nullptr);
        QCOMPARE(c.phoneController(), u"9876543210"_s);
        QCOMPARE(c.nameController(), u"Asha Nair"_s);
        QCOMPARE(c.emailController(), u"asha@example.com"_s);
        c.nameController = QString();
        c.nextHandler();
        QCOMPARE(c.currentStep(), 0);
        QCOMPARE(c.nameController.error(), u"This Full Name can't be empty"_s);
        c.nameController = u"Asha"_s;
        c.nextHandler();
        QCOMPARE(c.currentStep(), 1);
    }

    void bodyMembersAreJsonTexts_data()
    {
        QTest::addColumn<QString>("pin");
        QTest::addColumn<QByteArray>("pincode");
        QTest::newRow("no pin code") << QString() << QByteArray("null");
        QTest::newRow("pin code") << u"123456"_s << QByteArray("123456");
    }

    void bodyMembersAreJsonTexts()
    {
        QFETCH(QString, pin);
        QFETCH(QByteArray, pincode);
        auto c = filled();
        c->pinCodeController =
            pin.isEmpty() ? std::optional<qint64>() : std::optional(pin.toLongLong());
        const QByteArray body = c->registrationBody();
        const boost::json::object outer = codec::parseObject(body.toStdString());
        QCOMPARE(outer.size(), std::size_t(4));
        for (const char *key : {"businessData", "locationData", "userData", "playgroundData"})
            QVERIFY2(outer.at(key).is_string(), key);

        const boost::json::object location = member(body, "locationData");
        const boost::json::object &address = location.at("address").get_object();
        QCOMPARE(QByteArray::fromStdString(codec::encode(address.at("pincode"))), pincode);
        QCOMPARE(codec::encode(address.at("stateCode")), std::string(R"("32")"));
        QCOMPARE(codec::encode(location.at("currency").at("_id")), std::string(R"("c1")"));
        QCOMPARE(codec::encode(location.at("contactNo")), std::string("9876543210"));

        const boost::json::object business = member(body, "businessData");
        QCOMPARE(codec::encode(business.at("name")), std::string(R"("Green Mart")"));
        QCOMPARE(codec::encode(business.at("gstin")), std::string(R"("32ABCDE1234F1Z5")"));
        QCOMPARE(codec::encode(business.at("logo")), std::string(R"("")"));
        QCOMPARE(codec::encode(business.at("contactNo")), std::string("9876543210"));

        const boost::json::object user = member(body, "userData");
        QCOMPARE(codec::encode(user.at("password")), std::string(R"("")"));
        QCOMPARE(codec::encode(user.at("permissions")), std::string("[]"));
        QCOMPARE(codec::encode(member(body, "playgroundData")),
                 std::string(R"({"isForPlayground":false,"parentBusiness":null,"name":null})"));
    }

    void stateFillsItsCode_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("code");
        QTest::newRow("Kerala") << u"Kerala"_s << u"32"_s;
        QTest::newRow("unknown") << u"Atlantis"_s << QString();
    }

    void stateFillsItsCode()
    {
        QFETCH(QString, state);
        QFETCH(QString, code);
        BusinessRegistrationController c({}, nullptr);
        c.chooseState(state);
        QCOMPARE(c.stateController(), state);
        QCOMPARE(c.stateCodeController(), code);
    }

    void taxTitleFollowsTheCurrency_data()
    {
        QTest::addColumn<QString>("shortName");
        QTest::addColumn<bool>("small");
        QTest::addColumn<QString>("title");
        QTest::newRow("rupee large") << u"INR"_s << false << u"GST No"_s;
        QTest::newRow("rupee small") << u"INR"_s << true << u"GSTIN"_s;
        QTest::newRow("dirham") << u"AED"_s << false << u"VAT No"_s;
        QTest::newRow("none") << QString() << true << u"VAT No"_s;
    }

    void taxTitleFollowsTheCurrency()
    {
        QFETCH(QString, shortName);
        QFETCH(bool, small);
        QFETCH(QString, title);
        CurrencyModel currency;
        if (!shortName.isEmpty())
            currency.shortName = shortName;
        QCOMPARE(BusinessRegistrationController::taxTitle(currency, small), title);
    }

    void countryIsGuessedFromTheRegion_data()
    {
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("country");
        QTest::newRow("India") << u"IN"_s << u"India"_s;
        QTest::newRow("no region") << QString() << QString();
        QTest::newRow("not a country") << u"ZZ"_s << QString();
    }

    void countryIsGuessedFromTheRegion()
    {
        QFETCH(QString, region);
        QFETCH(QString, country);
        BusinessRegistrationController c({}, nullptr);
        c.countryController = QString();
        c.prefillCountry(region);
        QCOMPARE(c.countryController(), country);
    }

    void playgroundArgumentsMakeAPlaygroundRegistration_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::addColumn<std::string>("playgroundData");
        QTest::newRow("named")
            << u"Test"_s << u"Playground Registration"_s
            << std::string(R"({"isForPlayground":true,"parentBusiness":"b1","name":"Test"})");
        QTest::newRow("empty name")
            << QString() << u"Business Registration"_s
            << std::string(R"({"isForPlayground":false,"parentBusiness":null,"name":null})");
    }

    void playgroundArgumentsMakeAPlaygroundRegistration()
    {
        QFETCH(QString, name);
        QFETCH(QString, title);
        QFETCH(std::string, playgroundData);
        QVERIFY(PageStack::push(routes::businessRegistration, {name}));
        BusinessRegistrationController c;
        BusinessRegistarationLargeView view(c);
        QCOMPARE(view.findChild<CustomText *>(u"pageTitle"_s)->text(), title);
        QCOMPARE(codec::encode(member(c.registrationBody(), "playgroundData")), playgroundData);
    }

    void submittingRegistersAndSwitches()
    {
        auto c = filled();
        m_server->onJson(u"POST"_s, u"app/register"_s, 200,
                         R"({"success":true,"data":{"businessId":"b9"}})");
        c->currentStep = 1;
        QSignalSpy finished(c.get(), &BusinessRegistrationController::submitFinished);
        c->nextHandler();
        // A second submission while one runs sends nothing.
        c->nextHandler();
        QVERIFY(finished.wait());
        QCOMPARE(finished.first().first().toBool(), true);
        int posts = 0;
        for (const FakeServer::Request &r : m_server->requests())
            posts += r.path == u"/api/v1/app/register"_s ? 1 : 0;
        QCOMPARE(posts, 1);
        QVERIFY(m_toasts.contains(qMakePair(AlertType::warning, u"Please wait!"_s)));
        QVERIFY(m_toasts.contains(
            qMakePair(AlertType::success, u"Your Registration Has Been Approved"_s)));
        QVERIFY(!c->isLoading());
    }

    void failedSubmissionKeepsTheForm_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QStringList>("toasts");
        QTest::newRow("server error")
            << 500 << QByteArray(R"({"response":"No"})")
            << QStringList{u"No"_s, u"Registration Failed, Please Try Again"_s,
                           u"Something went wrong, Please try again"_s};
        QTest::newRow("no data") << 200 << QByteArray(R"({"success":true})")
                                 << QStringList{u"Something went wrong, Please try again"_s};
    }

    void failedSubmissionKeepsTheForm()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        QFETCH(QStringList, toasts);
        auto c = filled();
        m_toasts.clear();
        m_server->onJson(u"POST"_s, u"app/register"_s, status, reply);
        c->currentStep = 1;
        QSignalSpy finished(c.get(), &BusinessRegistrationController::submitFinished);
        c->nextHandler();
        QVERIFY(finished.wait());
        QCOMPARE(finished.first().first().toBool(), false);
        // Each told once, whoever tells it.
        QCOMPARE(m_toasts.texts(), toasts);
        QCOMPARE(c->currentStep(), 1);
        QCOMPARE(c->businessNameController(), u"Green Mart"_s);
        QVERIFY(!c->isLoading());
    }

    void emptyCountryStopsTheSubmission()
    {
        auto c = filled();
        c->countryController = QString();
        QVERIFY(!c->validationHandler(1));
        QVERIFY(m_toasts.contains(
            qMakePair(AlertType::error, u"Please select your country to continue"_s)));
        QTest::qWait(0);
        QVERIFY(!m_server->lastRequest(u"POST"_s, u"app/register"_s));
    }

    // The account button of each layout leaves only what a registering user can use.
    void accountButtonDisablesWhatNeedsABusiness_data()
    {
        QTest::addColumn<bool>("small");
        QTest::addColumn<int>("size");
        QTest::addColumn<QStringList>("enabled");
        QTest::addColumn<QStringList>("disabled");
        // Help needs no business: a user stuck in the registration reaches it.
        QTest::newRow("large") << false << 32
                               << QStringList{u"Help && Support"_s, u"Dark Theme"_s, u"Logout"_s}
                               << QStringList{u"Notifications"_s, u"My Business"_s,
                                              u"Switch Business"_s, u"Switch F.Y (N/A)"_s};
        QTest::newRow("small") << true << 28
                               << QStringList{u"Help && Support"_s, u"Dark Theme"_s, u"Logout"_s}
                               << QStringList{u"Notifications"_s, u"My Business"_s, u"Settings"_s,
                                              u"Switch Business"_s, u"Switch F.Y (N/A)"_s};
    }

    void accountButtonDisablesWhatNeedsABusiness()
    {
        QFETCH(bool, small);
        QFETCH(int, size);
        QFETCH(QStringList, enabled);
        QFETCH(QStringList, disabled);
        BusinessRegistrationController c({}, nullptr);
        std::unique_ptr<QWidget> view;
        AccountButton *button = nullptr;
        if (small) {
            auto *v = new BusinessRegistarationSmallView(c);
            button = v->accountButton();
            view.reset(v);
        } else {
            auto *v = new BusinessRegistarationLargeView(c);
            button = v->accountButton();
            view.reset(v);
        }
        QVERIFY(button);
        QCOMPARE(button->size(), QSize(size, size));
        std::unique_ptr<QMenu> menu(button->buildMenu());
        QStringList on;
        QStringList off;
        for (QAction *a : menu->actions()) {
            if (a->text().isEmpty())
                continue; // the header and the separator
            (a->isEnabled() ? on : off).append(a->text());
        }
        QCOMPARE(on, enabled);
        QCOMPARE(off, disabled);
    }

    // The currencies arrive after the page is on screen: the drop-down offers them as they come,
    // a later list replaces them, and a choice made there picks the currency and its tax title.
    void currencyDropDownFollowsTheList()
    {
        BusinessRegistrationController c({}, nullptr);
        c.currentStep = 1;
        BusinessRegistarationLargeView view(c);
        view.resize(1366, 768);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        auto *form = view.findChild<QWidget *>(u"businessForm"_s)->findChild<FormView *>();
        QVERIFY(form);
        auto *combo = qobject_cast<QComboBox *>(form->inputOf(&c.currencyController));
        QVERIFY(combo);
        QTRY_COMPARE(combo->count(), 2);
        QCOMPARE(combo->itemText(0), u"Indian Rupee"_s);

        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Down);
        QTRY_COMPARE(c.currencyController(), combo->currentData().toString());
        QVERIFY(!c.currencyController().isEmpty());
        QCOMPARE(c.selectedCurrency().id, std::optional(c.currencyController()));

        CurrencyModel dollar;
        dollar.id = u"c3"_s;
        dollar.name = u"US Dollar"_s;
        c.currencyList.assign({dollar});
        QCOMPARE(combo->count(), 1);
        QCOMPARE(combo->itemText(0), u"US Dollar"_s);
    }

    // Currencies that do not arrive are told once, in the server's words, then where the user
    // goes with it; the list stays empty.
    void failedCurrenciesAreToldOnce()
    {
        m_server->onJson(u"GET"_s, u"currency/all"_s, 500, R"({"response":"Server down"})");
        BusinessRegistrationController c({}, nullptr);
        QTRY_COMPARE(m_toasts.texts().size(), 2);
        QCoreApplication::processEvents();
        QCOMPARE(m_toasts.texts(),
                 (QStringList{u"Server down"_s, u"ERCRLF:400, Please contact support"_s}));
        QVERIFY(c.currencyList.isEmpty());
    }

    // Small windows: the sheet takes 80 % of the height at the bottom; the step labels and the
    // progress bar follow the step.
    void smallLayoutFollowsTheStep()
    {
        BusinessRegistrationController c({}, nullptr);
        BusinessRegistarationSmallView view(c);
        view.resize(420, 800);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCOMPARE(view.sheet()->geometry(), QRect(0, 160, 420, 640));
        QCOMPARE(view.accountButton()->geometry(), QRect(420 - 15 - 28, 15, 28, 28));
        auto *progress = view.findChild<QProgressBar *>(u"stepProgress"_s);
        const auto shown = [&view](const QString &name) {
            return view.findChild<CustomText *>(name)->isVisible();
        };
        QCOMPARE(progress->value() * 2, progress->maximum());
        QVERIFY(shown(u"personalStepActive"_s) && shown(u"businessStepWaiting"_s));
        QVERIFY(!shown(u"personalStepDone"_s) && !shown(u"businessStepActive"_s));
        c.currentStep = 1;
        QCOMPARE(progress->value(), progress->maximum());
        QVERIFY(shown(u"personalStepDone"_s) && shown(u"businessStepActive"_s));
        QVERIFY(!shown(u"personalStepActive"_s) && !shown(u"businessStepWaiting"_s));
        QCOMPARE(view.findChild<CustomText *>(u"personalStepDone"_s)->textColor(),
                 QColor(0x3B, 0xCF, 0x88, 204));

        // The form scrolls by the height of the step shown: the three personal fields fit,
        // the nine business fields do not.
        auto *scroll = view.findChild<QScrollArea *>(u"formScroll"_s);
        QTRY_VERIFY(scroll->verticalScrollBar()->maximum() > 0);
        c.currentStep = 0;
        QTRY_COMPARE(scroll->verticalScrollBar()->maximum(), 0);
    }

    // Medium windows stack the logo and the help link; large ones put them in one row. The link
    // never takes the keyboard focus.
    void helpLinkPlacementFollowsTheWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("stacked");
        QTest::newRow("medium") << 1000 << true;
        QTest::newRow("large") << 1400 << false;
    }

    void helpLinkPlacementFollowsTheWidth()
    {
        QFETCH(int, width);
        QFETCH(bool, stacked);
        registerBusinessRegistrationScreens();
        BusinessRegistrationView view;
        view.resize(width, 800);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        auto *logo = view.findChild<QWidget *>(u"productLogo"_s);
        auto *help = view.findChild<QAbstractButton *>(u"helpLink"_s);
        QVERIFY(logo && help);
        QCOMPARE(help->text(), u"How Can Help You"_s);
        QCOMPARE(help->focusPolicy(), Qt::NoFocus);
        const QRect logoBox(logo->mapTo(&view, QPoint()), logo->size());
        const QRect helpBox(help->mapTo(&view, QPoint()), help->size());
        QCOMPARE(helpBox.top() > logoBox.bottom(), stacked);
        QVERIFY(helpBox.left() > logoBox.right());
    }

    void screenshots()
    {
        auto c = filled();
        c->pinCodeController = qint64(682001);
        c->currentStep = 1;
        BusinessRegistarationLargeView large(*c);
        large.resize(1400, 800);
        large.show();
        QVERIFY(QTest::qWaitForWindowExposed(&large));
        QCOMPARE(large.findChild<AddBusinessDataView *>()->taxField()->title(), u"GST No"_s);
        look_test::saveScreenshot(&large, u"business_registration"_s);
        c->currentStep = 0;
        BusinessRegistarationSmallView small(*c);
        small.resize(420, 860);
        small.show();
        QVERIFY(QTest::qWaitForWindowExposed(&small));
        look_test::saveScreenshot(&small, u"business_registration_small"_s);
        // A running submission covers the page.
        auto *cover = small.findChild<BusyOverlay *>();
        QVERIFY(cover && !cover->isVisible());
        c->isLoading = true;
        QVERIFY(cover->isVisible());
        QCOMPARE(cover->geometry(), small.rect());
        QTRY_COMPARE(cover->opacity(), 1.0);
        look_test::saveScreenshot(&small, u"business_registration_loading"_s);
        c->isLoading = false;
        QTRY_VERIFY(!cover->isVisible());
    }
};

ORVANE_TEST_MAIN(TstBusinessRegistration)
#include "tst_business_registration.moc"
