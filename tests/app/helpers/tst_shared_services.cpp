#include "app/data/api/services/activity_logervices.h"
#include "app/data/api/services/admin_services.h"
#include "app/data/api/services/buisiness_services.h"
#include "app/data/api/services/customer_services.h"
#include "app/data/api/services/master_services.h"
#include "app/data/api/services/media_filervices.h"
#include "app/data/api/services/search_services.h"
#include "app/data/api/services/service_reply.h"
#include "app/data/api/services/settings_services.h"
#include "app/data/api/services/tax_services.h"
#include "app/data/json/codec.h"
#include "app/data/models/activity_log_model.h"
#include "app/session/session_state.h"
#include "app/widgets/snackbar.h"
#include "support/session_fixture.h"
#include "support/test_main.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

const QByteArray body = R"({"name":"Main"})";

// One service call as the server sees it.
struct Call
{
    QString name;
    std::function<QCoro::Task<void>()> run;
    QString method;
    QString path; // below /api/v1, as it arrives
    QString query;
    std::optional<QByteArray> body; // nullopt: not looked at (GET)
};

// Captureless coroutines only: a lambda's captures would be gone by the time it resumes.
const QList<Call> &calls()
{
    static const QList<Call> all{
        {u"getActiviteis"_s,
         []() -> QCoro::Task<void> { (void)co_await ActivityLogervices::getActiviteis(1, 20); },
         u"GET"_s,
         u"activitylog"_s,
         u"pageNo=1&limit=20"_s,
         {}},
        {u"getAllCustomField"_s,
         []() -> QCoro::Task<void> {
             (void)co_await SettingsServices::getAllCustomField(u"repair job&x"_s);
         },
         u"GET"_s,
         u"settings/custom-field/get"_s,
         u"ref=repair%20job%26x"_s,
         {}},
        {u"addCustomField"_s,
         []() -> QCoro::Task<void> {
             (void)co_await SettingsServices::addCustomField(u"crm/lead"_s, body);
         },
         u"POST"_s,
         u"settings/custom-field/create/crm%2Flead"_s,
         {},
         body},
        {u"updateCustomField"_s,
         []() -> QCoro::Task<void> {
             (void)co_await SettingsServices::updateCustomField(u"cf/1?x"_s, body);
         },
         u"PATCH"_s,
         u"settings/custom-field/update/cf%2F1%3Fx"_s,
         {},
         body},
        {u"deleteCustomField"_s,
         []() -> QCoro::Task<void> {
             (void)co_await SettingsServices::deleteCustomField(u"cf1"_s);
         },
         u"DELETE"_s,
         u"settings/custom-field/delete/cf1"_s,
         {},
         QByteArray("{}")},
        {u"updateBusinessSettings"_s,
         []() -> QCoro::Task<void> {
             (void)co_await SettingsServices::updateBusinessSettings(body);
         },
         u"PATCH"_s,
         u"settings/business-settings/update"_s,
         {},
         body},
        {u"updateUserSettings"_s,
         []() -> QCoro::Task<void> { (void)co_await SettingsServices::updateUserSettings(body); },
         u"PATCH"_s,
         u"settings/user-settings/update"_s,
         {},
         body},
        {u"getVoucherSeries"_s,
         []() -> QCoro::Task<void> { (void)co_await SettingsServices::getVoucherSeries(); },
         u"GET"_s,
         u"settings/voucherSeries/get/all"_s,
         u"location=loc%201"_s,
         {}},
        {u"createVoucherSeries"_s,
         []() -> QCoro::Task<void> { (void)co_await SettingsServices::createVoucherSeries(body); },
         u"POST"_s,
         u"settings/voucherSeries/create"_s,
         {},
         body},
        {u"updateVoucherSeries"_s,
         []() -> QCoro::Task<void> {
             (void)co_await SettingsServices::updateVoucherSeries(body, u"vs1"_s);
         },
         u"PATCH"_s,
         u"settings/voucherSeries/update/vs1"_s,
         {},
         body},
        {u"applyDefualtVoucherSeries"_s,
         []() -> QCoro::Task<void> {
             (void)co_await SettingsServices::applyDefualtVoucherSeries(u"vs1"_s);
         },
         u"POST"_s,
         u"settings/voucherSeries/default/vs1"_s,
         {},
         QByteArray()},
        {u"getPlaygroudData"_s,
         []() -> QCoro::Task<void> {
             QList<QPair<QString, QString>> query;
             query.append({u"name"_s, u"Ravi & Sons"_s});
             (void)co_await SettingsServices::getPlaygroudData(query);
         },
         u"GET"_s,
         u"settings/playground/get"_s,
         u"name=Ravi%20%26%20Sons"_s,
         {}},
        {u"getAllCurrencies"_s,
         []() -> QCoro::Task<void> { (void)co_await AdminServices::getAllCurrencies(); },
         u"GET"_s,
         u"currency/all"_s,
         {},
         {}},
        {u"getAllUserRoles"_s,
         []() -> QCoro::Task<void> { (void)co_await AdminServices::getAllUserRoles(); },
         u"GET"_s,
         u"user-role/all"_s,
         {},
         {}},
        {u"getAllUsers"_s,
         []() -> QCoro::Task<void> { (void)co_await AdminServices::getAllUsers(); },
         u"GET"_s,
         u"user"_s,
         {},
         {}},
        {u"createUserRole"_s,
         []() -> QCoro::Task<void> { (void)co_await AdminServices::createUserRole(body); },
         u"POST"_s,
         u"user-role/create"_s,
         {},
         body},
        {u"updateUserRole"_s,
         []() -> QCoro::Task<void> { (void)co_await AdminServices::updateUserRole(body); },
         u"PATCH"_s,
         u"user-role/update"_s,
         {},
         body},
        {u"deleteUserRole"_s,
         []() -> QCoro::Task<void> { (void)co_await AdminServices::deleteUserRole(u"r1"_s); },
         u"DELETE"_s,
         u"user-role/delete/r1"_s,
         {},
         QByteArray()},
        {u"postUser"_s,
         []() -> QCoro::Task<void> { (void)co_await AdminServices::postUser(body); },
         u"POST"_s,
         u"user"_s,
         {},
         body},
        {u"updateUser"_s,
         []() -> QCoro::Task<void> { (void)co_await AdminServices::updateUser(body); },
         u"PATCH"_s,
         u"user"_s,
         {},
         body},
        {u"getLocations"_s,
         []() -> QCoro::Task<void> { (void)co_await BuisinessServices::getLocations(); },
         u"GET"_s,
         u"location"_s,
         {},
         {}},
        {u"updateLocation"_s,
         []() -> QCoro::Task<void> { (void)co_await BuisinessServices::updateLocation(body); },
         u"PATCH"_s,
         u"location"_s,
         {},
         body},
        {u"getTaxSchemes"_s,
         []() -> QCoro::Task<void> {
             (void)co_await TaxServices::getTaxSchemes(u"United Arab Emirates"_s);
         },
         u"GET"_s,
         u"tax"_s,
         u"country=United%20Arab%20Emirates"_s,
         {}},
        {u"getSearchResult"_s,
         []() -> QCoro::Task<void> { (void)co_await SearchServices::getSearchResult(body); },
         u"POST"_s,
         u"search"_s,
         {},
         body},
        {u"patchCustomer"_s,
         []() -> QCoro::Task<void> { (void)co_await CustomerServices::patchCustomer(body); },
         u"PATCH"_s,
         u"customer"_s,
         {},
         body},
        {u"createAccount"_s,
         []() -> QCoro::Task<void> { (void)co_await MasterServices::createAccount(body); },
         u"POST"_s,
         u"accounts"_s,
         {},
         body},
    };
    return all;
}

