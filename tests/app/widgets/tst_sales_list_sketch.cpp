// A server-paged sales list written on the screen kit as a screen of its own would be, and what
// it sends and writes: pages, sort, the period filter, the row actions and the exports.
#include "app/core/app_config.h"
#include "app/core/container.h"
#include "app/data/models/sale_model.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/buttons/filter_button.h"
#include "app/widgets/buttons/reset_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/filter_panel.h"
#include "app/widgets/forms/filter_side_dialogue_wrapper.h"
#include "app/widgets/grid/grid_parts.h"
#include "app/widgets/grid/pdf_export_view.h"
#include "app/widgets/list_screen.h"
#include "app/widgets/pagination_widget_v2.h"
#include "app/widgets/tile_grid.h"
#include "support/fake_server.h"
#include "support/outside_readers.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"

#include <QComboBox>
#include <QJsonArray>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <QCoroTask>

using namespace Qt::StringLiterals;

// --- The sketch: what a sales list screen is on the kit ----------------------------------------

class SalesSketchController : public QObject
{
    Q_OBJECT
public:
    static constexpr QStringView kindName = u"SalesSketchController";

    PeriodField period{u"Date"_s, [](const DatePeriod::Range &r) { return DatePeriod::text(r); }};
    ChoiceField status{u"Status"_s, rule::choices({{u"Paid"_s, u"Paid"_s}, {u"Due"_s, u"Due"_s}})};
    api::PagedList<SaleModel> sales{u"sale"_s, {.fixed = {{u"type"_s, u"Sales"_s}}}};
    api::ListFilter filter{sales, {{period, u"from"_s, u"to"_s}, {status, u"payment"_s}}};
    QStringList printed;

    static grid::RecordColumns<SaleModel> columns()
    {
        using namespace grid::look;
        using S = SaleModel;
        grid::RecordColumns<S> c;
        c.id(8).serial(6);
        c.add(u"Invoice No"_s, &S::invoiceNo, 14, frozen);
        c.add(u"Date"_s, &S::saleDate, 12, centre);
        c.add(u"Customer"_s, u"customer"_s, 22, &customerName);
        c.add(u"Status"_s, &S::paymentStatus, 10, centre);
        c.add(u"Total"_s, &S::finalTotal, 14, money | right | total, &ThemeRoles::success);
        c.add(u"Due"_s, &S::dueAmount, 12, money | right | total, &ThemeRoles::warning);
        c.actions(12, {grid::RowAction::print(), grid::RowAction::remove()});
        return c;
    }
    static QString customerName(const SaleModel &s)
    {
        return s.customer ? s.customer->name.value_or(QString()) : QString();
    }
    // A deleted sale leaves the page at once; the counters wait for the next load.
    void removeSale(const SaleModel &sale)
    {
        sales.update([&sale](QList<SaleModel> &all) {
            all.removeIf([&sale](const SaleModel &s) { return s.id == sale.id; });
        });
    }
};

class SalesSketchView : public ScreenBase
{
    Q_OBJECT
public:
    SalesSketchView()
        : ScreenBase(u"Sales"_s)
        , table(new RecordGrid<SaleModel>(SalesSketchController::columns()))
    {
        auto *c = controller<SalesSketchController>();
        list = bindList(this, table, &c->sales, {.filter = &c->filter});
        table->onAction(u"print"_s, this, [c](const SaleModel &s) { c->printed.append(*s.id); });
        table->onAction(u"delete"_s, c, [c](const SaleModel &s) { c->removeSale(s); });
    }

    RecordGrid<SaleModel> *table;
    ListScreenBinding *list;
};

// --- The test -----------------------------------------------------------------------------------

