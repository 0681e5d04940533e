#include "app/core/app_config.h"
#include "app/core/container.h"
#include "app/data/models/day_register_model.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/grid/grid_export_action.h"
#include "app/widgets/grid/grid_parts.h"
#include "app/widgets/grid/grid_query.h"
#include "app/widgets/grid/pdf_export_view.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/pagination_widget_v2.h"
#include "look_test_support.h"
#include "support/fake_server.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <QCoroTask>

#include <atomic>
#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace grid;

namespace {

// Confirms the PDF options panel as it opens, with every column ticked.
void confirmWhenShown(PdfExportView *view)
{
    QTimer::singleShot(0, view, [view] { view->confirm(); });
}

using Register = DayRegisterModel;

Register makeRegister(int n)
{
    Register r;
    r.id = u"r%1"_s.arg(n);
    r.startDate = DateTimeValue::local(QDateTime(QDate(2026, 1, 1).addDays(n), QTime(9, 0)));
    r.openingBalance = double(n * 10);
    if (n % 2 == 0)
        r.closingBalance = double(n * 20);
    return r;
}

QList<Register> makeRegisters(int count)
{
    QList<Register> out;
    for (int n = 1; n <= count; ++n)
        out.append(makeRegister(n));
    return out;
}

// The day register list's columns, as a screen declares them.
RecordColumns<Register> registerColumns()
{
    RecordColumns<Register> columns;
    columns.add({.title = u"ID"_s, .field = u"id"_s, .hidden = true, .frozen = true}, &Register::id)
        .add({.title = u"S/n"_s,
              .field = u"sn"_s,
              .type = ColumnType::number,
              .pattern = u"#,###"_s,
              .frozen = true})
        .add({.title = u"Start Date"_s, .field = u"startDate"_s, .type = ColumnType::date},
             &Register::startDate)
        .add({.title = u"Opening"_s, .field = u"open"_s, .type = ColumnType::number},
             &Register::openingBalance)
        .add({.title = u"Closing"_s, .field = u"close"_s, .type = ColumnType::number},
             &Register::closingBalance)
        .actions(12, {RowAction::edit(), RowAction::remove()});
    return columns;
}

// A controller that owns the list its screen shows.
class RegistersController : public QObject
{
public:
    RxList<Register> registers;
};

// A shown window holding one grid.
struct GridWindow
{
    QWidget window;
    RecordGrid<Register> *grid = nullptr;

    GridWindow()
    {
        grid = new RecordGrid<Register>(registerColumns(), &window);
        (new QVBoxLayout(&window))->addWidget(grid);
        window.resize(1000, 700);
    }
    void show()
    {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    int column(const QString &field) const { return grid->model()->columnOf(field); }
    QString text(int row, const QString &field) const
    {
        return grid->model()->text(row, column(field));
    }
    void choosePageSize(const QString &choice) const
    {
        QComboBox *sizes = grid->pager()->perPage();
        const int index = sizes->findText(choice);
        sizes->setCurrentIndex(index);
        Q_EMIT sizes->activated(index);
    }
    // The button `action` of a row's action cell, clicked at its middle.
    void clickAction(int row, int action) const
    {
        const int at = column(u"action"_s);
        const QRect cell = grid->view()->visualRect(grid->model()->index(row, at));
        auto *buttons = qobject_cast<GridActionDelegate *>(grid->view()->itemDelegateForColumn(at));
        QTest::mouseClick(grid->view()->viewport(), Qt::LeftButton, {},
                          buttons->buttonRect(cell, action).center());
    }
    void click(int row, const QString &field) const
    {
        const int at = column(field);
        QTableView *view =
            grid->model()->columns()[at].frozen ? grid->view()->frozenView() : grid->view();
        const QRect cell = view->visualRect(grid->model()->index(row, at));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    }
};

// {"data": [...]} of `count` registers "w1" to "w<count>", the nth opening with n.
QByteArray wholeJson(int count)
{
    QByteArray docs;
    for (int i = 1; i <= count; ++i) {
        if (!docs.isEmpty())
            docs += ',';
        docs += "{\"_id\":\"w" + QByteArray::number(i) +
                "\",\"openingBalance\":" + QByteArray::number(i) + '}';
    }
    return "{\"data\":[" + docs + "]}";
}

// {"data": {"docs": [...], ...}} of page `pageNo` (from 0) with `count` registers "p<page>-<i>".
QByteArray pageJson(int pageNo, int count, int limit, int totalDocs)
{
    QByteArray docs;
    for (int i = 1; i <= count; ++i) {
        if (!docs.isEmpty())
            docs += ',';
        docs += "{\"_id\":\"p" + QByteArray::number(pageNo + 1) + '-' + QByteArray::number(i) +
                "\",\"openingBalance\":" + QByteArray::number(i) + '}';
    }
    const int from = count > 0 ? pageNo * limit + 1 : 0;
    return "{\"data\":{\"docs\":[" + docs + "],\"totalDocs\":" + QByteArray::number(totalDocs) +
           ",\"totalPages\":" + QByteArray::number((totalDocs + limit - 1) / limit) +
           ",\"pageNo\":" + QByteArray::number(pageNo) + ",\"limit\":" + QByteArray::number(limit) +
           ",\"from\":" + QByteArray::number(from) +
           ",\"to\":" + QByteArray::number(count > 0 ? from + count - 1 : 0) + "}}";
}

// Answers the grid has had from the server, stale ones included.
int answersDone = 0;

QCoro::Task<api::Result<api::Page<Register>>> countedPage(api::Query query)
{
    api::Result<api::Page<Register>> page = co_await api::page<Register>(u"demo/paged"_s, query);
    ++answersDone;
    co_return page;
}

QString runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return u"<failed: "_s + QString::fromUtf8(process.readAllStandardError()) + u'>';
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Every text of the workbook's first sheet, in cell order, read with Python's own zip and XML
// readers.
QString xlsxTexts(const QString &path)
{
    static const QString script = uR"(
import sys, zipfile, xml.etree.ElementTree as ET
ns = {'m': 'http://schemas.openxmlformats.org/spreadsheetml/2006/main'}
book = zipfile.ZipFile(sys.argv[1])
shared = []
if 'xl/sharedStrings.xml' in book.namelist():
    for si in ET.fromstring(book.read('xl/sharedStrings.xml')).findall('m:si', ns):
        shared.append(''.join(t.text or '' for t in si.iter('{%s}t' % ns['m'])))
sheet = ET.fromstring(book.read('xl/worksheets/sheet1.xml'))
for c in sheet.iter('{%s}c' % ns['m']):
    v = c.find('m:v', ns)
    inline = c.find('m:is', ns)
    if c.get('t') == 's' and v is not None:
        print(shared[int(v.text)])
    elif inline is not None:
        print(''.join(t.text or '' for t in inline.iter('{%s}t' % ns['m'])))
    elif v is not None:
        print(v.text)
)"_s;
    return runTool(u"python3"_s, {u"-c"_s, script, path});
}

} // namespace

class TestRecordGrid : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_server = new FakeServer(this);
        QVERIFY(m_server->start());
        AppConfig config;
        config.baseUrl = m_server->baseUrl();
        config.apiKey = u"test-key"_s;
        AppConfig::setCurrent(config);
        answersDone = 0;
        m_toasts.clear();
    }
    void cleanup()
    {
        delete m_server;
        m_server = nullptr;
        Container::reset();
    }

    void serverQueryRule_data();
    void serverQueryRule();
    void serverPagesSendTheGridsQueryEncodedOnce();
    void changesOfTheQueryGoBackToPageOne_data();
    void changesOfTheQueryGoBackToPageOne();
    void aLateAnswerCannotChangeTheRecordATapOpens();
    void clientPages_data();
    void clientPages();
    void sortAndFilterKeepTheListPosition();
    void followsTheControllersList();
    void buttonsAndActivationReportTheirRecord();
    void rowButtonsByKeyboard();
    void rowButtonsWearTheThemeInForce_data();
    void rowButtonsWearTheThemeInForce();
    void looksOfAColumn_data();
    void looksOfAColumn();
    void columnsFromTheFieldTable();
    void exportsReadBackWithTheTitle_data();
    void exportsReadBackWithTheTitle();
    void failedExportsAreShown_data();
    void failedExportsAreShown();
    void conditionTitlesNameTheComparisons();
    void columnsWithoutMenu();
    void sortedColumnWithoutFilter();
    void checksFollowTheControllersSelection();
    void aScreenDecidesWhatThePagerLoads();
    void largeHeldListsAreMadeOffTheUiThread();
    void aBurstOfLargeListsIsMadeTwice();
    void aLongListsRowsMadeInPartsAreItsRowsInOrder();
    void aLargeListsFooterAndLayoutComeWithItsRows();
    void largePagesAreMadeOffTheUiThread();
    void aLargeListCutOnAWorkerOpensTheRecordsShown();
    void aLargeListsPageIsTheOneAskedForWhenItsRowsCome_data();
    void aLargeListsPageIsTheOneAskedForWhenItsRowsCome();
    void aLongListsPageOnScreenComesBeforeItsOtherRows_data();
    void aLongListsPageOnScreenComesBeforeItsOtherRows();
    void aListReadWithTheGridsStepIsShownAsItComes();
    void aListHandedBackUnchangedTakesItsRowsAgain();
    void enterChoosesInSelectMode();

