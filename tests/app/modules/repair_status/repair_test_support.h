#pragma once

// What the repair masters' tests share: a signed-in session against the fake server that
// answers the masters' lists, the five screens registered, and a window to open them in.

#include "app/core/container.h"
#include "app/modules/repair_accessories/repair_accessories_screens.h"
#include "app/modules/repair_check_list/repair_check_list_screens.h"
#include "app/modules/repair_complaints/repair_complaints_screens.h"
#include "app/modules/repair_conditions/repair_conditions_screens.h"
#include "app/modules/repair_status/repair_status_screens.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/session/session_controllers.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/grid/data_grid.h"
#include "support/session_fixture.h"

#include <memory>

namespace repair_test {

// A grid column's texts as the user reads them, page on screen.
inline QStringList column(const DataGrid *grid, const QString &field)
{
    const int at = grid->model()->columnOf(field);
    QStringList texts;
    for (int row = 0; row < grid->model()->rowCount(); ++row)
        texts.append(grid->model()->text(row, at));
    return texts;
}

// Nine statuses: one without a colour, one without a type, the badges spread over them.
inline const QByteArray statuses =
    R"({"success":true,"data":[)"
    R"({"_id":"s1","name":"Received","color":"0xFF7c5ee9","sortOrder":1,"type":"New Requests",)"
    R"("isCompleted":false,"isInvoicable":true,"isAutoAssigedOnInvoicing":false,)"
    R"("attachments":{"isEnabled":false,"isMandatory":false,"min":0,"max":0}},)"
    R"({"_id":"s2","name":"Untyped","color":"0xFF2196F3","sortOrder":2,)"
    R"("attachments":{"isEnabled":true,"isMandatory":true,"min":1,"max":3,"isCameraOnly":true}},)"
    R"({"_id":"s3","name":"No Colour","sortOrder":3,"type":"On Hold"},)"
    R"({"_id":"s4","name":"Delivered","color":"0xFF4CAF50","sortOrder":4,"type":"Closed",)"
    R"("isCompleted":true,"isInvoicable":true,"isAutoAssigedOnInvoicing":true},)"
    R"({"_id":"s5","name":"Broken Colour","color":"0xFFnothex","sortOrder":5,"type":"Diagnosis"},)"
    R"({"_id":"s6","name":"Quoted","color":"0xFF9C27B0","sortOrder":6,"type":"Quotation"},)"
    R"({"_id":"s7","name":"In Repair","color":"0xFF3F51B5","sortOrder":7,"type":"In Progress"},)"
    R"({"_id":"s8","name":"Checked","color":"0xFF00BCD4","sortOrder":8,"type":"Quality Control"},)"
    R"({"_id":"s9","name":"Cancelled","color":"0xFFF44336","sortOrder":9,"type":"Cancelled"}]})";

inline const QByteArray checkLists =
    R"({"success":true,"data":[{"_id":"c1","name":"Mobile","checkLines":["Display","Touch"],)"
    R"("qualityCheckLines":["Calls"]},{"_id":"c2","name":"Laptop","checkLines":["Keyboard"]}]})";

inline const QByteArray devices =
    R"({"success":true,"data":[{"_id":"d1","name":"Mobile phone"},{"_id":"d2","name":"Laptop"}]})";

// `count` accessories, the first tied to both devices.
inline QByteArray accessories(int count)
{
    QByteArray out = R"({"success":true,"data":[)";
    for (int i = 1; i <= count; ++i) {
        if (i > 1)
            out += ',';
        out += R"({"_id":"a)" + QByteArray::number(i) + R"(","name":"Accessory )" +
               QByteArray::number(i) + R"(","isSnRequired":)" + (i % 2 ? "true" : "false") +
               R"(,"isActive":true,"devices":[{"_id":"d1","name":"Mobile phone"})" +
               (i == 1 ? R"(,{"_id":"d2","name":"Laptop"})" : "") + "]}";
    }
    return out + "]}";
}

inline const QByteArray complaints =
    R"({"success":true,"data":[{"_id":"g1","type":"complaints","title":"No charge"},)"
    R"({"_id":"g2","type":"complaints","title":"Screen flickers"}]})";
inline const QByteArray conditions =
    R"({"success":true,"data":[{"_id":"k1","type":"conditions","title":"Scratched"}]})";

inline void registerScreens()
{
    registerRepairStatusScreens();
    registerRepairCheckListScreens();
    registerRepairAccessoriesScreens();
    registerRepairComplaintsScreens();
    registerRepairConditionsScreens();
}

// The session, its answers and the window; the session's controllers are made as at sign-in.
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
        FakeServer &server = fixture->server();
        server.onJson(QStringLiteral("GET"), QStringLiteral("repair/status/get/all"), 200,
                      statuses);
        server.onJson(QStringLiteral("GET"), QStringLiteral("repair/checklist/get/all"), 200,
                      checkLists);
        server.onJson(QStringLiteral("GET"), QStringLiteral("repair/accessories/get/all"), 200,
                      accessories(3));
        server.onJson(QStringLiteral("GET"), QStringLiteral("repair/device/search"), 200, devices);
        server.on(QStringLiteral("GET"), QStringLiteral("repair/suggestion/get/all"),
                  {.status = 200, .body = complaints});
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

} // namespace repair_test