namespace {

QByteArray salesPage(int count, int totalDocs, int pageNo = 0, int limit = 25)
{
    QByteArrayList docs;
    for (int i = 1; i <= count; ++i) {
        SaleModel sale;
        sale.id = u"s%1"_s.arg(i);
        sale.invoiceNo = u"S-%1"_s.arg(i);
        AccountModel customer;
        customer.name = i % 2 ? u"Ravi Traders"_s : u"Anu Stores"_s;
        sale.customer = customer;
        sale.paymentStatus = i % 2 ? u"paid"_s : u"due"_s;
        sale.saleType = u"Sales"_s;
        sale.finalTotal = 100.0 * i + 0.5;
        sale.dueAmount = i % 2 ? 0 : 50;
        sale.saleDate = DateTimeValue::local(QDateTime(QDate(2024, 6, i), QTime(10, 0)));
        docs.append(QByteArray::fromStdString(saleModelToJson(sale)));
    }
    return "{\"data\":{\"docs\":[" + docs.join(',') +
           "],\"totalDocs\":" + QByteArray::number(totalDocs) +
           ",\"totalPages\":" + QByteArray::number((totalDocs + limit - 1) / limit) +
           ",\"pageNo\":" + QByteArray::number(pageNo) + ",\"limit\":" + QByteArray::number(limit) +
           "}}";
}

} // namespace

class TstSalesListSketch : public QObject
{
    Q_OBJECT

    FakeServer *m_server = nullptr;
    ToastRecorder m_toasts;
    std::unique_ptr<SalesSketchView> m_view;

    QString lastQuery() const
    {
        const FakeServer::Request *sent = m_server->lastRequest(u"GET"_s, u"sale"_s);
        return sent ? sent->rawQuery : QString();
    }
    // Waits for the list to settle after a request that `act` starts; its query.
    QString after(const std::function<void()> &act)
    {
        const qsizetype before = m_server->requests().size();
        act();
        auto *c = m_view->controller<SalesSketchController>();
        if (!QTest::qWaitFor(
                [&] { return m_server->requests().size() > before && !c->sales.isLoading(); }))
            return u"<no request>"_s;
        return lastQuery();
    }

private Q_SLOTS:
    void init()
    {
        m_server = new FakeServer(this);
        QVERIFY(m_server->start());
        AppConfig config;
        config.baseUrl = m_server->baseUrl();
        AppConfig::setCurrent(config);
        m_server->onJson(u"GET"_s, u"sale"_s, 200, salesPage(3, 60));
        Container::put(new SalesSketchController);
        m_view = std::make_unique<SalesSketchView>();
        m_view->resize(1366, 768);
        m_view->show();
        QTRY_COMPARE(m_view->table->model()->rowCount(), 3);
        m_toasts.clear();
    }
    void cleanup()
    {
        while (CustomDialogue *open = CustomDialogue::topmost())
            CustomDialogue::closeWith(open->view(), {});
        m_view.reset();
        Container::reset();
        delete m_server;
    }

    // The first page as the server sends it, under the columns of the field table's keys.
    void showsTheServersPage()
    {
        QCOMPARE(m_server->requests().size(), 1);
        QCOMPARE(lastQuery(), u"type=Sales&pageNo=0&limit=25"_s);
        RecordGrid<SaleModel> *grid = m_view->table;
        QStringList fields;
        for (const grid::GridColumn &c : grid->model()->columns())
            fields.append(c.field);
        QCOMPARE(fields,
                 (QStringList{u"id"_s, u"sn"_s, u"invoiceNo"_s, u"saleDate"_s, u"customer"_s,
                              u"paymentStatus"_s, u"finalTotal"_s, u"dueAmount"_s, u"action"_s}));
        QCOMPARE(grid->model()->text(1, grid->model()->columnOf(u"saleDate"_s)), u"02-06-2024"_s);
        QCOMPARE(grid->model()->text(1, grid->model()->columnOf(u"finalTotal"_s)), u"200.5"_s);
        QCOMPARE(grid->footerText(grid->model()->columnOf(u"finalTotal"_s)), u"601.50"_s);
        QCOMPARE(grid->pager()->detailsText(), u"Showing 1 to 3 of 60 results"_s);
    }

