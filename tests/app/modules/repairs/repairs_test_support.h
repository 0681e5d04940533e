#pragma once

// What the job-sheet list's tests share: a signed-in session at location L1 against the fake
// server, the repair statuses, a page of job sheets, the business's custom fields, the device's
// preferences in a file of the test's own, and the repairs screens registered.

#include "../repair_status/repair_test_support.h"
#include "app/data/models/business_settings.h"
#include "app/helpers/shared_pref.h"
#include "app/modules/repairs/repairs_screens.h"
#include "app/session/session_state.h"
#include "platform/json_preference_store.h"

#include <QTemporaryDir>

namespace repairs_test {

// `count` job sheets over the statuses; the third is invoiced, the fifth has no status.
inline QByteArray sheets(int count, int from = 1)
{
    QByteArray docs;
    for (int i = from; i < from + count; ++i) {
        if (!docs.isEmpty())
            docs += ',';
        const QByteArray n = QByteArray::number(i);
        const bool invoiced = i == 3;
        docs += R"({"_id":"j)" + n + R"(","jobSheetNo":"JS-)" + n + R"(",)";
        if (i != 5)
            docs += R"("status":")" + QByteArray(i % 2 ? "In Repair" : "Unknown") + R"(",)";
        docs += R"("customer":{"_id":"c1","name":"Asha"},"servicer":{"_id":"u2","name":"Ravi"},)"
                R"("device":{"_id":"d1","name":"Mobile phone"},)"
                R"("deviceModel":{"_id":"m1","name":"X2","brand":{"_id":"b1","name":"Acme"}},)"
                R"("problemReportedByTheCustomer":"No charge",)"
                R"("createdAt":"2025-03-01T10:00:00.000Z",)"
                R"("expectedDeliveryDate":"2025-03-05T18:00:00.000",)"
                R"("dataLines":[{"customFieldId":"f1","value":"Blue"},)"
                R"({"customFieldId":"f2","value":""}],)";
        if (invoiced)
            docs += R"("isInvoiced":true,"invoice":"s9",)"
                    R"("deliveryDate":"2025-03-06T15:30:00.000",)";
        docs += R"("isInvoicable":true})";
    }
    return docs;
}

inline QByteArray page(int count, int totalDocs, bool withLimit = true)
{
    QByteArray out = R"({"success":true,"data":{"docs":[)" + sheets(count) + R"(],"totalDocs":)" +
                     QByteArray::number(totalDocs) + R"(,"totalPages":)" +
                     QByteArray::number((totalDocs + 24) / 25) + R"(,"pageNo":0)";
    if (withLimit)
        out += R"(,"limit":25)";
    return out + "}}";
}

inline CustomFieldWidgetModel customField(const QString &id, const QString &title,
                                          const QString &type, bool filter, bool list)
{
    CustomFieldWidgetModel field;
    field.id = id;
    field.title = title;
    field.type = type;
    field.enabledInFilterMenu = filter;
    field.showInListView = list;
    return field;
}

struct Session : repair_test::Session
{
    QTemporaryDir prefs;

    bool startRepairs()
    {
        if (!prefs.isValid() || !start())
            return false;
        QFile::remove(prefs.filePath(QStringLiteral("p.json")));
        auto store =
            std::make_unique<JsonPreferenceStore>(prefs.filePath(QStringLiteral("p.json")));
        store->load();
        SharedPref::useStore(std::move(store));
        LocationModel location;
        location.id = QStringLiteral("L1");
        location.name = QStringLiteral("Main");
        fixture->session().selectedLocation = location;
        BusinessSettings settings = fixture->session().businessSettings();
        settings.repairModuleSettings.formFieldLines.general = {
            customField(QStringLiteral("f1"), QStringLiteral("Colour"), QStringLiteral("text"),
                        true, true),
            customField(QStringLiteral("f2"), QStringLiteral("Size"), QStringLiteral("number"),
                        true, true)};
        settings.repairModuleSettings.formFieldLines.additional = {customField(
            QStringLiteral("f3"), QStringLiteral("Shelf"), QStringLiteral("text"), false, true)};
        fixture->session().businessSettings = settings;
        server().onJson(QStringLiteral("GET"), QStringLiteral("repair/jobsheet"), 200, page(4, 4));
        return true;
    }
    void storeTabs(const QString &json)
    {
        QCoro::waitFor(SharedPref::writeString(PrefKeys::jobsheetsQuickAccessTabsList, json));
    }
    QList<FakeServer::Request> pages() const
    {
        return requestsTo(QStringLiteral("GET"), QStringLiteral("repair/jobsheet"));
    }
};

} // namespace repairs_test
