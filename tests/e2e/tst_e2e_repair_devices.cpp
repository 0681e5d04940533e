// The device kinds, the device models and a job sheet's calls in the whole program against the
// demo server, driven as a user does: the repairs page's "Settings" offer "Devices" and
// "Models"; a device is added, corrected and deleted on its card; models are filtered, ticked
// across pages and batch-updated; the sample workbooks (xlsx, xls, csv) import the same models;
// on a job sheet's page a call is logged and then corrected from its row; Esc leads back each
// time; screenshots light and dark at both sizes.
//
// The steps depend on each other's order; each checks what the user sees and what the server
// received.
#include "app/core/container.h"
#include "app/helpers/repair_helper/repair_call_logs.h"
#include "app/main_window.h"
#include "app/modules/repair_details/views/repair_details_view.h"
#include "app/modules/repair_details/widgets/repair_detail_panels.h"
#include "app/modules/repair_device_models/controllers/repair_device_models_controller.h"
#include "app/modules/repair_device_models/views/repair_device_models_view.h"
#include "app/modules/repair_devices/views/repair_devices_view.h"
#include "app/modules/repairs/controllers/add_devices_controller.h"
#include "app/modules/repairs/controllers/repairs_controller.h"
#include "app/modules/repairs/views/repairs_frame.h"
#include "app/modules/repairs/views/repairs_view.h"
#include "app/routes/app_navigator.h"
#include "app/routes/arguments/repairs.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/theme/theme_config_controller.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_drop_down_list.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/dialog_test_support.h"
#include "app/widgets/form_view.h"
#include "app/widgets/grid/data_grid.h"
#include "app/widgets/grid/master_grid.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/grid/record_table_model.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/pagination_widget_v2.h"
#include "app/widgets/picker/search_picker_base.h"
#include "app/widgets/segmented_control_with_actions.h"
#include "app/widgets/settings_button.h"
#include "app/widgets/svg_picture.h"
#include "app/widgets/tile_grid.h"
#include "e2e/demo_server_process.h"
#include "e2e/e2e_session.h"
#include "support/found.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

using e2e::heldClick;
using e2e::stepWaitMs;
using e2e::visibleIn;

DialogFrame *devicesDialogOnTop()
{
    CustomDialogue *top = CustomDialogue::topmost();
    return top ? qobject_cast<DialogFrame *>(top->view()) : nullptr;
}

QWidget *editorIn(QWidget *root, const FieldBase *field)
{
    for (FormView *form : root->findChildren<FormView *>()) {
        if (QWidget *editor = form->editorOf(field))
            return editor;
    }
    return nullptr;
}

QLineEdit *devicesLineOf(QWidget *root, const FieldBase *field)
{
    for (FormView *form : root->findChildren<FormView *>()) {
        if (auto *edit = qobject_cast<QLineEdit *>(form->inputOf(field)))
            return edit;
    }
    return nullptr;
}

QComboBox *comboOf(QWidget *root, const FieldBase *field)
{
    auto *list = qobject_cast<CustomDropDownList *>(editorIn(root, field));
    return list ? list->comboBox() : nullptr;
}

QStringList devicesComboTexts(QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < (box ? box->count() : 0); ++i)
        texts.append(box->itemText(i));
    return texts;
}

QStringList deviceCardNames(TileGrid *cards)
{
    QStringList names;
    for (QWidget *tile : cards->builtTiles()) {
        if (auto *name = tile->findChild<CustomText *>(u"deviceName"_s))
            names.append(name->text());
    }
    return names;
}

QWidget *deviceCardNamed(TileGrid *cards, const QString &shown)
{
    for (QWidget *tile : cards->builtTiles()) {
        auto *name = tile->findChild<CustomText *>(u"deviceName"_s);
        if (name && name->text() == shown)
            return tile;
    }
    return nullptr;
}

QFileDialog *devicesFileDialog()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        auto *dialog = qobject_cast<QFileDialog *>(window);
        if (dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

// Clicks the tick of a row of the models grid where the style draws it.
void tickRow(MasterGrid<RepairDeviceModelModel> *grid, int row)
{
    QTableView *view = grid->view();
    const QModelIndex index = grid->model()->index(row, grid->model()->columnOf(u"sn"_s));
    view->scrollTo(index);
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.rect = view->visualRect(index);
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect box =
        view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, box.center());
}