    // The pager, the page size, "All" and a header click all ask the list, which asks the
    // server with the screen's keys; a sort goes back to the first page.
    void pagesAndSorts()
    {
        RecordGrid<SaleModel> *grid = m_view->table;
        QCOMPARE(after([grid] { grid->pager()->nextPage(); }), u"type=Sales&pageNo=1&limit=25"_s);
        const auto choose = [grid](const QString &size) {
            QComboBox *sizes = grid->pager()->perPage();
            sizes->setCurrentIndex(sizes->findText(size));
            Q_EMIT sizes->activated(sizes->currentIndex());
        };
        QCOMPARE(after([&] { choose(u"50"_s); }), u"type=Sales&pageNo=0&limit=50"_s);
        QCOMPARE(after([&] { choose(u"All"_s); }), u"type=Sales&pageNo=0&limit=60"_s);
        QCOMPARE(grid->pager()->perPage()->currentText(), u"All"_s);
        const int total = grid->model()->columnOf(u"finalTotal"_s);
        QCOMPARE(after([&] { Q_EMIT grid->view()->filterHeader()->sectionClicked(total); }),
                 u"type=Sales&pageNo=0&limit=60&sort=finalTotal%3Aascending"_s);
    }

    // The panel's period and status go as the list's keys and back to the first page; Reset
    // sends none of them.
    void filterPanel()
    {
        auto *c = m_view->controller<SalesSketchController>();
        after([this] { m_view->table->pager()->nextPage(); });
        QPointer<CustomDialogue> panel = m_view->list->openFilter();
        QVERIFY(panel && panel->findChild<PeriodEditor *>());
        c->period = DatePeriod::Range{QDate(2024, 6, 1), QDate(2024, 6, 30)};
        c->status = u"Due"_s;
        auto *wrapper = panel->findChild<FilterSideDialogueWrapper *>();
        QCOMPARE(after([wrapper] { QTest::mouseClick(wrapper->filterButton(), Qt::LeftButton); }),
                 u"type=Sales&pageNo=0&limit=25&from=01-06-2024&to=30-06-2024&payment=Due"_s);
        QTRY_VERIFY(!panel);

        panel = m_view->list->openFilter();
        wrapper = panel->findChild<FilterSideDialogueWrapper *>();
        QCOMPARE(after([wrapper] { QTest::mouseClick(wrapper->resetButton(), Qt::LeftButton); }),
                 u"type=Sales&pageNo=0&limit=25"_s);
        QVERIFY(!c->period() && c->status().isEmpty());
    }

