// The device models' grid, its filter and batch update over ticks kept by id across pages, and
// the import: column letters from the heading rows, every row checked before anything is sent,
// the body as the server reads it, a csv read like a workbook, a file that is neither refused.
#include "../repair_status/repair_test_support.h"
#include "app/core/container.h"
#include "app/modules/repair_check_list/controllers/repair_check_list_controller.h"
#include "app/modules/repair_device_models/controllers/model_import.h"
#include "app/modules/repair_device_models/controllers/repair_device_models_controller.h"
#include "app/modules/repair_device_models/repair_device_models_screens.h"
#include "app/modules/repair_device_models/views/repair_device_models_view.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/form_view.h"
#include "app/widgets/grid/data_grid.h"
#include "app/widgets/grid/master_grid.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/pagination_widget_v2.h"
#include "platform/spreadsheet/cell_reference.h"
#include "support/found.h"
#include "support/test_main.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

using spreadsheet::Cell;
using spreadsheet::CellType;

Cell textCell(int row, int column, const QString &text)
{
    Cell c;
    c.row = row;
    c.column = column;
    c.type = CellType::Text;
    c.setText(text);
    return c;
}

Cell numberCell(int row, int column, double number)
{
    Cell c;
    c.row = row;
    c.column = column;
    c.type = CellType::Number;
    c.number = number;
    return c;
}

spreadsheet::Sheet sheetOf(QList<Cell> cells)
{
    spreadsheet::Sheet sheet;
    sheet.cells = std::move(cells);
    spreadsheet::finishSheet(sheet);
    return sheet;
}

// A heading and `rows` rows of name, brand and description in A, B and C.
spreadsheet::Sheet modelSheet(const QList<QStringList> &rows)
{
    QList<Cell> cells{textCell(0, 0, u"Name"_s), textCell(0, 1, u"Brand"_s),
                      textCell(0, 2, u"Description"_s)};
    for (int r = 0; r < rows.size(); ++r) {
        for (int col = 0; col < rows.at(r).size(); ++col) {
            if (!rows.at(r).at(col).isEmpty())
                cells.append(textCell(r + 1, col, rows.at(r).at(col)));
        }
    }
    return sheetOf(cells);
}

// `count` models, the first with a two-line check list, the second with nothing.
QByteArray models(int count)
{
    QByteArray out = R"({"success":true,"data":[)";
    for (int i = 1; i <= count; ++i) {
        if (i > 1)
            out += ',';
        const QByteArray n = QByteArray::number(i);
        if (i == 2) {
            out += R"({"_id":"m2","name":"Bare"})";
            continue;
        }
        out +=
            R"({"_id":"m)" + n + R"(","name":"Model )" + n +
            R"(","brand":{"_id":"b1","name":"Acme"},"device":{"_id":"d1","name":"Mobile phone"})";
        if (i == 1)
            out += R"(,"checkList":{"_id":"c1","name":"Mobile","checkLines":["Screen","Battery"]})";
        out += R"(,"description":"Desc )" + n + R"("})";
    }
    return out + "]}";
}

RepairDeviceModel pickedDevice(const QString &id, const QString &name)
{
    RepairDeviceModel d;
    d.id = id;
    d.name = name;
    return d;
}

} // namespace

class TstRepairDeviceModels : public QObject
{
    Q_OBJECT

    repair_test::Session m_s;

    RepairDeviceModelsView *open()
    {
        m_s.navigator->resize(1366, 768);
        PageStack::push(routes::repairDeviceModels);
        RepairDeviceModelsView *view = nullptr;
        (void)QTest::qWaitFor([&] {
            view = m_s.navigator->findChild<RepairDeviceModelsView *>();
            return view && view->grid()->model()->rowCount() > 0;
        });
        return view;
    }
    RepairDeviceModelsController *controller()
    {
        return Container::find<RepairDeviceModelsController>();
    }

private Q_SLOTS:
    void initTestCase()
    {
        repair_test::registerScreens();
        registerRepairDeviceModelsScreens();
    }
    void init()
    {
        QVERIFY(m_s.start());
        SessionControllers::start(SessionControllers::Phase::services, u"orvane_user"_s);
        QTRY_VERIFY(Container::find<RepairCheckListController>() &&
                    Container::find<RepairCheckListController>()->dataList.hasLoaded());
        m_s.server().onJson(u"GET"_s, u"repair/model"_s, 200, models(30));
        m_s.server().clearRequests();
        m_s.toasts().clear();
    }
    void cleanup() { m_s.stop(); }

