#include "app/core/app_config.h"
#include "app/core/container.h"
#include "app/helpers/account_button.h"
#include "app/helpers/account_logout_dialog.h"
#include "app/helpers/auth_storage.h"
#include "app/helpers/business_switch_helper.h"
#include "app/modules/subscription/controllers/subscription_controller.h"
#include "app/modules/subscription/subscription_screens.h"
#include "app/modules/subscription/views/device_unauthorised_view.h"
#include "app/modules/subscription/views/subscription_view.h"
#include "app/modules/subscription/widgets/onboarding_widgets.h"
#include "app/modules/subscription/widgets/switch_dialogs.h"
#include "app/routes/app_navigator.h"
#include "app/session/session_state.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/bottom_sheet_mobile.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/permission_checker_view.h"
#include "platform/memory_secure_store.h"
#include "support/fake_server.h"
#include "support/session_fixture.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

using Toasts = QList<QPair<AlertType, QString>>;

// Two devices of Asha (one pending, one blocked) around an employee's approved device.
const QByteArray devicesReply = R"({"success":true,"data":[
 {"_id":"d1","userId":"u1","user":{"_id":"u1","name":"Asha Nair"},"isWhitelisted":false,
  "isBlacklisted":false,"status":"Pending","os":"windows","dateRequestedAt":"2024-03-05T10:00:00.000Z"},
 {"_id":"d2","userId":"e1","hrmUser":{"_id":"e1","firstName":"Ravi","lastName":"K"},
  "isWhitelisted":true,"isBlacklisted":false,"os":"android"},
 {"_id":"d3","userId":"u1","user":{"_id":"u1","name":"Asha Nair"},"isWhitelisted":false,
  "isBlacklisted":true,"os":"windows"}]})";

const QString savedLogins =
    uR"([{"userId":"u1","userType":"orvane_user","name":"Asha","sessionName":null,"locationName":"","businessName":"","businessId":"b1","authKey":"k1","isDefault":true}])"_s;

BusinessModel business(const QString &id, bool playground = false)
{
    BusinessModel b;
    b.id = id;
    b.name = u"Shop "_s + id;
    if (playground) {
        Playground p;
        p.isForPlayground = true;
        b.playground = p;
    }
    return b;
}

// A shown surface of that name: a window of its own, or a dialog or sheet drawn as a layer
// inside its window.
QWidget *topLevelNamed(const QString &name)
{
    const QWidgetList windows = QApplication::allWidgets();
    for (QWidget *w : windows) {
        if (w->objectName() == name && w->isVisible())
            return w;
    }
    return nullptr;
}

} // namespace