private:
    FakeServer *m_server = nullptr;
    ToastRecorder m_toasts;
};

void TestRecordGrid::serverQueryRule_data()
{
    QTest::addColumn<GridPageRequest>("request");
    QTest::addColumn<QStringList>("query");
    const GridFilterRow voucher{u"voucherNo"_s, u"Contains"_s, u"S-1"_s};
    const GridFilterRow total{u"finalTotal"_s, u"Greater than"_s, u"100"_s};
    const GridFilterRow voucherEnd{u"voucherNo"_s, u"Ends with"_s, u"9"_s};
    const GridFilterRow all{u"all"_s, u"Equals"_s, u"cash"_s};

    QTest::newRow("first page, nothing else")
        << GridPageRequest{.page = 1, .pageSize = 25} << QStringList{u"pageNo=0"_s, u"limit=25"_s};
    QTest::newRow("page three of fifty")
        << GridPageRequest{.page = 3, .pageSize = 50} << QStringList{u"pageNo=2"_s, u"limit=50"_s};
    QTest::newRow("sorted descending")
        << GridPageRequest{.page = 1,
                           .pageSize = 25,
                           .sort = GridSort{u"finalTotal"_s, SortOrder::descending}}
        << QStringList{u"pageNo=0"_s, u"limit=25"_s, u"sort=finalTotal:descending"_s};
    QTest::newRow("an unsorted column sends no sort")
        << GridPageRequest{.page = 1, .pageSize = 25, .sort = GridSort{u"x"_s, SortOrder::none}}
        << QStringList{u"pageNo=0"_s, u"limit=25"_s};
    QTest::newRow("sort then filter, values as typed")
        << GridPageRequest{.page = 2,
                           .pageSize = 25,
                           .sort = GridSort{u"voucherNo"_s, SortOrder::ascending},
                           .filters = {GridFilterRow{u"customer"_s, u"Contains"_s, u"a b&c"_s}}}
        << QStringList{u"pageNo=1"_s, u"limit=25"_s, u"sort=voucherNo:ascending"_s,
                       u"filter=customer:Contains:a b&c"_s};
    // Grouped by field in the order of each field's first row, rows keeping their order.
    QTest::newRow("grouped by field")
        << GridPageRequest{.page = 1, .pageSize = 25, .filters = {voucher, total, voucherEnd}}
        << QStringList{u"pageNo=0"_s, u"limit=25"_s,
                       u"filter=voucherNo:Contains:S-1,voucherNo:Ends with:9,"
                       u"finalTotal:Greater than:100"_s};
    QTest::newRow("a filter on every column is the field all")
        << GridPageRequest{.page = 1, .pageSize = 25, .filters = {total, all, total}}
        << QStringList{u"pageNo=0"_s, u"limit=25"_s,
                       u"filter=finalTotal:Greater than:100,finalTotal:Greater than:100,"
                       u"all:Equals:cash"_s};
}

void TestRecordGrid::serverQueryRule()
{
    QFETCH(GridPageRequest, request);
    QFETCH(QStringList, query);
    QStringList parts;
    for (const auto &[key, value] : serverQuery(request))
        parts.append(key + u'=' + value);
    QCOMPARE(parts, query);
}

void TestRecordGrid::serverPagesSendTheGridsQueryEncodedOnce()
{
    m_server->onJson(u"GET"_s, u"demo/paged"_s, 200, pageJson(0, 25, 25, 60));
    api::PagedList<Register> list(u"demo/paged"_s);
    list.setParams({{u"location"_s, u"L 1"_s}});
    GridWindow w;
    w.grid->follow(&list);
    w.show();
    QTRY_COMPARE(w.grid->loadState(), DataGrid::LoadState::content);
    QCOMPARE(w.grid->state().pageCount(), 3);
    QCOMPARE(w.grid->pager()->detailsText(), u"Showing 1 to 25 of 60 results"_s);
    QCOMPARE(w.text(0, u"sn"_s), u"1"_s);

    m_server->onJson(u"GET"_s, u"demo/paged"_s, 200, pageJson(1, 25, 25, 60));
    w.grid->setSort(GridSort{u"open"_s, SortOrder::descending});
    w.grid->setFilterRows({{u"addedBy"_s, u"Contains"_s, u"a b&c:d"_s}});
    w.grid->requestPage(2);
    QTRY_COMPARE(w.grid->state().page(), 2);
    const FakeServer::Request *sent = m_server->lastRequest(u"GET"_s, u"demo/paged"_s);
    QVERIFY(sent);
    QCOMPARE(sent->rawQuery, u"pageNo=1&limit=25&sort=open%3Adescending"
                             u"&filter=addedBy%3AContains%3Aa%20b%26c%3Ad&location=L%201"_s);
    QCOMPARE(sent->query.queryItemValue(u"filter"_s, QUrl::FullyDecoded),
             u"addedBy:Contains:a b&c:d"_s);
    // On a later page the position counts over all pages.
    QCOMPARE(w.text(0, u"sn"_s), u"26"_s);
    QCOMPARE(w.grid->recordAt(0)->id, u"p2-1"_s);
}

void TestRecordGrid::changesOfTheQueryGoBackToPageOne_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("limit");
    QTest::newRow("filter") << u"filter"_s << u"25"_s;
    QTest::newRow("sort") << u"sort"_s << u"25"_s;
    QTest::newRow("page size") << u"size"_s << u"50"_s;
    QTest::newRow("outside filter, a period") << u"reset"_s << u"25"_s;
}

void TestRecordGrid::changesOfTheQueryGoBackToPageOne()
{
    QFETCH(QString, change);
    QFETCH(QString, limit);
    m_server->onJson(u"GET"_s, u"demo/paged"_s, 200, pageJson(2, 25, 25, 100));
    api::PagedList<Register> list(u"demo/paged"_s);
    GridWindow w;
    w.grid->follow(&list);
    w.show();
    QTRY_COMPARE(w.grid->loadState(), DataGrid::LoadState::content);
    w.grid->requestPage(3);
    QTRY_COMPARE(w.grid->state().page(), 3);
    m_server->clearRequests();

    if (change == u"filter") {
        // Typed into the filter row, as a user does.
        GridFilterField *field = w.grid->view()->filterHeader()->field(w.column(u"open"_s));
        QVERIFY(field);
        QTest::keyClicks(field->lineEdit(), u"5"_s);
    } else if (change == u"sort") {
        Q_EMIT w.grid->view()->filterHeader()->sectionClicked(w.column(u"open"_s));
    } else if (change == u"size") {
        w.choosePageSize(u"50"_s);
    } else {
        list.setParams({{u"from"_s, u"01-06-2024"_s}});
    }
    QTRY_VERIFY(m_server->lastRequest(u"GET"_s, u"demo/paged"_s));
    QTRY_COMPARE(w.grid->state().page(), 1);
    const FakeServer::Request *sent = m_server->lastRequest(u"GET"_s, u"demo/paged"_s);
    QCOMPARE(sent->query.queryItemValue(u"pageNo"_s), u"0"_s);
    QCOMPARE(sent->query.queryItemValue(u"limit"_s), limit);
}

void TestRecordGrid::aLateAnswerCannotChangeTheRecordATapOpens()
{
    m_server->onJson(u"GET"_s, u"demo/paged"_s, 200, pageJson(0, 25, 25, 100));
    api::PagedList<Register> list(&countedPage, {});
    GridWindow w;
    w.grid->follow(&list);
    w.grid->setMode(RecordTableModel::Mode::select);
    QList<QString> opened;
    w.grid->onRecordActivated(
        &w.window, [&opened](const Register &r) { opened.append(r.id.value_or(u""_s)); });
    w.show();
    QTRY_COMPARE(answersDone, 1);

    // Page 2 is slow; page 3, asked for after it, answers first.
    m_server->onJson(u"GET"_s, u"demo/paged"_s, 200, pageJson(1, 25, 25, 100), 400);
    w.grid->requestPage(2);
    QTRY_COMPARE(m_server->requests().size(), 2);
    m_server->onJson(u"GET"_s, u"demo/paged"_s, 200, pageJson(2, 25, 25, 100));
    w.grid->requestPage(3);
    QTRY_COMPARE(answersDone, 3);

    QCOMPARE(w.grid->state().page(), 3);
    QCOMPARE(w.text(0, u"sn"_s), u"51"_s);
    w.click(0, u"open"_s);
    QCOMPARE(opened, QList<QString>{u"p3-1"_s});
    QCOMPARE(w.grid->records().size(), 25);
    QCOMPARE(w.grid->records().constFirst().id, u"p3-1"_s);
}

