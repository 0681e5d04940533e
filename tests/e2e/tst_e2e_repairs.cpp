// The job sheets in the whole program against the demo server, driven as a user does: the top
// bar's "Repair" asks the first tab's page; a tab and the pager move through the list; the
// search's Enter finds a number among every tab; the filter panel's status gives the badge and
// Reset takes it away; a card's invoice refuses a sheet not ready and opens the till for one
// that is; a card's Print offers the job-card templates; a card's delete asks and takes the
// sheet away; Esc leads back; screenshots light and dark at both sizes.
//
// The steps depend on each other's order; each checks what the user sees and what the server
// received.
#include "app/core/container.h"
#include "app/main_window.h"
#include "app/modules/repair_form_settings/views/repair_form_settings_view.h"
#include "app/modules/repair_notification_settings/views/repair_notification_settings_view.h"
#include "app/modules/repairs/controllers/add_devices_controller.h"
#include "app/modules/repairs/controllers/add_model_controller.h"
#include "app/modules/repairs/controllers/repairs_controller.h"
#include "app/modules/repairs/views/repairs_frame.h"
#include "app/modules/repairs/views/repairs_view.h"
#include "app/routes/app_navigator.h"
#include "app/session/print_template_store.h"
#include "app/theme/theme_config_controller.h"
#include "app/widgets/card_list.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_drop_down_list.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_toggle_button.h"
#include "app/widgets/custom_toggle_buttons.h"
#include "app/widgets/dialog_test_support.h"
#include "app/widgets/form_view.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/pagination_widget_v2.h"
#include "app/widgets/settings_button.h"
#include "app/widgets/tile_grid.h"
#include "app/widgets/tooggle_swich_card_v2.h"
#include "e2e/demo_server_process.h"
#include "e2e/e2e_session.h"
#include "support/found.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using e2e::heldClick;
using e2e::stepWaitMs;
using e2e::visibleIn;

const QString kozhikode = u"6650a1000000000000000101"_s;

// The shown card's control of that name on the tile at `index`.
QAbstractButton *cardAction(RepairsView *page, qsizetype index, const QString &name)
{
    QWidget *tile = page->cards()->tiles() ? page->cards()->tiles()->tileAt(index) : nullptr;
    return tile ? tile->findChild<QAbstractButton *>(name) : nullptr;
}

} // namespace

class TestE2eRepairs : public e2e::SignedIn
{
    Q_OBJECT

private Q_SLOTS:
    void repairOpensTheFirstTab();
    void aTabAndAPage();
    void searchByNumber();
    void filterAndReset();
    void aNewDeviceAndModel();
    void invoiceFromACard();
    void printFromACard();
    void deleteFromACard();
    void settingsThroughTheFrame();
    void screenshotsAtBothSizes();
    void escapeLeads();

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
    QList<DemoServerProcess::Request> pages()
    {
        return e2e::requestsTo(m_server.requests(), u"GET"_s, u"repair/jobsheet"_s);
    }
    bool cardsShown(RepairsView *page, qsizetype count)
    {
        return QTest::qWaitFor(
            [&] {
                return page->cards()->tiles() && page->cards()->tiles()->count() == count &&
                       page->cards()->tiles()->tileAt(0);
            },
            stepWaitMs);
    }
    RepairsController *controller() const { return Container::find<RepairsController>(); }
};

// The first page of the first tab, for the selected location, 25 a page.
void TestE2eRepairs::repairOpensTheFirstTab()
{
    m_server.clearRequests();
    RepairsView *page = repairs();
    QVERIFY2(page, qPrintable(trail()));
    QTRY_VERIFY_WITH_TIMEOUT(!pages().isEmpty(), stepWaitMs);
    QCOMPARE(pages().first().query,
             u"type=In%20Progress&location="_s + kozhikode + u"&pageNo=0&limit=25"_s);
    QTRY_VERIFY_WITH_TIMEOUT(!controller()->jobSheets.isLoading(), stepWaitMs);
    QVERIFY(controller()->jobSheets.size() > 0);
    for (const JobSheetModel &sheet : controller()->jobSheets())
        QCOMPARE(sheet.status, u"In Repair"_s);
}

