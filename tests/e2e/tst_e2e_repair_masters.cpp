// The repair masters in the whole program against the demo server, driven as a user does: the
// top bar's "Repair" opens the job sheets, whose "Settings" offer the five lists; the statuses list
// the demo's nine and take a new one typed in the form; the accessories page their sixty and take
// a new one for a device picked by typing; a check list keeps its lines in the order typed; a
// condition saved untouched goes without a title; Esc leads back each time; screenshots light
// and dark at both sizes.
//
// The steps depend on each other's order; each checks what the user sees and what the server
// received.
#include "app/core/container.h"
#include "app/main_window.h"
#include "app/modules/repair_accessories/controllers/repair_accessories_controller.h"
#include "app/modules/repair_accessories/views/repair_accessories_view.h"
#include "app/modules/repair_check_list/controllers/repair_check_list_controller.h"
#include "app/modules/repair_check_list/views/repair_check_list_view.h"
#include "app/modules/repair_complaints/views/repair_suggestions_view.h"
#include "app/modules/repair_status/controllers/repair_status_controller.h"
#include "app/modules/repair_status/views/repair_status_view.h"
#include "app/modules/repairs/views/repairs_frame.h"
#include "app/routes/app_navigator.h"
#include "app/theme/theme_config_controller.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_drop_down_list.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/form_view.h"
#include "app/widgets/grid/data_grid.h"
#include "app/widgets/grid/master_grid.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/removable_chips.h"
#include "app/widgets/settings_button.h"
#include "e2e/demo_server_process.h"
#include "e2e/e2e_session.h"
#include "support/found.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using e2e::heldClick;
using e2e::stepWaitMs;
using e2e::visibleIn;

DialogFrame *dialogOnTop()
{
    CustomDialogue *top = CustomDialogue::topmost();
    return top ? qobject_cast<DialogFrame *>(top->view()) : nullptr;
}

QLineEdit *lineOf(QWidget *root, const FieldBase *field)
{
    for (FormView *form : root->findChildren<FormView *>()) {
        if (auto *edit = qobject_cast<QLineEdit *>(form->inputOf(field)))
            return edit;
    }
    return nullptr;
}

QStringList column(const DataGrid *grid, const QString &field)
{
    const int at = grid->model()->columnOf(field);
    QStringList texts;
    for (int row = 0; row < grid->model()->rowCount(); ++row)
        texts.append(grid->model()->text(row, at));
    return texts;
}

} // namespace

class TestE2eRepairMasters : public e2e::SignedIn
{
    Q_OBJECT

private Q_SLOTS:
    void repairOffersTheLists();
    void aStatusTypedIn();
    void accessoriesPagedAndAdded();
    void aCheckListInTheOrderTyped();
    void anUntouchedCondition();
    void screenshotsAtBothSizes();

private:
    // The repairs frame, opened from the top bar unless it is on screen.
    RepairsFrame *repairsFrame()
    {
        if (auto *frame = visibleIn<RepairsFrame>(m_window.get()))
            return frame;
        if (!e2e::clickAction(m_window.get(), u"Repair"_s))
            return nullptr;
        RepairsFrame *frame = nullptr;
        (void)QTest::qWaitFor(
            [&] { return (frame = visibleIn<RepairsFrame>(m_window.get())) != nullptr; },
            stepWaitMs);
        return frame;
    }
    // The tiles of the frame's "Settings", shown.
    QList<SettingsButtonV2 *> hubTiles()
    {
        RepairsFrame *frame = repairsFrame();
        if (!frame)
            return {};
        QList<SettingsButtonV2 *> tiles;
        const auto shown = [&] {
            tiles.clear();
            for (SettingsButtonV2 *tile : frame->findChildren<SettingsButtonV2 *>())
                if (tile->isVisible())
                    tiles.append(tile);
            return !tiles.isEmpty();
        };
        if (shown())
            return tiles;
        if (!e2e::clickLandingEntry(frame, u"Settings"_s))
            return {};
        (void)QTest::qWaitFor(
            [&] {
                tiles.clear();
                for (SettingsButtonV2 *tile : frame->findChildren<SettingsButtonV2 *>())
                    if (tile->isVisible())
                        tiles.append(tile);
                return !tiles.isEmpty();
            },
            stepWaitMs);
        return tiles;
    }
    bool openOffer(const QString &title)
    {
        for (SettingsButtonV2 *tile : hubTiles()) {
            if (tile->options().title == title) {
                heldClick(tile);
                return true;
            }
        }
        return false;
    }
    bool backToRepairs()
    {
        QTest::keyClick(navigator(), Qt::Key_Escape);
        return QTest::qWaitFor(
            [this] { return visibleIn<RepairsFrame>(m_window.get()) != nullptr; }, stepWaitMs);
    }
};

