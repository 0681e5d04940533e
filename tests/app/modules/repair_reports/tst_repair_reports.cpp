// The repair report against the fake server: the gate, the 23 columns and what each cell
// reads (an invoice's items, a sheet without invoice or promised day), the filters' query
// (custom fields in one part, values encoded, a period only when whole, Reset), the links to a
// sheet and its sale, and the exports read back by readers of their own.
#include "../../widgets/look_test_support.h"
#include "../repairs/repairs_test_support.h"
#include "app/modules/repair_reports/controllers/repair_reports_controller.h"
#include "app/modules/repair_reports/repair_reports_screens.h"
#include "app/modules/repair_reports/views/repair_reports_view.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/form_view.h"
#include "app/widgets/grid/data_grid.h"
#include "app/widgets/grid/grid_parts.h"
#include "app/widgets/grid/pdf_export_view.h"
#include "app/widgets/list_screen.h"
#include "support/found.h"
#include "support/outside_readers.h"
#include "support/test_main.h"

#include <QFrame>
#include <QJsonArray>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

const QString reportTail = u"location=L1&pageNo=0&limit=25"_s;

// A sale's item line as the server writes it: every price field of the line.
QByteArray itemLine(const QByteArray &name, const QByteArray &quantity, const QByteArray &price)
{
    return R"({"product":{"_id":"p-)" + name + R"(","name":")" + name +
           R"(","isStockManaged":true,"isEnabled":true,"isVariable":false,"isPriceFixed":false},)"
           R"("quantity":)" +
           quantity + R"(,"unit_price":)" + price + R"(,"unit_price_before_discount":)" + price +
           R"(,"unitMrp":)" + price +
           R"(,"line_discount_type":"fixed","line_discount_amount":0,"unit_price_inc_tax":)" +
           price + R"(,"unit_price_exc_tax":)" + price + R"(,"item_tax":0,"sell_line_note":""})";
}

// Three sheets: the first invoiced with two item lines, the second with neither invoice nor
// promised day, the third with a check list.
QByteArray reportPage()
{
    return R"({"success":true,"data":{"docs":[)"
           R"({"_id":"j1","jobSheetNo":"JS-1","status":"Completed","serviceType":"Carry in",)"
           R"("customer":{"_id":"c1","name":"Asha","phone":9876543210},)"
           R"("servicer":{"_id":"u2","name":"Ravi"},"device":{"_id":"d1","name":"Mobile phone"},)"
           R"("deviceModel":{"_id":"m1","name":"X2","brand":{"_id":"b1","name":"Acme"}},)"
           R"("serialNumber":"SN-1","estimatedCost":1500,)"
           R"("createdAt":"2025-03-01T10:00:00.000","expectedDeliveryDate":"2025-03-05T18:00:00.000",)"
           R"("isInvoiced":true,"invoice":{"_id":"s9","invoiceNo":"INV-9",)"
           R"("saleDate":"2025-03-06T15:30:00.000","isSaleReturn":false,"status":"final",)"
           R"("isQuotation":false,"paymentStatus":"paid","saleType":"Sales","taxableValue":0,)"
           R"("taxValue":0,"discount":0,"roundOffAmount":0,"isPaid":true,"dueAmount":0,)"
           R"("finalTotal":1399.5,"itemLines":[)" +
           itemLine("Screen", "2", "150.0") + ',' + itemLine("Glass", "1", "99.5") +
           R"(]}},)"
           R"({"_id":"j2","jobSheetNo":"JS-2","createdAt":"2025-03-02T09:05:00.000"},)"
           R"({"_id":"j3","jobSheetNo":"JS-3","status":"New","checkList":[)"
           R"({"title":"Screen","value":true},{"title":"Battery","value":false},{"title":"Sim"}]})"
           R"(],"totalDocs":3,"totalPages":1,"pageNo":0,"limit":25,"from":1,"to":3}})";
}

DatePeriod::Range reportRange(const QString &from, const QString &to)
{
    return {QDate::fromString(from, u"dd-MM-yyyy"_s), QDate::fromString(to, u"dd-MM-yyyy"_s)};
}

} // namespace