class TstSubscription : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;
    FakeServer *m_server = nullptr;
    SessionState *m_session = nullptr;
    MemorySecureStore *m_store = nullptr;
    std::unique_ptr<AppNavigator> m_navigator;
    ToastRecorder m_toasts;
    QStringList m_confirmations;

    int requestsTo(const QString &method, const QString &path) const
    {
        int n = 0;
        for (const FakeServer::Request &r : m_server->requests())
            n += r.method == method && r.path == u"/api/v1/"_s + path ? 1 : 0;
        return n;
    }

    SubscriptionController *m_loaded = nullptr;

    // A controller as the screens get it, with the module's views connected; the test answers
    // the confirmation itself: "Yes" at once.
    SubscriptionController *newController()
    {
        SubscriptionController *controller = subscriptionController(false);
        QObject::disconnect(controller, &SubscriptionController::confirmationRequested, nullptr,
                            nullptr);
        connect(controller, &SubscriptionController::confirmationRequested, this,
                [this](const QString &title, const std::function<void()> &onYes) {
                    m_confirmations.append(title);
                    onYes();
                });
        return controller;
    }

    // A controller whose first device load has arrived, in m_loaded.
    void loadDevices()
    {
        m_server->onJson(u"GET"_s, u"app/devices"_s, 200, devicesReply);
        m_loaded = newController();
        // At least one load: on a loaded machine a second one can already be in by the first
        // look, so the cases that count loads count from here.
        QTRY_VERIFY(requestsTo(u"GET"_s, u"app/devices"_s) >= 1);
        QTRY_COMPARE(m_loaded->userDevices.size(), 2);
    }

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(m_fixture->start());
        m_fixture->seed();
        m_server = &m_fixture->server();
        m_store = &m_fixture->store();
        m_session = &m_fixture->session();
        m_store->setEntry(AuthStorage::authDataKey, savedLogins);
        m_session->business = business(u"b1"_s);
        registerSubscriptionScreens();
        PermissionCheckerView::setDefaultChecker([](const QStringList &) { return true; });
        m_navigator = std::make_unique<AppNavigator>();
        m_navigator->push(u"/layout"_s);
        m_navigator->show();
        m_toasts.clear();
        m_confirmations.clear();
    }

    void cleanup()
    {
        m_navigator.reset();
        QList<QPointer<QWidget>> surfaces;
        for (QWidget *w : QApplication::allWidgets())
            if (qobject_cast<QDialog *>(w))
                surfaces.append(w);
        for (const QPointer<QWidget> &w : surfaces)
            delete w.data();
        m_fixture.reset();
    }

    void devicesAreGroupedByPerson()
    {
        loadDevices();
        if (QTest::currentTestFailed())
            return;
        SubscriptionController *c = m_loaded;
        const QList<UserDevicesDataModel> &cards = c->userDevices();
        QCOMPARE(cards[0].userId, u"u1"_s);
        QCOMPARE(cards[0].userName, u"Asha Nair"_s);
        QCOMPARE(cards[0].userKind, u"ERP"_s);
        QCOMPARE(cards[0].devices.size(), 2);
        QCOMPARE(cards[0].devices[1].id, std::optional(u"d3"_s));
        QCOMPARE(cards[1].userName, u"Ravi K"_s);
        QCOMPARE(cards[1].userKind, u"HRM"_s);
    }

    void devicesWithoutUserIdEachGetACard()
    {
        UserDeviceModel a;
        a.os = u"windows"_s;
        const QList<UserDevicesDataModel> cards = groupUserDevices({a, a});
        QCOMPARE(cards.size(), 2);
        QCOMPARE(cards[0].userId, QString());
    }

    void deviceStateDecidesLabelAndActions_data()
    {
        using A = device_state::Action;
        QTest::addColumn<std::optional<bool>>("white");
        QTest::addColumn<std::optional<bool>>("black");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QList<A>>("large");
        QTest::addColumn<QList<A>>("small");
        QTest::newRow("approved") << std::optional(true) << std::optional(false) << u"Active"_s
                                  << QList<A>{A::block, A::remove} << QList<A>{A::block};
        QTest::newRow("blocked") << std::optional(false) << std::optional(true) << u"Blocked"_s
                                 << QList<A>{A::unblock, A::remove}
                                 << QList<A>{A::unblock, A::remove};
        QTest::newRow("pending") << std::optional(false) << std::optional(false) << u"Pending"_s
                                 << QList<A>{A::allow, A::remove} << QList<A>{A::allow};
        QTest::newRow("flag absent") << std::optional<bool>() << std::optional(false)
                                     << u"Pending"_s << QList<A>{A::remove} << QList<A>{};
        QTest::newRow("both true") << std::optional(true) << std::optional(true) << u"Active"_s
                                   << QList<A>{A::remove} << QList<A>{};
    }

    void deviceStateDecidesLabelAndActions()
    {
        QFETCH(std::optional<bool>, white);
        QFETCH(std::optional<bool>, black);
        QFETCH(QString, label);
        QFETCH(QList<device_state::Action>, large);
        QFETCH(QList<device_state::Action>, small);
        UserDeviceModel d;
        d.isWhitelisted = white;
        d.isBlacklisted = black;
        d.status = u"Pending"_s;
        QCOMPARE(device_state::statusLabel(d), label);
        QCOMPARE(device_state::actionsFor(d, false), large);
        QCOMPARE(device_state::actionsFor(d, true), small);
    }

    // "Allow" on a pending device is the unblock call; success reloads the list.
    void allowUnblocksAndReloads()
    {
        loadDevices();
        if (QTest::currentTestFailed())
            return;
        SubscriptionController *c = m_loaded;
        const int loads = requestsTo(u"GET"_s, u"app/devices"_s);
        m_server->onJson(u"GET"_s, u"app/devices/unblock/*"_s, 200, R"({"success":true})");
        SubscriptionDetailsLargeView view(*c);
        view.resize(1400, 900);
        view.show();
        auto *allow = view.findChild<ActionButton *>(u"allowDevice"_s);
        QVERIFY(allow);
        QSignalSpy finished(c, &SubscriptionController::deviceActionFinished);
        QSignalSpy loading(&c->isLoading, &RxBase::changed);
        allow->click();
        QVERIFY(finished.wait());
        QCOMPARE(finished.first().first().toBool(), true);
        QCOMPARE(m_confirmations, QStringList{u"Unblock Device"_s});
        QCOMPARE(requestsTo(u"GET"_s, u"app/devices/unblock/d1"_s), 1);
        QCOMPARE(loading.size(), 2); // on for the request, off after it
        QCOMPARE(m_toasts.toasts(),
                 (Toasts{{AlertType::success, u"Device Unblocked Successfully"_s}}));
        QCOMPARE(requestsTo(u"GET"_s, u"app/devices"_s), loads + 1);
    }

    void failedActionsReportOnceAndDoNotReload_data()
    {
        QTest::addColumn<int>("action"); // 0 block, 1 unblock, 2 delete
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("told");
        QTest::newRow("block") << 0 << u"GET"_s << u"app/devices/block/d%2F1"_s
                               << u"Devices Blocking Failed"_s << 200 << QStringList();
        QTest::newRow("unblock") << 1 << u"GET"_s << u"app/devices/unblock/d%2F1"_s
                                 << u"Devices UnBlocking Failed"_s << 200 << QStringList();
        QTest::newRow("delete") << 2 << u"DELETE"_s << u"app/devices/delete/d%2F1"_s
                                << u"Devices Deletion Failed"_s << 200 << QStringList();
        QTest::newRow("block, the server down")
            << 0 << u"GET"_s << u"app/devices/block/d%2F1"_s << QString() << 500
            << QStringList{u"Down"_s, u"Devices Blocking Failed"_s};
    }

    // A refusal ("success": false) is sent once, never retried, told by what failed, and the list
    // stays; a failed call is told by the server's text, then what failed.
    void failedActionsReportOnceAndDoNotReload()
    {
        QFETCH(int, action);
        QFETCH(QString, method);
        QFETCH(QString, path);
        QFETCH(QString, message);
        QFETCH(int, status);
        QFETCH(QStringList, told);
        loadDevices();
        if (QTest::currentTestFailed())
            return;
        SubscriptionController *c = m_loaded;
        m_server->onJson(method, u"app/devices/*"_s, status,
                         status == 200 ? R"({"success":false})" : R"({"response":"Down"})");
        m_server->clearRequests();
        QSignalSpy finished(c, &SubscriptionController::deviceActionFinished);
        const QString id = u"d/1"_s; // one path segment, whatever it holds
        if (action == 0)
            c->blockDeviceHandler(id);
        else if (action == 1)
            c->unBlockDeviceHandler(id);
        else
            c->deleteDeviceHandler(id);
        QVERIFY(finished.wait());
        QCOMPARE(finished.first().first().toBool(), false);
        QCOMPARE(m_server->requests().size(), 1);
        QCOMPARE(m_server->requests().first().method, method);
        QCOMPARE(m_server->requests().first().rawPath, u"/api/v1/"_s + path);
        if (told.isEmpty())
            QCOMPARE(m_toasts.toasts(), (Toasts{{AlertType::error, message}}));
        else
            QCOMPARE(m_toasts.texts(), told);
        QVERIFY(!c->isLoading());
        QCOMPARE(c->userDevices.size(), 2);
    }

    void switchingToTheCurrentBusinessOnlyWarns()
    {
        int closed = 0;
        const bool switched = QCoro::waitFor(
            BusinessSwitchHelper::switchToBusinessHandler(business(u"b1"_s), [&] { ++closed; }));
        QVERIFY(!switched);
        QCOMPARE(m_toasts.toasts(),
                 (Toasts{{AlertType::warning, u"You Are Already On This Business"_s}}));
        QCOMPARE(closed, 1);
        QCOMPARE(m_session->token(), u"tok"_s);
    }

    void switchingToAPlaygroundKeepsTheSavedLogins()
    {
        const QString before = m_store->entries().value(AuthStorage::authDataKey);
        QVERIFY(QCoro::waitFor(
            BusinessSwitchHelper::switchToBusinessHandler(business(u"pg1"_s, true))));
        QCOMPARE(m_store->entries().value(AuthStorage::authDataKey), before);
        QCOMPARE(m_session->playgroundBusinessId(), u"pg1"_s);
        QVERIFY(m_session->token().isEmpty());
        QTRY_COMPARE(m_navigator->routes(), QStringList{u"/auth"_s});
    }

    void switchingPointsTheDefaultLoginAtTheBusiness()
    {
        QVERIFY(QCoro::waitFor(BusinessSwitchHelper::switchToBusinessHandler(business(u"b2"_s))));
        const QList<SessionModel> saved =
            sessionModelsFromJson(m_store->entries().value(AuthStorage::authDataKey).toStdString());
        QCOMPARE(saved.size(), 1);
        QCOMPARE(saved[0].businessId, std::optional(u"b2"_s));
        QCOMPARE(m_session->playgroundBusinessId(), QString());
        QTRY_COMPARE(m_navigator->routes(), QStringList{u"/auth"_s});
    }

    // Each failure stops before the session ends, and says why.
    void failedSwitchKeepsTheSession_data()
    {
        QTest::addColumn<QString>("logins");
        QTest::addColumn<bool>("failWrite");
        QTest::addColumn<QString>("message");
        QTest::newRow("no saved logins")
            << QString() << false << u"Something went wrong, BID Not Found"_s;
        QTest::newRow("no default login")
            << QString(savedLogins).replace(u"\"isDefault\":true"_s, u"\"isDefault\":false"_s)
            << false << u"Something went wrong, Default Login Not Found"_s;
    }

    void failedSwitchKeepsTheSession()
    {
        QFETCH(QString, logins);
        QFETCH(bool, failWrite);
        QFETCH(QString, message);
        QMap<QString, QString> entries = m_store->entries();
        if (logins.isEmpty())
            QVERIFY(QCoro::waitFor(m_store->remove(AuthStorage::authDataKey)));
        else
            m_store->setEntry(AuthStorage::authDataKey, logins);
        if (failWrite)
            m_store->failOperation(MemorySecureStore::Operation::Write);
        int closed = 0;
        QVERIFY(!QCoro::waitFor(
            BusinessSwitchHelper::switchToBusinessHandler(business(u"b2"_s), [&] { ++closed; })));
        QVERIFY(m_toasts.contains(qMakePair(AlertType::error, message)));
        QCOMPARE(closed, 0);
        QCOMPARE(m_session->token(), u"tok"_s);
        QCOMPARE(m_session->business().id, std::optional(u"b1"_s));
        QCOMPARE(m_session->playgroundBusinessId(), QString());
        QTest::qWait(0);
        QCOMPARE(m_navigator->routes(), QStringList{u"/layout"_s});
    }

    // A keyring that refuses the write does not stop the switch: the choice is held for this
    // run (the user is told once that the login will not be remembered).
    void switchGoesAheadWhenTheKeyringRefusesTheWrite()
    {
        m_store->setEntry(AuthStorage::authDataKey, savedLogins);
        m_store->failOperation(MemorySecureStore::Operation::Write);
        QVERIFY(QCoro::waitFor(BusinessSwitchHelper::switchToBusinessHandler(business(u"b2"_s))));
        QCOMPARE(m_store->entries().value(AuthStorage::authDataKey), savedLogins);
        QCOMPARE(m_toasts.size(), 1);
        QCOMPARE(m_toasts.first().first, AlertType::warning);
        QTRY_COMPARE(m_navigator->routes(), QStringList{u"/auth"_s});
    }

    void businessDialogShowsBareBusinessAndCurrentOne()
    {
        m_server->onJson(u"GET"_s, u"app/devices"_s, 200, R"({"success":true,"data":[]})");
        BusinessModel other = business(u"b2"_s);
        other.gstin = u"32AAA"_s;
        other.branches = 3;
        other.contactNo = 9876543210;
        m_server->onJson(
            u"GET"_s, u"business/app/all"_s, 200,
            R"({"success":true,"data":[{"_id":"b1","name":"Shop b1"},)"
            R"({"_id":"b2","name":"Shop b2","gstin":"32AAA","branches":3,"contactNo":9876543210}]})");
        auto *c = newController();
        QCoro::waitFor(c->loadAndShowBusinessDialog());
        QWidget *dialog = topLevelNamed(u"businessSwitchDialog"_s);
        QVERIFY(dialog);
        const QList<ClickableRow *> rows = dialog->findChildren<ClickableRow *>(u"businessEntry"_s);
        QCOMPARE(rows.size(), 2);
        QVERIFY(rows[0]->findChild<QRadioButton *>()->isChecked());
        QVERIFY(!rows[1]->findChild<QRadioButton *>()->isChecked());
        QVERIFY(rows[0]->findChild<BusinessLogo *>()->showsError());
        QCOMPARE(BusinessSwitchList::detailLines(c->businessList.at(0)),
                 (QStringList{u"Branches: 0"_s, u"Tax No: N/A"_s, u"Phone No: N/A"_s}));
        QCOMPARE(BusinessSwitchList::detailLines(c->businessList.at(1)),
                 (QStringList{u"Branches: 3"_s, u"Tax No: 32AAA"_s, u"Phone No: 9876543210"_s}));
        QTest::mouseClick(rows[0], Qt::LeftButton);
        QTRY_VERIFY(!topLevelNamed(u"businessSwitchDialog"_s));
        QVERIFY(m_toasts.contains(
            qMakePair(AlertType::warning, u"You Are Already On This Business"_s)));
        QCOMPARE(requestsTo(u"GET"_s, u"business/app/all"_s), 1);
    }

    void businessDialogStaysClosedAfterAFailedFetch()
    {
        m_server->onJson(u"GET"_s, u"app/devices"_s, 200, R"({"success":true,"data":[]})");
        m_server->onJson(u"GET"_s, u"business/app/all"_s, 200, R"({"success":false})");
        auto *c = newController();
        QCoro::waitFor(c->loadAndShowBusinessDialog());
        QVERIFY(m_toasts.contains(qMakePair(AlertType::error, u"Business Fetching Failed"_s)));
        QVERIFY(!topLevelNamed(u"businessSwitchDialog"_s));
        QVERIFY(!c->isLoading());
    }

    void yearBadgesFollowTheStatus_data()
    {
        QTest::addColumn<std::optional<QString>>("status");
        QTest::addColumn<QString>("role");
        QTest::newRow("closed") << std::optional(u"Closed"_s) << u"danger"_s;
        QTest::newRow("open") << std::optional(u"Open"_s) << u"success"_s;
        QTest::newRow("new") << std::optional(u"New"_s) << u"primary"_s;
        QTest::newRow("none") << std::optional<QString>() << u"muted"_s;
    }

    // The badges take the theme's roles, known once the theme is in force.
    void yearBadgesFollowTheStatus()
    {
        QFETCH(std::optional<QString>, status);
        QFETCH(QString, role);
        const ThemeRoles roles = ThemeHelper::roles();
        const QHash<QString, QColor> colours{{u"danger"_s, roles.danger},
                                             {u"success"_s, roles.success},
                                             {u"primary"_s, roles.primary},
                                             {u"muted"_s, roles.muted}};
        QCOMPARE(FinancialYearSwitchList::statusColor(status), colours.value(role));
    }

    // The carry-forward switch is read at the tap; an empty list says so.
    void yearDialogPassesTheSwitchAtTheTap()
    {
        m_server->onJson(u"GET"_s, u"app/devices"_s, 200, R"({"success":true,"data":[]})");
        m_server->onJson(
            u"GET"_s, u"financialYear/all"_s, 200,
            R"({"success":true,"data":[{"_id":"fy1","name":"2023-24","status":"Closed","isFreezed":true},)"
            R"({"_id":"fy2","name":"2024-25","status":"Open"}]})");
        m_server->onJson(u"POST"_s, u"settings/business-settings/switch-financial-year"_s, 200,
                         R"({"success":false})");
        FinancialYearModel current;
        current.id = u"fy1"_s;
        m_session->financialYear = current;
        auto *c = newController();
        QCoro::waitFor(c->loadAndShowFinancialYearDialog());
        QWidget *dialog = topLevelNamed(u"financialYearSwitchDialog"_s);
        QVERIFY(dialog);
        auto *list = dialog->findChild<FinancialYearSwitchList *>();
        const QList<ClickableRow *> rows =
            list->findChildren<ClickableRow *>(u"financialYearEntry"_s);
        QCOMPARE(rows.size(), 2);
        QStringList badges;
        for (Badge *b : rows[0]->findChildren<Badge *>())
            badges.append(b->text());
        QCOMPARE(badges, (QStringList{u"Closed"_s, u"Altration Restricted"_s}));
        QVERIFY(rows[0]->findChild<QRadioButton *>()->isChecked());
        QTest::mouseClick(list->carryForwardSwitch()->switchFace(), Qt::LeftButton);
        QVERIFY(c->isCarryForwardEnabled());
        QTest::mouseClick(rows[1], Qt::LeftButton);
        QTRY_VERIFY(m_server->lastRequest(u"POST"_s,
                                          u"settings/business-settings/switch-financial-year"_s));
        QCOMPARE(
            m_server->lastRequest(u"POST"_s, u"settings/business-settings/switch-financial-year"_s)
                ->body,
            QByteArray(R"({"id":"fy2","isCarryForwardEnabled":true})"));

        // The dialog closed at the tap; a new one follows the list as it empties.
        QTRY_VERIFY(!topLevelNamed(u"financialYearSwitchDialog"_s));
        FinancialYearSwitchList again(*c, {});
        c->financialYearList.clear();
        QVERIFY(again.findChildren<ClickableRow *>().isEmpty());
        bool saysEmpty = false;
        for (CustomText *t : again.findChildren<CustomText *>())
            saysEmpty = saysEmpty || t->text() == u"No Financial Year Found"_s;
        QVERIFY(saysEmpty);
    }

    // On a small window both switches come up as the bottom sheet; a tap beside it or a swipe
    // down closes it without a switch, a short pull lets it settle back.
    void smallWindowsGetTheSwitchSheets_data()
    {
        QTest::addColumn<bool>("years");
        QTest::addColumn<QString>("close"); // "outside", "swipe" or "pull"
        QTest::newRow("business, tap outside") << false << u"outside"_s;
        QTest::newRow("business, swipe") << false << u"swipe"_s;
        QTest::newRow("years, tap outside") << true << u"outside"_s;
        QTest::newRow("years, short pull") << true << u"pull"_s;
    }

    // A list that cannot be read opens no dialog (there is nothing to choose from); the user is
    // told why. While the list loads, the window shows that work is under way.
    void failedListOpensNoDialog_data()
    {
        QTest::addColumn<bool>("years");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("businesses, 502 page")
            << false << 502 << QByteArray("<html>Bad gateway</html>");
        QTest::newRow("businesses, 500") << false << 500 << QByteArray(R"({"response":"Down"})");
        QTest::newRow("years, 502 page") << true << 502 << QByteArray("<html>Bad gateway</html>");
    }
    void failedListOpensNoDialog()
    {
        QFETCH(bool, years);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        m_server->onJson(u"GET"_s, u"app/devices"_s, 200, R"({"success":true,"data":[]})");
        m_server->onJson(u"GET"_s, years ? u"financialYear/all"_s : u"business/app/all"_s, status,
                         body);
        auto *c = newController();
        QTRY_VERIFY(!c->isLoading());
        m_toasts.clear();
        QCoro::Task<void> load =
            years ? c->loadAndShowFinancialYearDialog() : c->loadAndShowBusinessDialog();
        QVERIFY(c->isOpeningDialog());
        QCoro::waitFor(std::move(load));
        QVERIFY(!c->isOpeningDialog());
        const QString name = years ? u"financialYearSwitchDialog"_s : u"businessSwitchDialog"_s;
        QVERIFY(!topLevelNamed(name));
        QVERIFY(!m_toasts.isEmpty());
        QCOMPARE(m_toasts.first().first, AlertType::error);
    }

    // A failed year list is told once, in the server's words and then what failed.
    void aFailedYearListIsToldOnce()
    {
        m_server->onJson(u"GET"_s, u"app/devices"_s, 200, R"({"success":true,"data":[]})");
        m_server->onJson(u"GET"_s, u"financialYear/all"_s, 500, R"({"response":"Down"})");
        auto *c = newController();
        QTRY_VERIFY(!c->isLoading());
        m_toasts.clear();
        QCoro::waitFor(c->loadAndShowFinancialYearDialog());
        QCOMPARE(m_toasts.toasts(),
                 (Toasts{{AlertType::error, u"Down"_s},
                         {AlertType::error, u"Financial Year Fetching Failed"_s}}));
        QVERIFY(!topLevelNamed(u"financialYearSwitchDialog"_s));
    }

    void smallWindowsGetTheSwitchSheets()
    {
        QFETCH(bool, years);
        QFETCH(QString, close);
        m_server->onJson(u"GET"_s, u"app/devices"_s, 200, R"({"success":true,"data":[]})");
        m_server->onJson(u"GET"_s, u"business/app/all"_s, 200,
                         R"({"success":true,"data":[{"_id":"b1","name":"Shop b1"}]})");
        m_server->onJson(u"GET"_s, u"financialYear/all"_s, 200,
                         R"({"success":true,"data":[{"_id":"fy1","name":"2024-25"}]})");
        m_navigator->resize(420, 800);
        QApplication::setActiveWindow(m_navigator.get());
        auto *c = newController();
        const QString name = years ? u"financialYearSwitchDialog"_s : u"businessSwitchDialog"_s;
        QCoro::waitFor(years ? c->loadAndShowFinancialYearDialog()
                             : c->loadAndShowBusinessDialog());
        auto *sheet = qobject_cast<BottomSheetMobile *>(topLevelNamed(name));
        QVERIFY(sheet);
        QVERIFY(QTest::qWaitForWindowExposed(sheet));
        QCOMPARE(sheet->findChildren<ClickableRow *>().size(), 1);
        // The sheet sits at the bottom of the window, as wide as it.
        QCOMPARE(sheet->sheet()->geometry().bottom(), sheet->rect().bottom());
        QCOMPARE(sheet->sheet()->width(), sheet->width());
        // It follows the window.
        m_navigator->resize(400, 700);
        QTRY_COMPARE(sheet->size(), QSize(400, 700));
        QCOMPARE(sheet->sheet()->geometry().bottom(), sheet->rect().bottom());
        QWidget *handle = sheet->findChild<QWidget *>(u"dragHandle"_s);
        QVERIFY(handle);
        const QPoint grip = handle->rect().center();
        if (close == u"outside") {
            QTest::mouseClick(sheet, Qt::LeftButton, {}, QPoint(10, 5));
        } else {
            const int distance = close == u"swipe" ? BottomSheetMobile::swipeDistance + 20 : 20;
            QTest::mousePress(handle, Qt::LeftButton, {}, grip);
            QMouseEvent move(QEvent::MouseMove, QPointF(grip + QPoint(0, distance)),
                             QPointF(handle->mapToGlobal(grip + QPoint(0, distance))), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(handle, &move);
            QTest::mouseRelease(handle, Qt::LeftButton, {}, grip + QPoint(0, distance));
        }
        if (close == u"pull") {
            QTest::qWait(0);
            QVERIFY(topLevelNamed(name));
            QCOMPARE(sheet->sheet()->geometry().bottom(), sheet->rect().bottom());
        } else {
            QTRY_VERIFY(!topLevelNamed(name));
        }
        QCOMPARE(m_session->token(), u"tok"_s);
        QVERIFY(!m_server->lastRequest(u"POST"_s,
                                       u"settings/business-settings/switch-financial-year"_s));
    }

    // The sheet's year list is built once: later list changes do not reach it and an empty
    // list shows neither entries nor a text; the switch still follows its flag.
    void smallYearListIsBuiltOnce()
    {
        m_server->onJson(u"GET"_s, u"app/devices"_s, 200, R"({"success":true,"data":[]})");
        auto *c = newController();
        FinancialYearModel year;
        year.id = u"fy1"_s;
        year.name = u"2024-25"_s;
        c->financialYearList.assign({year});
        FinancialYearSwitchList fixed(*c, {}, true);
        FinancialYearSwitchList live(*c, {}, false);
        c->financialYearList.clear();
        QCOMPARE(fixed.findChildren<ClickableRow *>(u"financialYearEntry"_s).size(), 1);
        QTRY_VERIFY(live.findChildren<ClickableRow *>(u"financialYearEntry"_s).isEmpty());
        FinancialYearSwitchList empty(*c, {}, true);
        QVERIFY(empty.findChildren<ClickableRow *>().isEmpty());
        for (CustomText *t : empty.findChildren<CustomText *>())
            QVERIFY2(t->text() != u"No Financial Year Found"_s, "the sheet says nothing");
        c->isCarryForwardEnabled = true;
        QVERIFY(fixed.carryForwardSwitch()->value());
        QVERIFY(empty.carryForwardSwitch()->value());
        // A tap on the switch turns the flag over, and every list follows the flag.
        QTest::mouseClick(fixed.carryForwardSwitch()->switchFace(), Qt::LeftButton);
        QVERIFY(!c->isCarryForwardEnabled());
        QVERIFY(!fixed.carryForwardSwitch()->value());
        QVERIFY(!empty.carryForwardSwitch()->value());
    }

    // The page's account menu logs out through the question: "Yes" keeps the saved login's key,
    // "No" drops it; both end the session and return to "/auth".
    void myBusinessAccountMenuLogsOut_data()
    {
        QTest::addColumn<bool>("small");
        QTest::addColumn<bool>("keep");
        QTest::newRow("large, yes") << false << true;
        QTest::newRow("small, no") << true << false;
    }

    void myBusinessAccountMenuLogsOut()
    {
        QFETCH(bool, small);
        QFETCH(bool, keep);
        m_server->onJson(u"GET"_s, u"app/devices"_s, 200, R"({"success":true,"data":[]})");
        auto *c = newController();
        std::unique_ptr<QWidget> page;
        if (small)
            page = std::make_unique<SubscriptionDetailsSmallView>(*c);
        else
            page = std::make_unique<SubscriptionDetailsLargeView>(*c);
        // The question is a layer of the window the page is shown in, as it is for a user.
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        auto *button = page->findChild<AccountButton *>(u"accountButton"_s);
        QVERIFY(button);
        QCOMPARE(button->size(), QSize(32, 32));
        std::unique_ptr<QMenu> menu(button->buildMenu());
        QAction *logout = nullptr;
        for (QAction *a : menu->actions())
            logout = a->text() == u"Logout"_s ? a : logout;
        QVERIFY(logout);
        QVERIFY(logout->isEnabled());
        logout->trigger();
        CustomDialogue *dialog = CustomDialogue::topmost();
        QVERIFY(dialog);
        auto *question = qobject_cast<AccountLogoutView *>(dialog->view());
        QVERIFY(question);
        (keep ? question->yesButton() : question->noButton())->click();
        QTRY_COMPARE(m_navigator->routes(), QStringList{u"/auth"_s});
        QVERIFY(m_session->token().isEmpty());
        const QList<SessionModel> saved =
            sessionModelsFromJson(m_store->entries().value(AuthStorage::authDataKey).toStdString());
        QCOMPARE(saved.size(), 1);
        QCOMPARE(saved[0].authKey, keep ? u"k1"_s : QString());
    }

    // The app bar's register button opens the registration on top of the page; on small
    // windows the devices tab hides both buttons and renames the page.
    void appBarLeadsToRegistration_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("large") << 1400;
        QTest::newRow("small") << 420;
    }

    void appBarLeadsToRegistration()
    {
        QFETCH(int, width);
        m_server->onJson(u"GET"_s, u"app/devices"_s, 200, R"({"success":true,"data":[]})");
        auto *c = newController();
        // The page inside the navigator's current page, as the route shows it.
        QWidget *host = m_navigator->currentWidget();
        QWidget *page = width < 768
                            ? static_cast<QWidget *>(new SubscriptionDetailsSmallView(*c, host))
                            : new SubscriptionDetailsLargeView(*c, host);
        std::unique_ptr<QWidget> owner(page);
        auto *registerButton = page->findChild<QAbstractButton *>(u"registerBusiness"_s);
        auto *switchButton = page->findChild<QAbstractButton *>(u"switchBusiness"_s);
        QVERIFY(registerButton && switchButton);
        QVERIFY(page->findChild<AccountButton *>(u"accountButton"_s));
        if (width < 768) {
            c->selectedTab = 1;
            QVERIFY(registerButton->isHidden() && switchButton->isHidden());
            bool devicesTitle = false;
            for (CustomText *t : page->findChildren<CustomText *>())
                devicesTitle = devicesTitle || t->text() == u"User Devices"_s;
            QVERIFY(devicesTitle);
            c->selectedTab = 0;
            QVERIFY(!registerButton->isHidden() && !switchButton->isHidden());
        }
        registerButton->click();
        QCOMPARE(m_navigator->routes(), (QStringList{u"/layout"_s, u"/business-registration"_s}));
    }

    void deviceScreenExplainsTheRefusal_data()
    {
        QTest::addColumn<std::optional<bool>>("black");
        QTest::addColumn<QString>("headline");
        QTest::addColumn<QString>("line");
        QTest::newRow("blocked") << std::optional(true) << u"Device Blocked"_s
                                 << u"Your Device Is Blocked. Please Contact Admin"_s;
        QTest::newRow("pending") << std::optional(false) << u"Device Unauthorised"_s
                                 << u"Your Device Is Awaiting Approval. Please Contact Admin"_s;
        QTest::newRow("flag absent")
            << std::optional<bool>() << u"Device Unauthorised"_s << QString();
    }

    void deviceScreenExplainsTheRefusal()
    {
        QFETCH(std::optional<bool>, black);
        QFETCH(QString, headline);
        QFETCH(QString, line);
        UserDeviceModel d;
        d.isWhitelisted = false;
        d.isBlacklisted = black;
        DeviceUnauthorisedView view(d);
        QCOMPARE(view.findChild<CustomText *>(u"deviceHeadline"_s)->text(), headline);
        auto *explanation = view.findChild<CustomText *>(u"deviceExplanation"_s);
        QCOMPARE(explanation ? explanation->text() : QString(), line);
        QStringList entries;
        view.accountMenu()->aboutToShow();
        for (QAction *a : view.accountMenu()->actions())
            entries.append(a->text());
        QCOMPARE(entries, (QStringList{u"Dark Theme"_s, u"Switch Business"_s}));
    }

    void screenshots()
    {
        loadDevices();
        if (QTest::currentTestFailed())
            return;
        SubscriptionController *c = m_loaded;
        m_session->business.update([](BusinessModel &b) {
            b.gstin = u"32ABCDE1234F1Z5"_s;
            b.isActive = true;
        });
        SubscriptionDetailsLargeView page(*c);
        page.resize(1400, 900);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        look_test::saveScreenshot(&page, u"my_business_devices"_s);
        {
            look_test::useTheme(1, true);
            SubscriptionDetailsLargeView darkPage(*c);
            darkPage.resize(1400, 900);
            darkPage.show();
            QVERIFY(QTest::qWaitForWindowExposed(&darkPage));
            look_test::saveScreenshot(&darkPage, u"my_business_devices_dark"_s);
            look_test::useTheme(1, false);
        }
        SubscriptionDetailsSmallView small(*c);
        small.resize(420, 800);
        small.show();
        c->selectedTab = 1;
        for (QToolButton *row : small.findChildren<QToolButton *>(u"deviceRow"_s))
            row->setChecked(true);
        QVERIFY(small.findChild<Badge *>(u"youBadge"_s));
        look_test::saveScreenshot(&small, u"my_business_devices_small"_s);
        UserDeviceModel blocked;
        blocked.isBlacklisted = true;
        blocked.isWhitelisted = false;
        DeviceUnauthorisedView device(blocked);
        device.resize(1200, 800);
        device.show();
        QVERIFY(QTest::qWaitForWindowExposed(&device));
        look_test::saveScreenshot(&device, u"device_unauthorised"_s);

        // The switch sheets of a small window.
        m_server->onJson(
            u"GET"_s, u"business/app/all"_s, 200,
            R"({"success":true,"data":[{"_id":"b1","name":"Shop b1","gstin":"32ABCDE1234F1Z5",)"
            R"("branches":2,"contactNo":9876543210},{"_id":"b2","name":"Green Mart"}]})");
        m_server->onJson(
            u"GET"_s, u"financialYear/all"_s, 200,
            R"({"success":true,"data":[{"_id":"fy1","name":"2023-24","status":"Closed",)"
            R"("isFreezed":true,"description":"Last year"},{"_id":"fy2","name":"2024-25",)"
            R"("status":"Open","description":"This year"}]})");
        m_navigator->resize(420, 800);
        QApplication::setActiveWindow(m_navigator.get());
        QCoro::waitFor(c->loadAndShowBusinessDialog());
        auto *businessSheet =
            qobject_cast<BottomSheetMobile *>(topLevelNamed(u"businessSwitchDialog"_s));
        QVERIFY(businessSheet);
        QVERIFY(QTest::qWaitForWindowExposed(businessSheet));
        look_test::saveScreenshot(businessSheet, u"business_switch_sheet"_s);
        businessSheet->close();
        QApplication::setActiveWindow(m_navigator.get());
        QCoro::waitFor(c->loadAndShowFinancialYearDialog());
        auto *yearSheet =
            qobject_cast<BottomSheetMobile *>(topLevelNamed(u"financialYearSwitchDialog"_s));
        QVERIFY(yearSheet);
        QVERIFY(QTest::qWaitForWindowExposed(yearSheet));
        look_test::saveScreenshot(yearSheet, u"year_switch_sheet"_s);
        yearSheet->close();
    }
};

ORVANE_TEST_MAIN(TstSubscription)
#include "tst_subscription.moc"