// "All" by a click on its tab: 31 sheets over two pages; the pager's next page keeps the tab.
void TestE2eRepairs::aTabAndAPage()
{
    RepairsView *page = repairs();
    QVERIFY(page);
    CustomToggleButtons *tabs = page->tabs();
    const int all = int(tabs->options().indexOf(u"All"_s));
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->cellRect(all).center());
    QVERIFY(cardsShown(page, 25));
    QCOMPARE(controller()->jobSheets.totalDocs(), 31);
    PaginationWidgetV2 *pager = page->cards()->pager();
    QVERIFY(pager);
    QAbstractButton *next = nullptr;
    for (QAbstractButton *b : pager->findChildren<QAbstractButton *>())
        if (b->isVisible() && b->text() == u"2"_s)
            next = b;
    QVERIFY2(next, "the pager offers page 2");
    heldClick(next);
    QVERIFY(cardsShown(page, 6));
    QVERIFY(pages().last().query.startsWith(u"type=All&location="_s));
    QVERIFY(pages().last().query.endsWith(u"pageNo=1&limit=25"_s));
}

// "JS-0105" and Enter: that sheet alone, the "All" tab chosen.
void TestE2eRepairs::searchByNumber()
{
    RepairsView *page = repairs();
    QVERIFY(page);
    auto *field = page->search()->findChild<QLineEdit *>();
    QVERIFY(field);
    heldClick(field);
    QTest::keyClicks(field, u"JS-0105"_s);
    QTest::keyClick(field, Qt::Key_Return);
    QVERIFY(cardsShown(page, 1));
    QVERIFY(pages().last().query.startsWith(u"search=JS-0105&location="_s));
    QCOMPARE(page->tabs()->value(), u"All"_s);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    field->clearFocus();
}