    // The cells: a check list's lines joined, "N/A" without one, nothing for what is absent.
    void rows()
    {
        // "Batch Update" has no picture: none is looked for.
        QTest::failOnWarning(QRegularExpression(u"icons/\\.svg"_s));
        RepairDeviceModelsView *view = open();
        QVERIFY(view);
        (void)m_s.navigator->window()->grab();
        QCOMPARE(m_s.requestsTo(u"GET"_s, u"repair/model"_s).size(), 1);
        const QStringList lists = repair_test::column(view->grid(), u"checkList"_s);
        QCOMPARE(lists.at(0), u"Screen,Battery"_s);
        QCOMPARE(lists.at(1), u"N/A"_s);
        QCOMPARE(repair_test::column(view->grid(), u"brand"_s).at(1), QString());
        QCOMPARE(repair_test::column(view->grid(), u"device"_s).at(0), u"Mobile phone"_s);
        // No delete: no service removes a model.
        QStringList actions;
        for (const grid::GridColumn &column : view->grid()->model()->columns()) {
            for (const grid::RowAction &action : column.actions)
                actions.append(action.key);
        }
        QCOMPARE(actions, QStringList{grid::RowAction::edit().key});
    }

    // Ticks are kept by id across pages; the footer counts the page's.
    void ticksAcrossPages()
    {
        RepairDeviceModelsView *view = open();
        QVERIFY(view);
        RepairDeviceModelsController *c = controller();
        for (const QString &id : {u"m1"_s, u"m2"_s, u"m3"_s})
            c->toggleModel(id);
        QTRY_COMPARE(view->selectionFooter()->text(), u"Selected : 3"_s);
        view->grid()->requestPage(2);
        QTRY_VERIFY(repair_test::column(view->grid(), u"name"_s).contains(u"Model 26"_s));
        c->toggleModel(u"m26"_s);
        QTRY_COMPARE(view->selectionFooter()->text(), u"Selected : 1"_s);
        QCOMPARE(c->selectedIds().size(), 4);
        c->multiSelectModelHandler(true, u"m26"_s);
        QCOMPARE(c->selectedIds().size(), 4);
        c->multiSelectModelHandler(false, u"m1"_s);
        QCOMPARE(c->selectedIds(), (QList<QString>{u"m2"_s, u"m3"_s, u"m26"_s}));
    }