// The requests of that method to paths that start with `prefix` (a path ending in an id).
QList<DemoServerProcess::Request> requestsUnder(const QList<DemoServerProcess::Request> &all,
                                                const QString &method, const QString &prefix)
{
    QList<DemoServerProcess::Request> out;
    for (const auto &request : all) {
        if (request.method == method && request.path.startsWith(prefix))
            out << request;
    }
    return out;
}

// The JSON object of the request log that starts with `start`, to its closing brace (the
// bodies keep the order of keys the client sent); empty when the log holds none.
QString sentObject(const QByteArray &log, const QString &start)
{
    const QString text = QString::fromUtf8(log);
    const qsizetype from = text.indexOf(start);
    if (from < 0)
        return {};
    int depth = 0;
    bool quoted = false;
    for (qsizetype i = from; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (quoted) {
            if (ch == u'\\')
                ++i;
            else if (ch == u'"')
                quoted = false;
        } else if (ch == u'"') {
            quoted = true;
        } else if (ch == u'{') {
            ++depth;
        } else if (ch == u'}' && --depth == 0) {
            return text.mid(from, i - from + 1);
        }
    }
    return {};
}

} // namespace

class TestE2eRepairDevices : public e2e::SignedIn
{
    Q_OBJECT

private Q_SLOTS:
    void devicesOfEveryType();
    void aDeviceAddedCorrectedAndDeleted();
    void modelsTickedAcrossPages();
    void modelsFilteredAndReset();
    void modelsBatchUpdated();
    void sampleWorkbooksImportAlike();
    void aCallLoggedAndCorrected();
    void screenshotsAtBothSizes();

private:
    QString m_sheetId;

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
    // The job sheets, the frame's second entry.
    RepairsView *repairsPage()
    {
        if (auto *page = visibleIn<RepairsView>(m_window.get()))
            return page;
        RepairsFrame *frame = repairsFrame();
        if (!frame || !e2e::clickLandingEntry(frame, u"Job Sheets"_s))
            return nullptr;
        RepairsView *page = nullptr;
        (void)QTest::qWaitFor(
            [&] { return (page = visibleIn<RepairsView>(m_window.get())) != nullptr; }, stepWaitMs);
        return page;
    }
    // A tile of the frame's "Settings" hub, clicked.
    bool openOffer(const QString &title)
    {
        RepairsFrame *frame = repairsFrame();
        if (!frame)
            return false;
        const auto tile = [&]() -> SettingsButtonV2 * {
            for (SettingsButtonV2 *t : frame->findChildren<SettingsButtonV2 *>())
                if (t->isVisible() && t->options().title == title)
                    return t;
            return nullptr;
        };
        if (!tile() && !e2e::clickLandingEntry(frame, u"Settings"_s))
            return false;
        SettingsButtonV2 *found = nullptr;
        if (!QTest::qWaitFor([&] { return (found = tile()) != nullptr; }, stepWaitMs))
            return false;
        heldClick(found);
        return true;
    }
    // One Esc, to whatever has the focus, shows the frame again (after an import too, with the
    // models grid focused).
    bool backToRepairs()
    {
        QTest::keyClick(m_window->focusWidget() ? m_window->focusWidget() : navigator(),
                        Qt::Key_Escape);
        return QTest::qWaitFor(
            [this] { return visibleIn<RepairsFrame>(m_window.get()) != nullptr; }, stepWaitMs);
    }
    RepairDevicesView *devicesPage()
    {
        if (auto *page = visibleIn<RepairDevicesView>(m_window.get()))
            return page;
        if (!openOffer(u"Devices"_s))
            return nullptr;
        RepairDevicesView *page = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                return found(page, visibleIn<RepairDevicesView>(m_window.get())) &&
                       page->cards()->count() > 0;
            },
            stepWaitMs);
        return page;
    }
    RepairDeviceModelsView *modelsPage()
    {
        if (auto *page = visibleIn<RepairDeviceModelsView>(m_window.get()))
            return page;
        if (!openOffer(u"Models"_s))
            return nullptr;
        RepairDeviceModelsView *page = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                return found(page, visibleIn<RepairDeviceModelsView>(m_window.get())) &&
                       page->grid()->model()->rowCount() > 0;
            },
            stepWaitMs);
        return page;
    }
    static RepairDeviceModelsController *models()
    {
        return Container::find<RepairDeviceModelsController>();
    }
    // Types into the device picker of a panel and takes the device offered under that name.
    bool pickDevice(QWidget *root, const FieldBase *field, const QString &typed,
                    const QString &name)
    {
        SearchPickerBase *picker = e2e::pickerOf(editorIn(root, field));
        return picker && e2e::pickByClick(picker, typed, name);
    }
    // The "Select a file" of the import panel, answered in the file chooser with `path`.
    bool pickWorkbook(QWidget *panel, const QString &path)
    {
        // The panel keeps the file of the last import: the user clears it first.
        if (auto *clear = visibleIn<QWidget>(panel, u"clearFile"_s)) {
            heldClick(clear);
            (void)QTest::qWaitFor([&] { return models()->pickedFile().isEmpty(); }, stepWaitMs);
        }
        auto *select = visibleIn<QWidget>(panel, u"selectFile"_s);
        if (!select)
            return false;
        heldClick(select);
        QFileDialog *files = nullptr;
        if (!QTest::qWaitFor([&] { return found(files, devicesFileDialog()); }, stepWaitMs))
            return false;
        files->setDirectory(QFileInfo(path).absolutePath());
        files->selectFile(path);
        QMetaObject::invokeMethod(files, "accept");
        return QTest::qWaitFor(
            [&] {
                return QFileInfo(models()->pickedFile()).fileName() == QFileInfo(path).fileName() &&
                       !models()->sheetColumns().isEmpty();
            },
            stepWaitMs);
    }
};

