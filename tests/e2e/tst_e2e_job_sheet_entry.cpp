// Job-sheet entry in the whole program against the demo server, driven as a user does: "Add
// New" on the repairs bar opens "Add New Job Sheet"; the phone's search finds the customer; a
// device and model picked, a serial and complaints typed, an accessory ticked, a delivery date
// typed; Save posts it (the date as 18:00 local), says "Added", closes and offers the job card,
// and the sheet heads the list; a card's edit opens "Edit Job Sheet" and patches it; a device
// and a model added from the entry are offered at once; screenshots light and dark at both
// sizes.
//
// The steps depend on each other's order; each checks what the user sees and what the server
// received.
#include "app/core/container.h"
#include "app/main_window.h"
#include "app/modules/add_job_sheet/controllers/add_job_sheet_controller.h"
#include "app/modules/add_job_sheet/views/add_job_sheet_view.h"
#include "app/modules/repairs/controllers/add_devices_controller.h"
#include "app/modules/repairs/controllers/add_model_controller.h"
#include "app/modules/repairs/controllers/repairs_controller.h"
#include "app/modules/repairs/views/repairs_view.h"
#include "app/routes/app_navigator.h"
#include "app/session/print_template_store.h"
#include "app/theme/theme_config_controller.h"
#include "app/widgets/card_list.h"
#include "app/widgets/custom_checkbox_mobile.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/dialog_test_support.h"
#include "app/widgets/form_view.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/tile_grid.h"
#include "e2e/demo_server_process.h"
#include "e2e/e2e_session.h"
#include "support/found.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"

#include <QAbstractButton>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace {

using e2e::heldClick;
using e2e::stepWaitMs;
using e2e::visibleIn;

// The typing widget of a field on the entry.
QWidget *inputOf(QWidget *root, const FieldBase *field)
{
    for (FormView *form : root->findChildren<FormView *>())
        if (QWidget *input = form->inputOf(field))
            return input;
    return nullptr;
}

SearchPickerBase *pickerOf(QWidget *root, const FieldBase *field)
{
    for (FormView *form : root->findChildren<FormView *>())
        if (QWidget *editor = form->editorOf(field))
            return e2e::pickerOf(editor);
    return nullptr;
}

void typeInto(QWidget *input, const QString &text)
{
    heldClick(input);
    if (auto *line = qobject_cast<QLineEdit *>(input))
        line->selectAll();
    QTest::keyClicks(input, text);
}

} // namespace

class TestE2eJobSheetEntry : public e2e::SignedIn
{
    Q_OBJECT

private Q_SLOTS:
    void addNewOpensTheEntry();
    void aNewSheetIsSaved();
    void aCardsEditPatches();
    void aDeviceAndModelFromTheEntry();
    void screenshotsAtBothSizes();

private:
    RepairsView *repairs()
    {
        if (auto *page = visibleIn<RepairsView>(m_window.get()))
            return page;
        // The frame opens on the dashboard (or shows another of its pages); the job sheets are
        // its second entry.
        if (!e2e::clickLandingEntry(m_window.get(), u"Job Sheets"_s) &&
            !e2e::clickAction(m_window.get(), u"Repair"_s))
            return nullptr;
        (void)QTest::qWaitFor(
            [this] { return e2e::clickLandingEntry(m_window.get(), u"Job Sheets"_s); }, stepWaitMs);
        RepairsView *page = nullptr;
        (void)QTest::qWaitFor(
            [&] { return (page = visibleIn<RepairsView>(m_window.get())) != nullptr; }, stepWaitMs);
        return page;
    }
    AddJobSheetLargeScreenView *entry()
    {
        AddJobSheetLargeScreenView *page = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                return (page = visibleIn<AddJobSheetLargeScreenView>(m_window.get())) != nullptr;
            },
            stepWaitMs);
        return page;
    }
    AddJobSheetController *controller() const { return Container::find<AddJobSheetController>(); }
    QList<DemoServerProcess::Request> saves(const QString &method)
    {
        return e2e::requestsTo(m_server.requests(), method, u"repair/jobsheet"_s);
    }
};

void TestE2eJobSheetEntry::addNewOpensTheEntry()
{
    RepairsView *list = repairs();
    QVERIFY2(list, qPrintable(trail()));
    QVERIFY(e2e::clickAction(list, u"Add New"_s));
    AddJobSheetLargeScreenView *page = entry();
    QVERIFY2(page, qPrintable(trail()));
    QCOMPARE(page->title(), u"Add New Job Sheet"_s);
}

