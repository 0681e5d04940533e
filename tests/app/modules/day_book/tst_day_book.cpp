// The day book as a user meets it over the fake server: today's entries of the selected
// location, the cells as written, the pages and their sums, the sort, the links to each
// document, the panel's refusals, the workbook without a total line, the small window's cards,
// the right that opens the page and the pictures in light and dark at both sizes.
#include "app/core/container.h"
#include "app/modules/day_book/controllers/day_book_controller.h"
#include "app/modules/day_book/day_book_screens.h"
#include "app/modules/day_book/views/day_book_view.h"
#include "app/routes/arguments/accounts.h"
#include "app/routes/arguments/sales.h"
#include "app/routes/arguments/stock.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/utils/date_periods.h"
#include "app/widgets/bottom_sheet_mobile.h"
#include "app/widgets/grid/grid_export_action.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/tile_grid.h"
#include "support/entry_screen_visit.h"
#include "support/look_visit.h"
#include "support/outside_readers.h"
#include "support/shop_session.h"
#include "support/test_main.h"
#include "support/workbook_rows.h"

#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

// `count` entries: every fifth a receipt, every seventh a stock journal, the rest sales; cash
// n, bank 2n, due 1 on the odd ones; the first has no accounts, no date and no description.
QByteArray entriesReply(int count)
{
    QByteArray rows;
    for (int n = 1; n <= count; ++n) {
        const QByteArray type = n % 7 == 0 ? "stockjournal" : n % 5 == 0 ? "receipt" : "sale";
        rows += n > 1 ? "," : "";
        rows += "{\"_id\":\"e" + QByteArray::number(n) + "\",\"type\":\"" + type +
                "\",\"voucherNo\":\"V-" + QByteArray::number(n) +
                "\",\"voucherValue\":" + (n == 2 ? "1500" : QByteArray::number(100 + n)) +
                ",\"byCash\":" + QByteArray::number(n) +
                ",\"byBank\":" + QByteArray::number(2 * n) + (n % 2 ? ",\"byDue\":1" : "");
        if (n != 1) {
            rows += ",\"date\":\"2026-04-0" + QByteArray::number(1 + n % 9) +
                    "T04:30:00.000Z\",\"description\":\"Entry " + QByteArray::number(n) +
                    "\",\"from\":{\"name\":\"Nila\"},\"to\":{\"name\":\"Cash\"}";
        }
        rows += "}";
    }
    return "{\"success\":true,\"data\":[" + rows + "]}";
}

int bookColumnOf(const DataGrid *grid, const QString &field)
{
    const QList<grid::GridColumn> columns = grid->state().columns();
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].field == field)
            return i;
    return -1;
}

QString bookCell(const DataGrid *grid, int row, const QString &field)
{
    return grid->model()->index(row, bookColumnOf(grid, field)).data().toString();
}

} // namespace

class TstDayBook : public QObject
{
    Q_OBJECT

    std::unique_ptr<entry_screen::Visit> m_visit;

    bool open(int count, QSize size = {1366, 768}, bool dark = false,
              const QList<QString> &rights = {})
    {
        const bool started = look_visit::open(m_visit, u"/dsr", dark, size, [&](SessionFixture &f) {
            f.server().onJson(u"GET"_s, u"reports/v2/day-book"_s, 200, entriesReply(count));
            if (!rights.isEmpty())
                f.signInAs(rights);
        });
        if (!started)
            return false;
        PageStack::push(routes::dayBook);
        return rights.isEmpty() ? QTest::qWaitFor([] {
            auto *c = Container::find<DayBookController>();
            return c && c->dayBookItems.hasLoaded() && !c->dayBookItems.isLoading();
        })
                                : true;
    }
    SessionFixture &session() { return *m_visit->session; }
    DayBookController *controller() const { return Container::find<DayBookController>(); }
    DayBookLargescreenView *large() const
    {
        return PageStack::navigator()->findChild<DayBookLargescreenView *>();
    }
    DayBookSmallscreenView *small() const
    {
        return PageStack::navigator()->findChild<DayBookSmallscreenView *>();
    }
    QList<FakeServer::Request> loads()
    {
        return session().requestsTo(u"GET"_s, u"reports/v2/day-book"_s);
    }

private Q_SLOTS:
    void initTestCase() { registerDayBookScreens(); }
    void cleanup()
    {
        PermissionCheckerView::setDefaultChecker({});
        m_visit.reset();
    }

