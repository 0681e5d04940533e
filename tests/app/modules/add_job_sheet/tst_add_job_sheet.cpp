// Job-sheet entry: the save's checks in their order and the body it sends, an edit's PATCH and
// its opener's callback, one save at a time, the customer found by phone and in the dialog
// (only the latest search applies), suggestions, accessories, the check list, photos, and the
// screen with its gate, cards and looks.
#include "../repairs/repairs_test_support.h"
#include "app/core/container.h"
#include "app/helpers/startup_helper.h"
#include "app/modules/add_job_sheet/add_job_sheet_screens.h"
#include "app/modules/add_job_sheet/controllers/add_job_sheet_controller.h"
#include "app/modules/add_job_sheet/views/add_job_sheet_view.h"
#include "app/modules/add_job_sheet/views/job_sheet_dialogs.h"
#include "app/modules/repair_status/controllers/repair_status_controller.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/widgets/container_wrapper.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/dialog_test_support.h"
#include "app/widgets/form_view.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/tap_area.h"
#include "support/test_main.h"

#include <QAbstractButton>
#include <QTemporaryFile>
#include <QTest>

#include <boost/json/parse.hpp>

using namespace Qt::StringLiterals;

namespace {

const QByteArray sheetReply =
    R"({"success":true,"data":{"_id":"j9","jobSheetNo":"JS-0043","status":"Received",)"
    R"("customer":{"_id":"c1","name":"Asha","phone":9876543210},)"
    R"("device":{"_id":"d1","name":"Phone"},"deviceModel":{"_id":"m1","name":"X2"}}})";

RepairDeviceModel device(const QString &id)
{
    RepairDeviceModel d;
    d.id = id;
    d.name = u"Phone"_s;
    return d;
}

RepairDeviceModelModel model(const QString &id, QStringList lines = {})
{
    RepairDeviceModelModel m;
    if (!id.isEmpty())
        m.id = id;
    m.name = u"X2"_s;
    if (!lines.isEmpty()) {
        RepairCheckListModel list;
        list.id = u"c1"_s;
        list.checkLines = lines;
        m.checkList = list;
    }
    return m;
}

boost::json::object bodyOf(const FakeServer::Request &request)
{
    return boost::json::parse(request.body.toStdString()).as_object();
}

QString text(const boost::json::value *value)
{
    return value && value->is_string() ? QString::fromStdString(std::string(value->as_string()))
                                       : QString();
}

} // namespace

class TstAddJobSheet : public QObject
{
    Q_OBJECT

    repairs_test::Session m_s;
    std::unique_ptr<AddJobSheetController> m_c;
    QList<JobSheetModel> m_cards;
    QList<JobSheetModel> m_messages;