    // The filter's query: the device first; Reset asks for everything and forgets the choices.
    void filterQuery_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("checkList");
        QTest::addColumn<QByteArray>("query");
        QTest::newRow("device") << u"d1"_s << QString() << QByteArray("device=d1");
        QTest::newRow("both") << u"d1"_s << u"c1"_s << QByteArray("device=d1&checkList=c1");
        QTest::newRow("check list") << QString() << u"c2"_s << QByteArray("checkList=c2");
        QTest::newRow("encoded") << u"a&b"_s << QString() << QByteArray("device=a%26b");
    }
    void filterQuery()
    {
        QFETCH(QString, device);
        QFETCH(QString, checkList);
        QFETCH(QByteArray, query);
        QVERIFY(open());
        RepairDeviceModelsController *c = controller();
        m_s.server().clearRequests();
        if (!device.isEmpty())
            c->filterDevice = pickedDevice(device, u"Phone"_s);
        c->filterCheckList = checkList;
        QCoro::waitFor(c->getModelsHandler(true));
        const auto asked = m_s.requestsTo(u"GET"_s, u"repair/model"_s);
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().rawQuery.toUtf8(), query);
        c->resetFilter();
        QTRY_COMPARE(m_s.requestsTo(u"GET"_s, u"repair/model"_s).size(), 2);
        QCOMPARE(m_s.requestsTo(u"GET"_s, u"repair/model"_s).last().rawQuery, QString());
        QVERIFY(!c->filterDevice().has_value());
        QCOMPARE(c->filterCheckList(), QString());
        // The next "Filter" applies nothing the panel no longer shows.
        QCoro::waitFor(c->getModelsHandler(true));
        QCOMPARE(m_s.requestsTo(u"GET"_s, u"repair/model"_s).last().rawQuery, QString());
    }

    // Batch update: nothing ticked is refused before a dialog; no device refused in the form;
    // an unchosen check list is left out; success clears the ticks and choices and reloads.
    void batchUpdate()
    {
        RepairDeviceModelsView *view = open();
        QVERIFY(view);
        RepairDeviceModelsController *c = controller();
        QVERIFY(!repair_device_models::openBatchUpdate(c, view));
        QVERIFY(m_s.toasts().contains(AlertType::warning, u"Please Select Models"_s));
        c->toggleModel(u"m1"_s);
        c->toggleModel(u"m3"_s);
        CustomDialogue *dialog = repair_device_models::openBatchUpdate(c, view);
        QVERIFY(dialog);
        m_s.server().clearRequests();
        QTest::mouseClick(dialog->findChild<DialogFrame *>()->saveButton(), Qt::LeftButton);
        QTRY_VERIFY(look_test::shownTexts(dialog).contains(u"This field can't be empty"_s));
        QVERIFY(m_s.requestsTo(u"PATCH"_s, u"repair/model/batch"_s).isEmpty());

        c->batchDevice = pickedDevice(u"d2"_s, u"Laptop"_s);
        m_s.server().onJson(u"PATCH"_s, u"repair/model/batch"_s, 200, R"({"success":true})");
        QTest::mouseClick(dialog->findChild<DialogFrame *>()->saveButton(), Qt::LeftButton);
        QTRY_COMPARE(m_s.requestsTo(u"PATCH"_s, u"repair/model/batch"_s).size(), 1);
        QCOMPARE(m_s.requestsTo(u"PATCH"_s, u"repair/model/batch"_s).first().body,
                 QByteArray(R"({"ids":["m1","m3"],"device":"d2"})"));
        QTRY_VERIFY(!CustomDialogue::topmost());
        QVERIFY(m_s.toasts().contains(AlertType::success, u"Batch Update Success"_s));
        QVERIFY(c->selectedIds().isEmpty());
        QVERIFY(!c->batchDevice().has_value());
        QTRY_COMPARE(m_s.requestsTo(u"GET"_s, u"repair/model"_s).size(), 1);

        // Both chosen, in the body's order; a refusal keeps the dialog and the choices.
        c->toggleModel(u"m4"_s);
        dialog = repair_device_models::openBatchUpdate(c, view);
        c->batchCheckList = u"c1"_s;
        c->batchDevice = pickedDevice(u"d1"_s, u"Mobile phone"_s);
        m_s.server().onJson(u"PATCH"_s, u"repair/model/batch"_s, 200,
                            R"({"success":false,"response":"No"})");
        QTest::mouseClick(dialog->findChild<DialogFrame *>()->saveButton(), Qt::LeftButton);
        QTRY_COMPARE(m_s.requestsTo(u"PATCH"_s, u"repair/model/batch"_s).size(), 2);
        QCOMPARE(m_s.requestsTo(u"PATCH"_s, u"repair/model/batch"_s).last().body,
                 QByteArray(R"({"ids":["m4"],"checkList":"c1","device":"d1"})"));
        QTest::qWait(50);
        QCOMPARE(CustomDialogue::topmost(), dialog);
        QCOMPARE(c->selectedIds().size(), 1);
    }

    void columnLetters_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("letters");
        QTest::newRow("A") << 0 << u"A"_s;
        QTest::newRow("Z") << 25 << u"Z"_s;
        QTest::newRow("AA") << 26 << u"AA"_s;
        QTest::newRow("AB") << 27 << u"AB"_s;
        QTest::newRow("ZZ") << 701 << u"ZZ"_s;
        QTest::newRow("AAA") << 702 << u"AAA"_s;
    }
    void columnLetters()
    {
        QFETCH(int, column);
        QFETCH(QString, letters);
        QCOMPARE(spreadsheet::columnLetters(column), letters);
        QCOMPARE(spreadsheet::columnFromLetters(letters), std::optional<int>(column));
    }

    // The offered letters: present first-row cells only, each once over the sheets, and a sheet
    // without rows ends the scan.
    void offeredColumns()
    {
        spreadsheet::Workbook sparse;
        sparse.sheets = {sheetOf({textCell(0, 0, u"n"_s), textCell(0, 1, u"b"_s),
                                  textCell(0, 3, u"d"_s), textCell(1, 2, u"x"_s)})};
        QCOMPARE(model_import::offeredColumns(sparse), (QStringList{u"A"_s, u"B"_s, u"D"_s}));

        spreadsheet::Workbook two;
        two.sheets = {
            sheetOf({textCell(0, 0, u"a"_s), textCell(0, 1, u"b"_s), textCell(0, 2, u"c"_s)}),
            sheetOf({textCell(0, 0, u"a"_s), textCell(0, 1, u"b"_s), textCell(0, 2, u"c"_s),
                     textCell(0, 3, u"d"_s), textCell(0, 4, u"e"_s)})};
        QCOMPARE(model_import::offeredColumns(two),
                 (QStringList{u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s}));

        // A sparse first sheet and a wider second: in column order, each once.
        spreadsheet::Workbook sparseThenWide;
        sparseThenWide.sheets = {sparse.sheets.at(0), two.sheets.at(1)};
        QCOMPARE(model_import::offeredColumns(sparseThenWide),
                 (QStringList{u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s}));

        spreadsheet::Workbook firstEmpty;
        firstEmpty.sheets = {sheetOf({}), two.sheets.at(0)};
        QCOMPARE(model_import::offeredColumns(firstEmpty), QStringList());
    }

    // Every row is checked first: the first without a name or brand is named by letter and row.
    void readModels_data()
    {
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("refused");
        QTest::addColumn<int>("count");
        QTest::newRow("brand missing in the third")
            << QList<QStringList>{{u"A1"_s, u"X"_s}, {u"A2"_s, u"X"_s}, {u"A3"_s, QString()}}
            << u"C"_s << u"Column B is empty For Brand at Row 4"_s << 0;
        QTest::newRow("name missing first") << QList<QStringList>{{QString(), u"X"_s}} << u"C"_s
                                            << u"Column A is empty For Name at Row 2"_s << 0;
        QTest::newRow("blanks count")
            << QList<QStringList>{{u" "_s, u"X"_s}} << QString() << QString() << 1;
        QTest::newRow("heading only") << QList<QStringList>{} << QString() << QString() << 0;
    }
    void readModels()
    {
        QFETCH(QList<QStringList>, rows);
        QFETCH(QString, description);
        QFETCH(QString, refused);
        QFETCH(int, count);
        spreadsheet::Workbook book;
        book.sheets = {modelSheet(rows)};
        const auto read = model_import::readModels(
            book, {.name = u"A"_s, .brand = u"B"_s, .description = description});
        if (!refused.isEmpty()) {
            QVERIFY(std::holds_alternative<QString>(read));
            QCOMPARE(std::get<QString>(read), refused);
            return;
        }
        QVERIFY(std::holds_alternative<QList<RepairDeviceModelModel>>(read));
        QCOMPARE(std::get<QList<RepairDeviceModelModel>>(read).size(), count);
    }

    // The body: each model in full, a number cell as its text, the description empty for an
    // empty cell of a chosen column and null without one, the device and check list once.
    void importBody()
    {
        spreadsheet::Workbook book;
        book.sheets = {sheetOf({textCell(0, 0, u"Name"_s), textCell(0, 1, u"Brand"_s),
                                numberCell(1, 0, 12), textCell(1, 1, u"Nokia"_s)})};
        auto read = model_import::readModels(
            book, {.name = u"A"_s, .brand = u"B"_s, .description = u"C"_s});
        const auto &described = std::get<QList<RepairDeviceModelModel>>(read);
        QCOMPARE(model_import::body(described, u"d1"_s, QString()),
                 QByteArray(R"({"models":[{"_id":null,"name":"12","description":"",)"
                            R"("brand":{"_id":null,"name":"Nokia","image":null,"business":null,)"
                            R"("createdAt":null,"updatedAt":null},"business":null,"device":null,)"
                            R"("checkList":null,"createdAt":null,"updatedAt":null}],)"
                            R"("device":"d1","checkList":""})"));
        read = model_import::readModels(book, {.name = u"A"_s, .brand = u"B"_s});
        QVERIFY(model_import::body(std::get<QList<RepairDeviceModelModel>>(read), u"d1"_s, u"c1"_s)
                    .contains(R"("name":"12","description":null,)"));
    }

    // The dialog's steps on a csv file: the letters offered, each refusal before anything is
    // sent, the import and the reload; a file that is no spreadsheet is named and changes
    // nothing.
    void importCsv()
    {
        QVERIFY(open());
        RepairDeviceModelsController *c = controller();
        QTemporaryDir dir;
        const QString csv = dir.filePath(u"models.csv"_s);
        QFile file(csv);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Name,Brand,Description\nG7,Motorola,Plus\n12,Nokia,\n");
        file.close();
        c->pickedFile = csv;
        QCoro::waitFor(c->getHeadersFromExcel());
        QCOMPARE(c->sheetColumns(), (QStringList{u"A"_s, u"B"_s, u"C"_s}));
        QCOMPARE(c->nameColumn.choices().size(), 3);

        m_s.server().clearRequests();
        QVERIFY(!QCoro::waitFor(c->importStep3Handler()));
        QVERIFY(m_s.toasts().contains(AlertType::error, u"Please select all columns"_s));
        c->nameColumn = u"A"_s;
        c->brandColumn = u"B"_s;
        QVERIFY(!QCoro::waitFor(c->importStep3Handler()));
        QVERIFY(m_s.toasts().contains(AlertType::error, u"Please Select Device First"_s));
        QVERIFY(m_s.requestsTo(u"POST"_s, u"repair/model/import"_s).isEmpty());

        c->importDevice = pickedDevice(u"d1"_s, u"Mobile phone"_s);
        m_s.server().onJson(u"POST"_s, u"repair/model/import"_s, 200, R"({"success":true})");
        QVERIFY(QCoro::waitFor(c->importStep3Handler()));
        const auto sent = m_s.requestsTo(u"POST"_s, u"repair/model/import"_s);
        QCOMPARE(sent.size(), 1);
        QVERIFY(sent.first().body.contains(R"("name":"G7","description":null,)"));
        QVERIFY(sent.first().body.contains(R"("name":"12")"));
        QVERIFY(sent.first().body.endsWith(R"("device":"d1","checkList":""})"));
        QVERIFY(m_s.toasts().contains(AlertType::success, u"Imported Successfully"_s));
        QCOMPARE(m_s.requestsTo(u"GET"_s, u"repair/model"_s).size(), 1);
        // The file imported goes with its letters: a second Save sends nothing again.
        QCOMPARE(c->pickedFile(), QString());
        QCOMPARE(c->sheetColumns(), QStringList());
        QCOMPARE(c->nameColumn(), QString());
        QVERIFY(!QCoro::waitFor(c->importStep3Handler()));
        QVERIFY(m_s.toasts().contains(AlertType::error, u"Please select a file"_s));
        QCOMPARE(m_s.requestsTo(u"POST"_s, u"repair/model/import"_s).size(), 1);

        // A file that is neither: named, the letters kept, nothing sent.
        c->pickedFile = csv;
        QCoro::waitFor(c->getHeadersFromExcel());
        const QString junk = dir.filePath(u"photo.xlsx"_s);
        QFile bad(junk);
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("\x89PNG not a workbook");
        bad.close();
        m_s.toasts().clear();
        c->pickedFile = junk;
        QCoro::waitFor(c->getHeadersFromExcel());
        QCOMPARE(c->sheetColumns(), (QStringList{u"A"_s, u"B"_s, u"C"_s}));
        QVERIFY2(m_s.toasts().texts().join(u'|').contains(u"photo.xlsx"_s),
                 qPrintable(m_s.toasts().texts().join(u'|')));
        QVERIFY(!QCoro::waitFor(c->importStep3Handler()));
        QCOMPARE(m_s.requestsTo(u"POST"_s, u"repair/model/import"_s).size(), 1);

        // Cleared: the letters go too, and "Please select a file".
        c->clearPickedFile();
        QCOMPARE(c->nameColumn.choices().size(), 0);
        QVERIFY(!QCoro::waitFor(c->importStep3Handler()));
        QVERIFY(m_s.toasts().contains(AlertType::error, u"Please select a file"_s));

        // Only a heading: nothing to import, nothing sent.
        const QString heading = dir.filePath(u"heading.csv"_s);
        QFile headingOnly(heading);
        QVERIFY(headingOnly.open(QIODevice::WriteOnly));
        headingOnly.write("Name,Brand,Description\n");
        headingOnly.close();
        c->pickedFile = heading;
        QCoro::waitFor(c->getHeadersFromExcel());
        c->nameColumn = u"A"_s;
        c->brandColumn = u"B"_s;
        c->importDevice = pickedDevice(u"d1"_s, u"Mobile phone"_s);
        QVERIFY(!QCoro::waitFor(c->importStep3Handler()));
        QVERIFY(m_s.toasts().contains(AlertType::error, u"No Data Found, Empty File"_s));
        QCOMPARE(m_s.requestsTo(u"POST"_s, u"repair/model/import"_s).size(), 1);
    }

    // After an import through the panel the grid has the focus again without a cell chosen: the
    // first Esc leaves the page (it let go of a cell the grid had picked by itself).
    void escAfterImport()
    {
        PageStack::push(routes::repairs);
        RepairDeviceModelsView *view = open();
        QVERIFY(view);
        RepairDeviceModelsController *c = controller();
        QTemporaryDir dir;
        const QString csv = dir.filePath(u"models.csv"_s);
        QFile file(csv);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Name,Brand\nG7,Motorola\n");
        file.close();
        CustomDialogue *box = repair_device_models::openImport(c, view);
        auto *panel = box ? box->findChild<DialogFrame *>() : nullptr;
        QVERIFY(panel);
        c->pickedFile = csv;
        QCoro::waitFor(c->getHeadersFromExcel());
        c->nameColumn = u"A"_s;
        c->brandColumn = u"B"_s;
        c->importDevice = pickedDevice(u"d1"_s, u"Mobile phone"_s);
        m_s.server().onJson(u"POST"_s, u"repair/model/import"_s, 200, R"({"success":true})");
        QTest::mouseClick(panel->saveButton(), Qt::LeftButton);
        QTRY_VERIFY(!CustomDialogue::topmost());
        QTRY_VERIFY(m_s.toasts().contains(AlertType::success, u"Imported Successfully"_s));
        view->grid()->view()->setFocus();
        QTRY_VERIFY(view->grid()->view()->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_COMPARE(m_s.navigator->currentRoute(), routes::repairs.toString());
    }

    // Light and dark at both sizes: the grid with a tick, the import and batch panels.
    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        SessionFixture::useTheme(1, dark);
        const QString name = u"repair-models-%1-%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s)
                                 .arg(size.width())
                                 .arg(size.height());
        m_s.navigator->resize(size);
        RepairDeviceModelsView *view = open();
        m_s.navigator->resize(size);
        QVERIFY(view);
        controller()->toggleModel(u"m1"_s);
        QTRY_COMPARE(view->selectionFooter()->text(), u"Selected : 1"_s);
        // A small window's add button floats clear of "Show:" and its list.
        auto *add = view->findChild<QWidget *>(u"addModelFab"_s);
        auto *sizes = view->findChild<QWidget *>(u"masterPageSizeBar"_s);
        QVERIFY(add && sizes);
        const bool small = size.width() < 768;
        QTRY_COMPARE(add->isVisible(), small);
        if (small) {
            const QRect bar(sizes->mapTo(view, QPoint(0, 0)), sizes->size());
            QVERIFY2(!add->geometry().intersects(bar),
                     qPrintable(u"add button at %1,%2 over the size bar at %3,%4"_s.arg(add->x())
                                    .arg(add->y())
                                    .arg(bar.x())
                                    .arg(bar.y())));
            QVERIFY(view->rect().contains(add->geometry()));
        }
        // The picture waits for the bar's layout: the whole pager above "Selected : 1", its
        // sentence whole and its page buttons shown, and "Show:"'s list no taller than the
        // wide window's bar.
        PaginationWidgetV2 *pager = view->grid()->pager();
        const auto inView = [view](const QWidget *w) {
            return QRect(w->mapTo(view, QPoint(0, 0)), w->size());
        };
        const auto settled = [&] {
            const QLabel *details = nullptr;
            for (const QLabel *label : pager->findChildren<QLabel *>()) {
                if (label->text().startsWith(u"Showing"_s))
                    details = label;
            }
            const QRect bar = inView(pager);
            return !pager->pageLabels().isEmpty() && pager->pageButton(0) &&
                   pager->pageButton(0)->isVisible() &&
                   view->rect().contains(inView(pager->pageButton(0))) &&
                   bar.bottom() < inView(view->selectionFooter()).top() &&
                   inView(pager->nextButton()).bottom() <= bar.bottom() && details &&
                   details->width() >= details->sizeHint().width();
        };
        QTRY_VERIFY2(settled(), qPrintable(u"pager at %1,%2 %3x%4"_s.arg(inView(pager).x())
                                               .arg(inView(pager).y())
                                               .arg(pager->width())
                                               .arg(pager->height())));
        auto *sizeList = view->findChild<QWidget *>(u"masterPageSize"_s);
        QVERIFY(sizeList && sizeList->height() <= 45);
        look_test::saveScreenshot(m_s.navigator.get(), name);
        QVERIFY(repair_device_models::openImport(controller(), view));
        look_test::saveScreenshot(m_s.navigator.get(), name + u"-import"_s);
        CustomDialogue::topmost()->reject();
        QTRY_VERIFY(!CustomDialogue::topmost());
        QVERIFY(repair_device_models::openBatchUpdate(controller(), view));
        look_test::saveScreenshot(m_s.navigator.get(), name + u"-batch"_s);
        CustomDialogue::topmost()->reject();
        QTRY_VERIFY(!CustomDialogue::topmost());
    }

    // The import dialog offers the file area and the three column choices.
    void importDialog()
    {
        RepairDeviceModelsView *view = open();
        QVERIFY(view);
        CustomDialogue *dialog = repair_device_models::openImport(controller(), view);
        QVERIFY(dialog);
        QVERIFY(look_test::missingFrom(dialog,
                                       {u"Import Models"_s, u"Select a file"_s,
                                        u"Supported files: xlsx, xls, csv"_s, u"Name Column"_s,
                                        u"Brand Column"_s, u"Description Column"_s},
                                       {})
                    .isEmpty());
    }
};

ORVANE_TEST_MAIN(TstRepairDeviceModels)
#include "tst_repair_device_models.moc"