const Call &call(const QString &name)
{
    const auto it = std::find_if(calls().cbegin(), calls().cend(),
                                 [&](const Call &c) { return c.name == name; });
    Q_ASSERT(it != calls().cend());
    return *it;
}

// The writes, which answer with the reply once the server granted them.
using WriteCall = std::function<QCoro::Task<api::Result<boost::json::object>>()>;
const QHash<QString, WriteCall> &writeCalls()
{
    static const QHash<QString, WriteCall> all{
        {u"postUser"_s, [] { return AdminServices::postUser(body); }},
        {u"updateUser"_s, [] { return AdminServices::updateUser(body); }},
        {u"updateLocation"_s, [] { return BuisinessServices::updateLocation(body); }},
        {u"createVoucherSeries"_s, [] { return SettingsServices::createVoucherSeries(body); }},
        {u"updateVoucherSeries"_s,
         [] { return SettingsServices::updateVoucherSeries(body, u"vs1"_s); }},
        {u"applyDefualtVoucherSeries"_s,
         [] { return SettingsServices::applyDefualtVoucherSeries(u"vs1"_s); }},
        {u"addCustomField"_s, [] { return SettingsServices::addCustomField(u"crm"_s, body); }},
        {u"updateCustomField"_s,
         [] { return SettingsServices::updateCustomField(u"cf1"_s, body); }},
        {u"deleteCustomField"_s, [] { return SettingsServices::deleteCustomField(u"cf1"_s); }},
        {u"createUserRole"_s, [] { return AdminServices::createUserRole(body); }},
        {u"updateUserRole"_s, [] { return AdminServices::updateUserRole(body); }},
        {u"deleteUserRole"_s, [] { return AdminServices::deleteUserRole(u"r1"_s); }},
    };
    return all;
}