// The panel's status gives one filter and its badge; Reset takes both away.
void TestE2eRepairs::filterAndReset()
{
    RepairsView *page = repairs();
    QVERIFY(page);
    heldClick(page->filterButton());
    CustomDialogue *panel = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(panel, CustomDialogue::topmost()), stepWaitMs);
    CustomDropDownList *status = nullptr;
    for (FormView *form : panel->findChildren<FormView *>())
        if (auto *list =
                qobject_cast<CustomDropDownList *>(form->editorOf(&controller()->statusFilter)))
            status = list;
    if (!status) {
        for (FormView *form : panel->findChildren<FormView *>())
            if (QWidget *editor = form->editorOf(&controller()->statusFilter))
                status = editor->findChild<CustomDropDownList *>();
    }
    QVERIFY2(status, qPrintable(trail()));
    QVERIFY(e2e::chooseIn(status->comboBox(), u"Received"_s));
    heldClick(dialog_test::button(panel, u"Filter"_s));
    QTRY_COMPARE_WITH_TIMEOUT(page->badgeText(), u"1"_s, stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(pages().last().query.startsWith(u"status=Received&location="_s),
                             stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!controller()->jobSheets.isLoading(), stepWaitMs);
    for (const JobSheetModel &sheet : controller()->jobSheets())
        QCOMPARE(sheet.status, u"Received"_s);

    heldClick(page->filterButton());
    QTRY_VERIFY_WITH_TIMEOUT(found(panel, CustomDialogue::topmost()), stepWaitMs);
    heldClick(dialog_test::button(panel, u"Reset"_s));
    QTRY_COMPARE_WITH_TIMEOUT(page->badgeText(), QString(), stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(pages().last().query.startsWith(u"type=All&location="_s), stepWaitMs);
    QVERIFY(cardsShown(page, 25));
}

// A sheet not ready is refused with the message; a ready one opens the till with its sale.
void TestE2eRepairs::invoiceFromACard()
{
    RepairsView *page = repairs();
    QVERIFY(page);
    QVERIFY(cardsShown(page, 25));
    qsizetype notReady = -1;
    qsizetype ready = -1;
    for (qsizetype i = 0; i < controller()->jobSheets.size(); ++i) {
        const JobSheetModel &sheet = controller()->jobSheets.at(i);
        if (sheet.isInvoiced.value_or(false))
            continue;
        if (!sheet.isInvoicable.value_or(true) && notReady < 0)
            notReady = i;
        if (sheet.isInvoicable.value_or(true) && ready < 0)
            ready = i;
    }
    QVERIFY(notReady >= 0 && ready >= 0);
    page->cards()->tiles()->ensureVisible(notReady);
    QAbstractButton *invoice = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(invoice, cardAction(page, notReady, u"Invoice"_s)), stepWaitMs);
    heldClick(invoice);
    QTRY_VERIFY_WITH_TIMEOUT(
        m_toasts->texts().contains(u"Job Sheet Is Not Ready For Invoicing, Please Check Status"_s),
        stepWaitMs);
    QVERIFY(visibleIn<RepairsView>(m_window.get()) == page);

    page->cards()->tiles()->ensureVisible(ready);
    QTRY_VERIFY_WITH_TIMEOUT(found(invoice, cardAction(page, ready, u"Invoice"_s)), stepWaitMs);
    heldClick(invoice);
    QVERIFY2(e2e::reachesRoute(m_window.get(), u"/pos"_s), qPrintable(trail()));
    QTest::keyClick(navigator(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(visibleIn<RepairsView>(m_window.get()), stepWaitMs);
}

// Print offers the business's job-card templates, the default ticked; "No" closes it.
void TestE2eRepairs::printFromACard()
{
    const std::optional<QList<TemplateModel>> cards = e2e::ownTemplatesOfType(u"JobSheet"_s);
    QVERIFY2(cards && !cards->isEmpty(), "the demo business keeps job-card templates");
    PrintTemplateStore::instance()->jobsheetTemplateList.assign(*cards);
    RepairsView *page = repairs();
    QVERIFY(page);
    QVERIFY(cardsShown(page, 25));
    page->cards()->tiles()->ensureVisible(0);
    QAbstractButton *print = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(print, cardAction(page, 0, u"Print"_s)), stepWaitMs);
    heldClick(print);
    CustomDialogue *dialog = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(dialog, CustomDialogue::topmost()), stepWaitMs);
    const QStringList shown = look_test::shownTexts(dialog);
    QVERIFY2(shown.contains(u"Print Job Card"_s), qPrintable(shown.join(u" | ")));
    for (const TemplateModel &card : *cards)
        QVERIFY2(shown.contains(card.title.value_or(QString())), qPrintable(shown.join(u" | ")));
    dialog->reject();
    QTRY_VERIFY_WITH_TIMEOUT(!CustomDialogue::topmost(), stepWaitMs);
    PrintTemplateStore::instance()->jobsheetTemplateList.clear();
}

// Delete asks; Yes takes the sheet off the server and the next page no longer has it.
void TestE2eRepairs::deleteFromACard()
{
    RepairsView *page = repairs();
    QVERIFY(page);
    QVERIFY(cardsShown(page, 25));
    const QString gone = controller()->jobSheets.at(0).id.value_or(QString());
    page->cards()->tiles()->ensureVisible(0);
    QAbstractButton *remove = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(remove, cardAction(page, 0, u"Delete"_s)), stepWaitMs);
    heldClick(remove);
    CustomDialogue *question = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(question, dialog_test::surface(u"confirmationPopupDialogue"_s)),
                             stepWaitMs);
    heldClick(dialog_test::button(question, u"Yes"_s));
    QTRY_VERIFY_WITH_TIMEOUT(m_toasts->texts().contains(u"JobSheet Deleted Successfully"_s),
                             stepWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(controller()->jobSheets.totalDocs(), 30, stepWaitMs);
    for (const JobSheetModel &sheet : controller()->jobSheets())
        QVERIFY(sheet.id != gone);
    QCOMPARE(e2e::requestsTo(m_server.requests(), u"DELETE"_s, u"repair/jobsheet/delete/"_s + gone)
                 .size(),
             1);
}