// "Devices" lists the demo's kinds as cards, each with the picture of its type: a car has the
// picture of other devices.
void TestE2eRepairDevices::devicesOfEveryType()
{
    m_server.clearRequests();
    RepairDevicesView *page = devicesPage();
    QVERIFY2(page, qPrintable(trail()));
    QCOMPARE(page->title(), u"Devices"_s);
    QVERIFY(!e2e::requestsTo(m_server.requests(), u"GET"_s, u"repair/device"_s).isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(page->cards()->builtTiles().size(), 7, stepWaitMs);
    const QStringList names = deviceCardNames(page->cards());
    for (const QString &name : {u"Mobile phone"_s, u"Laptop"_s, u"Tablet"_s, u"Desktop"_s,
                                u"Printer"_s, u"Car stereo"_s, u"Game console"_s})
        QVERIFY2(names.contains(name), qPrintable(names.join(u", ")));
    for (QWidget *tile : page->cards()->builtTiles()) {
        auto *picture = tile->findChild<SvgPicture *>(u"deviceTypePicture"_s);
        QVERIFY(picture);
        QVERIFY2(picture->isValid(), qPrintable(deviceCardNames(page->cards()).join(u",")));
    }
    QVERIFY(backToRepairs());
}

// "Add New Devices" → "Add New Device": the device typed and saved shows among the cards at
// once; its card's edit sends the correction by id; its delete asks first, "No" sends nothing and
// "Yes" deletes it.
void TestE2eRepairDevices::aDeviceAddedCorrectedAndDeleted()
{
    RepairDevicesView *page = devicesPage();
    QVERIFY2(page, qPrintable(trail()));
    QVERIFY(e2e::clickAction(page, u"Add New Devices"_s));
    DialogFrame *frame = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(frame, devicesDialogOnTop()), stepWaitMs);
    QVERIFY(look_test::shownTexts(frame).contains(u"Add New Device"_s));
    auto *form = frame->findChild<AddDevicesController *>();
    if (!form)
        form = Container::find<AddDevicesController>();
    QVERIFY(form);
    e2e::typeOverField(devicesLineOf(frame, &form->nameController), u"Smart TV"_s);
    QVERIFY(e2e::chooseIn(comboOf(frame, &form->typeController), u"Other"_s));
    m_server.clearRequests();
    heldClick(frame->saveButton());
    QTRY_VERIFY_WITH_TIMEOUT(!CustomDialogue::topmost(), stepWaitMs);
    QVERIFY2(m_server.requestLog().contains(R"("name":"Smart TV")"),
             qPrintable(e2e::describe(m_server.requests())));
    QTRY_VERIFY_WITH_TIMEOUT(deviceCardNamed(page->cards(), u"Smart TV"_s), stepWaitMs);

    heldClick(deviceCardNamed(page->cards(), u"Smart TV"_s)->findChild<QWidget *>(u"editDevice"_s));
    QTRY_VERIFY_WITH_TIMEOUT(found(frame, devicesDialogOnTop()), stepWaitMs);
    QCOMPARE(devicesLineOf(frame, &form->nameController)->text(), u"Smart TV"_s);
    e2e::typeOverField(devicesLineOf(frame, &form->nameController), u"Smart TV 55"_s);
    m_server.clearRequests();
    heldClick(frame->saveButton());
    QTRY_VERIFY_WITH_TIMEOUT(!CustomDialogue::topmost(), stepWaitMs);
    QCOMPARE(e2e::requestsTo(m_server.requests(), u"PATCH"_s, u"repair/device"_s).size(), 1);
    QVERIFY2(m_server.requestLog().contains(R"("name":"Smart TV 55")"),
             m_server.requestLog().constData());
    QTRY_VERIFY_WITH_TIMEOUT(deviceCardNamed(page->cards(), u"Smart TV 55"_s), stepWaitMs);

    const auto askDelete = [&]() -> CustomDialogue * {
        heldClick(deviceCardNamed(page->cards(), u"Smart TV 55"_s)
                      ->findChild<QWidget *>(u"deleteDevice"_s));
        CustomDialogue *question = nullptr;
        (void)QTest::qWaitFor(
            [&] { return found(question, dialog_test::surface(u"confirmationPopupDialogue"_s)); },
            stepWaitMs);
        return question;
    };
    m_server.clearRequests();
    CustomDialogue *question = askDelete();
    QVERIFY(question);
    QVERIFY(look_test::shownTexts(question).contains(u"Are you sure you want to delete"_s));
    heldClick(dialog_test::button(question, u"No"_s));
    QTRY_VERIFY_WITH_TIMEOUT(!dialog_test::surface(u"confirmationPopupDialogue"_s), stepWaitMs);
    QTest::qWait(200);
    QVERIFY(requestsUnder(m_server.requests(), u"DELETE"_s, u"repair/device/"_s).isEmpty());
    question = askDelete();
    QVERIFY(question);
    heldClick(dialog_test::button(question, u"Yes"_s));
    QTRY_COMPARE_WITH_TIMEOUT(
        requestsUnder(m_server.requests(), u"DELETE"_s, u"repair/device/"_s).size(), 1, stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!deviceCardNamed(page->cards(), u"Smart TV 55"_s), stepWaitMs);
    QCOMPARE(page->cards()->builtTiles().size(), 7);
    QVERIFY(backToRepairs());
}

