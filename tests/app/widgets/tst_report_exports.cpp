#include "app/core/container.h"
#include "app/utils/export/export_table.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/form_view.h"
#include "app/widgets/forms/side_dialogue_wrapper.h"
#include "app/widgets/grid/data_grid.h"
#include "app/widgets/grid/export_helper.h"
#include "app/widgets/grid/grid_report_rows.h"
#include "app/widgets/grid/pdf_export_controller.h"
#include "app/widgets/grid/pdf_export_view.h"
#include "look_test_support.h"
#include "platform/memory_secure_store.h"
#include "support/outside_readers.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"

#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <QCoroTask>

using namespace Qt::StringLiterals;
using namespace grid;

namespace {

// A shown grid of five equal columns: id (hidden), sn, party, amount, qty.
struct ReportGrid
{
    explicit ReportGrid(QList<GridRow> rows, bool idExported = false)
    {
        const QList<GridColumn> columns{
            {.title = u"ID"_s, .field = u"id"_s, .hidden = true, .exportedWhenHidden = idExported},
            {.title = u"S/N"_s, .field = u"sn"_s, .type = ColumnType::number, .width = 10},
            {.title = u"Party"_s, .field = u"party"_s, .width = 10},
            {.title = u"Amount"_s,
             .field = u"amount"_s,
             .type = ColumnType::number,
             .pattern = u"#,##0.00"_s,
             .width = 10,
             .footer = FooterKind::sum},
            {.title = u"Qty"_s, .field = u"qty"_s, .type = ColumnType::number, .width = 10},
            {.title = u"Note"_s, .field = u"note"_s, .width = 10}};
        grid = new DataGrid(columns);
        grid->setClientRows(std::move(rows));
        grid->setPageSize(0);
        grid->resize(2000, 600);
        grid->show();
    }
    ~ReportGrid() { delete grid; }
    DataGrid *grid = nullptr;
};

GridRow sale(const QString &id, double sn, const GridValue &amount, const QString &party)
{
    return GridRow{
        {u"id"_s, id}, {u"sn"_s, sn}, {u"party"_s, party}, {u"amount"_s, amount}, {u"qty"_s, 2.0}};
}

QList<GridRow> sales()
{
    return {sale(u"a"_s, 1, 1000.25, u"Ravi \"RK\" Traders"_s), sale(u"b"_s, 2, 234.25, u"=1+1"_s),
            // No id: written, but counted as 0.
            sale(QString(), 3, 99.0, u"Opening"_s)};
}

} // namespace