void TestRecordGrid::clientPages_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("size");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("pageCount");
    QTest::addColumn<int>("rowsShown");
    QTest::addColumn<QString>("details");
    QTest::newRow("10 rows by 25")
        << 10 << u"25"_s << 1 << 1 << 10 << u"Showing 1 to 10 of 10 results"_s;
    QTest::newRow("26 rows by 25, second page")
        << 26 << u"25"_s << 2 << 2 << 1 << u"Showing 26 to 26 of 26 results"_s;
    QTest::newRow("40 rows, All") << 40 << u"All"_s << 1 << 1 << 40
                                  << u"Showing 1 to 40 of 40 results"_s;
    QTest::newRow("1001 rows by 1000, second page")
        << 1001 << u"1000"_s << 2 << 2 << 1 << u"Showing 1001 to 1001 of 1001 results"_s;
    QTest::newRow("no rows") << 0 << u"25"_s << 1 << 0 << 0 << u"Showing 0 to 0 of 0 results"_s;
}

void TestRecordGrid::clientPages()
{
    QFETCH(int, count);
    QFETCH(QString, size);
    QFETCH(int, page);
    QFETCH(int, pageCount);
    QFETCH(int, rowsShown);
    QFETCH(QString, details);
    RegistersController controller;
    controller.registers.assign(makeRegisters(count));
    GridWindow w;
    w.grid->follow(&controller.registers);
    w.show();
    w.choosePageSize(size);
    w.grid->requestPage(page);
    QCOMPARE(w.grid->state().pageCount(), pageCount);
    QCOMPARE(w.grid->model()->rowCount(), rowsShown);
    QCOMPARE(w.grid->pager()->detailsText(), details);
    QCOMPARE(w.grid->pager()->perPage()->currentText(), size);
    QCOMPARE(w.grid->loadState(),
             count == 0 ? DataGrid::LoadState::empty : DataGrid::LoadState::content);
    if (size == u"All") {
        // Every row stays every row when the list grows.
        controller.registers.append(makeRegister(count + 1));
        QCOMPARE(w.grid->model()->rowCount(), count + 1);
        QCOMPARE(w.grid->state().pageCount(), 1);
    }
}

void TestRecordGrid::sortAndFilterKeepTheListPosition()
{
    RegistersController controller;
    controller.registers.assign(makeRegisters(30));
    GridWindow w;
    w.grid->follow(&controller.registers);
    w.show();

    w.grid->setSort(GridSort{u"open"_s, SortOrder::descending});
    QCOMPARE(w.text(0, u"open"_s), u"300"_s);
    QCOMPARE(w.text(0, u"sn"_s), u"30"_s);
    QCOMPARE(w.grid->recordAt(0)->id, u"r30"_s);
    QCOMPARE(w.grid->recordAt(24)->id, u"r6"_s);

    w.grid->setFilterRows({{u"open"_s, u"Less than"_s, u"35"_s}});
    QCOMPARE(w.grid->model()->rowCount(), 3);
    QCOMPARE(w.text(0, u"sn"_s), u"3"_s);
    QCOMPARE(w.grid->recordAt(0)->id, u"r3"_s);

    w.grid->setFilterRows({{u"open"_s, u"Equals"_s, u"nothing"_s}});
    QCOMPARE(w.grid->model()->rowCount(), 0);
    QCOMPARE(w.grid->state().pageCount(), 0);
    QCOMPARE(w.grid->loadState(), DataGrid::LoadState::empty);
    QCOMPARE(w.grid->recordAt(0), nullptr);
}

void TestRecordGrid::followsTheControllersList()
{
    RegistersController controller;
    controller.registers.assign(makeRegisters(30));
    GridWindow w;
    w.grid->follow(&controller.registers);
    w.show();
    QCOMPARE(w.grid->model()->rowCount(), 25);

    // A register saved elsewhere is put first in the list: it shows at once.
    controller.registers.insert(0, makeRegister(99));
    QCOMPARE(w.grid->recordAt(0)->id, u"r99"_s);
    QCOMPARE(w.grid->state().totalRows(), 31);

    // An edit keeps the user on their page.
    w.grid->requestPage(2);
    Register edited = controller.registers.at(27);
    edited.openingBalance = 12345;
    controller.registers.replace(27, edited);
    QCOMPARE(w.grid->state().page(), 2);
    QCOMPARE(w.text(2, u"open"_s), u"12345"_s);

    // A page that is no longer there gives way to the last one.
    controller.registers.update([](QList<Register> &list) { list.resize(10); });
    QCOMPARE(w.grid->state().page(), 1);
    QCOMPARE(w.grid->model()->rowCount(), 10);

    // A snapshot stops following.
    w.grid->setRecords(makeRegisters(3));
    controller.registers.clear();
    QCOMPARE(w.grid->model()->rowCount(), 3);
}

void TestRecordGrid::buttonsAndActivationReportTheirRecord()
{
    RegistersController controller;
    controller.registers.assign(makeRegisters(5));
    GridWindow w;
    w.grid->follow(&controller.registers);
    w.grid->setSort(GridSort{u"open"_s, SortOrder::descending});
    QStringList edited;
    // The handler empties the list the page was made from while it still holds its record.
    w.grid->onAction(u"edit"_s, &w.window, [&](const Register &r) {
        controller.registers.clear();
        edited.append(r.id.value_or(u""_s) + u'=' + QString::number(*r.openingBalance));
    });
    QStringList removed;
    w.grid->onAction(u"delete"_s, &w.window,
                     [&removed](const Register &r) { removed.append(*r.id); });
    QStringList chosen;
    w.grid->onRecordActivated(&w.window, [&chosen](const Register &r) { chosen.append(*r.id); });
    w.show();

    // A read-only grid reports no row, only its buttons.
    w.click(1, u"open"_s);
    QVERIFY(chosen.isEmpty());
    w.grid->setMode(RecordTableModel::Mode::select);
    w.click(1, u"startDate"_s);
    w.click(0, u"sn"_s);
    QCOMPARE(chosen, (QStringList{u"r4"_s, u"r5"_s}));
    QVERIFY(edited.isEmpty());
    // Each button of the cell is its own: the second one deletes.
    w.clickAction(2, 1);
    QCOMPARE(removed, QStringList{u"r3"_s});
    QVERIFY(edited.isEmpty());
    w.clickAction(1, 0);
    QCOMPARE(edited, QStringList{u"r4=40"_s});
    QCOMPARE(w.grid->model()->rowCount(), 0);
    QCOMPARE(chosen.size(), 2);

    // The button column is neither sorted nor filtered.
    Q_EMIT w.grid->view()->filterHeader()->sectionClicked(w.column(u"action"_s));
    QCOMPARE(w.grid->state().sort()->field, u"open"_s);
    QVERIFY(!w.grid->view()->filterHeader()->field(w.column(u"action"_s)));
}

// Tab goes from a row's cells to its buttons, through them and on to the next row's; Shift+Tab
// back; past the last button the focus leaves the grid. Enter and Space press the button the
// keyboard is on, Enter on a cell the row's first. The button the keyboard is on wears a ring.
void TestRecordGrid::rowButtonsByKeyboard()
{
    RegistersController controller;
    controller.registers.assign(makeRegisters(2));
    GridWindow w;
    w.grid->follow(&controller.registers);
    QStringList pressed;
    for (const QString &key : {u"edit"_s, u"delete"_s})
        w.grid->onAction(key, &w.window, [&pressed, key](const Register &r) {
            pressed.append(key + u':' + *r.id);
        });
    w.show();
    GridTableView *table = w.grid->view();
    const int action = w.column(u"action"_s);
    const QRect cell = table->visualRect(w.grid->model()->index(0, action));
    const auto shot = [table, cell] { return table->viewport()->grab(cell).toImage(); };
    const QImage before = shot();

    table->setFocus();
    table->setCurrentIndex(w.grid->model()->index(0, w.column(u"open"_s)));
    QTest::keyClick(table, Qt::Key_Tab);
    QCOMPARE(table->currentIndex(), w.grid->model()->index(0, action));
    QCOMPARE(table->actionFocus(), 0);
    const QImage onEdit = shot();
    QVERIFY(onEdit != before);
    QTest::keyClick(table, Qt::Key_Tab);
    QCOMPARE(table->actionFocus(), 1);
    QVERIFY(shot() != onEdit);
    QTest::keyClick(table, Qt::Key_Space);
    QTest::keyClick(table, Qt::Key_Tab);
    QCOMPARE(table->currentIndex().row(), 1);
    QCOMPARE(table->actionFocus(), 0);
    QTest::keyClick(table, Qt::Key_Return);
    QTest::keyClick(table, Qt::Key_Backtab);
    QCOMPARE(table->currentIndex().row(), 0);
    QCOMPARE(table->actionFocus(), 1);
    QCOMPARE(pressed, (QStringList{u"delete:r1"_s, u"edit:r2"_s}));

    table->setCurrentIndex(w.grid->model()->index(1, w.column(u"startDate"_s)));
    QCOMPARE(table->actionFocus(), -1);
    QTest::keyClick(table, Qt::Key_Enter);
    QCOMPARE(pressed.last(), u"edit:r2"_s);
    QTest::keyClick(table, Qt::Key_Tab);
    QTest::keyClick(table, Qt::Key_Tab);
    QTest::keyClick(table, Qt::Key_Tab);
    // Past the last button the focus leaves the rows for what follows them (the pager).
    QTRY_VERIFY(w.window.focusWidget() && w.window.focusWidget() != table);
    QCOMPARE(table->actionFocus(), -1);
}