class TstRepairReports : public QObject
{
    Q_OBJECT

    repairs_test::Session m_s;

    RepairReportsView *open(QSize size = QSize(1366, 768))
    {
        m_s.navigator->resize(size);
        PageStack::push(routes::repairReports);
        RepairReportsView *view = nullptr;
        (void)QTest::qWaitFor([&] {
            view = m_s.navigator->findChild<RepairReportsView *>();
            return view && view->table()->model()->rowCount() == 3;
        });
        return view && view->table()->model()->rowCount() == 3 ? view : nullptr;
    }
    RepairReportsController *controller() const
    {
        return Container::find<RepairReportsController>();
    }
    QString lastQuery() const
    {
        const QList<FakeServer::Request> pages = m_s.pages();
        return pages.isEmpty() ? QString() : pages.last().rawQuery;
    }
    QString cell(RepairReportsView *view, int row, const QString &field) const
    {
        auto *model = view->table()->model();
        return model->text(row, model->columnOf(field));
    }

private Q_SLOTS:
    void initTestCase() { registerRepairReportsScreens(); }
    void init()
    {
        QVERIFY(m_s.startRepairs());
        m_s.server().onJson(u"GET"_s, u"repair/jobsheet"_s, 200, reportPage());
        m_s.server().clearRequests();
    }
    void cleanup() { m_s.stop(); }

    // Without "Repair Reports" the access-denied page with its back arrow; nothing is asked.
    void withoutTheRight()
    {
        m_s.fixture->signInAs({u"View All JobSheets"_s});
        m_s.navigator->resize(1366, 768);
        PageStack::push(routes::repairReports);
        QTRY_VERIFY(look_test::shownTexts(m_s.navigator.get()).contains(u"Access Denied"_s));
        QVERIFY(!m_s.navigator->findChild<RepairReportsView *>());
        QVERIFY(m_s.pages().isEmpty());
    }

    // The title, the 23 titles in order and the first page's query without filters.
    void columnsAndFirstPage()
    {
        RepairReportsView *view = open();
        QVERIFY(view);
        QCOMPARE(view->title(), u"Repair Reports"_s);
        QCOMPARE(lastQuery(), reportTail);
        QStringList titles;
        const grid::RecordColumns<JobSheetModel> columns = RepairReportsController::columns();
        for (const grid::GridColumn &column : columns.columns())
            titles.append(column.title);
        QCOMPARE(titles, (QStringList{u"ID"_s,
                                      u"S/n"_s,
                                      u"Job No"_s,
                                      u"Customer Name"_s,
                                      u"Phone Number"_s,
                                      u"Invoice No"_s,
                                      u"Device"_s,
                                      u"Device Model"_s,
                                      u"Brand"_s,
                                      u"Serial Number"_s,
                                      u"Technician"_s,
                                      u"Status"_s,
                                      u"Service Type"_s,
                                      u"Invoice Date"_s,
                                      u"Invoice Value"_s,
                                      u"Invoice Items"_s,
                                      u"Date"_s,
                                      u"Expected Delivery Date"_s,
                                      u"Condition Of The Product"_s,
                                      u"Complaint"_s,
                                      u"Comment"_s,
                                      u"Estimated Cost"_s,
                                      u"Check List"_s}));
    }