// Sixty models page by 25. Three ticked on the first page and one on the second: four chosen,
// each page's footer counting its own.
void TestE2eRepairDevices::modelsTickedAcrossPages()
{
    m_server.clearRequests();
    RepairDeviceModelsView *page = modelsPage();
    QVERIFY2(page, qPrintable(trail()));
    QVERIFY(!e2e::requestsTo(m_server.requests(), u"GET"_s, u"repair/model"_s).isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(page->grid()->model()->rowCount(), 25, stepWaitMs);
    QCOMPARE(page->grid()->pager()->detailsText(), u"Showing 1 to 25 of 60 results"_s);
    for (const int row : {0, 1, 2})
        tickRow(page->grid(), row);
    QTRY_COMPARE_WITH_TIMEOUT(page->selectionFooter()->text(), u"Selected : 3"_s, stepWaitMs);
    heldClick(page->grid()->pager()->nextButton());
    QTRY_COMPARE_WITH_TIMEOUT(page->grid()->pager()->detailsText(),
                              u"Showing 26 to 50 of 60 results"_s, stepWaitMs);
    tickRow(page->grid(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(page->selectionFooter()->text(), u"Selected : 1"_s, stepWaitMs);
    QCOMPARE(models()->selectedIds().size(), 4);
}

// "Filter" by the printer asks for its models alone; "Reset" asks for all and the panel opens
// again with nothing chosen.
void TestE2eRepairDevices::modelsFilteredAndReset()
{
    RepairDeviceModelsView *page = modelsPage();
    QVERIFY(page);
    QVERIFY(e2e::clickAction(page, u"Filter"_s));
    DialogFrame *frame = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(frame, devicesDialogOnTop()), stepWaitMs);
    QVERIFY2(pickDevice(frame, &models()->filterDevice, u"Prin"_s, u"Printer"_s),
             qPrintable(trail()));
    m_server.clearRequests();
    heldClick(frame->saveButton());
    QTRY_VERIFY_WITH_TIMEOUT(
        !e2e::requestsTo(m_server.requests(), u"GET"_s, u"repair/model"_s).isEmpty(), stepWaitMs);
    const QList<DemoServerProcess::Request> asked =
        e2e::requestsTo(m_server.requests(), u"GET"_s, u"repair/model"_s);
    QVERIFY2(asked.last().query.startsWith(u"device=6650a5"_s), qPrintable(asked.last().query));
    QTRY_COMPARE_WITH_TIMEOUT(page->grid()->model()->rowCount(), 7, stepWaitMs);

    QVERIFY(e2e::clickAction(page, u"Filter"_s));
    QTRY_VERIFY_WITH_TIMEOUT(found(frame, devicesDialogOnTop()), stepWaitMs);
    m_server.clearRequests();
    QWidget *reset = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(reset, visibleIn<QWidget>(frame, u"resetFilter"_s)), stepWaitMs);
    heldClick(reset);
    QTRY_VERIFY_WITH_TIMEOUT(!CustomDialogue::topmost(), stepWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(page->grid()->pager()->detailsText(),
                              u"Showing 1 to 25 of 60 results"_s, stepWaitMs);
    QCOMPARE(e2e::requestsTo(m_server.requests(), u"GET"_s, u"repair/model"_s).last().query,
             QString());
    QVERIFY(!models()->filterDevice().has_value());
    // The ticks are the models', not the page's: the four stay chosen.
    QCOMPARE(models()->selectedIds().size(), 4);
}

// "Batch Update" moves the four ticked models to the tablet: the PATCH names them and the device
// and leaves the unchosen check list out; the ticks go, and the tablet's filter lists them.
void TestE2eRepairDevices::modelsBatchUpdated()
{
    RepairDeviceModelsView *page = modelsPage();
    QVERIFY(page);
    const QList<QString> ticked = models()->selectedIds();
    QCOMPARE(ticked.size(), 4);
    QVERIFY(e2e::clickAction(page, u"Batch Update"_s));
    DialogFrame *frame = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(frame, devicesDialogOnTop()), stepWaitMs);
    m_server.clearRequests();
    heldClick(frame->saveButton());
    QTRY_VERIFY_WITH_TIMEOUT(look_test::shownTexts(frame).contains(u"This field can't be empty"_s),
                             stepWaitMs);
    QVERIFY(e2e::requestsTo(m_server.requests(), u"PATCH"_s, u"repair/model/batch"_s).isEmpty());
    QVERIFY2(pickDevice(frame, &models()->batchDevice, u"Tab"_s, u"Tablet"_s), qPrintable(trail()));
    heldClick(frame->saveButton());
    QTRY_VERIFY_WITH_TIMEOUT(m_toasts->texts().contains(u"Batch Update Success"_s), stepWaitMs);
    const QString body = sentObject(m_server.requestLog(), u"{\"ids\":["_s);
    QString ids;
    for (const QString &id : ticked)
        ids += (ids.isEmpty() ? u"\""_s : u",\""_s) + id + u'"';
    QVERIFY2(body.startsWith(u"{\"ids\":["_s + ids + u"],\"device\":\"6650a5"_s), qPrintable(body));
    QVERIFY2(!body.contains(u"checkList"_s), qPrintable(body));
    QTRY_VERIFY_WITH_TIMEOUT(models()->selectedIds().isEmpty(), stepWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(page->selectionFooter()->text(), u"Selected : 0"_s, stepWaitMs);

    // The demo keeps them: the tablet's six and the four moved.
    QVERIFY(e2e::clickAction(page, u"Filter"_s));
    QTRY_VERIFY_WITH_TIMEOUT(found(frame, devicesDialogOnTop()), stepWaitMs);
    QVERIFY(pickDevice(frame, &models()->filterDevice, u"Tab"_s, u"Tablet"_s));
    heldClick(frame->saveButton());
    QTRY_COMPARE_WITH_TIMEOUT(page->grid()->model()->rowCount(), 10, stepWaitMs);
    QVERIFY(e2e::clickAction(page, u"Filter"_s));
    QTRY_VERIFY_WITH_TIMEOUT(found(frame, devicesDialogOnTop()), stepWaitMs);
    heldClick(visibleIn<QWidget>(frame, u"resetFilter"_s));
    QTRY_VERIFY_WITH_TIMEOUT(!CustomDialogue::topmost(), stepWaitMs);
}

// The sample workbook, its xls and its csv, each picked in the file chooser: the column letters
// offered are those the file's rows reach (the xlsx leaves C empty, its second sheet reaches E),
// and with the name, brand and description columns chosen each sends the same models; the grid
// shows them after.
void TestE2eRepairDevices::sampleWorkbooksImportAlike()
{
    RepairDeviceModelsView *page = modelsPage();
    QVERIFY(page);
    const QDir samples(
        QDir(qEnvironmentVariable("ORVANE_SOURCE_DIR")).filePath(u"tools/demo-server/samples"_s));
    struct Sample
    {
        QString file;
        QStringList offered;
        QString description;
    };
    const QList<Sample> files{
        {u"models-import.xlsx"_s, {u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s}, u"D"_s},
        {u"models-import.xls"_s, {u"A"_s, u"B"_s, u"C"_s}, u"C"_s},
        {u"models-import.csv"_s, {u"A"_s, u"B"_s, u"C"_s}, u"C"_s},
    };
    QStringList sent;
    for (const Sample &sample : files) {
        QVERIFY(e2e::clickAction(page, u"Import"_s));
        DialogFrame *frame = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(found(frame, devicesDialogOnTop()), stepWaitMs);
        QVERIFY(look_test::shownTexts(frame).contains(u"Supported files: xlsx, xls, csv"_s));
        QVERIFY2(pickWorkbook(frame, samples.filePath(sample.file)),
                 qPrintable(sample.file + u" | "_s + trail()));
        QTRY_VERIFY_WITH_TIMEOUT(look_test::shownTexts(frame).contains(sample.file), stepWaitMs);
        // The letters of the file just read (the last file's stay until it is read).
        QTRY_VERIFY2_WITH_TIMEOUT(models()->sheetColumns() == sample.offered,
                                  qPrintable(models()->sheetColumns().join(u",") + trail()),
                                  stepWaitMs);
        QComboBox *name = comboOf(frame, &models()->nameColumn);
        QVERIFY(name);
        QCOMPARE(devicesComboTexts(name).mid(devicesComboTexts(name).indexOf(u"A"_s)),
                 sample.offered);
        QVERIFY(e2e::chooseIn(name, u"A"_s));
        QVERIFY(e2e::chooseIn(comboOf(frame, &models()->brandColumn), u"B"_s));
        QVERIFY(e2e::chooseIn(comboOf(frame, &models()->descriptionColumn), sample.description));
        if (!models()->importDevice().has_value())
            QVERIFY2(pickDevice(frame, &models()->importDevice, u"Mob"_s, u"Mobile phone"_s),
                     qPrintable(trail()));
        m_server.clearRequests();
        m_toasts->clear();
        heldClick(frame->saveButton());
        QTRY_VERIFY_WITH_TIMEOUT(m_toasts->texts().contains(u"Imported Successfully"_s),
                                 stepWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!CustomDialogue::topmost(), stepWaitMs);
        sent.append(sentObject(m_server.requestLog(), u"{\"models\":["_s));
        QTRY_VERIFY_WITH_TIMEOUT(
            !e2e::requestsTo(m_server.requests(), u"GET"_s, u"repair/model"_s).isEmpty(),
            stepWaitMs);
    }
    QVERIFY2(sent.first().startsWith(
                 uR"({"models":[{"_id":null,"name":"Galaxy M34","description":"6000 mAh, 5G",)"
                 R"("brand":{)"_s),
             qPrintable(sent.first()));
    QVERIFY2(sent.first().contains(uR"("name":"3310")"_s), qPrintable(sent.first()));
    QVERIFY2(sent.first().contains(uR"("name":"Redmi 13C","description":"")"_s),
             qPrintable(sent.first()));
    QVERIFY2(
        sent.first().endsWith(u"],\"device\":\"6650a1000000000000001531\",\"checkList\":\"\"}"_s),
        qPrintable(sent.first()));
    QCOMPARE(sent.at(1), sent.first());
    QCOMPARE(sent.at(2), sent.first());
    // Three imports of five: the grid pages seventy-five models now.
    QTRY_COMPARE_WITH_TIMEOUT(page->grid()->pager()->detailsText(),
                              u"Showing 1 to 25 of 75 results"_s, stepWaitMs);
    QVERIFY(backToRepairs());
}

// On a job sheet's page "Call Log" opens today's call: a date typed that does not read is named
// and nothing goes; the call typed as outgoing and answered is sent and listed; its row's edit
// opens it with those choices and the correction is sent by its id and listed.
void TestE2eRepairDevices::aCallLoggedAndCorrected()
{
    RepairsView *repairs = repairsPage();
    QVERIFY(repairs);
    RepairsController *list = Container::find<RepairsController>();
    QVERIFY(list);
    QTRY_VERIFY_WITH_TIMEOUT(!list->jobSheets.isEmpty(), stepWaitMs);
    for (qsizetype i = 0; i < list->jobSheets.size() && m_sheetId.isEmpty(); ++i)
        if (!list->jobSheets.at(i).isInvoiced.value_or(false))
            m_sheetId = list->jobSheets.at(i).id.value_or(QString());
    QVERIFY(!m_sheetId.isEmpty());
    PageStack::push(routes::repairDetails, {m_sheetId});
    RepairDetailsView *page = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(page, visibleIn<RepairDetailsView>(m_window.get())), stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(page->state() == ScreenBase::State::content, stepWaitMs);
    QuickActionButton *quick = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(quick,
                                   [&]() -> QuickActionButton * {
                                       for (QuickActionButton *b :
                                            page->findChildren<QuickActionButton *>())
                                           if (b->isVisible() && b->text() == u"Call Log")
                                               return b;
                                       return nullptr;
                                   }()),
                             stepWaitMs);
    heldClick(quick);
    CustomDialogue *panel = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(panel, CustomDialogue::topmost()), stepWaitMs);
    auto *c = panel->findChild<RepairCallLogsController *>();
    QVERIFY(c);
    QVERIFY(look_test::shownTexts(panel).join(u'|').contains(u"Add Follow Up Log #"_s));
    QCOMPARE(c->dateText(), QDate::currentDate());
    QCOMPARE(c->direction(), u"Incoming"_s);
    auto *frame = qobject_cast<DialogFrame *>(panel->view());
    QVERIFY(frame);
    // A day that does not exist, typed: named, nothing sent.
    QVERIFY(e2e::chooseIn(comboOf(panel, &c->outcome), u"Answered"_s));
    e2e::typeOverField(devicesLineOf(panel, &c->dateText), u"31-02-2026"_s);
    m_server.clearRequests();
    m_toasts->clear();
    heldClick(frame->saveButton());
    QTRY_VERIFY_WITH_TIMEOUT(m_toasts->texts().join(u'|').contains(u"Date"_s), stepWaitMs);
    QVERIFY(
        e2e::requestsTo(m_server.requests(), u"POST"_s, u"crm/followups/logs/create"_s).isEmpty());
    e2e::typeOverField(devicesLineOf(panel, &c->dateText), u"04-03-2026"_s);
    e2e::typeOverField(devicesLineOf(panel, &c->timeText), u"09:05"_s);
    auto *segments = panel->findChild<SegmentedControlWithActions *>(u"callType"_s);
    QVERIFY(segments);
    QTest::mouseClick(segments, Qt::LeftButton, {}, segments->segmentRect(1).center());
    QCOMPARE(c->direction(), u"Outgoing"_s);
    QPlainTextEdit *description = panel->findChild<QPlainTextEdit *>();
    if (description) {
        description->setFocus();
        QTest::keyClicks(description, u"Ready on Friday"_s);
    } else {
        c->descriptionText = u"Ready on Friday"_s;
    }
    heldClick(frame->saveButton());
    QTRY_VERIFY_WITH_TIMEOUT(m_toasts->texts().contains(u"Call Log Added Successfully"_s),
                             stepWaitMs);
    const QString created = sentObject(m_server.requestLog(), u"{\"_id\":null,\"location\""_s);
    QVERIFY2(created.contains(u"\"refType\":\"JobSheet\",\"refId\":\""_s + m_sheetId +
                              u"\",\"type\":\"call\",\"date\":\"2026-03-04T09:05:00"_s),
             qPrintable(created));
    QVERIFY2(created.contains(uR"("outcome":"Answered","direction":"Outgoing",)"
                              R"("description":"Ready on Friday")"_s),
             qPrintable(created));
    QTRY_VERIFY_WITH_TIMEOUT(!CustomDialogue::topmost(), stepWaitMs);
    // The page reads the sheet again and lists the call.
    const auto callRow = [&]() -> QWidget * {
        for (auto *text : page->findChildren<CustomText *>(u"followUpDescription"_s)) {
            if (text->text() != u"Ready on Friday")
                continue;
            for (QWidget *up = text->parentWidget(); up; up = up->parentWidget())
                if (auto *edit = up->findChild<QToolButton *>(u"editFollowUp"_s))
                    return edit;
        }
        return nullptr;
    };
    QToolButton *edit = nullptr;
    const auto shownCalls = [&]() -> QString {
        QStringList texts;
        for (auto *text : page->findChildren<CustomText *>(u"followUpDescription"_s))
            texts.append(text->text());
        return texts.join(u", "_s) + u" | "_s + e2e::describe(m_server.requests());
    };
    QTRY_VERIFY2_WITH_TIMEOUT(found(edit, qobject_cast<QToolButton *>(callRow())),
                              qPrintable(shownCalls()), stepWaitMs);
    QVERIFY(edit->isEnabled());

    heldClick(edit);
    QTRY_VERIFY_WITH_TIMEOUT(found(panel, CustomDialogue::topmost()), stepWaitMs);
    c = panel->findChild<RepairCallLogsController *>();
    QVERIFY(c);
    QVERIFY(look_test::shownTexts(panel).join(u'|').contains(u"Edit Follow Up Log #"_s));
    QCOMPARE(c->direction(), u"Outgoing"_s);
    QCOMPARE(c->outcome(), u"Answered"_s);
    QCOMPARE(panel->findChild<SegmentedControlWithActions *>(u"callType"_s)->selectedIndex(), 1);
    QVERIFY(e2e::chooseIn(comboOf(panel, &c->outcome), u"Busy"_s));
    m_server.clearRequests();
    frame = qobject_cast<DialogFrame *>(panel->view());
    heldClick(frame->saveButton());
    QTRY_VERIFY_WITH_TIMEOUT(m_toasts->texts().contains(u"Call Log Updated Successfully"_s),
                             stepWaitMs);
    const QList<DemoServerProcess::Request> updates =
        requestsUnder(m_server.requests(), u"PATCH"_s, u"crm/followups/logs/update/"_s);
    QCOMPARE(updates.size(), 1);
    QVERIFY2(m_server.requestLog().contains(R"("outcome":"Busy")"),
             m_server.requestLog().constData());
    QTRY_VERIFY_WITH_TIMEOUT(!CustomDialogue::topmost(), stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(look_test::shownTexts(page).contains(u"Busy"_s) && callRow(),
                             stepWaitMs);
    QVERIFY(backToRepairs());
}

void TestE2eRepairDevices::screenshotsAtBothSizes()
{
    auto *theme = Container::find<ThemeConfigController>();
    QVERIFY(theme);
    const auto shoot = [&](const QString &what) {
        for (const bool dark : {false, true}) {
            theme->setDarkMode(dark);
            for (const QSize size : {QSize(1366, 768), QSize(700, 900)}) {
                m_window->resize(size);
                QTest::qWait(500);
                screenshot(u"e2e_%1_%2_%3x%4"_s.arg(what, dark ? u"dark"_s : u"light"_s)
                               .arg(size.width())
                               .arg(size.height()));
            }
        }
        theme->setDarkMode(false);
        m_window->resize(1366, 768);
    };
    QVERIFY(devicesPage());
    shoot(u"repair_devices"_s);
    QVERIFY(backToRepairs());
    QVERIFY(modelsPage());
    shoot(u"repair_device_models"_s);
    QVERIFY(backToRepairs());
    PageStack::push(routes::repairDetails, {m_sheetId});
    RepairDetailsView *page = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(page, visibleIn<RepairDetailsView>(m_window.get())), stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(page->state() == ScreenBase::State::content, stepWaitMs);
    for (QuickActionButton *b : page->findChildren<QuickActionButton *>())
        if (b->isVisible() && b->text() == u"Call Log")
            heldClick(b);
    QTRY_VERIFY_WITH_TIMEOUT(CustomDialogue::topmost(), stepWaitMs);
    shoot(u"repair_call_log"_s);
    CustomDialogue::topmost()->reject();
    QTRY_VERIFY_WITH_TIMEOUT(!CustomDialogue::topmost(), stepWaitMs);
    QVERIFY(backToRepairs());
}

ORVANE_TEST_CUSTOM_MAIN(TestE2eRepairDevices, e2e::runInOwnProfile<TestE2eRepairDevices>)

#include "app/widgets/buttons/cancel_button.h"
#include "tst_e2e_repair_devices.moc"