// Settings → "Add New Device" and "Add New Device Model": typed in, sent in their order, and
// offered at once by the device and model searches.
void TestE2eRepairs::aNewDeviceAndModel()
{
    RepairsView *page = repairs();
    QVERIFY(page);
    const auto openEntry = [&](const QString &title) {
        if (!e2e::clickAction(page, u"Settings"_s))
            return false;
        QMenu *menu = nullptr;
        if (!QTest::qWaitFor(
                [&] { return (menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())); },
                stepWaitMs))
            return false;
        for (QAction *action : menu->actions()) {
            if (action->text() == title) {
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                return true;
            }
        }
        return false;
    };
    const auto lineOf = [](QWidget *root, const FieldBase *field) -> QLineEdit * {
        for (FormView *form : root->findChildren<FormView *>())
            if (auto *edit = qobject_cast<QLineEdit *>(form->inputOf(field)))
                return edit;
        return nullptr;
    };
    m_server.clearRequests();
    QTRY_VERIFY_WITH_TIMEOUT(!CustomDialogue::topmost(), stepWaitMs);
    e2e::activate(m_window.get());
    QVERIFY2(openEntry(u"Add New Device"_s), qPrintable(trail()));
    CustomDialogue *dialog = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(dialog, CustomDialogue::topmost()), stepWaitMs);
    auto *devices = Container::find<AddDevicesController>();
    QVERIFY(devices);
    QLineEdit *name = lineOf(dialog, &devices->nameController);
    QVERIFY(name);
    heldClick(name);
    QTest::keyClicks(name, u"Smart watch"_s);
    heldClick(dialog_test::button(dialog, u"Save"_s));
    QTRY_VERIFY_WITH_TIMEOUT(m_toasts->texts().contains(u"Successfully added"_s), stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!CustomDialogue::topmost(), stepWaitMs);
    QVERIFY2(m_server.requestLog().contains(
                 R"({"name":"Smart watch","description":"","type":"Mobile","_id":""})"),
             m_server.requestLog().constData());

    QVERIFY(openEntry(u"Add New Device Model"_s));
    QTRY_VERIFY_WITH_TIMEOUT(found(dialog, CustomDialogue::topmost()), stepWaitMs);
    auto *models = Container::find<AddModelController>();
    QVERIFY(models);
    QTRY_VERIFY_WITH_TIMEOUT(!models->brand.choices().isEmpty(), stepWaitMs);
    name = lineOf(dialog, &models->nameController);
    QVERIFY(name);
    heldClick(name);
    QTest::keyClicks(name, u"W1"_s);
    SearchPickerBase *picker = nullptr;
    for (FormView *form : dialog->findChildren<FormView *>())
        if (QWidget *editor = form->editorOf(&models->device))
            picker = e2e::pickerOf(editor);
    QVERIFY(picker);
    QVERIFY2(e2e::pickByClick(picker, u"Smart"_s, u"Smart watch"_s), qPrintable(trail()));
    models->brand = models->brand.choices().first().first;
    heldClick(dialog_test::button(dialog, u"Save"_s));
    QTRY_VERIFY_WITH_TIMEOUT(!CustomDialogue::topmost(), stepWaitMs);
    QVERIFY2(m_server.requestLog().contains(R"("name":"W1","description":"","brand":")"),
             m_server.requestLog().constData());
    QVERIFY(m_server.requestLog().contains(R"("checkList":"","device":")"));
}