class TestReportExports : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void spreadsheetTotals_data()
    {
        QTest::addColumn<QStringList>("sumFields");
        QTest::addColumn<QString>("firstTotal");
        QTest::addColumn<double>("amountTotal");
        QTest::newRow("amount") << QStringList{u"amount"_s} << u"Total:"_s << 1234.5;
        QTest::newRow("a field no column has") << QStringList{u"gone"_s} << u"Total:"_s << -1.0;
    }
    void spreadsheetTotals()
    {
        QFETCH(QStringList, sumFields);
        QFETCH(QString, firstTotal);
        QFETCH(double, amountTotal);
        ReportGrid f(sales());
        const grid_export::ExportTable table = spreadsheetTable(f.grid->state(), sumFields);
        QCOMPARE(table.rows.size(), std::size_t(3));
        QCOMPARE(table.footerRows.size(), std::size_t(1));
        const grid_export::ExportRow &totals = table.footerRows.front();
        QCOMPARE(std::get<QString>(grid_export::cellAt(totals, 0)), firstTotal);
        const grid_export::ExportCell &amount = grid_export::cellAt(totals, 2);
        if (amountTotal < 0)
            QVERIFY(std::holds_alternative<std::monostate>(amount));
        else
            QCOMPARE(std::get<double>(amount), amountTotal);
    }

    // A hidden column marked for the spreadsheet is written in its place there, totals shifted
    // with it; the CSV and the PDF's column choice still hold only what is drawn.
    void hiddenColumnExportedToTheSpreadsheet_data()
    {
        QTest::addColumn<bool>("marked");
        QTest::addColumn<QStringList>("spreadsheet");
        const QStringList drawn{u"S/N"_s, u"Party"_s, u"Amount"_s, u"Qty"_s, u"Note"_s};
        QTest::newRow("not marked") << false << drawn;
        QTest::newRow("marked") << true << QStringList{u"ID"_s} + drawn;
    }
    void hiddenColumnExportedToTheSpreadsheet()
    {
        QFETCH(bool, marked);
        QFETCH(QStringList, spreadsheet);
        ReportGrid f(sales(), marked);
        const grid_export::ExportTable table = spreadsheetTable(f.grid->state(), {u"amount"_s});
        QStringList titles;
        for (const grid_export::ExportColumn &column : table.columns)
            titles.append(column.header);
        QCOMPARE(titles, spreadsheet);
        const int amount = int(spreadsheet.indexOf(u"Amount"_s));
        QCOMPARE(std::get<double>(grid_export::cellAt(table.footerRows.front(), amount)), 1234.5);
        const grid_export::ExportCell &first = grid_export::cellAt(table.rows.front(), 0);
        if (marked)
            QCOMPARE(std::get<QString>(first), u"a"_s);
        else
            QCOMPARE(std::get<double>(first), 1.0);
        QCOMPARE(csvTable(f.grid->state()).columns.size(), std::size_t(5));
        QCOMPARE(getColumnTitles(f.grid->state()).size(), 5);
    }

    void aTextInASummedColumnFailsTheExport()
    {
        ToastRecorder toasts;
        ReportGrid f({sale(u"a"_s, 1, u"12 kg"_s, u"x"_s), sale(QString(), 2, u"n/a"_s, u"y"_s)});
        QTemporaryDir dir;
        ExportHelper helper;
        helper.folder = dir.path();
        helper.businessName = u"Sri Traders"_s;
        helper.open = [](const QString &) {};
        const QString path =
            QCoro::waitFor(helper.plutoToExcel(u"All Sales"_s, f.grid->state(), {u"amount"_s}));
        QVERIFY(path.isEmpty());
        QVERIFY(QDir(dir.path()).isEmpty());
        QCOMPARE(toasts.size(), 1);
        QCOMPARE(toasts.first().first, AlertType::error);
        QVERIFY2(toasts.first().second.contains(u"12 kg"_s), qPrintable(toasts.first().second));
    }

    void spreadsheetFileNames_data()
    {
        QTest::addColumn<QString>("business");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("plain") << u"Sri Traders"_s << u"All Sales"_s
                               << u"Sri Traders-Reports-All Sales.xlsx"_s;
        QTest::newRow("reserved characters")
            << u"Sri Traders"_s << u"GST/HSN"_s << u"Sri Traders-Reports-GST_HSN.xlsx"_s;
        QTest::newRow("no business name") << QString() << u"A:B"_s << u"Orvane-Reports-A_B.xlsx"_s;
    }
    void spreadsheetFileNames()
    {
        QFETCH(QString, business);
        QFETCH(QString, title);
        QFETCH(QString, fileName);
        ToastRecorder toasts;
        ReportGrid f(sales());
        QTemporaryDir dir;
        QStringList opened;
        ExportHelper helper;
        helper.folder = dir.path();
        helper.businessName = business;
        helper.open = [&opened](const QString &path) { opened.append(path); };
        const QString path =
            QCoro::waitFor(helper.plutoToExcel(title, f.grid->state(), {u"amount"_s}));
        QCOMPARE(path, QDir(dir.path()).filePath(fileName));
        QCOMPARE(opened, QStringList{path});
        QVERIFY(toasts.isEmpty());

        // Another program reads the headers in row 1, three rows, and the totals at row 3 + 7.
        const outside_readers::Run read = outside_readers::sheetJs(path);
        if (read.missing)
            QSKIP("SheetJS is not installed (scripts/setup installs it)");
        QVERIFY2(read.ok, qPrintable(read.error));
        const QJsonObject cells = read.json().value(u"cells"_s).toObject();
        QCOMPARE(cells.value(u"A1"_s).toObject().value(u"value"_s).toString(), u"S/N"_s);
        QCOMPARE(cells.value(u"B4"_s).toObject().value(u"value"_s).toString(), u"Opening"_s);
        QCOMPARE(cells.value(u"A10"_s).toObject().value(u"value"_s).toString(), u"Total:"_s);
        const QJsonObject total = cells.value(u"C10"_s).toObject();
        QCOMPARE(total.value(u"type"_s).toString(), u"n"_s);
        QCOMPARE(total.value(u"value"_s).toDouble(), 1234.5);
    }

    void csvOfTheFilteredRows_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<int>("lines");
        QTest::newRow("a filter keeping one row") << u"Ravi"_s << 2;
        QTest::newRow("a filter keeping none: every row") << u"nobody"_s << 4;
    }
    void csvOfTheFilteredRows()
    {
        QFETCH(QString, filter);
        QFETCH(int, lines);
        ReportGrid f(sales());
        f.grid->setFilterRows({{u"party"_s, u"Contains"_s, filter}});
        QTemporaryDir dir;
        ExportHelper helper;
        helper.folder = dir.path();
        helper.open = [](const QString &) {};
        const QString path = QCoro::waitFor(helper.exportCSV(u"Customers"_s, f.grid->state()));
        QCOMPARE(QFileInfo(path).fileName(), u"Customers.csv"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray csv = file.readAll();
        QVERIFY(!csv.endsWith("\r\n"));
        const QList<QByteArray> split = csv.split('\n');
        QCOMPARE(split.size(), lines);
        QCOMPARE(split.first(), QByteArray("\"S/N\",\"Party\",\"Amount\",\"Qty\",\"Note\"\r"));
        QVERIFY(!csv.contains("\"a\"")); // the hidden id column
        QVERIFY(csv.contains("\"Ravi \"\"RK\"\" Traders\",\"1,000.25\",\"2\",\"\""));
    }

    void confirmWeighsTheChosenColumns()
    {
        ReportGrid f(sales());
        PdfExportController c(nullptr);
        c.setDataOnInit(f.grid->state(), u"All Sales"_s);
        QCOMPARE(c.allHeaders(),
                 (QStringList{u"S/N"_s, u"Party"_s, u"Amount"_s, u"Qty"_s, u"Note"_s}));
        c.setHeaderSelected(u"S/N"_s, false);
        c.setHeaderSelected(u"Party"_s, false);
        c.setHeaderSelected(u"Note"_s, false);
        // Ticked again last, printed still in the grid's order.
        c.setHeaderSelected(u"S/N"_s, true);
        c.setHeaderSelected(u"Qty"_s, false);
        QCOMPARE(c.selectedHeaders(), (QStringList{u"Amount"_s, u"S/N"_s}));
        c.customColumnNameField.setValue(u"Sign"_s);
        c.addCustomColumnHandler();

        const PdfExportController::Answer answer = c.confirmHandler();
        QCOMPARE(answer.kind, PdfExportController::Answer::Kind::confirm);
        const PdfExportModel &model = answer.model;
        QCOMPARE(model.headerList, (QStringList{u"S/N"_s, u"Amount"_s, u"Sign"_s}));
        QCOMPARE(model.columnWidths, (std::vector<double>{2.0, 2.0, 1.0}));
        QCOMPARE(model.footerList.value(), (QStringList{QString(), u"1234.50"_s, QString()}));
        QCOMPARE(model.rowData.size(), std::size_t(3));
        QCOMPARE(model.rowData[0][1].value(), u"1,000.25"_s);
        QCOMPARE(model.rowData[0].size(), std::size_t(2)); // no entries for the custom column
        QCOMPARE(model.itemsPerPage, 33);
        QCOMPARE(model.fontSize.value(), 8.0);
        QCOMPARE(model.enableFooter.value(), true);
        QVERIFY(!model.landscape());

        // A rows-per-table text that is no number keeps the panel open; no column closes it.
        c.itemsPerPageField.setValue(QString());
        QCOMPARE(c.confirmHandler().kind, PdfExportController::Answer::Kind::stay);
        c.selectedHeaders.clear();
        QCOMPARE(c.confirmHandler().kind, PdfExportController::Answer::Kind::cancel);
    }

    void emptyNamesAreRefused()
    {
        ToastRecorder toasts;
        MemorySecureStore store;
        PdfExportController c(&store);
        c.addCustomColumnHandler();
        QVERIFY(c.customColumns().isEmpty());
        QCoro::waitFor(c.addTemplate());
        QCOMPARE(toasts.size(), 2);
        QCOMPARE(toasts.toasts()[0].second, u"Column name cannot be empty"_s);
        QCOMPARE(toasts.toasts()[1].second, u"Template name cannot be empty"_s);
        QVERIFY(store.entries().isEmpty());
    }

    // Layouts of one report neither show in nor are lost by another's; one write each time.
    void layoutsBelongToTheirReport()
    {
        ToastRecorder toasts;
        ReportGrid f(sales());
        MemorySecureStore store;
        {
            PdfExportController sales(&store);
            sales.setDataOnInit(f.grid->state(), u"All Sales"_s);
            QCoro::waitFor(sales.getAllTemplate());
            sales.orientation.setValue(u"Landscape"_s);
            sales.fontSizeField.setValue(u"10.5"_s);
            sales.customColumnNameField.setValue(u"Sign"_s);
            sales.addCustomColumnHandler();
            sales.templateNameField.setValue(u"Wide"_s);
            QCoro::waitFor(sales.addTemplate());
            QVERIFY(sales.templateNameField().isEmpty());
        }
        {
            PdfExportController hsn(&store);
            hsn.setDataOnInit(f.grid->state(), u"HSN"_s);
            QCoro::waitFor(hsn.getAllTemplate());
            QVERIFY(hsn.getTemplateList().isEmpty());
            hsn.templateNameField.setValue(u"Mine"_s);
            QCoro::waitFor(hsn.addTemplate());
            hsn.selectTemplateHandler(hsn.getTemplateList().first());
            QCoro::waitFor(hsn.deleteTemplate());
        }
        QVERIFY(!store.operations().contains(u"remove:exportLayouts"_s));
        PdfExportController again(&store);
        again.setDataOnInit(f.grid->state(), u"All Sales"_s);
        QCoro::waitFor(again.getAllTemplate());
        QCOMPARE(again.getTemplateList().size(), 1);
        again.selectTemplateHandler(again.getTemplateList().first());
        QCOMPARE(again.orientation(), u"Landscape"_s);
        QCOMPARE(again.fontSizeField(), u"10.5"_s);
        QCOMPARE(again.itemsPerPageField(), u"33"_s);
        QCOMPARE(again.customColumns(), QStringList{u"Sign"_s});
        QCOMPARE(again.customColumnWidthFields.front()->value(), u"1.0"_s);
        const QStringList texts = [&toasts] {
            QStringList out;
            for (const auto &toast : toasts.toasts())
                out.append(toast.second);
            return out;
        }();
        QCOMPARE(texts, (QStringList{
                            u"Template saved successfully"_s, u"Template saved successfully"_s,
                            u"Template applied successfully"_s, u"Template deleted successfully"_s,
                            u"Template applied successfully"_s}));
    }

    // The panel from the grid's PDF action: a third of the window (all of it when small), driven
    // by clicks, then the letterhead report written.
    void optionsPanelLook_data() { look_test::addLookRows(); }
    void optionsPanelLook()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        look_test::useTheme(1, dark);
        ToastRecorder toasts;
        QWidget window;
        auto *f = new ReportGrid(sales());
        f->grid->setParent(&window);
        (new QVBoxLayout(&window))->addWidget(f->grid);
        window.resize(size);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTemporaryDir dir;
        ExportHelper helper;
        helper.folder = dir.path();
        helper.open = [](const QString &) {};
        QRect panel;
        QString shot = u"pdf_export_panel_%1_%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s)
                           .arg(size.width())
                           .arg(size.height());
        helper.onPanelShown = [&panel, shot](PdfExportView *view) {
            QTimer::singleShot(50, view, [&panel, view, shot] {
                CustomDialogue *surface = CustomDialogue::topmost();
                panel = surface ? surface->box() : QRect();
                if (surface)
                    look_test::saveScreenshot(surface, shot);
                QWidget *items =
                    view->numbersForm()->inputOf(&view->controller()->itemsPerPageField);
                QTest::mouseClick(items, Qt::LeftButton);
                if (auto *edit = qobject_cast<QLineEdit *>(items)) {
                    edit->selectAll();
                    QTest::keyClicks(edit, u"2"_s);
                }
                QTest::mouseClick(view->frame()->saveButton(), Qt::LeftButton);
            });
        };
        const QString path = QCoro::waitFor(helper.plutoToPdf(u"All Sales"_s, f->grid->state()));
        const int expected = size.width() < 768 ? size.width() : size.width() / 3;
        QCOMPARE(panel.width(), expected);
        QCOMPARE(panel.height(), size.height());
        QVERIFY2(!path.isEmpty(), qPrintable(toasts.isEmpty() ? QString() : toasts.first().second));
        QCOMPARE(QFileInfo(path).fileName(), u"Orvane-Reports-All Sales.pdf"_s);
        delete f;
        Container::reset();
    }

    // The template row shows once the report has layouts; choosing one applies it and shows the
    // delete button, which removes it.
    void templateRowFollowsTheLayouts()
    {
        ToastRecorder toasts;
        ReportGrid f(sales());
        MemorySecureStore store;
        store.setEntry(
            PdfExportController::layoutsKey,
            uR"([{"id":"2026-12-17 10:00:00.000000","name":"Narrow","tableType":"All Sales",)"
            uR"("selectedHeaders":["Party"],"orientation":"Landscape","itemCount":20,)"
            uR"("fontSize":9,"additionalColumns":[],"additionalColumnsWidth":[]},)"
            uR"({"id":"2026-12-17 11:00:00.000000","name":"Other","tableType":"HSN"}])"_s);
        auto answer = std::make_shared<std::optional<PdfExportModel>>();
        auto *c = new PdfExportController(&store);
        PdfExportView view(c, answer);
        c->setDataOnInit(f.grid->state(), u"All Sales"_s);
        view.resize(500, 800);
        view.show();
        QTRY_COMPARE(c->templates().size(), 2);
        QCOMPARE(c->templateChoice.choices().size(), 1);
        QWidget *deleteButton = view.findChild<QWidget *>(u"deleteTemplate"_s);
        QVERIFY(deleteButton && deleteButton->isHidden());
        c->templateChoice.setValue(u"2026-12-17 10:00:00.000000"_s);
        QCOMPARE(c->selectedHeaders(), QStringList{u"Party"_s});
        QCOMPARE(c->orientation(), u"Landscape"_s);
        QCOMPARE(c->fontSizeField(), u"9.0"_s);
        QCOMPARE(c->itemsPerPageField(), u"20"_s);
        QVERIFY(!deleteButton->isHidden());
        QVERIFY(!view.headerField(u"S/N"_s)->value());
        QVERIFY(view.headerField(u"Party"_s)->value());
        QCoro::waitFor(c->deleteTemplate());
        QVERIFY(deleteButton->isHidden());
        // The other report's layout stays stored.
        QVERIFY(store.entries().value(PdfExportController::layoutsKey).contains(u"Other"_s));
        QVERIFY(!store.entries().value(PdfExportController::layoutsKey).contains(u"Narrow"_s));
    }

    void aStoreThatFailsIsShown()
    {
        ToastRecorder toasts;
        MemorySecureStore store;
        store.failOperation(MemorySecureStore::Operation::Write);
        PdfExportController c(&store);
        c.tableType.set(u"All Sales"_s);
        c.templateNameField.setValue(u"Wide"_s);
        QCoro::waitFor(c.addTemplate());
        QCOMPARE(toasts.size(), 1);
        QCOMPARE(toasts.first().first, AlertType::error);
    }
};

ORVANE_TEST_MAIN(TestReportExports)

#include "tst_report_exports.moc"