// The top bar's "Repair" opens the frame, whose "Settings" lead to the five lists and the
// tabs.
void TestE2eRepairMasters::repairOffersTheLists()
{
    QStringList offered;
    for (SettingsButtonV2 *tile : hubTiles())
        offered.append(tile->options().title);
    for (const QString &title : {u"List Tabs"_s, u"Status"_s, u"Check List"_s, u"Accessories"_s,
                                 u"Complaints"_s, u"Conditions"_s})
        QVERIFY2(offered.contains(title), qPrintable(offered.join(u", ") + trail()));
}

// "Status" lists the demo's nine statuses, the one without a type as "N/A"; a status typed into
// "Add New" is sent with its eleven keys and shows at the reload.
void TestE2eRepairMasters::aStatusTypedIn()
{
    QVERIFY(openOffer(u"Status"_s));
    RepairStatusView *page = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(page, visibleIn<RepairStatusView>(m_window.get())), stepWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(page->grid()->model()->rowCount(), 9, stepWaitMs);
    QVERIFY(column(page->grid(), u"type"_s).contains(u"N/A"_s));
    QVERIFY(e2e::clickAction(page, u"Add New"_s));
    DialogFrame *frame = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(frame, dialogOnTop()), stepWaitMs);
    QCOMPARE(CustomDialogue::topmost()->placement(), CustomDialogue::Placement::rightEdge);
    auto *form = frame->findChild<AddRepairStatusController *>();
    QVERIFY(form);
    e2e::typeOverField(lineOf(frame, &form->name), u"Waiting for parts"_s);
    e2e::typeOverField(lineOf(frame, &form->sortOrder), u"1x2"_s);
    QCOMPARE(lineOf(frame, &form->sortOrder)->text(), u"12"_s);
    m_server.clearRequests();
    heldClick(frame->saveButton());
    QTRY_VERIFY_WITH_TIMEOUT(!CustomDialogue::topmost(), stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(m_toasts->texts().contains(u"Success"_s), stepWaitMs);
    const QByteArray log = m_server.requestLog();
    QVERIFY2(log.contains(R"({"_id":null,"name":"Waiting for parts","color":null,"sortOrder":12,)"
                          R"("type":null,"isCompleted":false,"whatsappTemplateLocal":"",)"
                          R"("whatsappTemplateApi":null,"isInvoicable":false,)"
                          R"("isAutoAssigedOnInvoicing":false,"attachments":{"isEnabled":false,)"
                          R"("isMandatory":false,"min":0,"max":0,"isCameraOnly":false}})"),
             log.constData());
    QTRY_COMPARE_WITH_TIMEOUT(page->grid()->model()->rowCount(), 10, stepWaitMs);
    QVERIFY(column(page->grid(), u"name"_s).contains(u"Waiting for parts"_s));
    QVERIFY(backToRepairs());
}

// "Accessories" pages the demo's sixty by 25; "All" shows them on one page; a new accessory
// for a device picked by typing goes enabled and shows at the reload.
void TestE2eRepairMasters::accessoriesPagedAndAdded()
{
    QVERIFY(openOffer(u"Accessories"_s));
    RepairAccessoriesView *page = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(page, visibleIn<RepairAccessoriesView>(m_window.get())),
                             stepWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(page->grid()->state().pageCount(), 3, stepWaitMs);
    QVERIFY(e2e::chooseIn(page->grid()->sizeList()->comboBox(), u"All"_s));
    QTRY_COMPARE_WITH_TIMEOUT(page->grid()->model()->rowCount(), 60, stepWaitMs);
    QVERIFY(e2e::clickAction(page, u"Add New"_s));
    DialogFrame *frame = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(frame, dialogOnTop()), stepWaitMs);
    auto *c = frame->findChild<AddRepairAccessoriesController *>();
    QVERIFY(c);
    e2e::typeOverField(lineOf(frame, &c->name), u"Pouch"_s);
    SearchPickerBase *picker = nullptr;
    for (FormView *form : frame->findChildren<FormView *>()) {
        if (QWidget *editor = form->editorOf(&c->selectedDevice))
            picker = e2e::pickerOf(editor);
    }
    QVERIFY(picker);
    QVERIFY2(e2e::pickByClick(picker, u"Mob"_s, u"Mobile phone"_s), qPrintable(trail()));
    heldClick(frame->findChild<QPushButton *>(u"addDevice"_s));
    QCOMPARE(frame->findChild<RemovableChips *>(u"deviceChips"_s)->texts(),
             QStringList{u"Mobile phone"_s});
    m_server.clearRequests();
    heldClick(frame->saveButton());
    QTRY_VERIFY_WITH_TIMEOUT(!CustomDialogue::topmost(), stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(m_toasts->texts().contains(u"Accessories List Added"_s), stepWaitMs);
    QVERIFY2(m_server.requestLog().contains(
                 R"("name":"Pouch","isSnRequired":false,"isActive":true,"devices":[{"_id":)"),
             m_server.requestLog().constData());
    QTRY_COMPARE_WITH_TIMEOUT(page->grid()->model()->rowCount(), 61, stepWaitMs);
    QVERIFY(backToRepairs());
}

