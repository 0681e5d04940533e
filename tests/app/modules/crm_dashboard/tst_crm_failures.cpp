// The CRM screens' reads over a failing server: each failure is told once, by the screen, in the
// client's text and then what failed where the call names it; a refusal ("success" false) by
// that name alone, or by nothing where the call names none.
#include "app/data/api/services/crm_services.h"
#include "app/modules/crm_contact_details/controllers/crm_contact_details_controller.h"
#include "app/modules/crm_contacts/controllers/crm_contacts_controller.h"
#include "app/modules/crm_dashboard/controllers/crm_dashboard_controller.h"
#include "app/modules/crm_landing/controllers/crm_board_controller.h"
#include "app/modules/crm_pipelines_settings/controllers/create_pipeline_controller.h"
#include "app/modules/crm_pipelines_settings/controllers/crm_pipelines_settings_controller.h"
#include "app/modules/crm_pipelines_settings/controllers/pipeline_stages_controller.h"
#include "app/modules/lead_detail/controllers/lead_detail_controller.h"
#include "app/modules/lead_source/controllers/lead_source_controller.h"
#include "app/modules/reminders/controllers/reminders_controller.h"
#include "support/session_fixture.h"
#include "support/test_main.h"

#include <QTest>

#include <QCoroTask>

#include <algorithm>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace crm_failures_test {

// Opens the screen's controller under `owner` and waits until its read has failed.
struct Screen
{
    std::function<bool(QObject *owner)> open;
};

template<typename C, typename L>
Screen loads(std::function<C *(QObject *)> make, L C::*list)
{
    return {[make, list](QObject *owner) {
        C *c = make(owner);
        return QTest::qWaitFor([c, list] { return (c->*list).error() && !(c->*list).isLoading(); });
    }};
}

template<typename C>
Screen runs(std::function<QCoro::Task<>(C *)> read, std::function<C *(QObject *)> make)
{
    return {[make, read](QObject *owner) {
        QCoro::waitFor(read(make(owner)));
        return true;
    }};
}

// One pipeline with one stage: the board goes on to read its leads.
const QByteArray onePipeline =
    R"({"success":true,"data":[{"_id":"P1","name":"Sales","isActive":true,)"
    R"("stageLines":[{"_id":"S1","parent":"P1","name":"New","type":"Open"}]}]})";

} // namespace crm_failures_test

using crm_failures_test::Screen;

Q_DECLARE_METATYPE(crm_failures_test::Screen)

class TstCrmFailures : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(m_fixture->start());
        m_fixture->seed();
    }
    void cleanup() { m_fixture.reset(); }

    void readsAreToldOnce_data()
    {
        using namespace crm_failures_test;
        QTest::addColumn<Screen>("screen");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("named"); // what the screen names, empty for nothing

        const Screen dashboard =
            loads<CrmDashboardController>([](QObject *o) { return new CrmDashboardController(o); },
                                          &CrmDashboardController::dashboardData);
        const Screen lead = loads<LeadDetailController>(
            [](QObject *o) { return new LeadDetailController(route_args::LeadDetail{u"L1"_s}, o); },
            &LeadDetailController::leadData);
        const Screen contacts = loads<CrmContactsController>(
            [](QObject *o) {
                auto *c = new CrmContactsController(o);
                c->contacts.reload();
                return c;
            },
            &CrmContactsController::contacts);
        const Screen contact = loads<CrmContactDetailsController>(
            [](QObject *o) {
                return new CrmContactDetailsController(route_args::CrmContactDetails{u"C1"_s}, o);
            },
            &CrmContactDetailsController::contact);
        const Screen reminders = loads<RemindersController>(
            [](QObject *o) { return new RemindersController(o); }, &RemindersController::reminders);
        const Screen sources =
            loads<LeadSourceController>([](QObject *o) { return new LeadSourceController(o); },
                                        &LeadSourceController::leadSourceCatalogue);
        const Screen pipelines = loads<CrmPipelinesSettingsController>(
            [](QObject *o) { return new CrmPipelinesSettingsController(o); },
            &CrmPipelinesSettingsController::pipelines);
        const Screen board =
            runs<CrmBoardController>([](CrmBoardController *b) { return b->getPipelines(); },
                                     [](QObject *o) { return new CrmBoardController(o); });
        const Screen leadsTable = loads<CrmBoardController>(
            [](QObject *o) {
                auto *b = new CrmBoardController(o);
                b->tableLeads.goTo(0, 25);
                return b;
            },
            &CrmBoardController::tableLeads);
        const Screen roles = runs<CreatePipelineController>(
            [](CreatePipelineController *c) { return c->loadRoles(); },
            [](QObject *o) { return new CreatePipelineController(std::nullopt, o); });
        const Screen stages = runs<PipelineStagesController>(
            [](PipelineStagesController *c) { return c->getStages(); },
            [](QObject *o) {
                PipeLineModel pipeline;
                pipeline.id = u"P1"_s;
                return new PipelineStagesController(pipeline, o);
            });

        QTest::newRow("dashboard") << dashboard << u"crm/dashboard/get"_s << QString();
        QTest::newRow("lead") << lead << u"crm/lead/details/*"_s << QString();
        QTest::newRow("contacts") << contacts << u"crm/contact/search"_s << QString();
        QTest::newRow("contact") << contact << u"crm/contact/get/*"_s << crm_failures::contact;
        QTest::newRow("reminders")
            << reminders << u"crm/reminder/get/all"_s << crm_failures::reminders;
        QTest::newRow("lead sources") << sources << u"crm/settings/lead-sources"_s << QString();
        QTest::newRow("pipelines") << pipelines << u"crm/pipeline/get"_s << crm_failures::pipelines;
        QTest::newRow("board's pipelines")
            << board << u"crm/pipeline/get"_s << crm_failures::pipelines;
        QTest::newRow("board's leads") << board << u"crm/lead/search"_s << QString();
        QTest::newRow("leads table") << leadsTable << u"crm/lead/search"_s << QString();
        QTest::newRow("roles") << roles << u"user-role/all"_s << crm_failures::roles;
        QTest::newRow("stages") << stages << u"crm/pipeline/stages/get"_s << crm_failures::stages;
    }

    void readsAreToldOnce()
    {
        QFETCH(Screen, screen);
        QFETCH(QString, path);
        QFETCH(QString, named);
        FakeServer &server = m_fixture->server();
        server.onJson(u"GET"_s, u"crm/pipeline/get"_s, 200, crm_failures_test::onePipeline);
        for (const bool refused : {false, true}) {
            if (refused)
                server.onJson(u"GET"_s, path, 200, R"({"success":false,"response":"Not allowed"})");
            else
                server.onJson(u"GET"_s, path, 500, R"({"response":"Server down"})");
            m_fixture->toasts().clear();
            QObject owner;
            QVERIFY(screen.open(&owner));
            // The read was asked (a path with an id under its stem).
            const QString stem = u"/api/v1/"_s + QString(path).remove(u'*');
            QVERIFY(std::any_of(server.requests().cbegin(), server.requests().cend(),
                                [&](const FakeServer::Request &r) {
                                    return r.method == u"GET"_s && r.path.startsWith(stem);
                                }));
            QStringList told;
            if (!refused)
                told.append(u"Server down"_s);
            if (!named.isEmpty())
                told.append(named);
            QCOMPARE(m_fixture->toasts().texts(), told);
        }
    }
};

ORVANE_TEST_MAIN(TstCrmFailures)
#include "tst_crm_failures.moc"