void TestRecordGrid::rowButtonsWearTheThemeInForce_data()
{
    QTest::addColumn<qsizetype>("firstTheme");
    QTest::addColumn<bool>("firstDark");
    QTest::addColumn<qsizetype>("theme");
    QTest::addColumn<bool>("dark");
    QTest::newRow("another theme") << qsizetype(1) << false << qsizetype(2) << false;
    QTest::newRow("another theme, dark") << qsizetype(2) << true << qsizetype(1) << true;
    QTest::newRow("another theme and mode") << qsizetype(1) << true << qsizetype(2) << false;
}

// The buttons' faces are kept from frame to frame: painted again after the theme changed, each
// wears the colour of the theme now in force, not the one it was first drawn in.
void TestRecordGrid::rowButtonsWearTheThemeInForce()
{
    QFETCH(qsizetype, firstTheme);
    QFETCH(bool, firstDark);
    QFETCH(qsizetype, theme);
    QFETCH(bool, dark);
    const QList<RowAction> actions = {RowAction::print(), RowAction::edit(), RowAction::remove()};
    RecordColumns<Register> columns;
    columns
        .add({.title = u"Opening"_s, .field = u"open"_s, .type = ColumnType::number},
             &Register::openingBalance)
        .actions(20, actions);
    QWidget window;
    auto *grid = new RecordGrid<Register>(std::move(columns), &window);
    (new QVBoxLayout(&window))->addWidget(grid);
    window.resize(800, 400);
    grid->setRecords(makeRegisters(2));
    // A face's own colour shows between its rim and its icon, at mid-height.
    const auto fills = [grid] {
        const int at = grid->model()->columnOf(u"action"_s);
        GridTableView *table = grid->view();
        const QRect cell = table->visualRect(grid->model()->index(1, at));
        const QImage shot = table->viewport()->grab(cell).toImage();
        auto *buttons = qobject_cast<GridActionDelegate *>(table->itemDelegateForColumn(at));
        QList<QColor> colours;
        for (int action = 0; action < 3; ++action) {
            const QRect round = buttons->buttonRect(cell, action).translated(-cell.topLeft());
            colours.append(shot.pixelColor(round.left() + 4, round.center().y()));
        }
        return colours;
    };

    look_test::useTheme(firstTheme, firstDark);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QList<QColor> first = fills();
    const ThemeRoles was = ThemeHelper::roles();
    look_test::useTheme(theme, dark);
    const QList<QColor> now = fills();
    const ThemeRoles roles = ThemeHelper::roles();
    bool changed = false;
    for (int action = 0; action < 3; ++action) {
        QCOMPARE(first[action].rgb(), (was.*actions[action].fill).rgb());
        QCOMPARE(now[action].rgb(), (roles.*actions[action].fill).rgb());
        changed |= now[action].rgb() != first[action].rgb();
    }
    // Else the row could not show a face kept too long.
    QVERIFY(changed);
}

// A column's looks, one word each.
void TestRecordGrid::looksOfAColumn_data()
{
    using namespace grid::look;
    QTest::addColumn<int>("looks");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("total");
    QTest::addColumn<bool>("frozen");
    QTest::addColumn<bool>("hidden");
    const int left = int(Qt::AlignLeft);
    const int numeric = int(ColumnType::number);
    QTest::newRow("plain number") << 0 << numeric << QString() << left << false << false << false;
    QTest::newRow("money, right, total")
        << int(money | right | total) << numeric << u"#,###.##"_s
        << int(Qt::AlignRight | Qt::AlignVCenter) << true << false << false;
    QTest::newRow("whole numbers, centred, frozen")
        << int(number | centre | frozen) << numeric << u"#,###"_s << int(Qt::AlignCenter) << false
        << true << false;
    QTest::newRow("hidden") << int(hidden) << numeric << QString() << left << false << false
                            << true;
}

void TestRecordGrid::looksOfAColumn()
{
    QFETCH(int, looks);
    QFETCH(int, type);
    QFETCH(QString, pattern);
    QFETCH(int, alignment);
    QFETCH(bool, total);
    QFETCH(bool, frozen);
    QFETCH(bool, hidden);
    RecordColumns<Register> c;
    c.add(u"Opening"_s, &Register::openingBalance, 20, grid::look::Looks(looks));
    const GridColumn &column = c.columns().constFirst();
    QCOMPARE(int(column.type), type);
    QCOMPARE(column.pattern, pattern);
    QCOMPARE(int(column.alignment), alignment);
    QCOMPARE(column.footer == FooterKind::sum, total);
    QCOMPARE(column.frozen, frozen);
    QCOMPARE(column.hidden, hidden);
}

// A member's key is the one its record's field table gives it, a date member makes a date
// column, and a column is never narrower than its width.
void TestRecordGrid::columnsFromTheFieldTable()
{
    using namespace grid::look;
    RecordColumns<Register> c;
    c.id(10).serial(8);
    c.add(u"Start"_s, &Register::startDate, 25, centre, &ThemeRoles::success);
    c.add(u"Opening"_s, &Register::openingBalance, 20, money);
    c.add(u"Who"_s, u"who"_s, 15, [](const Register &r) {
        return r.addedBy ? r.addedBy->name.value_or(QString()) : QString();
    });
    c.actions(12, {RowAction::edit()});
    QStringList keys;
    for (const GridColumn &column : c.columns()) {
        keys.append(column.field);
        QCOMPARE(column.minWidth, column.width);
    }
    QCOMPARE(keys, (QStringList{u"id"_s, u"sn"_s, u"startDate"_s, u"openingBalance"_s, u"who"_s,
                                u"action"_s}));
    QCOMPARE(c.columns().at(2).type, ColumnType::date);
    QCOMPARE(c.columns().at(2).textColor, &ThemeRoles::success);
    QCOMPARE(c.columns().at(4).type, ColumnType::text);
    QCOMPARE(c.columns().at(5).title, u"•••"_s);
    const GridRow row = c.row(makeRegister(2), 7);
    QCOMPARE(row.cell(u"id"_s).text(), u"r2"_s);
    QCOMPARE(row.cell(u"sn"_s).number(), 7.0);
    QCOMPARE(row.cell(u"openingBalance"_s).number(), 20.0);
    QVERIFY(row.cell(u"startDate"_s).isDate());
}

void TestRecordGrid::exportsReadBackWithTheTitle_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QStringList>("totals");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("spreadsheet") << int(grid_export::ExportFormat::xlsx)
                                 << u"Malabar Fresh Mart-Reports-Day Registers.xlsx"_s
                                 << QStringList()
                                 << QStringList{u"S/n"_s, u"Start Date"_s, u"Opening"_s,
                                                u"Closing"_s, u"30"_s};
    QTest::newRow("spreadsheet with totals")
        << int(grid_export::ExportFormat::xlsx)
        << u"Malabar Fresh Mart-Reports-Day Registers.xlsx"_s << QStringList{u"open"_s}
        << QStringList{u"Opening"_s, u"Total:"_s, u"60"_s};
    QTest::newRow("pdf") << int(grid_export::ExportFormat::pdf)
                         << u"Malabar Fresh Mart-Reports-Day Registers.pdf"_s << QStringList()
                         << QStringList{u"Day Registers"_s, u"Opening"_s, u"Closing"_s};
}