void TestE2eJobSheetEntry::aNewSheetIsSaved()
{
    // The job card offered after the save lists the business's job-card templates.
    const std::optional<QList<TemplateModel>> cards = e2e::ownTemplatesOfType(u"JobSheet"_s);
    QVERIFY2(cards && !cards->isEmpty(), "the demo business keeps job-card templates");
    PrintTemplateStore::instance()->jobsheetTemplateList.assign(*cards);
    AddJobSheetLargeScreenView *page = entry();
    QVERIFY(page);
    AddJobSheetController *c = controller();
    QVERIFY(c);
    m_server.clearRequests();
    QWidget *phone = inputOf(page, &c->phoneController);
    QVERIFY(phone);
    typeInto(phone, u"9847012345"_s);
    auto *search = page->findChild<QWidget *>(u"phoneSearch"_s);
    QVERIFY(search);
    heldClick(search);
    QTRY_COMPARE_WITH_TIMEOUT(c->nameController(), u"Rahul Nair"_s, stepWaitMs);

    SearchPickerBase *device = pickerOf(page, &c->deviceController);
    QVERIFY(device);
    QVERIFY2(e2e::pickByClick(device, u"Mob"_s, u"Mobile phone"_s), qPrintable(trail()));
    QTRY_VERIFY_WITH_TIMEOUT(page->accessoriesCard()->isVisible(), stepWaitMs);
    SearchPickerBase *model = pickerOf(page, &c->deviceModelController);
    QVERIFY(model);
    QVERIFY2(e2e::pickByClick(model, u"Gal"_s, u"Galaxy M14"_s), qPrintable(trail()));
    typeInto(inputOf(page, &c->serialNumberController), u"IMEI-555"_s);
    typeInto(inputOf(page, &c->complaintController), u"Screen broken"_s);
    auto *tray = page->findChild<QWidget *>(u"accessory_6650a1000000000000001552"_s);
    QVERIFY(tray);
    auto *tick = tray->findChild<CustomCheckboxMobile *>();
    QVERIFY(tick);
    heldClick(tick);
    QTRY_VERIFY_WITH_TIMEOUT(c->isAccessoryTicked(u"6650a1000000000000001552"_s), stepWaitMs);
    QWidget *date = inputOf(page, &c->deliveryDateController);
    QVERIFY(date);
    typeInto(date, u"05-03-2025"_s);

    heldClick(page->saveButton());
    QTRY_VERIFY_WITH_TIMEOUT(m_toasts->texts().contains(u"Added"_s), stepWaitMs);
    QCOMPARE(saves(u"POST"_s).size(), 1);
    const QJsonObject body = saves(u"POST"_s).first().body.toObject();
    QCOMPARE(body.value(u"expectedDeliveryDate"_s).toString(), u"2025-03-05T18:00:00.000"_s);
    QCOMPARE(body.value(u"customer"_s).toObject().value(u"_id"_s).toString(),
             u"6650a1000000000000000f02"_s);
    QCOMPARE(body.value(u"status"_s).toString(), u"Received"_s);
    QCOMPARE(body.value(u"accessories"_s).toArray().size(), 1);
    QCOMPARE(body.value(u"estimatedCost"_s).toDouble(), 0.0);
    // The job card is offered over the list.
    CustomDialogue *card = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(card, CustomDialogue::topmost()), stepWaitMs);
    QVERIFY(look_test::shownTexts(card).contains(u"Print Job Card"_s));
    card->reject();
    QTRY_VERIFY_WITH_TIMEOUT(!visibleIn<AddJobSheetLargeScreenView>(m_window.get()), stepWaitMs);
    RepairsView *list = repairs();
    QVERIFY(list);
    Container::find<RepairsController>()->getJobsheetsHandler();
    QTRY_VERIFY_WITH_TIMEOUT(!Container::find<RepairsController>()->jobSheets.isLoading() &&
                                 !Container::find<RepairsController>()->jobSheets.isEmpty(),
                             stepWaitMs);
}