    // Opening asks today's entries of the selected location, once; the cells read as the
    // server sent them.
    void opensOnToday()
    {
        QVERIFY(open(3));
        const QString today = DatePeriod::text(QDate::currentDate());
        QCOMPARE(loads().size(), 1);
        QCOMPARE(loads().first().rawQuery, u"from=%1&to=%1&location=L1"_s.arg(today));
        DataGrid *grid = large()->table();
        QTRY_COMPARE(grid->model()->rowCount(), 3);
        QCOMPARE(bookCell(grid, 0, u"sn"_s), u"1"_s);
        QCOMPARE(bookCell(grid, 0, u"accounts"_s), u" => "_s);
        QCOMPARE(bookCell(grid, 0, u"description"_s), u"N/A"_s);
        QCOMPARE(bookCell(grid, 0, u"date"_s), QString());
        QCOMPARE(bookCell(grid, 0, u"type"_s), u"SALE"_s);
        QCOMPARE(bookCell(grid, 1, u"voucherValue"_s), u"1500.0"_s);
        QCOMPARE(bookCell(grid, 1, u"accounts"_s), u"Nila => Cash"_s);
        QCOMPARE(bookCell(grid, 1, u"date"_s),
                 DayBookController::dateText(controller()->dayBookItems.at(1)));
        QVERIFY(bookCell(grid, 1, u"date"_s).startsWith(u"03-04-2026 "_s));
        // An entry without a due amount shows and sums it as 0.
        QCOMPARE(bookCell(grid, 1, u"byDue"_s), u"0"_s);
    }

    // 60 entries at 25 a page: three pages, the third of ten, each page summing its own rows;
    // "All" one page; "All" over no entries is one empty page.
    void pagesAndTheirSums()
    {
        QVERIFY(open(60));
        DataGrid *grid = large()->table();
        QTRY_COMPARE(grid->state().totalRows(), 60);
        QCOMPARE(grid->state().pageCount(), 3);
        // Page 1 holds 1..25: cash 325, bank 650, due 13 odd ones.
        QCOMPARE(grid->footerText(bookColumnOf(grid, u"byCash"_s)), u"325.00"_s);
        QCOMPARE(grid->footerText(bookColumnOf(grid, u"byBank"_s)), u"650.00"_s);
        QCOMPARE(grid->footerText(bookColumnOf(grid, u"byDue"_s)), u"13.00"_s);
        QCOMPARE(grid->footerText(bookColumnOf(grid, u"byAdvanceBalance"_s)), u"0.00"_s);
        QCOMPARE(grid->footerText(bookColumnOf(grid, u"date"_s)), u"Total"_s);
        QCOMPARE(grid->footerText(bookColumnOf(grid, u"byAdj"_s)), QString());
        grid->requestPage(3);
        QTRY_COMPARE(grid->model()->rowCount(), 10);
        QCOMPARE(bookCell(grid, 0, u"sn"_s), u"51"_s);
        QTRY_COMPARE(grid->footerText(bookColumnOf(grid, u"byCash"_s)), u"555.00"_s);

        grid->setPageSize(0);
        QTRY_COMPARE(grid->model()->rowCount(), 60);
        QCOMPARE(grid->state().pageCount(), 1);

        // The largest cash amount first when sorted descending.
        grid->setSort(grid::GridSort{u"byCash"_s, grid::SortOrder::descending});
        QTRY_COMPARE(bookCell(grid, 0, u"voucherNo"_s), u"V-60"_s);

        // "All" over a day with nothing booked: one empty page, no division by zero.
        session().server().onJson(u"GET"_s, u"reports/v2/day-book"_s, 200,
                                  R"({"success":true,"data":[]})");
        controller()->getReports();
        QTRY_COMPARE(grid->state().totalRows(), 0);
        QCOMPARE(grid->model()->rowCount(), 0);
        QVERIFY(grid->state().pageCount() <= 1);
    }