void TestRecordGrid::exportsReadBackWithTheTitle()
{
    QFETCH(int, format);
    QFETCH(QString, fileName);
    QFETCH(QStringList, totals);
    QFETCH(QStringList, texts);
    const bool pdf = grid_export::ExportFormat(format) == grid_export::ExportFormat::pdf;
    if (QStandardPaths::findExecutable(pdf ? u"pdftotext"_s : u"python3"_s).isEmpty())
        QSKIP("the reader is not installed (scripts/setup installs it)");

    GridWindow w;
    w.grid->setRecords(makeRegisters(40));
    w.show();
    // The export takes the page on screen after the filters: registers 1 to 3 of 40.
    w.grid->setFilterRows({{u"open"_s, u"Less than or equal to"_s, u"30"_s}});
    QTemporaryDir dir;
    QStringList opened;
    const QString path =
        QCoro::waitFor(exportGrid(w.grid->state(), grid_export::ExportFormat(format),
                                  {.title = u"Day Registers"_s,
                                   .totalFields = totals,
                                   .businessName = u"Malabar Fresh Mart"_s,
                                   .folder = dir.path(),
                                   .open = [&opened](const QString &file) { opened.append(file); },
                                   .onPanelShown = confirmWhenShown}));
    QCOMPARE(path, QDir(dir.path()).filePath(fileName));
    QCOMPARE(opened, QStringList{path});
    QVERIFY(m_toasts.isEmpty());

    const QString read =
        pdf ? runTool(u"pdftotext"_s, {u"-layout"_s, path, u"-"_s}) : xlsxTexts(path);
    for (const QString &text : texts)
        QVERIFY2(read.contains(text), qPrintable(text + u" not in:\n"_s + read));
    QVERIFY2(!read.contains(u"400"_s), qPrintable(read)); // register 40 was filtered out
    QVERIFY(!read.contains(u"r1"_s));                     // the hidden ID column is not written
}

void TestRecordGrid::failedExportsAreShown_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("ownText");
    QTest::newRow("spreadsheet: the failure's text")
        << int(grid_export::ExportFormat::xlsx) << true;
    QTest::newRow("pdf: the report's text") << int(grid_export::ExportFormat::pdf) << false;
}

void TestRecordGrid::failedExportsAreShown()
{
    QFETCH(int, format);
    QFETCH(bool, ownText);
    GridWindow w;
    w.grid->setRecords(makeRegisters(3));
    w.show();
    QTemporaryDir dir;
    bool opened = false;
    const QString path =
        QCoro::waitFor(exportGrid(w.grid->state(), grid_export::ExportFormat(format),
                                  {.title = u"Day Registers"_s,
                                   .folder = dir.filePath(u"gone"_s),
                                   .open = [&opened](const QString &) { opened = true; },
                                   .onPanelShown = confirmWhenShown}));
    QVERIFY(path.isEmpty());
    QVERIFY(!opened);
    QCOMPARE(m_toasts.size(), 1);
    QCOMPARE(m_toasts.first().first, AlertType::error);
    if (ownText)
        QVERIFY2(m_toasts.first().second.contains(u"gone"_s), qPrintable(m_toasts.first().second));
    else
        QCOMPARE(m_toasts.first().second, pdfExportFailedText.toString());
}

// A screen names the comparisons as its server reads them: the menu offers them, a typed filter
// carries the name, the server's "filter" and the grid's own filtering both read it.
void TestRecordGrid::conditionTitlesNameTheComparisons()
{
    GridWindow w;
    w.grid->setConditionTitles({.contains = u"Search"_s});
    w.grid->setRecords(makeRegisters(12));
    w.show();
    GridFilterField *field = w.grid->view()->filterHeader()->field(w.column(u"open"_s));
    QVERIFY(field);
    QCOMPARE(field->op(), u"Search"_s);
    field->lineEdit()->setText(u"11"_s);
    QTRY_COMPARE(w.grid->state().filterRows(),
                 QList<GridFilterRow>({{u"open"_s, u"Search"_s, u"11"_s}}));
    QCOMPARE(w.grid->model()->rowCount(), 1);
    QCOMPARE(filterParameter(w.grid->state().filterRows()), u"open:Search:11"_s);
    // The default names stay the default grid's.
    QVERIFY(!rowMatches(w.grid->state().heldRows().first(), {{u"open"_s, u"Search"_s, u"20"_s}},
                        w.grid->state().columns(), {.contains = u"Search"_s}));
    QCOMPARE(ConditionTitles{}.conditionOf(u"Search"_s), std::nullopt);
    QCOMPARE(ConditionTitles{.contains = u"Search"_s}.conditionOf(u"Search"_s),
             std::optional(Condition::contains));
}

// A column of values worked out on screen is neither sorted by its title nor filtered.
void TestRecordGrid::columnsWithoutMenu()
{
    RecordColumns<Register> columns;
    columns.add(u"Opening"_s, &Register::openingBalance, 20, look::noMenu)
        .add(u"Closing"_s, &Register::closingBalance, 20);
    RecordGrid<Register> grid(columns);
    grid.setRecords(makeRegisters(3));
    grid.show();
    const int opening = grid.model()->columnOf(u"openingBalance"_s);
    QVERIFY(!grid.view()->filterHeader()->field(opening));
    QVERIFY(grid.view()->filterHeader()->field(grid.model()->columnOf(u"closingBalance"_s)));
    QTest::mouseClick(
        grid.view()->horizontalHeader()->viewport(), Qt::LeftButton, {},
        QPoint(grid.view()->horizontalHeader()->sectionViewportPosition(opening) + 10, 10));
    QCOMPARE(grid.state().sort(), std::nullopt);
}

// A column sorted by its title but offered no filter field: its title still sorts, and the
// columns beside it keep theirs.
void TestRecordGrid::sortedColumnWithoutFilter()
{
    RecordColumns<Register> columns;
    columns.add(u"Opening"_s, &Register::openingBalance, 20, look::noFilter)
        .add(u"Closing"_s, &Register::closingBalance, 20);
    RecordGrid<Register> grid(columns);
    grid.setRecords(makeRegisters(3));
    grid.show();
    const int opening = grid.model()->columnOf(u"openingBalance"_s);
    QVERIFY(!grid.view()->filterHeader()->field(opening));
    QVERIFY(grid.view()->filterHeader()->field(grid.model()->columnOf(u"closingBalance"_s)));
    QTest::mouseClick(
        grid.view()->horizontalHeader()->viewport(), Qt::LeftButton, {},
        QPoint(grid.view()->horizontalHeader()->sectionViewportPosition(opening) + 10, 10));
    QCOMPARE(grid.state().sort(),
             std::optional(GridSort{u"openingBalance"_s, SortOrder::ascending}));
}

// The boxes show the controller's selection: none while it is off, ticked for what it holds;
// a tick goes to the controller, chooses no row, and the boxes follow the selection's change.
void TestRecordGrid::checksFollowTheControllersSelection()
{
    GridWindow w;
    w.grid->setMode(RecordTableModel::Mode::select);
    w.grid->setRecords(makeRegisters(3));
    Rx<bool> shown{false};
    RxList<QString> chosen;
    w.grid->bindChecks(
        u"open"_s, shown, chosen, [&chosen](const Register &r) { return chosen().contains(*r.id); },
        [&chosen](const Register &r) {
            if (chosen().contains(*r.id))
                chosen.removeAt(chosen().indexOf(*r.id));
            else
                chosen.append(*r.id);
        });
    QStringList opened;
    w.grid->onRecordActivated(&w.window, [&opened](const Register &r) { opened.append(*r.id); });
    w.show();
    const int open = w.column(u"open"_s);
    const auto state = [&](int row) {
        return w.grid->model()->index(row, open).data(Qt::CheckStateRole);
    };
    QVERIFY(!state(0).isValid());
    chosen.append(u"r2"_s);
    shown = true;
    QCOMPARE(state(1).toInt(), int(Qt::Checked));
    QCOMPARE(state(0).toInt(), int(Qt::Unchecked));
    const QRect cell = w.grid->view()->visualRect(w.grid->model()->index(0, open));
    QTest::mouseClick(w.grid->view()->viewport(), Qt::LeftButton, {},
                      QPoint(cell.left() + 14, cell.center().y()));
    QCOMPARE(chosen(), (QList<QString>{u"r2"_s, u"r1"_s}));
    QCOMPARE(state(0).toInt(), int(Qt::Checked));
    QVERIFY(opened.isEmpty());
    w.click(2, u"startDate"_s);
    QCOMPARE(opened, QStringList{u"r3"_s});
    chosen.clear();
    QCOMPARE(state(1).toInt(), int(Qt::Unchecked));
    shown = false;
    QVERIFY(!state(1).isValid());
}

// A pager whose screen decides what a page loads hands the choice over, "All" as 0, and moves
// the list itself no further.
void TestRecordGrid::aScreenDecidesWhatThePagerLoads()
{
    m_server->onJson(u"GET"_s, u"demo/paged"_s, 200, pageJson(1, 25, 25, 75));
    api::PagedList<Register> list(&countedPage, {});
    list.goTo(1, 25);
    QTRY_COMPARE(list.size(), 25);
    const qsizetype sent = m_server->requests().size();
    PaginationWidgetV2 asking;
    QList<QPair<int, int>> asked;
    asking.follow(&list, [&asked](int page, int size) { asked.append({page, size}); });
    QCOMPARE(asking.pageText(), u"Page 2 of 3"_s);
    asking.nextPage();
    const int all = asking.perPage()->findText(u"All"_s);
    asking.perPage()->setCurrentIndex(all);
    Q_EMIT asking.perPage()->activated(all);
    QCOMPARE(asked, (QList<QPair<int, int>>{{2, 25}, {0, 0}}));
    QTest::qWait(50);
    QCOMPARE(list.pageNo(), 1);
    QCOMPARE(m_server->requests().size(), sent);
}

