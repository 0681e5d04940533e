// The repair report of an administrator in the whole program against the demo server: the
// repairs frame's "Reports" opens it on the location's sheets, an invoiced sheet's items read
// from its sale, the filter row narrows the page on screen, the business's "Colour" typed into the
// filter panel narrows the sheets through one "customFields" part, "Reset" takes it away, a job
// number opens its sheet, Esc goes back.
//
// The steps depend on each other's order; each checks what the user sees and what the server
// received.
#include "app/modules/repair_reports/controllers/repair_reports_controller.h"
#include "app/modules/repair_reports/views/repair_reports_view.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/dialog_test_support.h"
#include "app/widgets/grid/data_grid.h"
#include "app/widgets/grid/grid_parts.h"
#include "e2e/demo_server_process.h"
#include "e2e/e2e_session.h"
#include "support/found.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>

using namespace Qt::StringLiterals;

using e2e::heldClick;
using e2e::stepWaitMs;
using e2e::visibleIn;

class TestE2eRepairReports : public e2e::SignedIn
{
    Q_OBJECT

private Q_SLOTS:
    void reachedFromTheFrame();
    void invoicedSheetsItems();
    void filterRowNarrowsThePage();
    void filteredByAColour();
    void jobNumberOpensTheSheet();
    void escapeGoesBack();

private:
    RepairReportsView *m_view = nullptr;

    QList<DemoServerProcess::Request> pages()
    {
        return e2e::requestsTo(m_server.requests(), u"GET"_s, u"repair/jobsheet"_s);
    }
    int rowOf(const QString &jobNo) const
    {
        const auto *model = m_view->table()->model();
        const int at = model->columnOf(u"jobNo"_s);
        for (int row = 0; row < model->rowCount(); ++row)
            if (model->text(row, at) == jobNo)
                return row;
        return -1;
    }
    QString cell(int row, const QString &field) const
    {
        const auto *model = m_view->table()->model();
        return model->text(row, model->columnOf(field));
    }
    bool loaded() const
    {
        return m_view->table()->loadState() != DataGrid::LoadState::loading &&
               m_view->table()->model()->rowCount() > 0;
    }
};