    void signIn()
    {
        StartupHelper::setRoundInterval(std::chrono::hours(1));
        StartupHelper::handleLoading(u"orvane_user"_s);
        SessionControllers::start(SessionControllers::Phase::services, u"orvane_user"_s);
        (void)QTest::qWaitFor([] {
            auto *statuses = Container::find<RepairStatusController>();
            return statuses && statuses->repairStatusList.hasLoaded() &&
                   !statuses->repairStatusList.isLoading();
        });
        m_s.server().clearRequests();
        m_s.toasts().clear();
    }
    void setRepair(const std::function<void(RepairModuleSettings &)> &change)
    {
        BusinessSettings settings = m_s.fixture->session().businessSettings();
        change(settings.repairModuleSettings);
        m_s.fixture->session().businessSettings = settings;
    }
    // A controller as the route starts it, its job card and message caught.
    AddJobSheetController *started(std::optional<route_args::AddJobSheet> args = std::nullopt)
    {
        m_c = std::make_unique<AddJobSheetController>();
        m_c->openJobCard = [this](const JobSheetModel &s) { m_cards.append(s); };
        m_c->sendMessage = [this](const JobSheetModel &s) { m_messages.append(s); };
        m_c->onInit(args);
        (void)QTest::qWaitFor([this] { return !m_c->isLoading(); });
        return m_c.get();
    }
    // Everything a save needs, filled in as a user would leave it.
    void fill(AddJobSheetController &c)
    {
        c.phoneController = u"9876543210"_s;
        c.nameController = u"Asha"_s;
        c.deviceController = device(u"d1"_s);
        c.chooseDevice(device(u"d1"_s));
        c.deviceModelController = model(u"m1"_s);
        c.chooseModel(model(u"m1"_s));
        c.serialNumberController = u"SN1"_s;
        c.complaintController = u"Screen broken"_s;
    }
    QList<FakeServer::Request> saves() const
    {
        return m_s.requestsTo(u"POST"_s, u"repair/jobsheet"_s) +
               m_s.requestsTo(u"PATCH"_s, u"repair/jobsheet"_s);
    }

private Q_SLOTS:
    void initTestCase()
    {
        repair_test::registerScreens();
        registerRepairsScreens();
        registerAddJobSheetScreens();
    }
    void init()
    {
        QVERIFY(m_s.startRepairs());
        setRepair([](RepairModuleSettings &r) {
            r.defaultStatus = u"Received"_s;
            for (const char *name : {"estimatedCost", "expectedDeliveryDate", "remarks", "password",
                                     "preRepairCheckList", "attachments"})
                r.features[QString::fromLatin1(name)].isEnabled = true;
        });
        m_s.server().onJson(u"POST"_s, u"repair/jobsheet"_s, 200, sheetReply);
        m_s.server().onJson(u"PATCH"_s, u"repair/jobsheet"_s, 200, sheetReply);
        m_s.server().onJson(u"GET"_s, u"accounts/search/v2"_s, 200,
                            R"({"success":true,"data":{"docs":[],"totalDocs":0}})");
        signIn();
        m_cards.clear();
        m_messages.clear();
    }
    void cleanup()
    {
        m_c.reset();
        m_s.stop();
    }

