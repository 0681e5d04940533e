// The CRM calls as the server sees them (method, path, ids and query values encoded) and what
// each outcome gives: only a reply whose "success" is true counts, for reads and writes alike; a
// failure is told by the client's text and then the call's own; a refusal by the call's own
// text, or by the server's word for a write that names none.
#include "app/core/app_config.h"
#include "app/data/api/services/crm_services.h"
#include "support/fake_server.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"

#include <QStandardPaths>
#include <QTest>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace crm_services_test {

enum class Kind { read, write };

// A call reduced to whether it gave a value: the value's truth for a write, "has one" for a read.
struct CrmCall
{
    std::function<std::optional<bool>()> run;
    std::optional<bool> operator()() const { return run(); }
};

template<typename T>
std::optional<bool> crmOutcome(QCoro::Task<api::Result<T>> task)
{
    api::Result<T> result = QCoro::waitFor(std::move(task));
    if (!result)
        return std::nullopt;
    if constexpr (std::is_same_v<T, bool>)
        return *result;
    else
        return true;
}

} // namespace crm_services_test

using crm_services_test::CrmCall;
using crm_services_test::crmOutcome;
using crm_services_test::Kind;

Q_DECLARE_METATYPE(crm_services_test::CrmCall)
Q_DECLARE_METATYPE(crm_services_test::Kind)

class TstCrmServices : public QObject
{
    Q_OBJECT