    // A voucher number opens its document by the entry's kind; an unknown kind, or no id,
    // opens nothing.
    void linksOpenTheDocument_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("route");
        QTest::newRow("payment") << u"payment"_s << u"/voucher-details"_s;
        QTest::newRow("receipt") << u"Receipt"_s << u"/voucher-details"_s;
        QTest::newRow("journal") << u"journal"_s << u"/voucher-details"_s;
        QTest::newRow("sale") << u"sale"_s << u"/sale-detail"_s;
        QTest::newRow("purchase") << u"purchase"_s << u"/purchase-detail"_s;
        QTest::newRow("expense purchase") << u"expensepurchase"_s << u"/expense-purchase-detail"_s;
        QTest::newRow("stock journal") << u"stockjournal"_s << u"/add-stock-journal"_s;
        QTest::newRow("other") << u"saleReturn"_s << u"/day-book"_s;
    }
    void linksOpenTheDocument()
    {
        QFETCH(QString, type);
        QFETCH(QString, route);
        QVERIFY(open(1));
        LedgerAioItemModel entry;
        entry.id = u"e9"_s;
        entry.type = type;
        QCOMPARE(controller()->handleVoucherNoOnClick(entry), route != u"/day-book");
        QTRY_COMPARE(PageStack::current(), route);
        if (route == u"/add-stock-journal") {
            const auto args = PageStack::arguments(routes::addStockJournal);
            QVERIFY(args && args->isEditMode && args->id == u"e9"_s);
        }
        if (route == u"/voucher-details") {
            const auto args = PageStack::arguments(routes::voucherDetails);
            QVERIFY(args && args->voucher.id == u"e9"_s);
        }
        if (route != u"/day-book")
            PageStack::back();
        QTRY_COMPARE(PageStack::current(), u"/day-book"_s);
        entry.id.reset();
        QVERIFY(!controller()->handleVoucherNoOnClick(entry));
    }

    // A click on the voucher number in the grid opens the sale it names.
    void clickingTheNumber()
    {
        QVERIFY(open(3));
        DataGrid *grid = large()->table();
        QTRY_COMPARE(grid->model()->rowCount(), 3);
        Q_EMIT grid->actionTriggered(1, u"open"_s);
        QTRY_COMPARE(PageStack::current(), u"/sale-detail"_s);
        QCOMPARE(PageStack::arguments(routes::saleDetail)->id, u"e2"_s);
    }

    // "Reset" empties the period and asks nothing, the grid kept; no location asks nothing.
    void refusals()
    {
        QVERIFY(open(3));
        DataGrid *grid = large()->table();
        QTRY_COMPARE(grid->model()->rowCount(), 3);
        session().toasts().clear();
        controller()->resetFilters();
        QCOMPARE(session().toasts().texts(), QStringList{u"Please select date range"_s});
        QCOMPARE(loads().size(), 1);
        QCOMPARE(grid->model()->rowCount(), 3);

        controller()->period = DatePeriod::Range{QDate(2026, 4, 1), QDate(2026, 4, 30)};
        controller()->selectedLocations.clear();
        session().toasts().clear();
        controller()->getReports();
        QCOMPARE(session().toasts().texts(), QStringList{u"Please select at least one location"_s});
        QCOMPARE(loads().size(), 1);

        MultiSelectItem a;
        a.key = u"A"_s;
        a.value = "L&1";
        MultiSelectItem b;
        b.key = u"B"_s;
        b.value = "L2";
        controller()->selectedLocations.assign({a, b});
        controller()->getReports();
        QTRY_COMPARE(loads().size(), 2);
        QCOMPARE(loads().last().rawQuery, u"from=01-04-2026&to=30-04-2026&location=L%261%2CL2"_s);
    }

    // Two loads under way: the earlier, slower reply is dropped and never ends the busy state of
    // the later one.
    void onlyTheLatestLoadApplies()
    {
        QVERIFY(open(3));
        DataGrid *grid = large()->table();
        QTRY_COMPARE(grid->model()->rowCount(), 3);
        session().server().onJson(u"GET"_s, u"reports/v2/day-book"_s, 200, entriesReply(5), 600);
        controller()->getReports();
        QTRY_COMPARE(loads().size(), 2);
        session().server().onJson(u"GET"_s, u"reports/v2/day-book"_s, 200, entriesReply(1), 0);
        controller()->getReports();
        QTRY_COMPARE(controller()->dayBookItems.size(), 1);
        QVERIFY(!controller()->dayBookItems.isLoading());
        QTest::qWait(900);
        QCOMPARE(controller()->dayBookItems.size(), 1);
        QCOMPARE(grid->model()->rowCount(), 1);
        // The grid shows what it was sent, and takes no edit that would change its sums.
        QCOMPARE(grid->model()->mode(), RecordTableModel::Mode::readOnly);
        QVERIFY(!(grid->model()->flags(grid->model()->index(0, bookColumnOf(grid, u"byCash"_s))) &
                  Qt::ItemIsEditable));
    }

    // A failed load keeps the entries shown, told by the REST client and then the report.
    void aFailureKeepsTheEntries()
    {
        QVERIFY(open(3));
        DataGrid *grid = large()->table();
        QTRY_COMPARE(grid->model()->rowCount(), 3);
        session().toasts().clear();
        session().server().onJson(u"GET"_s, u"reports/v2/day-book"_s, 500,
                                  R"({"response":"Down"})");
        controller()->getReports();
        QTRY_COMPARE(session().toasts().texts(),
                     (QStringList{u"Down"_s, u"Day Book Fetching Failed"_s}));
        QTRY_VERIFY(!controller()->dayBookItems.isLoading());
        QCOMPARE(grid->model()->rowCount(), 3);
        QCOMPARE(controller()->dayBookItems.size(), 3);
    }

    // The workbook lists the rows under the visible titles and has no total line: the page on
    // screen on a large window, every card on a small one, which has no pages.
    void workbookWithoutTotals_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("rows");
        QTest::newRow("large window, one page") << QSize(1366, 768) << 25;
        QTest::newRow("small window, every card") << QSize(700, 900) << 30;
    }
    void workbookWithoutTotals()
    {
        QFETCH(QSize, size);
        QFETCH(int, rows);
        QVERIFY(open(30, size));
        QTemporaryDir folder;
        QString path;
        if (size.width() < 768) {
            QTRY_VERIFY(small() && !small()->cards()->builtTiles().isEmpty());
            small()->exportOptions.folder = folder.path();
            small()->exportOptions.open = [](const QString &) {};
            QVERIFY(small()->exportOptions.totalFields.isEmpty());
            path = QCoro::waitFor(small()->exportTo(grid_export::ExportFormat::xlsx));
        } else {
            DataGrid *grid = large()->table();
            QTRY_COMPARE(grid->state().totalRows(), 30);
            ListScreenBinding *binding = large()->binding();
            binding->exportOptions.folder = folder.path();
            binding->exportOptions.open = [](const QString &) {};
            QVERIFY(binding->exportOptions.totalFields.isEmpty());
            path = QCoro::waitFor(binding->exportTo(grid_export::ExportFormat::xlsx));
        }
        QVERIFY2(path.endsWith(u"-Reports-Day Book Report.xlsx"_s), qPrintable(path));
        const outside_readers::Run read = outside_readers::openpyxl(path);
        if (read.missing)
            QSKIP("openpyxl is not installed");
        const QJsonObject cells = read.json()[u"cells"_s].toObject();
        QVERIFY(outside_readers::rowNumbers(cells, u"Total:"_s).isEmpty());
        QStringList titles;
        for (auto it = cells.begin(); it != cells.end(); ++it)
            if (it.key().mid(1) == u"1")
                titles.append(it.value()[u"value"_s].toString());
        QVERIFY(titles.contains(u"Voucher No"_s));
        QVERIFY(!titles.contains(u"id"_s));
        QVERIFY(!titles.contains(u"Payment Type"_s));
        // The rows under the titles, and none after them.
        QVERIFY(cells.contains(u"B%1"_s.arg(rows + 1)));
        QVERIFY(!cells.contains(u"B%1"_s.arg(rows + 2)));
    }

    // The small window lists the entries as cards; a tap on a number opens its document. Its
    // exports are folded into one sheet.
    void smallWindowCards()
    {
        QVERIFY(open(12, {700, 900}));
        QTRY_VERIFY(small());
        QTRY_VERIFY(!small()->cards()->builtTiles().isEmpty());
        const auto missing = [this] {
            return look_test::missingFrom(small(), {u"V-1"_s, u"SALE"_s, u"Nila => Cash"_s}, {});
        };
        QTRY_VERIFY2(missing().isEmpty(), qPrintable(missing()));
        BottomSheetMobile *sheet = small()->openActionSheet(u"more"_s);
        QVERIFY(sheet);
        const QString exports =
            look_test::missingFrom(sheet, {u"Export to PDF"_s, u"Export to Excel"_s}, {});
        QVERIFY2(exports.isEmpty(), qPrintable(exports));
        sheet->close();
    }

    // Without "View All Reports" or "View DSR/DSEP" the page is refused and nothing is asked.
    void theRightOpensThePage_data()
    {
        QTest::addColumn<QString>("right");
        QTest::addColumn<bool>("opens");
        QTest::newRow("all reports") << u"View All Reports"_s << true;
        QTest::newRow("its own") << u"View DSR/DSEP"_s << true;
        QTest::newRow("neither") << u"Sell"_s << false;
    }
    void theRightOpensThePage()
    {
        QFETCH(QString, right);
        QFETCH(bool, opens);
        PermissionCheckerView::setDefaultChecker([](const QStringList &names) {
            const SessionState *session = SessionState::instance();
            return session && session->handlePermissionCheck(names);
        });
        (void)open(3, {1366, 768}, false, {right});
        QTRY_VERIFY(PageStack::navigator()->findChild<PermissionCheckerView *>());
        if (opens) {
            QTRY_VERIFY(large());
            QTRY_COMPARE(loads().size(), 1);
            return;
        }
        QVERIFY(!large());
        const QString missing = look_test::missingFrom(PageStack::navigator()->currentWidget(),
                                                       {u"Access Denied"_s}, {});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QCOMPARE(loads().size(), 0);
    }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        QVERIFY(open(45, size, dark));
        const bool isSmall = size.width() < 768;
        QWidget *page = PageStack::navigator()->currentWidget();
        if (isSmall)
            QTRY_VERIFY(small() && !small()->cards()->builtTiles().isEmpty());
        else
            QTRY_VERIFY(large() && large()->table()->state().totalRows() == 45);
        const auto missing = [page, isSmall] {
            return look_test::missingFrom(
                page,
                isSmall ? QStringList{u"Day Book"_s, u"V-1"_s, u"Nila => Cash"_s}
                        : QStringList{u"Day Book"_s, u"V-1"_s, u"1500.0"_s, u"Nila => Cash"_s},
                {});
        };
        QTRY_VERIFY2(missing().isEmpty(), qPrintable(missing()));
        look_visit::picture(*m_visit, u"day_book"_s, dark, size);
    }
};

ORVANE_TEST_MAIN(TstDayBook)
#include "tst_day_book.moc"