// "Reports" in the frame's side menu: the report asks the location's first page of 25 with no
// filter.
void TestE2eRepairReports::reachedFromTheFrame()
{
    QVERIFY2(e2e::clickAction(m_window.get(), u"Repair"_s), qPrintable(trail()));
    m_server.clearRequests();
    QVERIFY2(
        QTest::qWaitFor([this] { return e2e::clickLandingEntry(m_window.get(), u"Reports"_s); },
                        stepWaitMs),
        qPrintable(trail() + u' ' + screenshot(u"repair-reports-frame"_s)));
    QVERIFY2(e2e::reachesRoute(m_window.get(), u"/repair-reports"_s), qPrintable(trail()));
    QTRY_VERIFY_WITH_TIMEOUT(found(m_view, visibleIn<RepairReportsView>(m_window.get())),
                             stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(loaded(), stepWaitMs);
    QCOMPARE(m_view->table()->model()->rowCount(), 25);
    QVERIFY(!pages().isEmpty());
    QVERIFY2(pages().last().query.startsWith(u"location="_s), qPrintable(pages().last().query));
    QVERIFY2(pages().last().query.endsWith(u"&pageNo=0&limit=25"_s),
             qPrintable(pages().last().query));
    screenshot(u"repair-reports"_s);
}

// The invoiced sheet's invoice number and items come from its sale; another sheet's read "N/A".
void TestE2eRepairReports::invoicedSheetsItems()
{
    QVERIFY(m_view);
    const int invoiced = rowOf(u"JS-0106"_s);
    QVERIFY2(invoiced >= 0, qPrintable(trail()));
    QVERIFY(cell(invoiced, u"invoiceNo"_s) != u"N/A"_s);
    QVERIFY2(cell(invoiced, u"invoiceItems"_s).contains(u" => "_s),
             qPrintable(cell(invoiced, u"invoiceItems"_s)));
    int plain = -1;
    for (int row = 0; row < m_view->table()->model()->rowCount() && plain < 0; ++row)
        if (row != invoiced && cell(row, u"invoiceNo"_s) == u"N/A"_s)
            plain = row;
    QVERIFY(plain >= 0);
    QCOMPARE(cell(plain, u"invoiceNo"_s), u"N/A"_s);
    QCOMPARE(cell(plain, u"invoiceItems"_s), u"N/A"_s);
    QCOMPARE(cell(plain, u"invoiceValue"_s), u"0"_s);
}

// The invoiced sheet's job number typed into the filter row under "Job No" leaves its row only,
// and no page is asked for; emptied, the whole page is back.
void TestE2eRepairReports::filterRowNarrowsThePage()
{
    QVERIFY(m_view);
    RecordGrid<JobSheetModel> *grid = m_view->table();
    GridFilterField *field =
        grid->view()->frozenFilterHeader()->field(grid->model()->columnOf(u"jobNo"_s));
    QVERIFY(field);
    m_server.clearRequests();
    heldClick(field->lineEdit());
    QTest::keyClicks(field->lineEdit(), u"JS-0106"_s);
    QTRY_VERIFY_WITH_TIMEOUT(grid->model()->rowCount() == 1, stepWaitMs);
    QCOMPARE(cell(0, u"jobNo"_s), u"JS-0106"_s);
    QVERIFY(cell(0, u"invoiceItems"_s).contains(u" => "_s));
    screenshot(u"repair-reports-filter-row"_s);
    field->lineEdit()->selectAll();
    QTest::keyClick(field->lineEdit(), Qt::Key_Backspace);
    QTRY_VERIFY_WITH_TIMEOUT(grid->model()->rowCount() == 25, stepWaitMs);
    QTest::qWait(DataGrid::filterDelayMs + 100);
    QVERIFY(pages().isEmpty());
}

// "Blue" typed into the panel's "Colour" and "Filter": one customFields part, and only blue
// sheets; "Reset" loads them all again.
void TestE2eRepairReports::filteredByAColour()
{
    QVERIFY(m_view);
    QVERIFY2(e2e::clickAction(m_window.get(), u"Filter"_s), qPrintable(trail()));
    CustomDialogue *panel = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(panel, CustomDialogue::topmost()), stepWaitMs);
    // The business's own fields follow the standard ones, general first: "Colour" leads.
    QWidget *colour = nullptr;
    const QList<QWidget *> own = panel->findChildren<QWidget *>(u"customField"_s);
    if (auto *field = own.isEmpty() ? nullptr : own.first()->findChild<CustomInputFormField *>())
        colour = field->lineEdit() ? static_cast<QWidget *>(field->lineEdit()) : field->textEdit();
    QVERIFY2(colour, qPrintable(trail()));
    // The panel scrolls to it first, as the user would.
    for (QWidget *up = colour->parentWidget(); up; up = up->parentWidget()) {
        if (auto *scroll = qobject_cast<QScrollArea *>(up)) {
            scroll->ensureWidgetVisible(colour);
            break;
        }
    }
    QTest::qWait(50);
    heldClick(colour);
    QTest::keyClicks(colour, u"Blue"_s);
    m_server.clearRequests();
    heldClick(dialog_test::button(panel, u"Filter"_s));
    QTRY_VERIFY_WITH_TIMEOUT(!pages().isEmpty(), stepWaitMs);
    QVERIFY2(pages().last().query.startsWith(
                 u"customFields=6650c7f10000000000000001%3ABlue%3Atext&location="_s),
             qPrintable(pages().last().query));
    QTRY_VERIFY_WITH_TIMEOUT(loaded(), stepWaitMs);
    const auto *c = Container::find<RepairReportsController>();
    QVERIFY(c);
    QTRY_VERIFY_WITH_TIMEOUT(!c->jobSheets.isLoading(), stepWaitMs);
    QVERIFY(c->jobSheets.size() > 0 && c->jobSheets.size() < 31);
    for (const JobSheetModel &sheet : c->jobSheets()) {
        const QList<DataLine> lines = sheet.dataLines.value_or(QList<DataLine>{});
        QVERIFY2(std::any_of(lines.cbegin(), lines.cend(),
                             [](const DataLine &l) { return l.value == u"Blue"_s; }),
                 qPrintable(sheet.jobSheetNo.value_or(QString())));
    }

    QVERIFY2(e2e::clickAction(m_window.get(), u"Filter"_s), qPrintable(trail()));
    QTRY_VERIFY_WITH_TIMEOUT(found(panel, CustomDialogue::topmost()), stepWaitMs);
    m_server.clearRequests();
    heldClick(dialog_test::button(panel, u"Reset"_s));
    QTRY_VERIFY_WITH_TIMEOUT(!pages().isEmpty(), stepWaitMs);
    QVERIFY2(pages().last().query.startsWith(u"location="_s), qPrintable(pages().last().query));
    QTRY_VERIFY_WITH_TIMEOUT(m_view->table()->model()->rowCount() == 25, stepWaitMs);
}

// A job number is a link to its sheet's page; Esc comes back to the report.
void TestE2eRepairReports::jobNumberOpensTheSheet()
{
    QVERIFY(m_view);
    QTRY_VERIFY_WITH_TIMEOUT(loaded(), stepWaitMs);
    const int row = rowOf(u"JS-0106"_s);
    QVERIFY(row >= 0);
    Q_EMIT m_view->table()->actionTriggered(row, u"jobSheet"_s);
    QVERIFY2(e2e::reachesRoute(m_window.get(), u"/repair-details"_s), qPrintable(trail()));
    QTest::qWait(300);
    QTest::keyClick(m_window->focusWidget() ? m_window->focusWidget() : m_window.get(),
                    Qt::Key_Escape);
    QVERIFY2(e2e::reachesRoute(m_window.get(), u"/repair-reports"_s), qPrintable(trail()));
}

void TestE2eRepairReports::escapeGoesBack()
{
    QTest::qWait(300);
    QTest::keyClick(m_window->focusWidget() ? m_window->focusWidget() : m_window.get(),
                    Qt::Key_Escape);
    QVERIFY2(e2e::reachesRoute(m_window.get(), u"/repairs"_s), qPrintable(trail()));
}

ORVANE_TEST_MAIN(TestE2eRepairReports)
#include "tst_e2e_repair_reports.moc"