    FakeServer *m_server = nullptr;
    ToastRecorder m_toasts;

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        m_server = new FakeServer(this);
        QVERIFY(m_server->start());
        AppConfig config;
        config.baseUrl = m_server->baseUrl();
        config.apiKey = u"key"_s;
        AppConfig::setCurrent(config);
        m_toasts.clear();
    }
    void cleanup()
    {
        delete m_server;
        m_server = nullptr;
    }

    void calls_data()
    {
        QTest::addColumn<CrmCall>("call");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("path");     // as declared to the fake server
        QTest::addColumn<QString>("sentPath"); // as the request carried it, still encoded
        QTest::addColumn<QByteArray>("granted");
        QTest::addColumn<QString>("own");
        QTest::addColumn<Kind>("kind");
        const QByteArray list = R"({"success":true,"data":[]})";
        const QByteArray page = R"({"success":true,"data":{"docs":[],"totalDocs":0}})";
        const QByteArray lead = R"({"success":true,"data":{"_id":"L1","parent":"S1"}})";
        const QByteArray yes = R"({"success":true})";
        const QByteArray body = R"({"name":"x"})";
        // An id that would reach another resource were it put into the path as it is.
        const QString odd = u"a/b?c#d"_s;
        const QString oddSent = u"a%2Fb%3Fc%23d"_s;
        const auto row = [&](const char *name, std::function<std::optional<bool>()> call,
                             const QString &method, const QString &path, const QString &sent,
                             const QByteArray &granted, const QString &own, Kind kind) {
            QTest::newRow(name) << CrmCall{call} << method << path << u"/api/v1/"_s + sent
                                << granted << own << kind;
        };
        row(
            "pipelines", [] { return crmOutcome(CrmServices::getAllPipelines()); }, u"GET"_s,
            u"crm/pipeline/get"_s, u"crm/pipeline/get"_s, list, u"PipeLine Fetching Failed"_s,
            Kind::read);
        row(
            "pipeline added", [body] { return crmOutcome(CrmServices::addPipeLine(body)); },
            u"POST"_s, u"crm/pipeline/create"_s, u"crm/pipeline/create"_s, yes,
            u"PipeLine Adding Failed"_s, Kind::write);
        row(
            "pipeline updated", [body] { return crmOutcome(CrmServices::updatePipeLine(body)); },
            u"PATCH"_s, u"crm/pipeline/update"_s, u"crm/pipeline/update"_s, yes,
            u"PipeLine Update Failed"_s, Kind::write);
        row(
            "lead form", [body] { return crmOutcome(CrmServices::updateFormField(body)); },
            u"PATCH"_s, u"crm/pipeline/field/update"_s, u"crm/pipeline/field/update"_s, yes,
            u"PipeLine Field Update Failed"_s, Kind::write);
        row(
            "stages", [] { return crmOutcome(CrmServices::getStages(u"P1"_s)); }, u"GET"_s,
            u"crm/pipeline/stages/get"_s, u"crm/pipeline/stages/get"_s, list,
            u"Stages Fetching Failed"_s, Kind::read);
        row(
            "stages saved", [body] { return crmOutcome(CrmServices::addStages(body)); }, u"POST"_s,
            u"crm/pipeline/stages/create"_s, u"crm/pipeline/stages/create"_s, yes,
            u"STAGES Adding Failed"_s, Kind::write);
        row(
            "leads",
            [] {
                return crmOutcome(CrmServices::getStageItems({{u"pageNo"_s, u"0"_s}}));
            },
            u"GET"_s, u"crm/lead/search"_s, u"crm/lead/search"_s, page, QString(), Kind::read);
        row(
            "lead", [odd] { return crmOutcome(CrmServices::getStageItemData(odd)); }, u"GET"_s,
            u"crm/lead/details/*"_s, u"crm/lead/details/"_s + oddSent, lead, QString(), Kind::read);
        row(
            "lead added", [body] { return crmOutcome(CrmServices::addLEAD(body, true)); },
            u"POST"_s, u"crm/lead/create"_s, u"crm/lead/create"_s, yes, u"Lead Adding Failed"_s,
            Kind::write);
        row(
            "lead updated", [body] { return crmOutcome(CrmServices::updateLEAD(body, false)); },
            u"PATCH"_s, u"crm/lead/update"_s, u"crm/lead/update"_s, yes, u"Lead Update Failed"_s,
            Kind::write);
        row(
            "lead moved",
            [odd, body] { return crmOutcome(CrmServices::changeLeadStage(odd, body)); }, u"PATCH"_s,
            u"crm/lead/stage/update/*"_s, u"crm/lead/stage/update/"_s + oddSent, yes, QString(),
            Kind::write);
        row(
            "note added", [body] { return crmOutcome(CrmServices::createCrmLeadNote(body)); },
            u"POST"_s, u"crm/lead/notes/create"_s, u"crm/lead/notes/create"_s, yes, QString(),
            Kind::write);
        row(
            "note updated",
            [odd, body] { return crmOutcome(CrmServices::upateCrmLeadNote(body, odd)); },
            u"PATCH"_s, u"crm/lead/notes/update/*"_s, u"crm/lead/notes/update/"_s + oddSent, yes,
            QString(), Kind::write);
        row(
            "call logged", [body] { return crmOutcome(CrmServices::createFollowUpLog(body)); },
            u"POST"_s, u"crm/followups/logs/create"_s, u"crm/followups/logs/create"_s, yes,
            QString(), Kind::write);
        row(
            "call edited",
            [odd, body] { return crmOutcome(CrmServices::updateFollowUpLog(body, odd)); },
            u"PATCH"_s, u"crm/followups/logs/update/*"_s, u"crm/followups/logs/update/"_s + oddSent,
            yes, QString(), Kind::write);
        row(
            "meeting added", [body] { return crmOutcome(CrmServices::addMeeting(body)); },
            u"POST"_s, u"crm/meeting/create"_s, u"crm/meeting/create"_s, yes, QString(),
            Kind::write);
        row(
            "meeting updated",
            [odd, body] { return crmOutcome(CrmServices::updateMeeting(odd, body)); }, u"PATCH"_s,
            u"crm/meeting/update/*"_s, u"crm/meeting/update/"_s + oddSent, yes, QString(),
            Kind::write);
        row(
            "reminders", [] { return crmOutcome(CrmServices::getAllReminders()); }, u"GET"_s,
            u"crm/reminder/get/all"_s, u"crm/reminder/get/all"_s, page,
            u"Reminders Fetching Failed"_s, Kind::read);
        row(
            "reminder added", [body] { return crmOutcome(CrmServices::addReminder(body)); },
            u"POST"_s, u"crm/reminder/create"_s, u"crm/reminder/create"_s, yes, QString(),
            Kind::write);
        row(
            "reminder updated",
            [odd, body] { return crmOutcome(CrmServices::updateReminder(odd, body)); }, u"PATCH"_s,
            u"crm/reminder/update/*"_s, u"crm/reminder/update/"_s + oddSent, yes, QString(),
            Kind::write);
        row(
            "reminder deleted", [odd] { return crmOutcome(CrmServices::deleteReminder(odd)); },
            u"DELETE"_s, u"crm/reminder/delete/*"_s, u"crm/reminder/delete/"_s + oddSent, yes,
            QString(), Kind::write);
        row(
            "contacts", [] { return crmOutcome(CrmServices::searchContacts({})); }, u"GET"_s,
            u"crm/contact/search"_s, u"crm/contact/search"_s, page, QString(), Kind::read);
        row(
            "contact", [odd] { return crmOutcome(CrmServices::getCrmContactDetails(odd)); },
            u"GET"_s, u"crm/contact/get/*"_s, u"crm/contact/get/"_s + oddSent,
            QByteArray(R"({"success":true,"data":{"_id":"C1"}})"), u"Contacts Fetching Failed"_s,
            Kind::read);
        row(
            "contact added", [body] { return crmOutcome(CrmServices::createContact(body)); },
            u"POST"_s, u"crm/contact/create"_s, u"crm/contact/create"_s, yes,
            u"Contact Create Failed"_s, Kind::write);
        row(
            "contact updated", [body] { return crmOutcome(CrmServices::updateContact(body)); },
            u"PATCH"_s, u"crm/contact/update"_s, u"crm/contact/update"_s, yes,
            u"Contact Update Failed"_s, Kind::write);
        row(
            "dashboard", [] { return crmOutcome(CrmServices::getCrmDashboardData()); }, u"GET"_s,
            u"crm/dashboard/get"_s, u"crm/dashboard/get"_s,
            QByteArray(R"({"success":true,"data":{"totalLeads":2}})"), QString(), Kind::read);
        row(
            "lead sources", [] { return crmOutcome(CrmServices::getAllCrmLeadSources()); },
            u"GET"_s, u"crm/settings/lead-sources"_s, u"crm/settings/lead-sources"_s, list,
            QString(), Kind::read);
        row(
            "settings", [body] { return crmOutcome(CrmServices::updateSettingsFormField(body)); },
            u"PATCH"_s, u"crm/settings/update"_s, u"crm/settings/update"_s, yes,
            u"Settings Field Update Failed"_s, Kind::write);
        row(
            "roles", [] { return crmOutcome(CrmServices::getAllUserRoles()); }, u"GET"_s,
            u"user-role/all"_s, u"user-role/all"_s, list, u"User Role Get Failed"_s, Kind::read);
    }

    // Granted: a value, nothing told, the request where it belongs with its id encoded.
    void calls()
    {
        QFETCH(CrmCall, call);
        QFETCH(QString, method);
        QFETCH(QString, path);
        QFETCH(QString, sentPath);
        QFETCH(QByteArray, granted);
        m_server->onJson(method, path, 200, granted);
        QCOMPARE(call(), std::optional<bool>(true));
        QCOMPARE(m_server->requests().size(), 1);
        QCOMPARE(m_server->requests().first().method, method);
        QCOMPARE(m_server->requests().first().rawPath, sentPath);
        QVERIFY2(m_toasts.isEmpty(), qPrintable(m_toasts.texts().join(u" | "_s)));
    }

    // A reply without "success", with it false or with a text "true" grants nothing: a read
    // gives no value and a write fails. The refusal is told by the call's own text; a read
    // without one stays silent, a write without one tells the server's word.
    void refusals_data() { calls_data(); }
    void refusals()
    {
        QFETCH(CrmCall, call);
        QFETCH(QString, method);
        QFETCH(QString, path);
        QFETCH(QString, own);
        QFETCH(Kind, kind);
        for (const QByteArray &reply :
             {QByteArray(R"({"data":{}})"), QByteArray(R"({"success":false,"data":{}})"),
              QByteArray(R"({"success":"true","data":{},"response":"Not allowed"})")}) {
            m_toasts.clear();
            m_server->onJson(method, path, 200, reply);
            QVERIFY2(call() != std::optional<bool>(true), reply.constData());
            QStringList expected;
            if (!own.isEmpty())
                expected.append(own);
            else if (kind == Kind::write)
                expected.append(reply.contains("response") ? u"Not allowed"_s
                                                           : u"Something is wrong"_s);
            QCOMPARE(m_toasts.texts(), expected);
        }
    }

    // No usable reply: the client's text, then the call's own; no value.
    void failures_data() { calls_data(); }
    void failures()
    {
        QFETCH(CrmCall, call);
        QFETCH(QString, method);
        QFETCH(QString, path);
        QFETCH(QString, own);
        m_server->onJson(method, path, 500, R"({"success":false,"response":"Server down"})");
        QVERIFY(call() != std::optional<bool>(true));
        QStringList expected{u"Server down"_s};
        if (!own.isEmpty())
            expected.append(own);
        QCOMPARE(m_toasts.texts(), expected);
    }

    // Query values go through the one encoder: "&" and "=" stay inside their value, the board's
    // filter goes as it is, and a lead's contact choice rides in the query.
    void queries_data()
    {
        QTest::addColumn<CrmCall>("call");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("query");
        QTest::newRow("active pipelines") << CrmCall{[] {
            return crmOutcome(CrmServices::getAllPipelines({{u"isActive"_s, u"true"_s}}));
        }} << u"GET"_s << u"crm/pipeline/get"_s
                                          << u"isActive=true"_s;
        QTest::newRow("every pipeline")
            << CrmCall{[] { return crmOutcome(CrmServices::getAllPipelines()); }} << u"GET"_s
            << u"crm/pipeline/get"_s << QString();
        QTest::newRow("stages of an odd id")
            << CrmCall{[] { return crmOutcome(CrmServices::getStages(u"a&b"_s)); }} << u"GET"_s
            << u"crm/pipeline/stages/get"_s << u"parent=a%26b"_s;
        QTest::newRow("contact search") << CrmCall{[] {
            return crmOutcome(CrmServices::searchContacts({{u"search"_s, u"x=1&y"_s}}));
        }} << u"GET"_s << u"crm/contact/search"_s
                                        << u"search=x%3D1%26y"_s;
        QTest::newRow("lead with contact")
            << CrmCall{[] { return crmOutcome(CrmServices::addLEAD("{}", true)); }} << u"POST"_s
            << u"crm/lead/create"_s << u"createContact=true"_s;
        QTest::newRow("lead without contact")
            << CrmCall{[] { return crmOutcome(CrmServices::updateLEAD("{}", false)); }}
            << u"PATCH"_s << u"crm/lead/update"_s << u"createContact=false"_s;
    }
    void queries()
    {
        QFETCH(CrmCall, call);
        QFETCH(QString, method);
        QFETCH(QString, path);
        QFETCH(QString, query);
        m_server->onJson(method, path, 200, R"({"success":true,"data":{"docs":[],"totalDocs":0}})");
        if (method == u"GET"_s && !path.endsWith(u"search"_s))
            m_server->onJson(method, path, 200, R"({"success":true,"data":[]})");
        QCOMPARE(call(), std::optional<bool>(true));
        QCOMPARE(m_server->lastRequest(method, path)->rawQuery, query);
    }

    // What the replies hold: the records read from "data", the body sent untouched, and a contact
    // the server does not hold ("data" null) is none, told by nothing.
    void whatTheRepliesHold()
    {
        m_server->onJson(
            u"GET"_s, u"crm/pipeline/get"_s, 200,
            R"({"success":true,"data":[{"_id":"P1","name":"Sales","icon":"coins"},{"_id":"P2"}]})");
        const auto pipelines = QCoro::waitFor(CrmServices::getAllPipelines());
        QVERIFY(pipelines);
        QCOMPARE(pipelines->size(), 2);
        QCOMPARE(pipelines->first().icon, std::optional<QString>(u"coins"_s));

        m_server->onJson(u"GET"_s, u"crm/contact/get/*"_s, 200, R"({"success":true,"data":null})");
        const auto none = QCoro::waitFor(CrmServices::getCrmContactDetails(u"C9"_s));
        QVERIFY(none);
        QVERIFY(!none->has_value());
        QVERIFY2(m_toasts.isEmpty(), qPrintable(m_toasts.texts().join(u" | "_s)));

        m_server->onJson(u"POST"_s, u"crm/pipeline/stages/create"_s, 200, R"({"success":true})");
        const QByteArray stages = R"([{"parent":"P1","name":"New"}])";
        QVERIFY(*QCoro::waitFor(CrmServices::addStages(stages)));
        QCOMPARE(m_server->lastRequest(u"POST"_s, u"crm/pipeline/stages/create"_s)->body, stages);
        // A delete goes without a body.
        m_server->onJson(u"DELETE"_s, u"crm/reminder/delete/*"_s, 200, R"({"success":true})");
        QVERIFY(*QCoro::waitFor(CrmServices::deleteReminder(u"R1"_s)));
        QVERIFY(m_server->requests().last().body.isEmpty());
    }
};

ORVANE_TEST_GUILESS_MAIN(TstCrmServices)
#include "tst_crm_services.moc"