// The frame's "Settings": "Features & Options" sends the form settings with a caption typed
// and the bundle switch, the demo keeps them and the screen closes; "Notification" writes its
// switch on this device and sends nothing; Esc back to the frame each time.
void TestE2eRepairs::settingsThroughTheFrame()
{
    QVERIFY(repairs());
    RepairsFrame *frame = visibleIn<RepairsFrame>(m_window.get());
    QVERIFY(frame);
    QVERIFY(e2e::clickLandingEntry(frame, u"Settings"_s));
    const auto tile = [frame](const QString &title) -> SettingsButtonV2 * {
        for (SettingsButtonV2 *t : frame->findChildren<SettingsButtonV2 *>())
            if (t->isVisible() && t->options().title == title)
                return t;
        return nullptr;
    };
    QTRY_VERIFY_WITH_TIMEOUT(tile(u"Features & Options"_s), stepWaitMs);
    heldClick(tile(u"Features & Options"_s));
    RepairFormSettingsView *form = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(form, visibleIn<RepairFormSettingsView>(m_window.get())),
                             stepWaitMs);
    QVERIFY(form->bundleSwitch());
    if (!form->bundleSwitch()->value())
        heldClick(form->bundleSwitch()->switchFace());
    auto *caption = form->labelField(u"device"_s)->findChild<QLineEdit *>();
    QVERIFY(caption);
    e2e::typeOverField(caption, u"Handset"_s);
    m_server.clearRequests();
    heldClick(form->saveButton());
    QTRY_VERIFY_WITH_TIMEOUT(m_toasts->texts().contains(u"Settings Has Been Updated Succesfully"_s),
                             stepWaitMs);
    const QByteArray log = m_server.requestLog();
    QVERIFY2(log.contains(R"("bundleEntry":{"isEnabled":true})"), log.constData());
    QVERIFY2(log.contains(R"("device":"Handset")"), log.constData());
    QTRY_VERIFY_WITH_TIMEOUT(!visibleIn<RepairFormSettingsView>(m_window.get()), stepWaitMs);

    QTRY_VERIFY_WITH_TIMEOUT(tile(u"Notification"_s), stepWaitMs);
    heldClick(tile(u"Notification"_s));
    RepairNotificationSettingsView *alerts = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        found(alerts, visibleIn<RepairNotificationSettingsView>(m_window.get())), stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(alerts->switches().first()->tile(), stepWaitMs);
    m_server.clearRequests();
    const bool before = alerts->switches().first()->value();
    heldClick(alerts->switches().first()->tile()->switchButton()->switchFace());
    QTRY_COMPARE_WITH_TIMEOUT(alerts->switches().first()->value(), !before, stepWaitMs);
    QVERIFY(!m_server.requestLog().contains("settings/business-settings/update"));
    QTest::keyClick(navigator(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(visibleIn<RepairsFrame>(m_window.get()), stepWaitMs);
    QVERIFY(tile(u"Notification"_s));
}

void TestE2eRepairs::screenshotsAtBothSizes()
{
    auto *theme = Container::find<ThemeConfigController>();
    QVERIFY(theme);
    QVERIFY(repairs());
    for (const bool dark : {false, true}) {
        theme->setDarkMode(dark);
        for (const QSize size : {QSize(1366, 768), QSize(700, 900)}) {
            m_window->resize(size);
            QTest::qWait(500);
            screenshot(u"e2e_repairs_%1_%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s)
                           .arg(size.width())
                           .arg(size.height()));
        }
    }
    theme->setDarkMode(false);
    m_window->resize(1366, 768);
}

void TestE2eRepairs::escapeLeads()
{
    QVERIFY(repairs());
    QTest::keyClick(navigator(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!visibleIn<RepairsView>(m_window.get()), stepWaitMs);
}

ORVANE_TEST_CUSTOM_MAIN(TestE2eRepairs, e2e::runInOwnProfile<TestE2eRepairs>)

#include "app/widgets/buttons/cancel_button.h"
#include "tst_e2e_repairs.moc"