// A list held here of thousands of records has its rows made on a worker too; a shorter list
// given meanwhile is the one that stays, made here.
void TestRecordGrid::largeHeldListsAreMadeOffTheUiThread()
{
    const int many = int(RecordGrid<Register>::rowsOffThreadFrom) + 500;
    auto madeOn = std::make_shared<std::atomic<QThread *>>(nullptr);
    RecordColumns<Register> columns = registerColumns();
    columns.add(u"Thread"_s, u"thread"_s, 5, [madeOn](const Register &) {
        madeOn->store(QThread::currentThread());
        return QString();
    });
    QWidget window;
    auto *grid = new RecordGrid<Register>(columns, &window);
    (new QVBoxLayout(&window))->addWidget(grid);
    RxList<Register> list;
    list.assign(makeRegisters(many));
    grid->follow(&list);
    window.show();
    QTRY_COMPARE(grid->state().totalRows(), qint64(many));
    QVERIFY(madeOn->load() && madeOn->load() != QThread::currentThread());
    QCOMPARE(grid->loadState(), DataGrid::LoadState::content);

    list.assign(makeRegisters(many));
    list.assign(makeRegisters(3));
    QCOMPARE(grid->state().totalRows(), 3);
    // The big list's rows, made meanwhile, do not replace them.
    QTest::qWait(300);
    QCOMPARE(grid->state().totalRows(), 3);
}

// The sums of a list made on the worker are the footer's for every page that holds all its rows,
// whatever the order; a page of fewer rows (a filter, a page size) adds up its own. The views are
// laid out when the rows come (their scroll range set), not on a later turn that would paint the
// page a second time.
void TestRecordGrid::aLargeListsFooterAndLayoutComeWithItsRows()
{
    const int many = int(RecordGrid<Register>::rowsOffThreadFrom) + 500;
    RecordColumns<Register> columns = registerColumns();
    columns.add({.title = u"Sum"_s,
                 .field = u"sum"_s,
                 .type = ColumnType::number,
                 .footer = FooterKind::sum},
                &Register::openingBalance);
    QWidget window;
    auto *grid = new RecordGrid<Register>(columns, &window);
    (new QVBoxLayout(&window))->addWidget(grid);
    window.resize(1000, 700);
    grid->setPageSize(0);
    int rangeWhenShown = -1;
    QObject::connect(grid, &DataGrid::pageShown, grid,
                     [&] { rangeWhenShown = grid->view()->verticalScrollBar()->maximum(); });
    RxList<Register> list;
    list.assign(makeRegisters(many));
    grid->follow(&list);
    window.show();
    QTRY_COMPARE(grid->state().totalRows(), qint64(many));
    QVERIFY2(rangeWhenShown > 0, "the page was shown before its views were laid out");
    const int sum = grid->model()->columnOf(u"sum"_s);
    // 10 + 20 + ... + 10 * many
    const auto totalOf = [](qint64 n) { return formatting::twoDecimals(10.0 * n * (n + 1) / 2); };
    QCOMPARE(grid->footerText(sum), totalOf(many));

    grid->setSort(GridSort{u"sum"_s, SortOrder::descending});
    QCOMPARE(grid->footerText(sum), totalOf(many));

    grid->setFilterRows({{u"sum"_s, u"Less than"_s, u"35"_s}});
    QCOMPARE(grid->model()->rowCount(), 3);
    QCOMPARE(grid->footerText(sum), formatting::twoDecimals(60));

    grid->setFilterRows({});
    grid->setPageSize(100);
    QCOMPARE(grid->model()->rowCount(), 100);
    QCOMPARE(grid->footerText(sum), formatting::twoDecimals(10.0 * (many + many - 99) * 100 / 2));
}

// A followed list of thousands changed many times before the loop turns (a burst of saved
// records): one making runs and the rest wait as one, the latest, instead of a worker holding a
// copy of every row for each change.
// A list long enough to be made on several threads: every row is the one its record makes
// alone, in the list's order, counted from the page's first position, naming its own record;
// a getter that throws on one record fails the whole making, as it does on one thread.
void TestRecordGrid::aLongListsRowsMadeInPartsAreItsRowsInOrder()
{
    const RecordColumns<Register> columns = registerColumns();
    // Several parts, the last one short.
    const QList<Register> registers =
        makeRegisters(int(RecordColumns<Register>::rowsInPartsFrom) * 2 + 7);
    const QList<GridRow> rows = columns.rows(registers, 101);
    QCOMPARE(rows.size(), registers.size());
    const QStringList fields{u"id"_s, u"sn"_s, u"startDate"_s, u"open"_s, u"close"_s};
    for (qsizetype i = 0; i < registers.size(); ++i) {
        const GridRow alone = columns.row(registers[i], 101 + i, i);
        QCOMPARE(rows[i].source(), i);
        for (const QString &field : fields) {
            if (rows[i].cell(field).value() != alone.cell(field).value())
                QFAIL(qPrintable(u"row %1, %2"_s.arg(i).arg(field)));
        }
    }
    QCOMPARE(rows.last().cell(u"sn"_s).number(), double(100 + registers.size()));

    RecordColumns<Register> throwing = registerColumns();
    const QString last = *registers.last().id;
    throwing.add({.title = u"Checked"_s, .field = u"checked"_s}, [last](const Register &r) {
        if (r.id == last)
            throw std::runtime_error("unreadable record");
        return gridValue(*r.id);
    });
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, throwing.rows(registers));
}

void TestRecordGrid::aBurstOfLargeListsIsMadeTwice()
{
    const int many = int(RecordGrid<Register>::rowsOffThreadFrom) + 500;
    auto made = std::make_shared<std::atomic<int>>(0);
    RecordColumns<Register> columns = registerColumns();
    columns.add(u"Made"_s, u"made"_s, 5, [made](const Register &) {
        ++*made;
        return QString();
    });
    QWidget window;
    auto *grid = new RecordGrid<Register>(columns, &window);
    (new QVBoxLayout(&window))->addWidget(grid);
    RxList<Register> list;
    grid->follow(&list);
    window.show();
    for (int change = 0; change < 20; ++change)
        list.assign(makeRegisters(many + change));
    QTRY_COMPARE(grid->state().totalRows(), qint64(many + 19));
    QTest::qWait(300);
    QCOMPARE(grid->state().totalRows(), qint64(many + 19));
    // The first list's rows and the last one's.
    QCOMPARE(made->load(), many + many + 19);
}

// "All" over thousands of records: the rows are made on a worker while the grid shows it is
// loading; a later page's rows are the ones that stay.
void TestRecordGrid::largePagesAreMadeOffTheUiThread()
{
    const int many = int(RecordGrid<Register>::rowsOffThreadFrom) + 500;
    m_server->onJson(u"GET"_s, u"demo/paged"_s, 200, pageJson(0, many, many, many));
    api::PagedList<Register> list(&countedPage, {});
    // Which threads made the cells: the getter runs where the rows are made. The small page's
    // records ("p2-…") are told apart, as the abandoned big page's worker may still be making
    // rows when they come.
    auto madeOn = std::make_shared<std::atomic<QThread *>>(nullptr);
    auto smallMadeOn = std::make_shared<std::atomic<QThread *>>(nullptr);
    RecordColumns<Register> columns = registerColumns();
    columns.add(u"Thread"_s, u"thread"_s, 5, [madeOn, smallMadeOn](const Register &r) {
        (r.id && r.id->startsWith(u"p2-"_s) ? *smallMadeOn : *madeOn)
            .store(QThread::currentThread());
        return QString();
    });
    QWidget window;
    auto *grid = new RecordGrid<Register>(columns, &window);
    (new QVBoxLayout(&window))->addWidget(grid);
    grid->follow(&list);
    window.show();
    QTRY_COMPARE(answersDone, 1);
    QTRY_COMPARE(grid->model()->rowCount(), many);
    QVERIFY(madeOn->load() && madeOn->load() != QThread::currentThread());
    QCOMPARE(grid->loadState(), DataGrid::LoadState::content);
    QCOMPARE(grid->model()->text(many - 1, grid->model()->columnOf(u"sn"_s)), u"2,500"_s);
    QCOMPARE(grid->recordAt(many - 1)->id, std::optional(u"p1-%1"_s.arg(many)));

    // A small page asked for while big rows are being made is the one that stays, made here.
    m_server->onJson(u"GET"_s, u"demo/paged"_s, 200, pageJson(0, many, many, many));
    list.reload();
    QTRY_COMPARE(answersDone, 2);
    m_server->onJson(u"GET"_s, u"demo/paged"_s, 200, pageJson(1, 2, 25, 27));
    list.goTo(1, 25);
    QTRY_COMPARE(answersDone, 3);
    QTRY_COMPARE(grid->model()->rowCount(), 2);
    QCOMPARE(smallMadeOn->load(), QThread::currentThread());
    QTest::qWait(300);
    QCOMPARE(grid->model()->rowCount(), 2);
}