// A check list keeps its lines in the order typed, Enter adding each.
void TestE2eRepairMasters::aCheckListInTheOrderTyped()
{
    QVERIFY(openOffer(u"Check List"_s));
    RepairCheckListView *page = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(page, visibleIn<RepairCheckListView>(m_window.get())),
                             stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(page->grid()->model()->rowCount() >= 2, stepWaitMs);
    const int before = page->grid()->model()->rowCount();
    QVERIFY(e2e::clickAction(page, u"Add New"_s));
    DialogFrame *frame = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(frame, dialogOnTop()), stepWaitMs);
    auto *c = frame->findChild<AddRepairCheckListController *>();
    QVERIFY(c);
    e2e::typeOverField(lineOf(frame, &c->name), u"Tablet"_s);
    QLineEdit *check = lineOf(frame, &c->checkLine);
    for (const QString &line : {u"Screen"_s, u"Battery"_s, u"Buttons"_s}) {
        e2e::typeOverField(check, line);
        QTest::keyClick(check, Qt::Key_Return);
    }
    QCOMPARE(frame->findChild<RemovableChips *>(u"checkLinesChips"_s)->texts(),
             (QStringList{u"Screen"_s, u"Battery"_s, u"Buttons"_s}));
    m_server.clearRequests();
    heldClick(frame->saveButton());
    QTRY_VERIFY_WITH_TIMEOUT(m_toasts->texts().contains(u"Check List Added"_s), stepWaitMs);
    QVERIFY(m_server.requestLog().contains(
        R"({"_id":null,"name":"Tablet","checkLines":["Screen","Battery","Buttons"],)"
        R"("qualityCheckLines":[]})"));
    QTRY_COMPARE_WITH_TIMEOUT(page->grid()->model()->rowCount(), before + 1, stepWaitMs);
    QVERIFY(backToRepairs());
}

// "Conditions": "Add New" and Save at once sends a condition without a title, "Condition
// Added"; the grid shows one more row.
void TestE2eRepairMasters::anUntouchedCondition()
{
    QVERIFY(openOffer(u"Conditions"_s));
    RepairSuggestionsView *page = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(page, visibleIn<RepairSuggestionsView>(m_window.get())),
                             stepWaitMs);
    QCOMPARE(page->title(), u"Conditions List"_s);
    QTRY_VERIFY_WITH_TIMEOUT(page->grid()->model()->rowCount() >= 3, stepWaitMs);
    const int before = page->grid()->model()->rowCount();
    QVERIFY(e2e::clickAction(page, u"Add New"_s));
    DialogFrame *frame = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(frame, dialogOnTop()), stepWaitMs);
    m_server.clearRequests();
    heldClick(frame->saveButton());
    QTRY_VERIFY_WITH_TIMEOUT(m_toasts->texts().contains(u"Condition Added"_s), stepWaitMs);
    QVERIFY(m_server.requestLog().contains(R"({"_id":null,"type":"conditions","title":null})"));
    QTRY_COMPARE_WITH_TIMEOUT(page->grid()->model()->rowCount(), before + 1, stepWaitMs);
    QVERIFY(backToRepairs());
}

void TestE2eRepairMasters::screenshotsAtBothSizes()
{
    auto *theme = Container::find<ThemeConfigController>();
    QVERIFY(theme);
    QVERIFY(openOffer(u"Accessories"_s));
    QTRY_VERIFY_WITH_TIMEOUT(visibleIn<RepairAccessoriesView>(m_window.get()), stepWaitMs);
    for (const bool dark : {false, true}) {
        theme->setDarkMode(dark);
        for (const QSize size : {QSize(1366, 768), QSize(700, 900)}) {
            m_window->resize(size);
            QTest::qWait(500);
            screenshot(u"e2e_repair_accessories_%1_%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s)
                           .arg(size.width())
                           .arg(size.height()));
        }
    }
    theme->setDarkMode(false);
    m_window->resize(1366, 768);
    QVERIFY(backToRepairs());
}

ORVANE_TEST_CUSTOM_MAIN(TestE2eRepairMasters, e2e::runInOwnProfile<TestE2eRepairMasters>)

#include "tst_e2e_repair_masters.moc"