    // What each cell of a row reads.
    void cells_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("serial") << 2 << u"sn"_s << u"3"_s;
        QTest::newRow("job no") << 0 << u"jobNo"_s << u"JS-1"_s;
        QTest::newRow("phone") << 0 << u"phoneNumber"_s << u"9876543210"_s;
        QTest::newRow("brand") << 0 << u"brand"_s << u"Acme"_s;
        QTest::newRow("invoice no") << 0 << u"invoiceNo"_s << u"INV-9"_s;
        QTest::newRow("invoice date") << 0 << u"invoiceDate"_s << u"06-03-2025 3:30 PM"_s;
        QTest::newRow("invoice value") << 0 << u"invoiceValue"_s << u"1,400"_s;
        QTest::newRow("invoice items")
            << 0 << u"invoiceItems"_s << u"Screen * 2.0 => 300.0 || Glass * 1.0 => 99.5"_s;
        QTest::newRow("created") << 0 << u"date"_s << u"01-03-2025 10:00 AM"_s;
        QTest::newRow("promised") << 0 << u"expDate"_s << u"05-03-2025 6:00 PM"_s;
        QTest::newRow("estimate") << 0 << u"estCost"_s << u"1,500"_s;
        QTest::newRow("no invoice: number") << 1 << u"invoiceNo"_s << u"N/A"_s;
        QTest::newRow("no invoice: date") << 1 << u"invoiceDate"_s << u"N/A"_s;
        QTest::newRow("no invoice: items") << 1 << u"invoiceItems"_s << u"N/A"_s;
        QTest::newRow("no invoice: value") << 1 << u"invoiceValue"_s << u"0"_s;
        QTest::newRow("no promised day") << 1 << u"expDate"_s << u"N/A"_s;
        QTest::newRow("no status") << 1 << u"status"_s << u"N/A"_s;
        QTest::newRow("no service type") << 1 << u"serviceType"_s << u"N/A"_s;
        QTest::newRow("no customer") << 1 << u"customerName"_s << QString();
        QTest::newRow("check list")
            << 2 << u"checkList"_s << u"Screen: true || Battery: false || Sim: null"_s;
    }
    void cells()
    {
        QFETCH(int, row);
        QFETCH(QString, field);
        QFETCH(QString, text);
        RepairReportsView *view = open();
        QVERIFY(view);
        QCOMPARE(cell(view, row, field), text);
    }

    // The filters' query: only "Filter" or "Reset" loads; values stay one value each; both
    // status filters go when both are set; a period only with both days; the page stays.
    void query_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("query");
        QTest::newRow("custom fields")
            << u"custom"_s << u"customFields=f1%3ABlue%3Atext%2Cf2%3A5%3Anumber&"_s + reportTail;
        QTest::newRow("a cleared custom field")
            << u"custom cleared"_s << u"customFields=f2%3A5%3Anumber&"_s + reportTail;
        QTest::newRow("& and # in a value") << u"search"_s << u"search=JS%261%23&"_s + reportTail;
        QTest::newRow("type and status")
            << u"type and status"_s << u"status=Completed&type=Closed&"_s + reportTail;
        QTest::newRow("one day of a period") << u"half period"_s << reportTail;
        QTest::newRow("both periods")
            << u"periods"_s
            << u"from=01-03-2025&to=05-03-2025&createdFrom=02-03-2025&createdTo=04-03-2025&"_s +
                   reportTail;
        QTest::newRow("pickers") << u"pickers"_s
                                 << u"servicer=u2&customer=c1&deviceModel=m1&device=d1&"
                                    u"addedBy=u3&advisor=u4&"_s +
                                        reportTail;
    }
    void query()
    {
        QFETCH(QString, how);
        QFETCH(QString, query);
        QVERIFY(open());
        RepairReportsController *c = controller();
        QVERIFY(c);
        QCOMPARE(c->dataLines.size(), 2);
        if (how.startsWith(u"custom")) {
            c->dataLines[0].value = u"Blue"_s;
            c->dataLines[1].value = u"5"_s;
            if (how == u"custom cleared")
                c->dataLines[0].value = QString();
        } else if (how == u"search") {
            c->searchController = u"JS&1#"_s;
        } else if (how == u"type and status") {
            c->statusController = u"Completed"_s;
            c->typeController = u"Closed"_s;
        } else if (how == u"half period") {
            c->statusDate = DatePeriod::Range{QDate(2025, 3, 1), QDate()};
            c->created = DatePeriod::Range{QDate(), QDate(2025, 3, 4)};
        } else if (how == u"periods") {
            c->statusDate = reportRange(u"01-03-2025"_s, u"05-03-2025"_s);
            c->created = reportRange(u"02-03-2025"_s, u"04-03-2025"_s);
        } else if (how == u"pickers") {
            UserModel user;
            user.id = u"u2"_s;
            c->servicer = user;
            user.id = u"u3"_s;
            c->addedBy = user;
            user.id = u"u4"_s;
            c->advisor = user;
            AccountModel customer;
            customer.id = u"c1"_s;
            c->customer = customer;
            RepairDeviceModel device;
            device.id = u"d1"_s;
            c->device = device;
            RepairDeviceModelModel model;
            model.id = u"m1"_s;
            c->deviceModel = model;
        }
        QTest::qWait(50);
        QCOMPARE(m_s.pages().size(), 1); // choosing loads nothing
        c->filterHandler(false);
        QTRY_COMPARE(m_s.pages().size(), 2);
        QCOMPARE(lastQuery(), query);
    }

    // The panel's groups stand apart by dividers, and "OR" in orange between the status type and
    // the status, the two alternatives.
    void filterPanelGroups()
    {
        RepairReportsView *view = open();
        QVERIFY(view);
        RepairReportsController *c = controller();
        QPointer<CustomDialogue> panel = view->openFilterMenuHandler();
        QVERIFY(panel);
        QTest::qWait(50);
        const auto top = [&panel](const QWidget *w) { return w->mapTo(panel, QPoint()).y(); };
        const auto editor = [&panel](const FieldBase *field) -> QWidget * {
            for (FormView *form : panel->findChildren<FormView *>()) {
                if (QWidget *found = form->editorOf(field))
                    return found;
            }
            return nullptr;
        };
        QList<int> dividers;
        for (QFrame *frame : panel->findChildren<QFrame *>()) {
            if (frame->isVisible() && frame->height() == 1 && frame->width() > 100)
                dividers.append(top(frame));
        }
        const auto dividedBetween = [&](const FieldBase *above, const FieldBase *below) {
            const int from = top(editor(above)), to = top(editor(below));
            return std::count_if(dividers.cbegin(), dividers.cend(),
                                 [&](int y) { return y > from && y < to; });
        };
        for (const FieldBase *field : QList<const FieldBase *>{
                 &c->created, &c->device, &c->deviceModel, &c->typeController, &c->statusController,
                 &c->statusDate, &c->servicer, &c->advisor})
            QVERIFY2(editor(field), qPrintable(field->label()));
        QCOMPARE(dividedBetween(&c->searchController, &c->created), 0);
        QCOMPARE(dividedBetween(&c->created, &c->device), 1);
        QCOMPARE(dividedBetween(&c->deviceModel, &c->typeController), 1);
        QCOMPARE(dividedBetween(&c->typeController, &c->statusDate), 0);
        QCOMPARE(dividedBetween(&c->statusDate, &c->servicer), 1);
        QCOMPARE(dividedBetween(&c->servicer, &c->advisor), 0);
        QCOMPARE(std::count_if(dividers.cbegin(), dividers.cend(),
                               [&](int y) { return y > top(editor(&c->advisor)); }),
                 1);
        auto *orText = panel->findChild<CustomText *>(u"reportStatusOr"_s);
        QVERIFY(orText);
        QCOMPARE(orText->text(), u"OR"_s);
        QCOMPARE(orText->textColor(), ThemeHelper::roles().warning);
        QVERIFY(top(editor(&c->typeController)) < top(orText));
        QVERIFY(top(orText) < top(editor(&c->statusController)));
        CustomDialogue::closeWith(panel->view(), QVariant());
        QTRY_VERIFY(!panel);
    }

    // The grid's filter row and sort narrow and order the page on screen; the server hears of
    // neither.
    void filterRowWithinThePage()
    {
        RepairReportsView *view = open();
        QVERIFY(view);
        RecordGrid<JobSheetModel> *grid = view->table();
        QVERIFY(grid->isFilterRowVisible());
        const qsizetype asked = m_s.pages().size();
        // "Job No" stays in view while the grid scrolls: its field is in the frozen header.
        GridFilterField *field =
            grid->view()->frozenFilterHeader()->field(grid->model()->columnOf(u"jobNo"_s));
        QVERIFY(field);
        QTest::keyClicks(field->lineEdit(), u"JS-2"_s);
        QTRY_COMPARE(grid->model()->rowCount(), 1);
        QCOMPARE(cell(view, 0, u"jobNo"_s), u"JS-2"_s);
        QCOMPARE(grid->recordAt(0)->id.value_or(QString()), u"j2"_s);
        field->lineEdit()->clear();
        QTRY_COMPARE(grid->model()->rowCount(), 3);
        const int jobNo = grid->model()->columnOf(u"jobNo"_s);
        Q_EMIT grid->view()->frozenFilterHeader()->sectionClicked(jobNo);
        Q_EMIT grid->view()->frozenFilterHeader()->sectionClicked(jobNo);
        QTRY_COMPARE(cell(view, 0, u"jobNo"_s), u"JS-3"_s);
        QTest::qWait(DataGrid::filterDelayMs + 100);
        QCOMPARE(m_s.pages().size(), asked);
    }

    // Reset empties every filter and gives the custom fields fresh lines; the reload sends none.
    // A page moved to stays across a filter change.
    void resetAndPage()
    {
        QVERIFY(open());
        RepairReportsController *c = controller();
        c->getData(1, 25);
        QTRY_COMPARE(m_s.pages().size(), 2);
        QCOMPARE(lastQuery(), u"location=L1&pageNo=1&limit=25"_s);
        c->statusController = u"Completed"_s;
        c->dataLines[0].value = u"Blue"_s;
        c->filterHandler(false);
        QTRY_COMPARE(m_s.pages().size(), 3);
        QCOMPARE(lastQuery(),
                 u"status=Completed&customFields=f1%3ABlue%3Atext&location=L1&pageNo=1&limit=25"_s);
        c->filterHandler(true);
        QCOMPARE(c->statusController(), QString());
        QCOMPARE(c->dataLines.size(), 2);
        QCOMPARE(c->dataLines[0].value, QString());
        c->getJobsheetsHandler();
        QTRY_COMPARE(m_s.pages().size(), 4);
        QCOMPARE(lastQuery(), u"location=L1&pageNo=1&limit=25"_s);
    }

    // A failed load is told once, the client's text then what failed, and keeps the rows shown.
    void failedLoad()
    {
        RepairReportsView *view = open();
        QVERIFY(view);
        m_s.toasts().clear();
        m_s.server().onJson(u"GET"_s, u"repair/jobsheet"_s, 500, R"({"response":"down"})");
        controller()->getJobsheetsHandler();
        QTRY_VERIFY(m_s.toasts().texts().contains(u"JobSheets fetching Failed"_s));
        QTest::qWait(50);
        QCOMPARE(m_s.toasts().texts(), (QStringList{u"down"_s, u"JobSheets fetching Failed"_s}));
        QCOMPARE(view->table()->model()->rowCount(), 3);
    }

    // A job number opens its sheet; an invoice number its sale, and does nothing without one.
    void links()
    {
        RepairReportsView *view = open();
        QVERIFY(view);
        Q_EMIT view->table()->actionTriggered(1, u"invoice"_s);
        QTest::qWait(20);
        QCOMPARE(PageStack::current(), routes::repairReports.name.toString());
        Q_EMIT view->table()->actionTriggered(0, u"invoice"_s);
        QTRY_COMPARE(PageStack::current(), routes::saleDetail.name.toString());
        PageStack::back();
        QTRY_COMPARE(PageStack::current(), routes::repairReports.name.toString());
        Q_EMIT view->table()->actionTriggered(1, u"jobSheet"_s);
        QTRY_COMPARE(PageStack::current(), routes::repairDetails.name.toString());
    }

    // "<business>-Reports-Repair": the workbook's first row holds the 23 titles, the hidden id
    // first, and its rows the cells; the PDF holds the page's text.
    void exports()
    {
        RepairReportsView *view = open();
        QVERIFY(view);
        QTemporaryDir folder;
        ListScreenBinding *list = view->binding();
        list->exportOptions.folder = folder.path();
        list->exportOptions.open = [](const QString &) {};
        list->exportOptions.onPanelShown = [](PdfExportView *panel) {
            QTimer::singleShot(0, panel, [panel] { panel->confirm(); });
        };
        const QString xlsx = QCoro::waitFor(list->exportTo(grid_export::ExportFormat::xlsx));
        QVERIFY2(xlsx.endsWith(u"-Reports-Repair.xlsx"_s), qPrintable(xlsx));
        const QString pdf = QCoro::waitFor(list->exportTo(grid_export::ExportFormat::pdf));
        QVERIFY2(pdf.endsWith(u"-Reports-Repair.pdf"_s), qPrintable(pdf));
        const outside_readers::Run read = outside_readers::openpyxl(xlsx);
        if (read.missing)
            QSKIP("openpyxl is not installed");
        QVERIFY2(read.ok, qPrintable(read.error));
        const QJsonObject cells = read.json()[u"cells"_s].toObject();
        const auto at = [&cells](const QString &address) {
            return cells[address].toObject()[u"value"_s].toVariant().toString();
        };
        QStringList firstRow;
        for (char column = 'A'; column <= 'Z'; ++column) {
            const QString value = at(QChar(char16_t(column)) + u"1"_s);
            if (!value.isEmpty())
                firstRow.append(value);
        }
        // Every column, the hidden id first.
        QStringList titles;
        const grid::RecordColumns<JobSheetModel> columns = RepairReportsController::columns();
        for (const grid::GridColumn &column : columns.columns())
            titles.append(column.title);
        QCOMPARE(firstRow, titles);
        QCOMPARE(firstRow.size(), 23);
        QCOMPARE(firstRow.first(), u"ID"_s);
        QCOMPARE(at(u"A2"_s), u"j1"_s);
        const QString all = QStringList(cells.keys()).join(u',');
        bool items = false;
        for (const QString &address : cells.keys())
            items = items || at(address) == u"Screen * 2.0 => 300.0 || Glass * 1.0 => 99.5"_s;
        QVERIFY2(items, qPrintable(all));
        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
            QSKIP("pdftotext is not installed");
        const QString text =
            QString::fromUtf8(outside_readers::run(u"pdftotext"_s, {pdf, u"-"_s}).out);
        // 22 columns on a page wrap their cells: the text is read without its line breaks.
        const QString joined = QString(text).remove(QRegularExpression(u"\\s"_s));
        QVERIFY2(joined.contains(u"Repair"_s) && joined.contains(u"9876543210"_s) &&
                     joined.contains(u"Screen:true||Battery:false||Sim:null"_s),
                 qPrintable(text));
    }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        look_test::useTheme(1, dark);
        RepairReportsView *view = open(size);
        QVERIFY(view);
        QTest::qWait(100);
        const QString missing = look_test::missingFrom(view, {u"Repair Reports"_s}, {});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        const QString shot = (dark ? u"dark"_s : u"light"_s) + u'-' +
                             QString::number(size.width()) + u'x' + QString::number(size.height());
        look_test::saveScreenshot(m_s.navigator.get(), u"repair-reports-"_s + shot);
        // The filter panel over the report, its groups apart and "OR" between the statuses.
        QPointer<CustomDialogue> panel = view->openFilterMenuHandler();
        QVERIFY(panel);
        QTest::qWait(100);
        const QString panelMissing =
            look_test::missingFrom(panel, {u"Filter"_s, u"OR"_s, u"Reset"_s}, {});
        QVERIFY2(panelMissing.isEmpty(), qPrintable(panelMissing));
        look_test::saveScreenshot(m_s.navigator.get(), u"repair-reports-filter-"_s + shot);
        CustomDialogue::closeWith(panel->view(), QVariant());
        QTRY_VERIFY(!panel);
    }
};

ORVANE_TEST_MAIN(TstRepairReports)
#include "tst_repair_reports.moc"