// A held list too long to sort on the window's thread: while its page is cut on a worker a tap
// opens the record of the row still shown, and once it is shown the record of the new row, also
// when the list changed while it was being cut.
void TestRecordGrid::aLargeListCutOnAWorkerOpensTheRecordsShown()
{
    const int many = int(DataGrid::clientPagesOffThreadFrom) + 500;
    QWidget window;
    auto *grid = new RecordGrid<Register>(registerColumns(), &window);
    (new QVBoxLayout(&window))->addWidget(grid);
    RxList<Register> list;
    list.assign(makeRegisters(many));
    grid->follow(&list);
    window.show();
    QTRY_COMPARE(grid->state().totalRows(), qint64(many));
    QStringList edited;
    grid->onAction(u"edit"_s, grid, [&edited](const Register &r) { edited.append(*r.id); });

    grid->setSort(GridSort{u"open"_s, SortOrder::descending});
    QCOMPARE(grid->recordAt(0)->id, std::optional(u"r1"_s));
    Q_EMIT grid->view()->actionRequested(0, 0);
    QTRY_COMPARE(grid->recordAt(0)->id, std::optional(u"r%1"_s.arg(many)));
    Q_EMIT grid->view()->actionRequested(0, 0);
    QCOMPARE(edited, (QStringList{u"r1"_s, u"r%1"_s.arg(many)}));

    // One more register saved while the list is sorted again: the page shown is the new list's.
    grid->setSort(GridSort{u"open"_s, SortOrder::ascending});
    list.assign(makeRegisters(many + 1).mid(1));
    QTRY_COMPARE(grid->state().totalRows(), qint64(many));
    QTRY_COMPARE(grid->recordAt(0)->id, std::optional(u"r2"_s));
    QCOMPARE(grid->model()->text(0, grid->model()->columnOf(u"open"_s)), u"20"_s);
    QCOMPARE(grid->records().last().id, std::optional(u"r26"_s));
}

void TestRecordGrid::aLargeListsPageIsTheOneAskedForWhenItsRowsCome_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<QString>("firstId");
    const int many = int(RecordGrid<Register>::rowsOffThreadFrom) + 500;
    // The new list holds r2 .. r<many + 1>, 10 × n opening each.
    QTest::newRow("nothing: the page on screen") << QString() << 25 << u"r52"_s;
    QTest::newRow("sorted") << u"sort"_s << 25 << u"r%1"_s.arg(many + 1);
    QTest::newRow("filtered") << u"filter"_s << 2 << u"r2"_s;
    QTest::newRow("another page size") << u"size"_s << 100 << u"r2"_s;
    QTest::newRow("another page") << u"page"_s << 25 << u"r102"_s;
}

// A followed list of thousands changed on page 3 has its page cut with its rows, on their worker;
// a sort, a filter or a page size set while they are being made asks for another page, and that
// one is shown, not the page cut for the grid as it was.
void TestRecordGrid::aLargeListsPageIsTheOneAskedForWhenItsRowsCome()
{
    QFETCH(QString, change);
    QFETCH(int, rowCount);
    QFETCH(QString, firstId);
    const int many = int(RecordGrid<Register>::rowsOffThreadFrom) + 500;
    QWidget window;
    auto *grid = new RecordGrid<Register>(registerColumns(), &window);
    (new QVBoxLayout(&window))->addWidget(grid);
    RxList<Register> list;
    list.assign(makeRegisters(many));
    grid->follow(&list);
    window.show();
    QTRY_COMPARE(grid->state().totalRows(), qint64(many));
    grid->requestPage(3);
    QCOMPARE(grid->recordAt(0)->id, std::optional(u"r51"_s));

    list.assign(makeRegisters(many + 1).mid(1));
    if (change == u"sort"_s)
        grid->setSort(GridSort{u"open"_s, SortOrder::descending});
    else if (change == u"filter"_s)
        grid->setFilterRows({{u"open"_s, u"Less than"_s, u"35"_s}});
    else if (change == u"size"_s)
        grid->setPageSize(100);
    else if (change == u"page"_s)
        grid->requestPage(5);
    QTRY_COMPARE(grid->records().size(), qsizetype(rowCount));
    QTRY_COMPARE(grid->recordAt(0)->id, std::optional(firstId));
    QTest::qWait(100);
    QCOMPARE(grid->recordAt(0)->id, std::optional(firstId));
    QCOMPARE(grid->model()->rowCount(), rowCount);
    QCOMPARE(grid->state().totalRows(), qint64(change == u"filter"_s ? 2 : many));
}

void TestRecordGrid::aLongListsPageOnScreenComesBeforeItsOtherRows_data()
{
    QTest::addColumn<int>("onPage");
    QTest::addColumn<int>("newCount");
    QTest::addColumn<bool>("sorted");
    QTest::addColumn<int>("shownPage");
    QTest::addColumn<QString>("firstId");
    const int many = int(DataGrid::clientPagesOffThreadFrom) + 500;
    QTest::newRow("the page on screen") << 3 << many << false << 3 << u"r51"_s;
    // 404 pages of 25.
    const int shorter = int(DataGrid::clientPagesOffThreadFrom) + 100;
    QTest::newRow("shorter: its last page") << 410 << shorter << false << 404 << u"r10076"_s;
    // A sorted page needs every row: it waits for them, the page before still shown.
    QTest::newRow("sorted") << 3 << many << true << 3 << u"r51"_s;
}

// A followed list of thousands changed in list order, a page at a time: its page on screen is
// made and shown at once, at the place the user was (the last page when the list got shorter);
// the other rows, made on the worker, do not show the page again (they are told as taken, for
// what sums every row), and a sort then goes over them all. A sorted grid waits for every row.
void TestRecordGrid::aLongListsPageOnScreenComesBeforeItsOtherRows()
{
    QFETCH(int, onPage);
    QFETCH(int, newCount);
    QFETCH(bool, sorted);
    QFETCH(int, shownPage);
    QFETCH(QString, firstId);
    const int many = int(DataGrid::clientPagesOffThreadFrom) + 500;
    QWidget window;
    auto *grid = new RecordGrid<Register>(registerColumns(), &window);
    (new QVBoxLayout(&window))->addWidget(grid);
    RxList<Register> list;
    list.assign(makeRegisters(many));
    grid->follow(&list);
    window.show();
    QTRY_COMPARE(grid->state().totalRows(), qint64(many));
    if (sorted)
        grid->setSort(GridSort{u"open"_s, SortOrder::descending});
    QTRY_VERIFY(!sorted || grid->recordAt(0)->id == u"r%1"_s.arg(many));
    grid->requestPage(onPage);
    QTRY_COMPARE(grid->state().page(), onPage);
    const std::optional<QString> before = grid->recordAt(0)->id;

    int shown = 0;
    int taken = 0;
    QObject::connect(grid, &DataGrid::pageShown, grid, [&shown] { ++shown; });
    QObject::connect(grid, &DataGrid::heldRowsTaken, grid, [&taken] { ++taken; });
    // Opening 10 × n: the record of r<n> is the n-th.
    list.assign(makeRegisters(newCount));
    if (sorted) {
        QCOMPARE(shown, 0);
        QCOMPARE(grid->recordAt(0)->id, before);
        QTRY_COMPARE(shown, 1);
        QCOMPARE(grid->recordAt(0)->id, std::optional(u"r%1"_s.arg(newCount - 25 * (onPage - 1))));
        return;
    }
    QCOMPARE(shown, 1);
    QCOMPARE(grid->state().page(), shownPage);
    QCOMPARE(grid->state().totalRows(), qint64(newCount));
    QCOMPARE(grid->recordAt(0)->id, std::optional(firstId));
    QCOMPARE(grid->model()->rowCount(), 25);
    // Numbered by the record's place in the whole list.
    QCOMPARE(grid->model()->rows().first().cell(u"sn"_s).number(), firstId.mid(1).toDouble());
    QCOMPARE(grid->loadState(), DataGrid::LoadState::content);

    QCOMPARE(taken, 0);
    QTRY_COMPARE(grid->state().heldRows().size(), qsizetype(newCount));
    QCOMPARE(taken, 1);
    QTest::qWait(100);
    QCOMPARE(shown, 1);
    QCOMPARE(grid->recordAt(0)->id, std::optional(firstId));

    grid->setSort(GridSort{u"open"_s, SortOrder::descending});
    QTRY_COMPARE(grid->recordAt(0)->id, std::optional(u"r%1"_s.arg(newCount)));
    QCOMPARE(grid->state().totalRows(), qint64(newCount));

    // A sort asked for while the other rows are still being made waits for them: the page of
    // the list before, sorted, never shows.
    grid->setSort(std::nullopt);
    QTRY_VERIFY(!grid->state().sort() && grid->recordAt(0)->id == u"r1"_s);
    list.assign(makeRegisters(newCount + 1).mid(1));
    QCOMPARE(grid->recordAt(0)->id, std::optional(u"r2"_s));
    grid->setSort(GridSort{u"open"_s, SortOrder::descending});
    QCOMPARE(grid->recordAt(0)->id, std::optional(u"r2"_s));
    QTRY_COMPARE(grid->recordAt(0)->id, std::optional(u"r%1"_s.arg(newCount + 1)));
    QCOMPARE(grid->state().totalRows(), qint64(newCount));
}

