// The CRM calls as the server sees them (method, path, ids and query values encoded) and what
// each outcome gives: only a reply whose "success" is true counts, for reads and writes alike;
// a failure or a refusal comes back untold (a write's refusal with the server's word), and the
// screens' three ways of telling one (crm_failures) say each once.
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

// A call reduced to its outcome: the value's truth for a write, true for a read that gave one,
// or the failure.
struct CrmCall
{
    std::function<api::Result<bool>()> run;
    api::Result<bool> operator()() const { return run(); }
};

template<typename T>
api::Result<bool> crmOutcome(QCoro::Task<api::Result<T>> task)
{
    api::Result<T> result = QCoro::waitFor(std::move(task));
    if (!result)
        return result.error();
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
        QTest::addColumn<Kind>("kind");
        const QByteArray list = R"({"success":true,"data":[]})";
        const QByteArray page = R"({"success":true,"data":{"docs":[],"totalDocs":0}})";
        const QByteArray lead = R"({"success":true,"data":{"_id":"L1","parent":"S1"}})";
        const QByteArray yes = R"({"success":true})";
        const QByteArray body = R"({"name":"x"})";
        // An id that would reach another resource were it put into the path as it is.
        const QString odd = u"a/b?c#d"_s;
        const QString oddSent = u"a%2Fb%3Fc%23d"_s;
        const auto row = [&](const char *name, std::function<api::Result<bool>()> call,
                             const QString &method, const QString &path, const QString &sent,
                             const QByteArray &granted, Kind kind) {
            QTest::newRow(name) << CrmCall{call} << method << path << u"/api/v1/"_s + sent
                                << granted << kind;
        };
        row(
            "pipelines", [] { return crmOutcome(CrmServices::getAllPipelines()); }, u"GET"_s,
            u"crm/pipeline/get"_s, u"crm/pipeline/get"_s, list, Kind::read);
        row(
            "pipeline added", [body] { return crmOutcome(CrmServices::addPipeLine(body)); },
            u"POST"_s, u"crm/pipeline/create"_s, u"crm/pipeline/create"_s, yes, Kind::write);
        row(
            "pipeline updated", [body] { return crmOutcome(CrmServices::updatePipeLine(body)); },
            u"PATCH"_s, u"crm/pipeline/update"_s, u"crm/pipeline/update"_s, yes, Kind::write);
        row(
            "lead form", [body] { return crmOutcome(CrmServices::updateFormField(body)); },
            u"PATCH"_s, u"crm/pipeline/field/update"_s, u"crm/pipeline/field/update"_s, yes,
            Kind::write);
        row(
            "stages", [] { return crmOutcome(CrmServices::getStages(u"P1"_s)); }, u"GET"_s,
            u"crm/pipeline/stages/get"_s, u"crm/pipeline/stages/get"_s, list, Kind::read);
        row(
            "stages saved", [body] { return crmOutcome(CrmServices::addStages(body)); }, u"POST"_s,
            u"crm/pipeline/stages/create"_s, u"crm/pipeline/stages/create"_s, yes, Kind::write);
        row(
            "leads",
            [] {
                return crmOutcome(CrmServices::getStageItems({{u"pageNo"_s, u"0"_s}}));
            },
            u"GET"_s, u"crm/lead/search"_s, u"crm/lead/search"_s, page, Kind::read);
        row(
            "lead", [odd] { return crmOutcome(CrmServices::getStageItemData(odd)); }, u"GET"_s,
            u"crm/lead/details/*"_s, u"crm/lead/details/"_s + oddSent, lead, Kind::read);
        row(
            "lead added", [body] { return crmOutcome(CrmServices::addLEAD(body, true)); },
            u"POST"_s, u"crm/lead/create"_s, u"crm/lead/create"_s, yes, Kind::write);
        row(
            "lead updated", [body] { return crmOutcome(CrmServices::updateLEAD(body, false)); },
            u"PATCH"_s, u"crm/lead/update"_s, u"crm/lead/update"_s, yes, Kind::write);
        row(
            "lead moved",
            [odd, body] { return crmOutcome(CrmServices::changeLeadStage(odd, body)); }, u"PATCH"_s,
            u"crm/lead/stage/update/*"_s, u"crm/lead/stage/update/"_s + oddSent, yes, Kind::write);
        row(
            "note added", [body] { return crmOutcome(CrmServices::createCrmLeadNote(body)); },
            u"POST"_s, u"crm/lead/notes/create"_s, u"crm/lead/notes/create"_s, yes, Kind::write);
        row(
            "note updated",
            [odd, body] { return crmOutcome(CrmServices::upateCrmLeadNote(body, odd)); },
            u"PATCH"_s, u"crm/lead/notes/update/*"_s, u"crm/lead/notes/update/"_s + oddSent, yes,
            Kind::write);
        row(
            "call logged", [body] { return crmOutcome(CrmServices::createFollowUpLog(body)); },
            u"POST"_s, u"crm/followups/logs/create"_s, u"crm/followups/logs/create"_s, yes,
            Kind::write);
        row(
            "call edited",
            [odd, body] { return crmOutcome(CrmServices::updateFollowUpLog(body, odd)); },
            u"PATCH"_s, u"crm/followups/logs/update/*"_s, u"crm/followups/logs/update/"_s + oddSent,
            yes, Kind::write);
        row(
            "meeting added", [body] { return crmOutcome(CrmServices::addMeeting(body)); },
            u"POST"_s, u"crm/meeting/create"_s, u"crm/meeting/create"_s, yes, Kind::write);
        row(
            "meeting updated",
            [odd, body] { return crmOutcome(CrmServices::updateMeeting(odd, body)); }, u"PATCH"_s,
            u"crm/meeting/update/*"_s, u"crm/meeting/update/"_s + oddSent, yes, Kind::write);
        row(
            "reminders", [] { return crmOutcome(CrmServices::getAllReminders()); }, u"GET"_s,
            u"crm/reminder/get/all"_s, u"crm/reminder/get/all"_s, page, Kind::read);
        row(
            "reminder added", [body] { return crmOutcome(CrmServices::addReminder(body)); },
            u"POST"_s, u"crm/reminder/create"_s, u"crm/reminder/create"_s, yes, Kind::write);
        row(
            "reminder updated",
            [odd, body] { return crmOutcome(CrmServices::updateReminder(odd, body)); }, u"PATCH"_s,
            u"crm/reminder/update/*"_s, u"crm/reminder/update/"_s + oddSent, yes, Kind::write);
        row(
            "reminder deleted", [odd] { return crmOutcome(CrmServices::deleteReminder(odd)); },
            u"DELETE"_s, u"crm/reminder/delete/*"_s, u"crm/reminder/delete/"_s + oddSent, yes,
            Kind::write);
        row(
            "contacts", [] { return crmOutcome(CrmServices::searchContacts({})); }, u"GET"_s,
            u"crm/contact/search"_s, u"crm/contact/search"_s, page, Kind::read);
        row(
            "contact", [odd] { return crmOutcome(CrmServices::getCrmContactDetails(odd)); },
            u"GET"_s, u"crm/contact/get/*"_s, u"crm/contact/get/"_s + oddSent,
            QByteArray(R"({"success":true,"data":{"_id":"C1"}})"), Kind::read);
        row(
            "contact added", [body] { return crmOutcome(CrmServices::createContact(body)); },
            u"POST"_s, u"crm/contact/create"_s, u"crm/contact/create"_s, yes, Kind::write);
        row(
            "contact updated", [body] { return crmOutcome(CrmServices::updateContact(body)); },
            u"PATCH"_s, u"crm/contact/update"_s, u"crm/contact/update"_s, yes, Kind::write);
        row(
            "dashboard", [] { return crmOutcome(CrmServices::getCrmDashboardData()); }, u"GET"_s,
            u"crm/dashboard/get"_s, u"crm/dashboard/get"_s,
            QByteArray(R"({"success":true,"data":{"totalLeads":2}})"), Kind::read);
        row(
            "lead sources", [] { return crmOutcome(CrmServices::getAllCrmLeadSources()); },
            u"GET"_s, u"crm/settings/lead-sources"_s, u"crm/settings/lead-sources"_s, list,
            Kind::read);
        row(
            "settings", [body] { return crmOutcome(CrmServices::updateSettingsFormField(body)); },
            u"PATCH"_s, u"crm/settings/update"_s, u"crm/settings/update"_s, yes, Kind::write);
        row(
            "roles", [] { return crmOutcome(CrmServices::getAllUserRoles()); }, u"GET"_s,
            u"user-role/all"_s, u"user-role/all"_s, list, Kind::read);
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
        const api::Result<bool> outcome = call();
        QVERIFY(outcome);
        QVERIFY(*outcome);
        QCOMPARE(m_server->requests().size(), 1);
        QCOMPARE(m_server->requests().first().method, method);
        QCOMPARE(m_server->requests().first().rawPath, sentPath);
        QVERIFY2(m_toasts.isEmpty(), qPrintable(m_toasts.texts().join(u" | "_s)));
    }

    // A reply without "success", with it false or with a text "true" grants nothing: the call
    // gives the server's refusal (status 200), a write's with the server's word, and tells
    // nothing.
    void refusals_data() { calls_data(); }
    void refusals()
    {
        QFETCH(CrmCall, call);
        QFETCH(QString, method);
        QFETCH(QString, path);
        QFETCH(Kind, kind);
        for (const QByteArray &reply :
             {QByteArray(R"({"data":{}})"), QByteArray(R"({"success":false,"data":{}})"),
              QByteArray(R"({"success":"true","data":{},"response":"Not allowed"})")}) {
            m_toasts.clear();
            m_server->onJson(method, path, 200, reply);
            const api::Result<bool> outcome = call();
            QVERIFY2(!outcome, reply.constData());
            QVERIFY2(api::isAnsweredRefusal(outcome.error()), reply.constData());
            if (kind == Kind::write)
                QCOMPARE(outcome.error().response, reply.contains("response")
                                                       ? std::optional<QString>(u"Not allowed"_s)
                                                       : std::nullopt);
            QVERIFY2(m_toasts.isEmpty(), qPrintable(m_toasts.texts().join(u" | "_s)));
        }
    }

    // No usable reply: the failure as it came, told by nothing.
    void failures_data() { calls_data(); }
    void failures()
    {
        QFETCH(CrmCall, call);
        QFETCH(QString, method);
        QFETCH(QString, path);
        m_server->onJson(method, path, 500, R"({"success":false,"response":"Server down"})");
        const api::Result<bool> outcome = call();
        QVERIFY(!outcome);
        QCOMPARE(outcome.error().kind, api::ErrorKind::serverError);
        QCOMPARE(outcome.error().response, std::optional<QString>(u"Server down"_s));
        QVERIFY2(m_toasts.isEmpty(), qPrintable(m_toasts.texts().join(u" | "_s)));
    }

    // A granted contact create gives the id of the stored contact its reply carries, none when
    // it carries none.
    void createdContactsId_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<std::optional<QString>>("id");
        QTest::newRow("the stored contact")
            << QByteArray(R"({"success":true,"data":{"_id":"C7","firstName":"Meena"}})")
            << std::optional<QString>(u"C7"_s);
        QTest::newRow("only true")
            << QByteArray(R"({"success":true,"data":true})") << std::optional<QString>();
        QTest::newRow("no data") << QByteArray(R"({"success":true})") << std::optional<QString>();
        QTest::newRow("an empty id")
            << QByteArray(R"({"success":true,"data":{"_id":""}})") << std::optional<QString>();
    }
    void createdContactsId()
    {
        QFETCH(QByteArray, reply);
        QFETCH(std::optional<QString>, id);
        m_server->onJson(u"POST"_s, u"crm/contact/create"_s, 200, reply);
        const api::Result<std::optional<QString>> made =
            QCoro::waitFor(CrmServices::createContact(QByteArray("{}")));
        QVERIFY(made);
        QCOMPARE(*made, id);
    }

    // The screens' ways of telling a CRM failure, each said once: a call that names what failed
    // (the client's text then the name; a refusal by the name alone), a read that names nothing
    // (a refusal silent) and a write that names nothing (a refusal in the server's words).
    void screensTellOnce_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QStringList>("told");
        const QByteArray down = R"({"response":"Server down"})";
        const QByteArray refused = R"({"success":false,"response":"Not allowed"})";
        QTest::newRow("named, failed")
            << u"named"_s << 500 << down << QStringList{u"Server down"_s, u"Lead Adding Failed"_s};
        QTest::newRow("named, refused")
            << u"named"_s << 200 << refused << QStringList{u"Lead Adding Failed"_s};
        QTest::newRow("read, failed") << u"read"_s << 500 << down << QStringList{u"Server down"_s};
        QTest::newRow("read, refused") << u"read"_s << 200 << refused << QStringList();
        QTest::newRow("write, failed")
            << u"write"_s << 500 << down << QStringList{u"Server down"_s};
        QTest::newRow("write, refused")
            << u"write"_s << 200 << refused << QStringList{u"Not allowed"_s};
    }
    void screensTellOnce()
    {
        QFETCH(QString, rule);
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        QFETCH(QStringList, told);
        m_server->onJson(u"POST"_s, u"crm/lead/create"_s, status, reply);
        const api::Result<bool> outcome = crmOutcome(CrmServices::addLEAD("{}", true));
        QVERIFY(!outcome);
        api::failureToast(outcome.error(), rule == u"named"_s
                                               ? crm_failures::told(crm_failures::leadAdded)
                                           : rule == u"read"_s ? crm_failures::read()
                                                               : api::FailureToast::on());
        QCOMPARE(m_toasts.texts(), told);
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
        QVERIFY(call());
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
