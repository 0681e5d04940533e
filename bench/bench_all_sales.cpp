// The all-sales grid over a page of 1,000 sales with profit figures, and the sales import over a
// 10,000-row workbook: the page decoded as a worker decodes it, the page handed to the grid
// (its rows made and the first screenful painted, on the UI thread), a scroll by a screenful with
// its drawn chips, badges and balances painted, and the workbook read and its rows sorted into
// sales and error lines.
#include "app/core/container.h"
#include "app/data/api/paged_list.h"
#include "app/data/json/local_zone.h"
#include "app/helpers/import_excel/import_excel_helper.h"
#include "app/modules/all_sales/controllers/all_sales_controller.h"
#include "app/modules/import_sales_from_excel/controllers/sale_rows.h"
#include "app/utils/export/xlsx_export.h"
#include "app/widgets/grid/record_grid.h"

#include <QApplication>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int pageSize = 1'000;
constexpr int workbookRows = 10'000;

SaleModel makeSale(int i)
{
    SaleModel sale;
    sale.id = u"6650a7%1"_s.arg(i, 18, 16, QChar(u'0'));
    sale.uId = u"S-%1"_s.arg(i);
    sale.invoiceNo = u"INV-%1"_s.arg(i, 6, 10, QChar(u'0'));
    sale.refNo = u"REF-%1"_s.arg(i);
    sale.location = u"L1"_s;
    sale.saleType = u"Sales"_s;
    sale.status = u"final"_s;
    sale.isPaid = i % 4 != 0;
    sale.paymentStatus = sale.isPaid ? u"paid"_s : u"due"_s;
    sale.finalTotal = 100.0 + (i * 37) % 9000;
    sale.dueAmount = sale.isPaid ? 0 : sale.finalTotal / 2;
    sale.taxableValue = sale.finalTotal / 1.18;
    sale.taxValue = sale.finalTotal - sale.taxableValue;
    sale.gstType = i % 3 ? u"LGST"_s : u"IGST"_s;
    sale.isForOrder = i % 5 == 0;
    sale.saleReturnTotal = i % 7 == 0 ? 10.0 : 0.0;
    sale.saleDate =
        DateTimeValue::local(QDateTime(QDate(2026, 1, 1).addDays(i % 365), QTime(10, 0)));
    AccountModel customer;
    customer.id = u"c%1"_s.arg(i % 40);
    customer.name = i % 2 ? u"Rahul Nair"_s : u"Fathima Traders"_s;
    sale.customer = customer;
    QList<sale_model::ItemLine> lines;
    for (int l = 0; l < 3; ++l) {
        sale_model::ItemLine line;
        line.quantity = 1 + l;
        line.unitPrice = 50 + l;
        lines.append(line);
    }
    sale.itemLines = lines;
    sale_model::ProfitData profit;
    profit.totalPurchaseCostInc = sale.finalTotal * 0.7;
    profit.totalTaxInput = profit.totalPurchaseCostInc.value() * 0.15;
    profit.totalGrossProfit = sale.finalTotal * 0.2;
    profit.totalNetProfit = sale.finalTotal * 0.18;
    profit.taxPayable = sale.taxValue;
    sale.profitData = profit;
    return sale;
}

const QList<SaleModel> &aPage()
{
    static const QList<SaleModel> page = [] {
        QList<SaleModel> out;
        for (int i = 0; i < pageSize; ++i)
            out.append(makeSale(i));
        return out;
    }();
    return page;
}

// The page as the server sends it.
const std::string &pageJson()
{
    static const std::string json = codec::listToJson(aPage());
    return json;
}

QCoro::Task<api::Result<api::Page<SaleModel>>> thePage(api::Query)
{
    api::Page<SaleModel> page;
    page.records = aPage();
    page.totalDocs = pageSize;
    page.totalPages = 1;
    page.limit = pageSize;
    co_return page;
}

// The grid as AllSalesView makes it, over a list answered at once.
struct Screen
{
    AllSalesController *controller = Container::put(new AllSalesController);
    api::PagedList<SaleModel> list{&thePage, {}};
    QWidget window;
    RecordGrid<SaleModel> *grid = new RecordGrid<SaleModel>(controller->getTableHead());

    Screen()
    {
        grid->setMode(RecordTableModel::Mode::select);
        grid->setFilterRowVisible(true);
        grid->follow(&list);
        (new QVBoxLayout(&window))->addWidget(grid);
        window.resize(1366, 768);
        window.show();
        list.goTo(0, pageSize);
        settle();
    }
    ~Screen() { Container::reset(); }
    void settle()
    {
        while (list.isLoading())
            QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
};

// 1,000 sales from the reply's text to records: what the worker does before the UI sees them.
void DecodeAPage(benchmark::State &state)
{
    for (auto _ : state) {
        QList<SaleModel> sales = codec::listFromJson<SaleModel>(pageJson());
        benchmark::DoNotOptimize(sales);
    }
}

// The decoded page handed to the grid: its rows made, the first screenful painted.
void ShowThePage(benchmark::State &state)
{
    Screen screen;
    for (auto _ : state) {
        screen.list.reload();
        screen.settle();
        screen.grid->view()->viewport()->repaint();
    }
    state.counters["rows"] = screen.grid->model()->rowCount();
}

// A scroll by a screenful and its frame: the chips, the balances and the menu buttons drawn.
void ScrollAScreenful(benchmark::State &state)
{
    Screen screen;
    QScrollBar *bar = screen.grid->view()->verticalScrollBar();
    screen.controller->isSelectionMode = true;
    for (auto _ : state) {
        bar->setValue((bar->value() + screen.grid->view()->viewport()->height()) %
                      std::max(1, bar->maximum()));
        screen.grid->view()->viewport()->repaint();
        screen.grid->view()->frozenView()->viewport()->repaint();
    }
}

// A workbook of 10,000 rows, as a shop would import: a code and a quantity a row.
QString writeWorkbook(const QTemporaryDir &folder)
{
    grid_export::ExportTable table;
    table.columns = {{u"Customer"_s, grid_export::ColumnKind::text, {}},
                     {u"Name"_s, grid_export::ColumnKind::text, {}},
                     {u"Quantity"_s, grid_export::ColumnKind::number, {}}};
    for (int i = 0; i < workbookRows; ++i)
        table.rows.push_back({{QString(u"C%1"_s.arg(i % 400)), QString(u"Customer %1"_s.arg(i)),
                               double(1 + i % 9)}});
    const QString path = folder.filePath(u"sales.xlsx"_s);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(grid_export::writeXlsx(table));
    return path;
}

// The workbook read (on the worker in the program) and its rows sorted into sales and lines.
void ReadTheWorkbook(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString path = writeWorkbook(folder);
    qsizetype rows = 0;
    for (auto _ : state) {
        try {
            rows = sale_rows::readRows(readRecords(path), 0, 2, false).size();
        } catch (const ImportError &error) {
            state.SkipWithError(error.what());
            return;
        }
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = double(rows);
}

} // namespace

BENCHMARK(DecodeAPage)->Unit(benchmark::kMillisecond);
BENCHMARK(ShowThePage)->Unit(benchmark::kMillisecond);
BENCHMARK(ScrollAScreenful)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadTheWorkbook)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // As the program's main does: the dates shown are converted without a look at the zone
    // file each time.
    pinLocalZone();
    QApplication app(argc, argv);
    aPage();
    pageJson();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