// In a grid to choose from, Enter chooses the current row; elsewhere it moves down.
void TestRecordGrid::enterChoosesInSelectMode()
{
    RecordColumns<Register> columns;
    columns.add(u"Opening"_s, &Register::openingBalance, 20);
    RecordGrid<Register> grid(columns);
    grid.setRecords(makeRegisters(3));
    QStringList opened;
    grid.onRecordActivated(&grid, [&opened](const Register &r) { opened.append(*r.id); });
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QTableView *rows = grid.view();
    rows->setFocus();
    rows->setCurrentIndex(grid.model()->index(0, 0));
    QTest::keyClick(rows, Qt::Key_Return);
    QCOMPARE(rows->currentIndex().row(), 1);
    QVERIFY(opened.isEmpty());
    grid.setMode(RecordTableModel::Mode::select);
    rows->setCurrentIndex(grid.model()->index(1, 0));
    QTest::keyClick(rows, Qt::Key_Down);
    QTest::keyClick(rows, Qt::Key_Enter);
    QCOMPARE(opened, QStringList{u"r3"_s});
}

// A whole list whose source reads it with the grid's step: its rows are made where the records
// were read, each once, and shown with the page the grid stands on (the same keys keep it, new
// keys show page 1, a filter typed while it loaded narrows it); a change made on hand is made
// here as before, and a grid gone leaves the list loading without it.
void TestRecordGrid::aListReadWithTheGridsStepIsShownAsItComes()
{
    auto made = std::make_shared<std::atomic<int>>(0);
    auto madeHere = std::make_shared<std::atomic<int>>(0);
    QThread *const window = QThread::currentThread();
    RecordColumns<Register> columns = registerColumns();
    columns.add(u"Made"_s, u"made"_s, 5, [made, madeHere, window](const Register &) {
        ++*made;
        if (QThread::currentThread() == window)
            ++*madeHere;
        return QString();
    });
    api::RecordList<Register> list([](api::Query query, api::AfterRead<Register> after) {
        return api::list<Register>(u"demo/whole"_s, std::move(query), std::move(after));
    });
    QVERIFY(list.preparesOnRead());
    m_server->onJson(u"GET"_s, u"demo/whole"_s, 200, wholeJson(60));
    QWidget shown;
    auto *grid = new RecordGrid<Register>(columns, &shown);
    (new QVBoxLayout(&shown))->addWidget(grid);
    grid->follow(&list);
    shown.show();
    QTRY_COMPARE(grid->state().totalRows(), 60);
    QCOMPARE(made->load(), 60);
    QCOMPARE(madeHere->load(), 0);
    const auto firstShown = [&] {
        return grid->model()->text(0, grid->model()->columnOf(u"id"_s));
    };
    QCOMPARE(firstShown(), u"w1"_s);

    grid->requestPage(2);
    m_server->onJson(u"GET"_s, u"demo/whole"_s, 200, wholeJson(70));
    list.reload();
    QTRY_COMPARE(grid->state().totalRows(), 70);
    QCOMPARE(grid->state().page(), 2);
    QCOMPARE(firstShown(), u"w26"_s);

    list.setParams({{u"kind"_s, u"day"_s}});
    QTRY_VERIFY(!list.isLoading());
    QCOMPARE(made->load(), 200);
    QCOMPARE(grid->state().page(), 1);
    QCOMPARE(firstShown(), u"w1"_s);

    // Asked for while the list loads: the rows come to the filter as it stands. The reply is
    // the one before, so its records come back as they were and take their rows again.
    m_server->onJson(u"GET"_s, u"demo/whole"_s, 200, wholeJson(70), 200);
    list.reload();
    grid->setFilterRows({{u"open"_s, u"Greater than"_s, u"65"_s}});
    QTRY_VERIFY(!list.isLoading());
    QCOMPARE(made->load(), 200);
    QCOMPARE(grid->state().totalRows(), 5);
    QCOMPARE(firstShown(), u"w66"_s);
    QCOMPARE(madeHere->load(), 0);

    list.update([](QList<Register> &records) { records.removeLast(); });
    QCOMPARE(grid->state().totalRows(), 4);
    QCOMPARE(madeHere->load(), 69);

    delete grid;
    m_server->onJson(u"GET"_s, u"demo/whole"_s, 200, wholeJson(71));
    list.reload();
    QTRY_VERIFY(!list.isLoading());
    QCOMPARE(list.size(), 71);
    QCOMPARE(made->load(), 269);
}

// A list handed back as the very records shown before (an unchanged reply: a refresh, "Reset"
// after a filter) takes the rows made of them again, and only those records do: other records
// are made afresh, the rows of a list edited on hand are its own, and the page is cut anew for
// the sort and page the grid stands on, never the one the rows were first shown with.
void TestRecordGrid::aListHandedBackUnchangedTakesItsRowsAgain()
{
    auto made = std::make_shared<std::atomic<int>>(0);
    RecordColumns<Register> columns = registerColumns();
    columns.add(u"Made"_s, u"made"_s, 5, [made](const Register &) {
        ++*made;
        return QString();
    });
    api::RecordList<Register> list([](api::Query query, api::AfterRead<Register> after) {
        return api::list<Register>(u"demo/again"_s, std::move(query), std::move(after));
    });
    const QByteArray all = wholeJson(40);
    m_server->onJson(u"GET"_s, u"demo/again"_s, 200, all);
    QWidget shown;
    auto *grid = new RecordGrid<Register>(columns, &shown);
    (new QVBoxLayout(&shown))->addWidget(grid);
    grid->follow(&list);
    shown.show();
    QTRY_COMPARE(grid->state().totalRows(), 40);
    QCOMPARE(made->load(), 40);
    const auto idAt = [&](int row) {
        return grid->model()->text(row, grid->model()->columnOf(u"id"_s));
    };
    const auto firstOpening = [&] {
        return grid->model()->text(0, grid->model()->columnOf(u"open"_s));
    };
    const QString openingOfOne = firstOpening();

    // A refresh with the same reply, sorted meanwhile: asked again, rows kept, page sorted.
    const qsizetype asked = m_server->requests().size();
    grid->setSort(GridSort{u"open"_s, SortOrder::descending});
    QTRY_COMPARE(idAt(0), u"w40"_s);
    list.reload();
    QTRY_VERIFY(!list.isLoading());
    QCOMPARE(m_server->requests().size(), asked + 1);
    QCOMPARE(made->load(), 40);
    QCOMPARE(idAt(0), u"w40"_s);
    QCOMPARE(grid->state().totalRows(), 40);

    // A filter's list, then "Reset" to the whole one: the whole list's rows come back.
    m_server->onJson(u"GET"_s, u"demo/again"_s, 200, wholeJson(7));
    list.setParams({{u"device"_s, u"d1"_s}});
    QTRY_VERIFY(!list.isLoading());
    QCOMPARE(grid->state().totalRows(), 7);
    QCOMPARE(made->load(), 47);
    grid->setSort(std::nullopt);
    grid->requestPage(1);
    m_server->onJson(u"GET"_s, u"demo/again"_s, 200, all);
    list.setParams({});
    QTRY_VERIFY(!list.isLoading());
    QCOMPARE(made->load(), 47);
    QCOMPARE(grid->state().totalRows(), 40);
    QCOMPARE(idAt(0), u"w1"_s);

    // One value changed in the reply: other records, made afresh, showing the new value.
    QByteArray changed = all;
    changed.replace("\"openingBalance\":1}", "\"openingBalance\":99}");
    QVERIFY(changed != all);
    m_server->onJson(u"GET"_s, u"demo/again"_s, 200, changed);
    list.reload();
    QTRY_VERIFY(!list.isLoading());
    QCOMPARE(made->load(), 87);
    const QString openingOf99 = firstOpening();
    QVERIFY2(openingOf99 != openingOfOne && openingOf99.startsWith(u"99"_s),
             qPrintable(openingOf99));

    // Edited on hand, the list is no longer the one the rows were made of: its own rows show,
    // and the reply's records theirs again after it.
    list.update([](QList<Register> &records) { records.first().openingBalance = 5.0; });
    QVERIFY2(firstOpening().startsWith(u"5"_s), qPrintable(firstOpening()));
    list.reload();
    QTRY_VERIFY(!list.isLoading());
    QCOMPARE(firstOpening(), openingOf99);
}

ORVANE_TEST_MAIN(TestRecordGrid)

#include "tst_record_grid.moc"
