#pragma once

// What the CRM settings tests share: a signed-in session against the fake server that answers
// the pipelines, their stages, the lead sources and the roles, the screens registered, and a
// window to open them in.

#include "app/core/container.h"
#include "app/modules/crm_landing/crm_landing_screens.h"
#include "app/modules/crm_pipelines_settings/crm_pipelines_settings_screens.h"
#include "app/modules/lead_source/lead_source_screens.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/session/session_controllers.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/grid/data_grid.h"
#include "support/session_fixture.h"

#include <memory>

namespace crm_test {

// A grid column's texts as the user reads them, page on screen.
inline QStringList column(const DataGrid *grid, const QString &field)
{
    const int at = grid->model()->columnOf(field);
    QStringList texts;
    for (int row = 0; row < grid->model()->rowCount(); ++row)
        texts.append(grid->model()->text(row, at));
    return texts;
}

// Three pipelines: an active one with its roles; one never switched, of an icon this client does
// not know and without plural or singular name; an inactive one.
inline const QByteArray pipelines =
    R"({"success":true,"data":[)"
    R"({"_id":"P1","name":"Service contracts","pluralName":"Deals","singularName":"Deal",)"
    R"("icon":"coins","isActive":true,"isLeadSourceRequired":false,)"
    R"("allowedRoles":[{"_id":"R1","name":"Admin"}],"stageLines":[]},)"
    R"({"_id":"P2","name":"Walk-ins","icon":"rocket"},)"
    R"({"_id":"P3","name":"Festival","pluralName":"Campaigns","singularName":"Campaign",)"
    R"("icon":"chartLine","isActive":false}]})";

inline const QByteArray stages =
    R"({"success":true,"data":[)"
    R"({"parent":"P1","name":"New","type":"Open","color":"0xFF7c5ee9","sortIndex":0,"_id":"S1"},)"
    R"({"parent":"P1","name":"Won","type":"Closed Won","color":"0xFF3BCF88","sortIndex":1,)"
    R"("_id":"S2"},)"
    R"({"parent":"P1","name":"Lost","type":"Closed Lost","color":"nonsense","sortIndex":2,)"
    R"("_id":"S3"}]})";

inline QByteArray roles(int count)
{
    QByteArray out = R"({"success":true,"data":[)";
    for (int i = 1; i <= count; ++i) {
        if (i > 1)
            out += ',';
        out += R"({"_id":"R)" + QByteArray::number(i) + R"(","name":"Role )" +
               QByteArray::number(i) + R"("})";
    }
    return out + "]}";
}

// Six sources; the business uses the first and the third.
inline const QByteArray leadSources =
    R"({"success":true,"data":[)"
    R"({"_id":"L1","title":"Walk-in","description":"Came to the shop","logo":null},)"
    R"({"_id":"L2","title":"Website","description":"Enquiry form","logo":null},)"
    R"({"_id":"L3","title":"Facebook","description":"Ads","logo":"fb.png"},)"
    R"({"_id":"L4","title":"Referral","description":null,"logo":null},)"
    R"({"_id":"L5","title":"Phone call","description":"Rang the shop","logo":null},)"
    R"({"_id":"L6","title":"Exhibition","description":"Trade fair","logo":null}]})";

inline void registerScreens()
{
    registerCrmLandingScreens();
    registerCrmPipelinesSettingsScreens();
    registerLeadSourceScreens();
}

// The session, its answers and the window.
struct Session
{
    std::unique_ptr<SessionFixture> fixture;
    std::unique_ptr<AppNavigator> navigator;

    bool start()
    {
        fixture = std::make_unique<SessionFixture>();
        if (!fixture->start())
            return false;
        fixture->seed();
        BusinessSettings settings;
        LeadSourceModel walkIn;
        walkIn.id = QStringLiteral("L1");
        walkIn.title = QStringLiteral("Walk-in");
        LeadSourceModel facebook;
        facebook.id = QStringLiteral("L3");
        facebook.title = QStringLiteral("Facebook");
        settings.crmModuleSettings.leadSources = {walkIn, facebook};
        fixture->session().businessSettings = settings;
        FakeServer &server = fixture->server();
        server.onJson(QStringLiteral("GET"), QStringLiteral("crm/pipeline/get"), 200, pipelines);
        server.onJson(QStringLiteral("GET"), QStringLiteral("crm/pipeline/stages/get"), 200,
                      stages);
        server.onJson(QStringLiteral("GET"), QStringLiteral("user-role/all"), 200, roles(3));
        server.onJson(QStringLiteral("GET"), QStringLiteral("crm/settings/lead-sources"), 200,
                      leadSources);
        navigator = std::make_unique<AppNavigator>();
        AppPages::install(*navigator);
        navigator->resize(1366, 768);
        navigator->show();
        return true;
    }
    void stop()
    {
        while (CustomDialogue *top = CustomDialogue::topmost())
            top->reject();
        SessionControllers::end();
        navigator.reset();
        fixture.reset();
    }
    FakeServer &server() { return fixture->server(); }
    ToastRecorder &toasts() { return fixture->toasts(); }
    QList<FakeServer::Request> requestsTo(const QString &method, const QString &path) const
    {
        return fixture->requestsTo(method, path);
    }
};

} // namespace crm_test