QByteArray fixture(const QString &name)
{
    QFile file(qEnvironmentVariable("ORVANE_SOURCE_DIR") + u"/tests/data/models/"_s + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TstSharedServices : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;
    FakeServer *m_server = nullptr;
    SessionState *m_session = nullptr;

    void answerEverything(int status, const QByteArray &json)
    {
        for (const QString &method : {u"GET"_s, u"POST"_s, u"PATCH"_s, u"DELETE"_s})
            m_server->onJson(method, u"*"_s, status, json);
    }

    // The toasts so far as "error: text".
    QStringList toastLines() const
    {
        QStringList texts;
        for (const ToastRecorder::Toast &toast : m_fixture->toasts())
            texts.append(alertTypeName(toast.first).section(u'.', 1) + u": "_s + toast.second);
        return texts;
    }

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(m_fixture->start());
        m_server = &m_fixture->server();
        m_session = &m_fixture->session();
        UserModel admin;
        admin.id = u"u1"_s;
        admin.admin = true;
        m_session->user = admin;
        BusinessModel business;
        business.country = u"United Arab Emirates"_s;
        m_session->business = business;
        LocationModel location;
        location.id = u"loc 1"_s;
        m_session->selectedLocation = location;
    }

    void cleanup() { m_fixture.reset(); }

    // Method, path, query and body as the server receives them; values from records and users
    // are percent-encoded, so "&", "/" and "?" in them stay inside their segment or value.
    void requestsReachTheirPaths_data()
    {
        QTest::addColumn<QString>("name");
        for (const Call &c : calls())
            QTest::newRow(qPrintable(c.name)) << c.name;
    }

    void requestsReachTheirPaths()
    {
        QFETCH(QString, name);
        const Call &c = call(name);
        answerEverything(200, R"({"success":true})");

        QCoro::waitFor(c.run());

        QCOMPARE(m_server->requests().size(), 1);
        const FakeServer::Request &sent = m_server->requests().first();
        QCOMPARE(sent.method, c.method);
        QCOMPARE(sent.rawPath, u"/api/v1/"_s + c.path);
        QCOMPARE(sent.rawQuery, c.query);
        if (c.body)
            QCOMPARE(sent.body, *c.body);
    }

    void taxSchemesOfABusinessWithoutCountry()
    {
        answerEverything(200, R"({"success":true,"data":[]})");
        const auto schemes = QCoro::waitFor(TaxServices::getTaxSchemes(QString()));
        QVERIFY(schemes);
        QCOMPARE(m_server->requests().first().rawQuery, u"country="_s);
    }

    // A refusal ("success": false) arrives with status 200: it is reported as a failure, with
    // the server's reason when it gives one. Two rules of the calls' original definition are
    // replaced on purpose, since each reports a refusal as a success: "postUser returns true for
    // any reply, also for one with success false" (postUser, updateUser and updateLocation
    // return false), and "the voucher-series calls show the reply's response as a success
    // snackbar even when success is false" (they answer a refusal). The rows that replace them
    // say so. The users', roles', locations', voucher series' and custom fields' services tell
    // nothing (their screens do): their rows show no toast.
    void writesReportTheirOutcome_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QStringList>("toasts");

        const QByteArray ok = R"({"success":true})";
        const QByteArray refused = R"({"success":false})";
        const QByteArray down = R"({"response":"Server down"})";
        QTest::newRow("postUser saved") << u"postUser"_s << 200 << ok << true << QStringList();
        QTest::newRow("postUser without success flag: not saved")
            << u"postUser"_s << 200 << QByteArray(R"({"data":{}})") << false << QStringList();
        QTest::newRow("updateUser without success flag: not saved")
            << u"updateUser"_s << 200 << QByteArray(R"({"data":{}})") << false << QStringList();
        QTest::newRow("postUser refused with a reason: false, not true for any reply")
            << u"postUser"_s << 200
            << QByteArray(R"({"success":false,"response":"Mobile number already exists"})") << false
            << QStringList();
        QTest::newRow("postUser refused: false, not true for any reply")
            << u"postUser"_s << 200 << refused << false << QStringList();
        QTest::newRow("postUser server error")
            << u"postUser"_s << 500 << down << false << QStringList();
        QTest::newRow("updateUser refused: false, not true for any reply")
            << u"updateUser"_s << 200 << refused << false << QStringList();
        QTest::newRow("updateLocation saved")
            << u"updateLocation"_s << 200 << ok << true << QStringList();
        QTest::newRow("updateLocation refused: false, not true for any reply")
            << u"updateLocation"_s << 200 << refused << false << QStringList();
        QTest::newRow("updateLocation server error")
            << u"updateLocation"_s << 500 << down << false << QStringList();
        QTest::newRow("createVoucherSeries saved with the server's text")
            << u"createVoucherSeries"_s << 200
            << QByteArray(R"({"success":true,"response":"Series saved"})") << true << QStringList();
        QTest::newRow("createVoucherSeries saved")
            << u"createVoucherSeries"_s << 200 << ok << true << QStringList();
        QTest::newRow("createVoucherSeries refused with a reason: a refusal, not a success")
            << u"createVoucherSeries"_s << 200
            << QByteArray(R"({"success":false,"response":"Prefix already used"})") << false
            << QStringList();
        QTest::newRow("createVoucherSeries refused: a refusal, not a success")
            << u"createVoucherSeries"_s << 200 << refused << false << QStringList();
        QTest::newRow("createVoucherSeries server error")
            << u"createVoucherSeries"_s << 500 << down << false << QStringList();
        QTest::newRow("updateVoucherSeries refused: a refusal, not a success")
            << u"updateVoucherSeries"_s << 200 << refused << false << QStringList();
        QTest::newRow("applyDefualtVoucherSeries saved")
            << u"applyDefualtVoucherSeries"_s << 200 << ok << true << QStringList();
        QTest::newRow("addCustomField refused")
            << u"addCustomField"_s << 200 << refused << false << QStringList();
        QTest::newRow("updateCustomField saved")
            << u"updateCustomField"_s << 200 << ok << true << QStringList();
        QTest::newRow("deleteCustomField server error")
            << u"deleteCustomField"_s << 500 << down << false << QStringList();
        QTest::newRow("createUserRole refused")
            << u"createUserRole"_s << 200 << refused << false << QStringList();
        QTest::newRow("createUserRole server error")
            << u"createUserRole"_s << 500 << down << false << QStringList();
        QTest::newRow("updateUserRole server error")
            << u"updateUserRole"_s << 500 << down << false << QStringList();
        QTest::newRow("deleteUserRole saved")
            << u"deleteUserRole"_s << 200 << ok << true << QStringList();
        QTest::newRow("deleteUserRole refused")
            << u"deleteUserRole"_s << 200 << refused << false << QStringList();
    }

    void writesReportTheirOutcome()
    {
        QFETCH(QString, name);
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        QFETCH(bool, result);
        QFETCH(QStringList, toasts);
        answerEverything(status, reply);

        const api::Result<boost::json::object> outcome = QCoro::waitFor(writeCalls().value(name)());
        QCOMPARE(outcome.ok(), result);
        // A refusal is an error of its own kind that keeps the 200 it came with.
        if (!result) {
            QCOMPARE(outcome.kind(),
                     status == 200 ? api::ErrorKind::refused : api::ErrorKind::serverError);
            QCOMPARE(outcome.error().status, status);
        }
        QCOMPARE(toastLines(), toasts);
    }

    // The account form takes the server's record as the saved account; a refusal at status 200
    // must not pass for one, and comes back with the server's reason for the screen to tell.
    void createdAccountIsTheServersRecord_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("toasts");

        QTest::newRow("saved") << 200
                               << QByteArray(R"({"success":true,"data":{"_id":"a9","name":"Asha",)"
                                             R"("type":"sundry-debtors","locations":["l1"]}})")
                               << u"a9"_s << QStringList();
        QTest::newRow("refused with a reason, data and all")
            << 200
            << QByteArray(
                   R"({"success":false,"response":"Account already exists","data":{"_id":"a9"}})")
            << QString() << QStringList{u"error: Account already exists"_s};
        QTest::newRow("saved without the record")
            << 200 << QByteArray(R"({"success":true})") << QString() << QStringList{u"error: "_s};
        QTest::newRow("server error") << 500 << QByteArray(R"({"response":"Server down"})")
                                      << QString() << QStringList{u"error: Server down"_s};
    }

    void createdAccountIsTheServersRecord()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        QFETCH(QString, id);
        QFETCH(QStringList, toasts);
        answerEverything(status, reply);

        const api::Result<AccountModel> saved = QCoro::waitFor(MasterServices::createAccount(body));
        QCOMPARE(saved.ok(), !id.isEmpty());
        if (saved)
            QCOMPARE(saved->id, std::optional(id));
        // Told by nothing here: the screens tell the failure as it came, once.
        QVERIFY(toastLines().isEmpty());
        if (!saved)
            api::failureToast(saved.error());
        // An unreadable record is shown with the client's own text, whatever it says.
        QStringList shown = toastLines();
        if (toasts == QStringList{u"error: "_s} && shown.size() == 1)
            shown.first() = shown.first().left(7);
        QCOMPARE(shown, toasts);
    }

    void listsAreReadFromData()
    {
        answerEverything(200,
                         R"({"success":true,"data":[{"_id":"l1","name":"Main"},{"_id":"l2"}]})");
        const auto locations = QCoro::waitFor(BuisinessServices::getLocations());
        QVERIFY(locations);
        QCOMPARE(locations->size(), 2);
        QCOMPARE(locations->first().name, std::optional(u"Main"_s));
    }

    // A reply whose "data" is not the promised list gives nothing; the caller keeps its list.
    void unreadableListGivesNothing_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("no data") << QByteArray(R"({"success":true})");
        QTest::newRow("data not a list") << QByteArray(R"({"data":{"_id":"l1"}})");
        QTest::newRow("wrong type inside") << QByteArray(R"({"data":[{"_id":5}]})");
    }

    void unreadableListGivesNothing()
    {
        QFETCH(QByteArray, reply);
        answerEverything(200, reply);
        QVERIFY(!QCoro::waitFor(BuisinessServices::getLocations()));
        QVERIFY(!QCoro::waitFor(AdminServices::getAllUsers()));
    }

    // These calls return their failure for the screen over them to tell: nothing is shown
    // here, and the server's reason is kept.
    void failuresAreReturnedUntold_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("activity log") << u"getActiviteis"_s;
        QTest::newRow("tax schemes") << u"getTaxSchemes"_s;
        QTest::newRow("customer") << u"patchCustomer"_s;
        QTest::newRow("users") << u"getAllUsers"_s;
        QTest::newRow("locations") << u"getLocations"_s;
    }

    void failuresAreReturnedUntold()
    {
        QFETCH(QString, name);
        answerEverything(500, R"({"response":"Server down"})");
        const auto failureOf = [](auto task) -> std::optional<api::Error> {
            const auto result = QCoro::waitFor(std::move(task));
            return result ? std::nullopt : std::optional(result.error());
        };
        std::optional<api::Error> failure;
        if (name == u"getActiviteis"_s)
            failure = failureOf(ActivityLogervices::getActiviteis(1, 20));
        else if (name == u"patchCustomer"_s)
            failure = failureOf(CustomerServices::patchCustomer(body));
        else if (name == u"getAllUsers"_s)
            failure = failureOf(AdminServices::getAllUsers());
        else if (name == u"getTaxSchemes"_s)
            failure = failureOf(TaxServices::getTaxSchemes(u"India"_s));
        else
            failure = failureOf(BuisinessServices::getLocations());
        QVERIFY(failure);
        QCOMPARE(failure->response, std::optional(u"Server down"_s));
        QVERIFY(toastLines().isEmpty());
    }

    void activityLogPageHoldsEntries()
    {
        answerEverything(
            200, R"({"success":true,"data":{"totalDocs":1,"totalPages":1,"limit":20,)"
                 R"("pageNo":1,"docs":[{"_id":"a1","description":"Sale edited",)"
                 R"("oldAmount":10,"newAmount":12.5,"addedBy":{"_id":"u1","name":"Ravi"}}]}})");
        const auto page = QCoro::waitFor(ActivityLogervices::getActiviteis(1, 20));
        QVERIFY(page);
        QCOMPARE(page->totalDocs, std::optional<qint64>(1));
        QCOMPARE(page->docs.size(), 1);
        const ActivityLogModel entry = ActivityLogModel::fromJson(page->docs.first().as_object());
        QCOMPARE(entry.newAmount, std::optional(12.5));
        QCOMPARE(entry.addedBy->name, std::optional(u"Ravi"_s));
    }

    void playgroundDataNeedsASuccessfulReply_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("found");
        QTest::newRow("data") << QByteArray(R"({"success":true,"data":{"_id":"p1"}})") << true;
        QTest::newRow("data without success flag")
            << QByteArray(R"({"data":{"_id":"p1"}})") << true;
        QTest::newRow("refused") << QByteArray(R"({"success":false,"data":{"_id":"p1"}})") << false;
        QTest::newRow("no data") << QByteArray(R"({"success":true})") << false;
    }

    void playgroundDataNeedsASuccessfulReply()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, found);
        answerEverything(200, reply);
        const auto data = QCoro::waitFor(SettingsServices::getPlaygroudData({{u"name"_s, u"x"_s}}));
        QCOMPARE(data.has_value(), found);
        if (found)
            QCOMPARE(codec::toQString(data->at("_id").as_string()), u"p1"_s);
    }

    void settingsUpdatesGiveTheServersRecord()
    {
        const QByteArray settings = fixture(u"settings/business_settings.json"_s);
        QVERIFY(!settings.isEmpty());
        answerEverything(200, R"({"success":true,"data":)" + settings + '}');
        QVERIFY(QCoro::waitFor(SettingsServices::updateBusinessSettings(body)));

        // Only "success": true grants a save; anything else is a refusal, carrying the server's
        // words only when it meant to refuse. Nothing is told here: the saving screen tells it.
        answerEverything(200, R"({"success":false,"response":"Locked","data":)" + settings + '}');
        const auto locked = QCoro::waitFor(SettingsServices::updateBusinessSettings(body));
        QVERIFY(!locked);
        QVERIFY(service_reply::isRefusal(locked.error()));
        QCOMPARE(locked.error().response, std::optional(u"Locked"_s));
        answerEverything(200, R"({"response":"Updated","data":)" + settings + '}');
        const auto ungranted = QCoro::waitFor(SettingsServices::updateBusinessSettings(body));
        QVERIFY(!ungranted);
        QVERIFY(service_reply::isRefusal(ungranted.error()));
        QCOMPARE(ungranted.error().response, std::nullopt);
        answerEverything(200, R"({"success":true})");
        QVERIFY(!QCoro::waitFor(SettingsServices::updateUserSettings(body)));

        answerEverything(500, R"({"response":"Server down"})");
        const auto down = QCoro::waitFor(SettingsServices::updateUserSettings(body));
        QVERIFY(!down);
        QVERIFY(!service_reply::isRefusal(down.error()));
        QCOMPARE(toastLines(), QStringList());
    }

    // The multipart calls send the body as the field "data" and the file only when there is one.
    void uploadsSendTheFileOnlyWhenGiven_data()
    {
        QTest::addColumn<bool>("withFile");
        QTest::newRow("with a file") << true;
        QTest::newRow("without a file") << false;
    }

    void uploadsSendTheFileOnlyWhenGiven()
    {
        QFETCH(bool, withFile);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"logo.png"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("\x89PNG-bytes");
        file.close();
        answerEverything(200, R"({"success":true,"data":{"_id":"m1","path":"uploads/logo.png"}})");

        QVERIFY(QCoro::waitFor(BuisinessServices::updateBusinessData(QString::fromUtf8(body),
                                                                     withFile ? path : QString())));
        const auto media = QCoro::waitFor(
            MediaFilervices::imageUpload(QString::fromUtf8(body), withFile ? path : QString()));
        QVERIFY(media);
        QCOMPARE(media->id, std::optional(u"m1"_s));

        QCOMPARE(m_server->requests().size(), 2);
        const FakeServer::Request &update = m_server->requests().first();
        QCOMPARE(update.method, u"PATCH"_s);
        QCOMPARE(update.path, u"/api/v1/business/self-update"_s);
        QCOMPARE(m_server->requests().last().path, u"/api/v1/files"_s);
        for (const FakeServer::Request &sent : m_server->requests()) {
            QVERIFY(sent.body.contains(QByteArray(QByteArray("name=\"data\"\r\n\r\n") + body)));
            QCOMPARE(sent.body.contains("name=\"theFile\"; filename=\"logo.png\""), withFile);
        }
    }

    void refusedUploadsSayUpdateFailed_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("refused") << QByteArray(R"({"success":false})");
        QTest::newRow("no grant") << QByteArray(R"({"data":{"_id":"b1"}})");
    }

    void refusedUploadsSayUpdateFailed()
    {
        QFETCH(QByteArray, reply);
        answerEverything(200, reply);
        // The business's refusal is returned as one, untold (the settings page says it).
        const api::Result<boost::json::object> business =
            QCoro::waitFor(BuisinessServices::updateBusinessData(QString::fromUtf8(body), {}));
        QCOMPARE(business.kind(), api::ErrorKind::refused);
        QVERIFY(toastLines().isEmpty());
        // The upload's too; its screens tell it by "Update Failed" alone.
        const api::Result<MediaModel> media =
            QCoro::waitFor(MediaFilervices::imageUpload(QString::fromUtf8(body), {}));
        QVERIFY(!media);
        QVERIFY(api::isAnsweredRefusal(media.error()));
        QVERIFY(toastLines().isEmpty());
        api::failureToast(media.error(), media_failures::told());
        QCOMPARE(toastLines(), QStringList{u"error: Update Failed"_s});
    }
};

ORVANE_TEST_MAIN(TstSharedServices)
#include "tst_shared_services.moc"