void TestE2eJobSheetEntry::aCardsEditPatches()
{
    RepairsView *list = repairs();
    QVERIFY(list);
    auto *sheets = Container::find<RepairsController>();
    sheets->selectTab(int(sheets->jobsheetsQuickAccessTabsList().indexOf(u"All"_s)));
    QTRY_VERIFY_WITH_TIMEOUT(!sheets->jobSheets.isLoading() && !sheets->jobSheets.isEmpty(),
                             stepWaitMs);
    QCOMPARE(sheets->jobSheets.at(0).serialNumber.value_or(QString()), u"IMEI-555"_s);
    // Cleared before the button is looked up: clearing waits on the demo server and runs the
    // event loop, in which the cards can be made again and the button found first destroyed.
    m_server.clearRequests();
    QAbstractButton *edit = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        list->cards()->tiles() && list->cards()->tiles()->tileAt(0) &&
            found(edit, list->cards()->tiles()->tileAt(0)->findChild<QAbstractButton *>(u"Edit"_s)),
        stepWaitMs);
    heldClick(edit);
    AddJobSheetLargeScreenView *page = entry();
    QVERIFY2(page, qPrintable(trail()));
    AddJobSheetController *c = controller();
    QTRY_COMPARE_WITH_TIMEOUT(c->serialNumberController(), u"IMEI-555"_s, stepWaitMs);
    QCOMPARE(page->title(), u"Edit Job Sheet"_s);
    typeInto(inputOf(page, &c->remarksController), u"Call before noon"_s);
    QTest::keyClick(inputOf(page, &c->remarksController), Qt::Key_Return, Qt::AltModifier);
    QTRY_VERIFY_WITH_TIMEOUT(m_toasts->texts().contains(u"Updated"_s), stepWaitMs);
    QCOMPARE(saves(u"PATCH"_s).size(), 1);
    const QJsonObject body = saves(u"PATCH"_s).first().body.toObject();
    QCOMPARE(body.value(u"remarks"_s).toString(), u"Call before noon"_s);
    QVERIFY(!body.value(u"_id"_s).toString().isEmpty());
    QVERIFY(saves(u"POST"_s).isEmpty());
    CustomDialogue *card = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(card, CustomDialogue::topmost()), stepWaitMs);
    card->reject();
    QTRY_VERIFY_WITH_TIMEOUT(!visibleIn<AddJobSheetLargeScreenView>(m_window.get()), stepWaitMs);
    PrintTemplateStore::instance()->jobsheetTemplateList.clear();
}

void TestE2eJobSheetEntry::aDeviceAndModelFromTheEntry()
{
    RepairsView *list = repairs();
    QVERIFY(list);
    QVERIFY(e2e::clickAction(list, u"Add New"_s));
    AddJobSheetLargeScreenView *page = entry();
    QVERIFY(page);
    AddJobSheetController *c = controller();
    heldClick(page->findChild<QWidget *>(u"addDevice"_s));
    CustomDialogue *dialog = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(dialog, CustomDialogue::topmost()), stepWaitMs);
    QVERIFY(look_test::shownTexts(dialog).contains(u"Add New Device"_s));
    auto *devices = Container::find<AddDevicesController>();
    QVERIFY(devices);
    typeInto(inputOf(dialog, &devices->nameController), u"Tablet"_s);
    heldClick(dialog_test::button(dialog, u"Save"_s));
    QTRY_VERIFY_WITH_TIMEOUT(m_toasts->texts().contains(u"Successfully added"_s), stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!CustomDialogue::topmost(), stepWaitMs);
    SearchPickerBase *device = pickerOf(page, &c->deviceController);
    QVERIFY2(e2e::pickByClick(device, u"Tab"_s, u"Tablet"_s), qPrintable(trail()));

    heldClick(page->findChild<QWidget *>(u"addModel"_s));
    QTRY_VERIFY_WITH_TIMEOUT(found(dialog, CustomDialogue::topmost()), stepWaitMs);
    auto *models = Container::find<AddModelController>();
    QVERIFY(models);
    QTRY_VERIFY_WITH_TIMEOUT(!models->brand.choices().isEmpty(), stepWaitMs);
    typeInto(inputOf(dialog, &models->nameController), u"Tab S9"_s);
    models->brand = models->brand.choices().first().first;
    SearchPickerBase *modelDevice = pickerOf(dialog, &models->device);
    QVERIFY(modelDevice);
    QVERIFY2(e2e::pickByClick(modelDevice, u"Tab"_s, u"Tablet"_s), qPrintable(trail()));
    heldClick(dialog_test::button(dialog, u"Save"_s));
    QTRY_VERIFY_WITH_TIMEOUT(!CustomDialogue::topmost(), stepWaitMs);
    SearchPickerBase *model = pickerOf(page, &c->deviceModelController);
    QVERIFY2(e2e::pickByClick(model, u"Tab"_s, u"Tab S9"_s), qPrintable(trail()));
}

void TestE2eJobSheetEntry::screenshotsAtBothSizes()
{
    auto *theme = Container::find<ThemeConfigController>();
    QVERIFY(theme);
    QVERIFY(entry());
    for (const bool dark : {false, true}) {
        theme->setDarkMode(dark);
        for (const QSize size : {QSize(1366, 768), QSize(700, 900)}) {
            m_window->resize(size);
            QTest::qWait(500);
            screenshot(u"e2e_job_sheet_entry_%1_%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s)
                           .arg(size.width())
                           .arg(size.height()));
        }
    }
    theme->setDarkMode(false);
    m_window->resize(1366, 768);
    QTest::keyClick(navigator(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!visibleIn<AddJobSheetLargeScreenView>(m_window.get()), stepWaitMs);
}

ORVANE_TEST_CUSTOM_MAIN(TestE2eJobSheetEntry, e2e::runInOwnProfile<TestE2eJobSheetEntry>)

#include "app/widgets/buttons/cancel_button.h"
#include "tst_e2e_job_sheet_entry.moc"