    // A row's buttons hand over their own sale, by the mouse and by Enter.
    void rowActions()
    {
        auto *c = m_view->controller<SalesSketchController>();
        RecordGrid<SaleModel> *grid = m_view->table;
        GridTableView *table = grid->view();
        const int action = grid->model()->columnOf(u"action"_s);
        table->setFocus();
        table->setCurrentIndex(grid->model()->index(1, action - 1));
        QTest::keyClick(table, Qt::Key_Return);
        QCOMPARE(c->printed, QStringList{u"s2"_s});
        auto *buttons = qobject_cast<GridActionDelegate *>(table->itemDelegateForColumn(action));
        const QRect cell = table->visualRect(grid->model()->index(0, action));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                          buttons->buttonRect(cell, 1).center());
        QTRY_COMPARE(grid->model()->rowCount(), 2);
        QCOMPARE(grid->recordAt(0)->id, std::optional(u"s2"_s));
    }

    // A card list of the same page (a small window's) and its pager follow the list as the grid
    // does: a card per sale of the page, and the pager moves the list.
    void cardsAndPagerFollowTheList()
    {
        auto *c = m_view->controller<SalesSketchController>();
        TileGrid cards;
        cards.setRowHeight([](qsizetype) { return 60; });
        cards.follow<SaleModel>(
            c->sales, [](const SaleModel &s, qsizetype) { return new QLabel(*s.invoiceNo); },
            TileGrid::Rebuild::onEveryChange);
        PaginationWidgetV2 pager;
        pager.follow(&c->sales);
        cards.resize(400, 600);
        cards.show();
        QTRY_COMPARE(cards.builtTiles().size(), 3);
        QCOMPARE(pager.detailsText(), u"Showing 1 to 3 of 60 results"_s);
        QCOMPARE(pager.pageText(), u"Page 1 of 3"_s);
        QCOMPARE(after([&pager] { pager.nextPage(); }), u"type=Sales&pageNo=1&limit=25"_s);
        QCOMPARE(pager.pageText(), u"Page 2 of 3"_s);
        // The grid on the same list shows the same page.
        QCOMPARE(m_view->table->state().page(), 2);

        // A pager whose screen decides what a page loads hands the choice over, "All" as 0.
        PaginationWidgetV2 asking;
        QList<QPair<int, int>> asked;
        asking.follow(&c->sales, [&asked](int page, int size) { asked.append({page, size}); });
        asking.nextPage();
        const int all = asking.perPage()->findText(u"All"_s);
        asking.perPage()->setCurrentIndex(all);
        Q_EMIT asking.perPage()->activated(all);
        QCOMPARE(asked, (QList<QPair<int, int>>{{2, 25}, {0, 0}}));
        QCOMPARE(c->sales.pageNo(), 1);
    }

    // The workbook holds the page with its totals line; the PDF its title, rows and totals.
    void exports()
    {
        QTemporaryDir folder;
        ListScreenBinding *list = m_view->list;
        list->exportOptions.folder = folder.path();
        list->exportOptions.open = [](const QString &) {};
        list->exportOptions.onPanelShown = [](PdfExportView *panel) {
            QTimer::singleShot(0, panel, [panel] { panel->confirm(); });
        };
        const QString xlsx = QCoro::waitFor(list->exportTo(grid_export::ExportFormat::xlsx));
        QVERIFY(xlsx.endsWith(u"-Reports-Sales.xlsx"_s));
        const outside_readers::Run book = outside_readers::openpyxl(xlsx);
        if (!book.missing) {
            QVERIFY2(book.ok, qPrintable(book.error));
            const QJsonObject cells = book.json().value(u"cells"_s).toObject();
            const auto at = [&cells](const QString &cell) {
                return cells.value(cell).toObject().value(u"value"_s).toVariant().toString();
            };
            QCOMPARE(at(u"A1"_s), u"S/n"_s);
            QCOMPARE(at(u"B1"_s), u"Invoice No"_s);
            QCOMPARE(at(u"B3"_s), u"S-2"_s);
            QCOMPARE(at(u"D4"_s), u"Ravi Traders"_s);
            QCOMPARE(at(u"F1"_s), u"Total"_s);
            // The totals line, under the rows.
            int totals = 0;
            for (int row = 5; row < 20 && !totals; ++row)
                totals = at(u"A"_s + QString::number(row)) == u"Total:" ? row : 0;
            QVERIFY(totals > 0);
            QCOMPARE(at(u"F"_s + QString::number(totals)).toDouble(), 601.5);
            QCOMPARE(at(u"G"_s + QString::number(totals)).toDouble(), 50.0);
            // The row's buttons are no data.
            QVERIFY(!cells.contains(u"H1"_s));
        }
        const QString pdf = QCoro::waitFor(list->exportTo(grid_export::ExportFormat::pdf));
        QVERIFY(pdf.endsWith(u"-Reports-Sales.pdf"_s));
        const outside_readers::Run text = outside_readers::run(
            QStandardPaths::findExecutable(u"pdftotext"_s), {u"-layout"_s, pdf, u"-"_s});
        if (!text.missing) {
            const QString read = QString::fromUtf8(text.out);
            QVERIFY2(read.contains(u"Sales"_s) && read.contains(u"S-3"_s), qPrintable(read));
            QVERIFY2(read.contains(u"601.50"_s) && read.contains(u"50.00"_s), qPrintable(read));
        }
        QVERIFY(m_toasts.isEmpty());
    }
};

ORVANE_TEST_MAIN(TstSalesListSketch)
#include "tst_sales_list_sketch.moc"