    // Each refusal in its order: its message, nothing sent, the form as it was.
    void refusals_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty form") << u"empty"_s << u"Please fill in the required field"_s;
        QTest::newRow("required custom field")
            << u"custom"_s << u"Please fill in the required field"_s;
        QTest::newRow("no phone") << u"phone"_s << u"Please Enter Customer Phone Number"_s;
        QTest::newRow("model without id") << u"model"_s << u"Please select a device and model"_s;
        QTest::newRow("no status") << u"status"_s << u"Please select jobsheet status"_s;
        QTest::newRow("invoiced, no right")
            << u"invoiced"_s << u"You Are Not Authorized For This"_s;
        QTest::newRow("phone no number")
            << u"phoneText"_s << u"Please Enter A Valid Customer Phone Number"_s;
        QTest::newRow("short date") << u"05-03-20"_s << u"Please Enter A Valid Delivery Date"_s;
        QTest::newRow("no such day") << u"31-02-2025"_s << u"Please Enter A Valid Delivery Date"_s;
        QTest::newRow("cost no number") << u"cost"_s << u"Please Enter A Valid Estimated Cost"_s;
    }
    void refusals()
    {
        QFETCH(QString, what);
        QFETCH(QString, message);
        if (what == u"status")
            setRepair([](RepairModuleSettings &r) { r.defaultStatus.reset(); });
        if (what == u"custom")
            setRepair([](RepairModuleSettings &r) {
                r.formFieldLines.additional.first().isRequired = true;
            });
        if (what == u"invoiced")
            m_s.fixture->signInAs({u"Add JobSheet"_s, u"Edit JobSheet"_s});
        AddJobSheetController *c = started();
        if (what == u"invoiced") {
            JobSheetModel stored = c->jobSheet();
            stored.id = u"j9"_s;
            stored.isInvoiced = true;
            stored.status = u"Delivered"_s;
            c->editModeHandler(stored);
        }
        if (what != u"empty")
            fill(*c);
        if (what == u"phone")
            c->phoneController = u"  "_s;
        if (what == u"model")
            c->chooseModel(model(QString()));
        if (what == u"status")
            QVERIFY(c->needsStatusChoice());
        if (what == u"phoneText")
            c->phoneController = u"98765x"_s;
        if (what.contains(u'-'))
            c->deliveryDateController = what;
        if (what == u"cost")
            c->estimatedCostController = u"1.2.3"_s;
        QVERIFY(!QCoro::waitFor(c->addJobSheetHandler()));
        QCOMPARE(m_s.toasts().texts().value(0), message);
        QVERIFY(saves().isEmpty());
        if (what == u"empty")
            QCOMPARE(c->serialNumberController.error(), u"This field can't be empty"_s);
        else
            QCOMPARE(c->serialNumberController(), u"SN1"_s);
        QVERIFY(!c->isLoading());
    }

    // A required field of a type the form has no input for ("textarea") cannot be filled in:
    // it must not hold the sheet back, while a required one the form shows still does.
    void requiredFieldWithoutInputSaves()
    {
        setRepair([](RepairModuleSettings &r) {
            CustomFieldWidgetModel &field = r.formFieldLines.additional.first();
            field.isRequired = true;
            field.type = u"textarea"_s;
        });
        AddJobSheetController *c = started();
        fill(*c);
        QVERIFY(QCoro::waitFor(c->addJobSheetHandler()));
        QCOMPARE(saves().size(), 1);
    }

    // What a new job sheet sends: the date read as local time, an empty cost as 0, a customer
    // no account matched sent by name and phone; then "Added", the card and the message once.
    void newSheetBody_data()
    {
        QTest::addColumn<QString>("delivery");
        QTest::addColumn<QString>("sent");
        QTest::newRow("date alone") << u"05-03-2025"_s << u"2025-03-05T18:00:00.000"_s;
        QTest::newRow("date and time") << u"05-03-2025 09:30"_s << u"2025-03-05T09:30:00.000"_s;
        QTest::newRow("none") << QString() << QString();
    }
    void newSheetBody()
    {
        QFETCH(QString, delivery);
        QFETCH(QString, sent);
        AddJobSheetController *c = started();
        fill(*c);
        c->deliveryDateController = delivery;
        QVERIFY(QCoro::waitFor(c->addJobSheetHandler()));
        QCOMPARE(saves().size(), 1);
        const boost::json::object body = bodyOf(saves().first());
        QCOMPARE(text(body.if_contains("expectedDeliveryDate")), sent);
        QCOMPARE(body.at("estimatedCost").to_number<double>(), 0.0);
        const boost::json::object &customer = body.at("customer").as_object();
        QVERIFY(!customer.if_contains("_id") || customer.at("_id").is_null());
        QCOMPARE(text(customer.if_contains("name")), u"Asha"_s);
        QCOMPARE(customer.at("phone").to_number<qint64>(), 9876543210);
        QCOMPARE(text(body.if_contains("status")), u"Received"_s);
        QCOMPARE(text(body.if_contains("location")), u"L1"_s);
        QCOMPARE(text(body.at("deviceModel").as_object().if_contains("_id")), u"m1"_s);
        QVERIFY(!body.if_contains("_id") || body.at("_id").is_null());
        QVERIFY(m_s.toasts().texts().contains(u"Added"_s));
        QCOMPARE(m_cards.size(), 1);
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_cards.first().jobSheetNo.value_or(QString()), u"JS-0043"_s);
        QCOMPARE(c->serialNumberController(), QString());
    }

    // An edit: the stored sheet loaded (its cost at two decimals), a PATCH with its id and its
    // other keys as stored, "Updated", no message, and the opener's callback once at the close.
    void editPatches()
    {
        m_s.server().onJson(
            u"GET"_s, u"repair/jobsheet/detail"_s, 200,
            R"({"success":true,"data":{"_id":"j9","jobSheetNo":"JS-0009","status":"Delivered",)"
            R"("customer":{"_id":"c1","name":"Asha","phone":9876543210},"estimatedCost":12.5,)"
            R"("device":{"_id":"d1","name":"Phone"},"deviceModel":{"_id":"m1","name":"X2"},)"
            R"("serialNumber":"SN1","problemReportedByTheCustomer":"No charge",)"
            R"("expectedDeliveryDate":"2025-03-05T18:00:00.000",)"
            R"("dataLines":[{"customFieldId":"f1","key":"Old","value":"Blue"}]}})");
        int closed = 0;
        AddJobSheetController *c =
            started(route_args::AddJobSheet{true, u"j9"_s, [&closed] { ++closed; }});
        QTRY_COMPARE(c->serialNumberController(), u"SN1"_s);
        QCOMPARE(c->estimatedCostController(), u"12.50"_s);
        QCOMPARE(c->deliveryDateController(), u"05-03-2025 18:00"_s);
        QCOMPARE(c->title(), u"Edit Job Sheet"_s);
        // The stored custom value stays, its key follows the settings.
        QCOMPARE(c->dataLines.value(0).value.value_or(QString()), u"Blue"_s);
        QCOMPARE(c->dataLines.value(0).key.value_or(QString()), u"Colour"_s);
        QVERIFY(QCoro::waitFor(c->addJobSheetHandler()));
        const QList<FakeServer::Request> patches = m_s.requestsTo(u"PATCH"_s, u"repair/jobsheet"_s);
        QCOMPARE(patches.size(), 1);
        const boost::json::object body = bodyOf(patches.first());
        QCOMPARE(text(body.if_contains("_id")), u"j9"_s);
        QCOMPARE(text(body.if_contains("jobSheetNo")), u"JS-0009"_s);
        QCOMPARE(text(body.if_contains("status")), u"Delivered"_s);
        QCOMPARE(text(body.at("customer").as_object().if_contains("_id")), u"c1"_s);
        QCOMPARE(body.at("estimatedCost").to_number<double>(), 12.5);
        QVERIFY(m_s.toasts().texts().contains(u"Updated"_s));
        QVERIFY(m_messages.isEmpty());
        QCOMPARE(m_cards.size(), 1);
        QCOMPARE(closed, 0);
        m_c.reset();
        QCOMPARE(closed, 1);
    }

    // A second save while the first request runs sends nothing more.
    void saveOnceAtATime()
    {
        m_s.server().onJson(u"POST"_s, u"repair/jobsheet"_s, 200, sheetReply, 300);
        AddJobSheetController *c = started();
        fill(*c);
        QCoro::Task<bool> first = c->addJobSheetHandler();
        QVERIFY(c->isSaving());
        QVERIFY(!QCoro::waitFor(c->addJobSheetHandler()));
        QVERIFY(QCoro::waitFor(std::move(first)));
        QCOMPARE(m_s.requestsTo(u"POST"_s, u"repair/jobsheet"_s).size(), 1);
        QVERIFY(!c->isSaving());
    }

    // A refused save is told once (the server's words, then what failed), keeps the form open
    // and filled, sends no message and opens no card.
    void serverRefusalKeepsForm()
    {
        m_s.server().onJson(u"POST"_s, u"repair/jobsheet"_s, 400,
                            R"({"success":false,"response":"Bad"})");
        AddJobSheetController *c = started();
        fill(*c);
        m_s.toasts().clear();
        QVERIFY(!QCoro::waitFor(c->addJobSheetHandler()));
        QCOMPARE(m_s.toasts().texts(), (QStringList{u"Bad"_s, u"JobSheet Adding Failed"_s}));
        QCOMPARE(c->serialNumberController(), u"SN1"_s);
        QVERIFY(m_cards.isEmpty() && m_messages.isEmpty());
        QVERIFY(!c->isLoading() && !c->isSaving());
    }

    // The phone's search: blanks refused; the first of two accounts, focus on the service type;
    // no account, the name field emptied and focused, the customer without an id.
    void phoneSearch()
    {
        AddJobSheetController *c = started();
        QString focused;
        c->focusService = [&focused] { focused = u"service"_s; };
        c->focusName = [&focused] { focused = u"name"_s; };
        c->phoneController = u"   "_s;
        QCoro::waitFor(c->handlePhoneNumberSearch());
        QCOMPARE(m_s.toasts().texts().value(0), u"Please enter customer phone first"_s);
        QVERIFY(m_s.requestsTo(u"GET"_s, u"accounts/search/v2"_s).isEmpty());

        m_s.server().onJson(
            u"GET"_s, u"accounts/search/v2"_s, 200,
            R"({"success":true,"data":{"docs":[{"_id":"c1","name":"Asha","phone":98765},)"
            R"({"_id":"c2","name":"Ravi","phone":98765}],"totalDocs":2}})");
        c->phoneController = u" 98765 "_s;
        QCoro::waitFor(c->handlePhoneNumberSearch());
        QCOMPARE(c->customer().id.value_or(QString()), u"c1"_s);
        QCOMPARE(c->nameController(), u"Asha"_s);
        QCOMPARE(focused, u"service"_s);
        const FakeServer::Request asked = m_s.requestsTo(u"GET"_s, u"accounts/search/v2"_s).last();
        QCOMPARE(asked.query.queryItemValue(u"search"_s), u"98765"_s);
        QCOMPARE(asked.query.queryItemValue(u"type"_s, QUrl::FullyDecoded),
                 u"sundry-debtors,sundry-creditors"_s);

        m_s.server().onJson(u"GET"_s, u"accounts/search/v2"_s, 200,
                            R"({"success":true,"data":{"docs":[],"totalDocs":0}})");
        QCoro::waitFor(c->handlePhoneNumberSearch());
        QCOMPARE(c->nameController(), QString());
        QVERIFY(!c->customer().id);
        QCOMPARE(focused, u"name"_s);
    }

    // The dialog's search waits for a pause: "ab" then "c" is one search for "abc" at L1; a
    // slower, earlier reply never replaces a later one; no hits keep the results shown.
    void customerDialogSearch()
    {
        AddJobSheetController *c = started();
        c->searchCustomersHandler(u"ab"_s);
        c->searchCustomersHandler(u"abc"_s);
        QTRY_COMPARE(m_s.requestsTo(u"GET"_s, u"accounts/search/v2"_s).size(), 1);
        QTest::qWait(600);
        QList<FakeServer::Request> asked = m_s.requestsTo(u"GET"_s, u"accounts/search/v2"_s);
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().query.queryItemValue(u"search"_s), u"abc"_s);
        QCOMPARE(asked.first().query.queryItemValue(u"location"_s), u"L1"_s);

        m_s.server().onJson(
            u"GET"_s, u"accounts/search/v2"_s, 200,
            R"({"success":true,"data":{"docs":[{"_id":"old","name":"Slow"}],"totalDocs":1}})", 900);
        c->searchCustomersHandler(u"s"_s);
        QTRY_COMPARE(m_s.requestsTo(u"GET"_s, u"accounts/search/v2"_s).size(), 2);
        m_s.server().onJson(
            u"GET"_s, u"accounts/search/v2"_s, 200,
            R"({"success":true,"data":{"docs":[{"_id":"new","name":"Fast"}],"totalDocs":1}})");
        c->searchCustomersHandler(u"f"_s);
        QTRY_COMPARE(c->customers().value(0).id.value_or(QString()), u"new"_s);
        QTest::qWait(1000);
        QCOMPARE(c->customers().value(0).id.value_or(QString()), u"new"_s);

        m_s.server().onJson(u"GET"_s, u"accounts/search/v2"_s, 200,
                            R"({"success":true,"data":{"docs":[],"totalDocs":0}})");
        c->searchCustomersHandler(u"zz"_s);
        QTRY_COMPARE(m_s.requestsTo(u"GET"_s, u"accounts/search/v2"_s).size(), 4);
        QTest::qWait(100);
        QCOMPARE(c->customers().size(), 1);
    }

    // Suggestions: appended after a "," (none in an empty field), searched in any case.
    void suggestions()
    {
        m_s.server().on(
            u"GET"_s, u"repair/suggestion/get/all"_s,
            {.status = 200,
             .body =
                 R"({"success":true,"data":[{"_id":"g1","type":"complaints","title":"Battery drain"},)"
                 R"({"_id":"g2","type":"complaints","title":"Low battery"},)"
                 R"({"_id":"g3","type":"complaints","title":"Screen broken"}]})"});
        AddJobSheetController *c = started();
        QTRY_COMPARE(c->suggestions(u"complaints"_s, {}).size(), 3);
        QStringList found;
        for (const RepairSuggestionModel &s : c->suggestions(u"complaints"_s, u"BAT"_s))
            found.append(s.title.value_or(QString()));
        QCOMPARE(found, (QStringList{u"Battery drain"_s, u"Low battery"_s}));
        QVERIFY(c->suggestions(u"other"_s, {}).isEmpty());
        c->addSuggestion(u"complaints"_s, u"Battery"_s);
        QCOMPARE(c->complaintController(), u"Battery"_s);
        c->complaintController = u"Screen broken"_s;
        c->addSuggestion(u"complaints"_s, u"Battery"_s);
        QCOMPARE(c->complaintController(), u"Screen broken,Battery"_s);
        c->addSuggestion(u"conditions"_s, u"Scratched"_s);
        QCOMPARE(c->conditionController(), u"Scratched"_s);
    }

    // Accessories: one without a serial ticked and unticked; one that needs a serial opens its
    // dialog and refuses an empty "Serial No"; another model rebuilds the check list unanswered.
    void accessoriesAndCheckList()
    {
        AddJobSheetController *c = started();
        QList<qsizetype> opened;
        c->openAccessoryDialog = [&opened](const QString &, qsizetype index, bool) {
            opened.append(index);
        };
        c->chooseDevice(device(u"d1"_s));
        QTRY_COMPARE(c->deviceAccessories().size(), 3);
        QCOMPARE(m_s.requestsTo(u"GET"_s, u"repair/accessories/get/all"_s)
                     .last()
                     .query.queryItemValue(u"device"_s),
                 u"d1"_s);
        // The second needs no serial (accessories(3): odd ones do).
        c->selectAccessoriesHandler(false, 1);
        QVERIFY(opened.isEmpty());
        const auto *held = c->accessoryOf(u"a2"_s);
        QVERIFY(held);
        QCOMPARE(held->name.value_or(QString()), u"Accessory 2"_s);
        QVERIFY(!held->sn);
        c->selectAccessoriesHandler(true, 1);
        QVERIFY(!c->isAccessoryTicked(u"a2"_s));

        c->selectAccessoriesHandler(false, 0);
        QCOMPARE(opened, QList<qsizetype>{0});
        QVERIFY(!c->saveAccessory(0, false));
        QCOMPARE(c->accessorySerialController.error(), u"This field can't be empty"_s);
        QVERIFY(!c->isAccessoryTicked(u"a1"_s));
        c->accessorySerialController = u"CH-1"_s;
        QVERIFY(c->saveAccessory(0, false));
        QCOMPARE(c->accessoryOf(u"a1"_s)->sn.value_or(QString()), u"CH-1"_s);
        c->selectAccessoriesHandler(true, 0, true);
        QCOMPARE(c->accessorySerialController(), u"CH-1"_s);

        c->chooseModel(model(u"m1"_s, {u"Display"_s, u"Touch"_s}));
        c->setCheckValue(0, true);
        QCOMPARE(c->jobSheet().checkList->value(0).value, std::optional<bool>(true));
        c->chooseModel(model(u"m2"_s, {u"Keys"_s}));
        QCOMPARE(c->jobSheet().checkList->size(), 1);
        QCOMPARE(c->jobSheet().checkList->value(0).title.value_or(QString()), u"Keys"_s);
        QVERIFY(!c->jobSheet().checkList->value(0).value);
        // Another device clears the model chosen.
        c->chooseDevice(device(u"d2"_s));
        QVERIFY(!c->deviceModelController());
        QVERIFY(!c->jobSheet().deviceModel->id);
    }

    // A photo goes up as "files" with the folder, its path attached; removing asks first and
    // takes only the first of two equal paths.
    void photos()
    {
        m_s.server().onJson(u"POST"_s, u"files"_s, 200,
                            R"({"success":true,"data":{"_id":"p1","path":"up/p1.png"}})");
        AddJobSheetController *c = started();
        QTemporaryFile file(QDir::tempPath() + u"/jobsheetXXXXXX.png"_s);
        QVERIFY(file.open());
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(&file, "PNG"));
        file.close();
        QCoro::waitFor(c->imageUploadHandler(QString()));
        QCOMPARE(m_s.toasts().texts().value(0), u"Please Select Image First"_s);
        QCoro::waitFor(c->imageUploadHandler(file.fileName()));
        QCoro::waitFor(c->imageUploadHandler(file.fileName()));
        const QList<FakeServer::Request> uploads = m_s.requestsTo(u"POST"_s, u"files"_s);
        QCOMPARE(uploads.size(), 2);
        QVERIFY(uploads.first().body.contains(R"({"folder":"jobsheet"})"));
        QVERIFY(uploads.first().body.contains("name=\"theFile\""));
        QCOMPARE(*c->jobSheet().attachments, (QList<QString>{u"up/p1.png"_s, u"up/p1.png"_s}));
        QStringList asked;
        bool yes = false;
        c->ask = [&asked, &yes](QString question) -> QCoro::Task<bool> {
            asked.append(question);
            co_return yes;
        };
        QCoro::waitFor(c->imageRemoveHandler(u"up/p1.png"_s));
        QCOMPARE(asked, QStringList{u"Are you sure want to remove this image ?"_s});
        QCOMPARE(c->jobSheet().attachments->size(), 2);
        yes = true;
        QCoro::waitFor(c->imageRemoveHandler(u"up/p1.png"_s));
        QCOMPARE(c->jobSheet().attachments->size(), 1);
    }

    // The customer dialog: a tapped card fills the name and phone and closes it, and the next
    // opening starts from every account; a suggestion's add button appends and stays open.
    void dialogs()
    {
        m_s.server().onJson(
            u"GET"_s, u"accounts/search/v2"_s, 200,
            R"({"success":true,"data":{"docs":[{"_id":"c7","name":"Meera","phone":9000000007,)"
            R"("type":"sundry-debtors"}],"totalDocs":1}})");
        AddJobSheetController *c = started();
        job_sheet_dialogs::searchCustomers(*c, m_s.navigator.get());
        SearchCustomersView *view = nullptr;
        QTRY_VERIFY((view = m_s.navigator->window()->findChild<SearchCustomersView *>()) ||
                    (CustomDialogue::topmost() &&
                     (view = CustomDialogue::topmost()->findChild<SearchCustomersView *>())));
        QTRY_COMPARE(view->cards().size(), 1);
        QCOMPARE(m_s.requestsTo(u"GET"_s, u"accounts/search/v2"_s)
                     .last()
                     .query.queryItemValue(u"search"_s),
                 QString());
        auto *card = view->cards().first()->findChild<TapArea *>(u"accountCard"_s);
        if (!card)
            card = qobject_cast<TapArea *>(view->cards().first());
        QVERIFY(card);
        Q_EMIT card->tapped();
        QTRY_VERIFY(!CustomDialogue::topmost());
        QCOMPARE(c->nameController(), u"Meera"_s);
        QCOMPARE(c->phoneController(), u"9000000007"_s);
        QCOMPARE(c->customer().id.value_or(QString()), u"c7"_s);
        QTRY_COMPARE(m_s.requestsTo(u"GET"_s, u"accounts/search/v2"_s).size(), 2);

        m_s.server().on(
            u"GET"_s, u"repair/suggestion/get/all"_s,
            {.status = 200,
             .body =
                 R"({"success":true,"data":[{"_id":"g1","type":"complaints","title":"Battery"}]})"});
        QCoro::waitFor(c->loadInitData());
        c->complaintController = u"Screen broken"_s;
        job_sheet_dialogs::suggestions(*c, u"complaints"_s, m_s.navigator.get());
        CustomDialogue *dialog = nullptr;
        QTRY_VERIFY((dialog = CustomDialogue::topmost()));
        auto *list = dialog->findChild<SearchComplaintsView *>();
        QVERIFY(list);
        QCOMPARE(list->rows().size(), 1);
        auto *add = list->rows().first()->findChild<QAbstractButton *>(u"addSuggestion"_s);
        QVERIFY(add);
        add->click();
        QCOMPARE(c->complaintController(), u"Screen broken,Battery"_s);
        QCOMPARE(CustomDialogue::topmost(), dialog);
        dialog->reject();
    }

    // The gate: an edit needs "Edit JobSheet", a new sheet "Add JobSheet".
    void gate_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<bool>("shown");
        QTest::newRow("new, add right") << false << QStringList{u"Add JobSheet"_s} << true;
        QTest::newRow("edit, add right") << true << QStringList{u"Add JobSheet"_s} << false;
        QTest::newRow("edit, edit right") << true << QStringList{u"Edit JobSheet"_s} << true;
        QTest::newRow("new, edit right") << false << QStringList{u"Edit JobSheet"_s} << false;
    }
    void gate()
    {
        QFETCH(bool, edit);
        QFETCH(QStringList, rights);
        QFETCH(bool, shown);
        m_s.fixture->signInAs(rights);
        if (edit)
            PageStack::push(routes::addJobSheet, {true, QString(), [] {}});
        else
            PageStack::push(routes::addJobSheet);
        AddJobSheetView *view = nullptr;
        QTRY_VERIFY((view = m_s.navigator->findChild<AddJobSheetView *>()));
        QTRY_COMPARE(view->layoutView() != nullptr, shown);
        if (!shown)
            QVERIFY(look_test::shownTexts(view).contains(u"Access Denied"_s));
        // An edit without a sheet to load has no optional fields to show.
        if (auto *page = qobject_cast<AddJobSheetLargeScreenView *>(view->layoutView()))
            QCOMPARE(page->additionalCard()->isVisibleTo(page), !edit);
    }

    // The screen: its title, the accessories card once a device has some, seven check lines in
    // rows of three, the third card with only the optional fields when its switches are off,
    // and Alt+Enter saving once.
    void screen()
    {
        m_s.navigator->resize(1366, 768);
        PageStack::push(routes::addJobSheet);
        AddJobSheetLargeScreenView *view = nullptr;
        QTRY_VERIFY((view = m_s.navigator->findChild<AddJobSheetLargeScreenView *>()));
        auto *c = Container::find<AddJobSheetController>();
        QVERIFY(c);
        QCOMPARE(view->title(), u"Add New Job Sheet"_s);
        QVERIFY(!view->accessoriesCard()->isVisibleTo(view));
        c->chooseDevice(device(u"d1"_s));
        QTRY_VERIFY(view->accessoriesCard()->isVisibleTo(view));
        QCOMPARE(view->accessoriesCard()
                     ->findChildren<QWidget *>(QRegularExpression(u"^accessory_"_s))
                     .size(),
                 3);
        c->chooseModel(model(u"m1"_s, {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s}));
        QTRY_COMPARE(view->checkListBox()->height(), 375);
        QVERIFY(view->attachmentsStrip());
        fill(*c);
        m_s.navigator->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_s.navigator.get()));
        QWidget *serial = view->repairForm()->inputOf(&c->serialNumberController);
        serial->setFocus();
        QTRY_VERIFY(serial->hasFocus());
        QTest::keyClick(serial, Qt::Key_Return, Qt::AltModifier);
        QTest::keyClick(serial, Qt::Key_Return, Qt::AltModifier);
        QTRY_VERIFY2(m_s.requestsTo(u"POST"_s, u"repair/jobsheet"_s).size() == 1,
                     qPrintable(m_s.toasts().texts().join(u" | "_s)));
        QTest::qWait(200);
        QCOMPARE(m_s.requestsTo(u"POST"_s, u"repair/jobsheet"_s).size(), 1);
    }

    void switchesOff()
    {
        setRepair([](RepairModuleSettings &r) {
            for (const char *name :
                 {"password", "conditionOfTheProduct", "preRepairCheckList", "attachments"})
                r.features[QString::fromLatin1(name)].isEnabled = false;
        });
        PageStack::push(routes::addJobSheet);
        AddJobSheetLargeScreenView *view = nullptr;
        QTRY_VERIFY((view = m_s.navigator->findChild<AddJobSheetLargeScreenView *>()));
        QVERIFY(view->additionalForm());
        QVERIFY(!view->checkListBox());
        QVERIFY(!view->attachmentsStrip());
        auto *c = Container::find<AddJobSheetController>();
        QVERIFY(!view->additionalForm()->frameOf(&c->passwordController));
        QVERIFY(view->additionalForm()->frameOf(&c->estimatedCostController));
    }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        SessionFixture::useTheme(1, dark);
        m_s.navigator->resize(size);
        PageStack::push(routes::addJobSheet);
        QWidget *view = nullptr;
        QTRY_VERIFY((view = m_s.navigator->findChild<AddJobSheetLargeScreenView *>()));
        auto *c = Container::find<AddJobSheetController>();
        c->chooseDevice(device(u"d1"_s));
        c->chooseModel(model(u"m1"_s, {u"Display"_s, u"Touch"_s, u"Camera"_s}));
        QTRY_VERIFY(!c->deviceAccessories().isEmpty() && !c->isLoading());
        QTest::qWait(100);
        const QString missing =
            look_test::missingFrom(view, {u"Repair Information"_s, u"Accessories"_s,
                                          u"Model Specific Check List"_s, u"Display"_s});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        look_test::saveScreenshot(m_s.navigator.get(), u"add-job-sheet-"_s +
                                                           (dark ? u"dark"_s : u"light"_s) + u'-' +
                                                           QString::number(size.width()) + u'x' +
                                                           QString::number(size.height()));
    }
};

ORVANE_TEST_MAIN(TstAddJobSheet)
#include "tst_add_job_sheet.moc"
