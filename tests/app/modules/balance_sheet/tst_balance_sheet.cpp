// The balance sheet over the fake server: the financial year's request at the selected
// location, groups sorted onto the two sides (a group carrying both balances listed once at
// its net), totals that add what is listed, the expanded view without a new request, the
// to-date alone changed by a period, Reset, a refused date, failures that keep the sides, the
// workbook's two columns of sides, the A4 print, the right that opens the page and the
// pictures in light and dark at both sizes.
#include "app/core/container.h"
#include "app/modules/balance_sheet/balance_sheet_screens.h"
#include "app/modules/balance_sheet/controllers/balance_sheet_controller.h"
#include "app/modules/balance_sheet/views/balance_sheet_view.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/utils/date_periods.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/custom_toggle_button.h"
#include "app/widgets/date_filter_drop_down.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/statement_table.h"
#include "support/entry_screen_visit.h"
#include "support/look_visit.h"
#include "support/outside_readers.h"
#include "support/shop_session.h"
#include "support/statement_visit.h"
#include "support/test_main.h"

#include <QFile>
#include <QImage>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

// A liability, a group of two zeros, a group carrying both balances (100 debit, 40 credit),
// an unnamed asset and a negative liability. The accounts' balances differ from their groups'
// on purpose: the totals follow what the sides list.
const QByteArray groupsReply =
    R"({"success":true,"data":[)"
    R"({"groupName":"Capital","debitBalance":0,"creditBalance":250,"subItems":[)"
    R"({"name":"Owner","debitBalance":0,"creditBalance":200},)"
    R"({"name":"Partner","debitBalance":0,"creditBalance":0}]},)"
    R"({"groupName":"Suspense","debitBalance":0,"creditBalance":0},)"
    R"({"groupName":"Sundry Creditors","debitBalance":100,"creditBalance":40,"subItems":[)"
    R"({"name":"Advance paid","debitBalance":100,"creditBalance":0},)"
    R"({"name":"Spice Co","debitBalance":0,"creditBalance":40}]},)"
    R"({"debitBalance":1000.456,"creditBalance":0,"subItems":[]},)"
    R"({"groupName":"Loans","debitBalance":0,"creditBalance":-3}]})";

// Three liability groups and one asset group.
const QByteArray threeAndOneReply =
    R"({"success":true,"data":[)"
    R"({"groupName":"Capital","debitBalance":0,"creditBalance":500},)"
    R"({"groupName":"Loans","debitBalance":0,"creditBalance":300},)"
    R"({"groupName":"Duties","debitBalance":0,"creditBalance":200,"subItems":[)"
    R"({"name":"GST Payable","debitBalance":0,"creditBalance":200}]},)"
    R"({"groupName":"Cash","debitBalance":1000,"creditBalance":0,"subItems":[)"
    R"({"name":"Till","debitBalance":1000,"creditBalance":0},)"
    R"({"name":"Safe","debitBalance":0,"creditBalance":0}]}]})";

// Every written cell as openpyxl reads it: its text, its type, whether it is bold and whether
// any edge carries a line.
const char *const cellsScript = R"(
import json, sys, openpyxl
ws = openpyxl.load_workbook(sys.argv[1]).active
cells = {}
for row in ws.iter_rows():
    for c in row:
        b = c.border
        lined = any(s.style for s in (b.left, b.right, b.top, b.bottom))
        cells[c.coordinate] = {'value': c.value, 'type': c.data_type, 'bold': bool(c.font and c.font.b), 'lined': lined}
print(json.dumps({'cells': cells, 'maxRow': ws.max_row}))
)";

using Kind = StatementRow::Kind;

QList<QStringList> cellsOf(const QList<StatementRow> &rows)
{
    QList<QStringList> cells;
    for (const StatementRow &row : rows)
        cells.append(row.cells);
    return cells;
}

} // namespace

class TstBalanceSheet : public QObject
{
    Q_OBJECT

    std::unique_ptr<entry_screen::Visit> m_visit;

    bool open(QSize size = {1366, 768}, bool dark = false, const QList<QString> &rights = {},
              const QByteArray &reply = groupsReply)
    {
        if (!statement_visit::open(m_visit, routes::balanceSheet, u"reports/v2/balance-sheet/v3"_s,
                                   reply, size, dark, rights))
            return false;
        return rights.isEmpty() ? QTest::qWaitFor([this] {
            return view() && loads().size() == 1 && !controller()->groups.isLoading();
        })
                                : true;
    }
    SessionFixture &session() { return *m_visit->session; }
    BalanceSheetController *controller() const { return Container::find<BalanceSheetController>(); }
    BalanceSheetView *view() const
    {
        return PageStack::navigator()->findChild<BalanceSheetView *>();
    }
    QList<FakeServer::Request> loads()
    {
        return session().requestsTo(u"GET"_s, u"reports/v2/balance-sheet/v3"_s);
    }
    QList<QStringList> liabilities() const { return cellsOf(view()->liabilitiesTable()->rows()); }
    QList<QStringList> assets() const { return cellsOf(view()->assetsTable()->rows()); }

private Q_SLOTS:
    void initTestCase() { registerBalanceSheetScreens(); }
    void cleanup()
    {
        PermissionCheckerView::setDefaultChecker({});
        m_visit.reset();
    }

    // The year to date at the selected location. No debit: a liability at its credit; no
    // credit: an asset at its debit; two zeros: both sides at "0.00"; both balances: once, at
    // the net on its sign's side. The totals are the sums of the listed amounts.
    void sortsTheGroupsOntoTheSides()
    {
        QVERIFY(open());
        QCOMPARE(loads().first().rawQuery, u"location=L1&from=01-04-2026&to=31-03-2027"_s);
        QCOMPARE(liabilities(), (QList<QStringList>{{u"Capital"_s, u"250.00"_s},
                                                    {u"Suspense"_s, u"0.00"_s},
                                                    {u"Loans"_s, u"-3.00"_s}}));
        QCOMPARE(assets(), (QList<QStringList>{{u"Suspense"_s, u"0.00"_s},
                                               {u"Sundry Creditors"_s, u"60.00"_s},
                                               {u"N/A"_s, u"1000.46"_s}}));
        QCOMPARE(view()->totalLiabilitiesText(), u"247.00"_s);
        QCOMPARE(view()->totalAssetsText(), u"1060.46"_s);
        const QAbstractItemModel *model = view()->liabilitiesTable()->model();
        QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), u"Liabilities"_s);
        QCOMPARE(view()->assetsTable()->model()->headerData(1, Qt::Horizontal).toString(),
                 u"Total"_s);
        QVERIFY(!look_test::missingFrom(view(), {u"Total Liabilities"_s, u"Total Assets"_s}, {})
                     .size());
    }

    // The side rule by itself, on the cases that decide a group's side.
    void theSideRule_data()
    {
        QTest::addColumn<double>("debit");
        QTest::addColumn<double>("credit");
        QTest::addColumn<QStringList>("liability");
        QTest::addColumn<QStringList>("asset");
        QTest::newRow("credit only") << 0.0 << 250.0 << QStringList{u"250.00"_s} << QStringList{};
        QTest::newRow("debit only") << 80.0 << 0.0 << QStringList{} << QStringList{u"80.00"_s};
        QTest::newRow("two zeros")
            << 0.0 << 0.0 << QStringList{u"0.00"_s} << QStringList{u"0.00"_s};
        QTest::newRow("more debit") << 100.0 << 40.0 << QStringList{} << QStringList{u"60.00"_s};
        QTest::newRow("more credit") << 40.0 << 100.0 << QStringList{u"60.00"_s} << QStringList{};
        QTest::newRow("they cancel")
            << 70.0 << 70.0 << QStringList{u"0.00"_s} << QStringList{u"0.00"_s};
    }
    void theSideRule()
    {
        QFETCH(double, debit);
        QFETCH(double, credit);
        QFETCH(QStringList, liability);
        QFETCH(QStringList, asset);
        TrialBalanceModel group;
        group.groupName = u"G"_s;
        group.debitBalance = debit;
        group.creditBalance = credit;
        const auto amounts = [&group](balance_sheet::Side side) {
            QStringList texts;
            for (const balance_sheet::SideLine &line : balance_sheet::sideOf({group}, side))
                texts.append(BalanceSheetController::amountText(line.amount));
            return texts;
        };
        QCOMPARE(amounts(balance_sheet::Side::liabilities), liability);
        QCOMPARE(amounts(balance_sheet::Side::assets), asset);
    }

    // The switch shows each group's accounts under its tinted line, on its own side (a netted
    // group's accounts at their own net), an account's zero as an empty cell; it asks nothing
    // and leaves the totals alone.
    void expandedViewShowsTheAccounts()
    {
        QVERIFY(open());
        ToggleSwitchFace *face = view()->expandedSwitch()->switchFace();
        QTest::mouseClick(face, Qt::LeftButton, {}, face->rect().center());
        QVERIFY(controller()->isExpanded());
        QCOMPARE(liabilities(), (QList<QStringList>{{u"Capital"_s, u"250.00"_s},
                                                    {u"Owner"_s, u"200.00"_s},
                                                    {u"Partner"_s, QString()},
                                                    {u"Suspense"_s, u"0.00"_s},
                                                    {u"Loans"_s, u"-3.00"_s}}));
        QCOMPARE(assets(), (QList<QStringList>{{u"Suspense"_s, u"0.00"_s},
                                               {u"Sundry Creditors"_s, u"60.00"_s},
                                               {u"Advance paid"_s, u"100.00"_s},
                                               {u"Spice Co"_s, u"-40.00"_s},
                                               {u"N/A"_s, u"1000.46"_s}}));
        QCOMPARE(view()->liabilitiesTable()->rows()[0].kind, Kind::tintedGroup);
        QCOMPARE(view()->liabilitiesTable()->rows()[1].kind, Kind::account);
        QCOMPARE(view()->totalAssetsText(), u"1060.46"_s);
        QCOMPARE(loads().size(), 1);
        QTest::mouseClick(face, Qt::LeftButton, {}, face->rect().center());
        QCOMPARE(liabilities().size(), 3);
    }

    // "Yesterday" moves only the to-date; Reset empties both and loads nothing; the next
    // Filter sends them empty with the locations still chosen; no location is sent empty.
    void theFilterSheet()
    {
        QVERIFY(open());
        CustomDialogue *sheet = view()->openFilterMenuHandler();
        QVERIFY(sheet);
        auto *period = sheet->findChild<DateFilterDropDown *>(u"period"_s);
        QVERIFY(period);
        QVERIFY(!period->choose(DatePeriod::thisMonth));
        QVERIFY(period->choose(DatePeriod::yesterday));
        const QString yesterday = DatePeriod::text(QDate::currentDate().addDays(-1));
        QCOMPARE(controller()->fromDate(), u"01-04-2026"_s);
        QCOMPARE(controller()->toDate(), yesterday);
        QVERIFY(!look_test::missingFrom(sheet, {u"Only 'Date To' is considered,"_s}, {}).size());
        controller()->getData();
        QTRY_COMPARE(loads().size(), 2);
        QCOMPARE(loads().last().rawQuery, u"location=L1&from=01-04-2026&to=%1"_s.arg(yesterday));

        controller()->resetHandler();
        QCOMPARE(loads().size(), 2);
        controller()->selectedLocations.assign({});
        controller()->getData();
        QTRY_COMPARE(loads().size(), 3);
        QCOMPARE(loads().last().rawQuery, u"location=&from=&to="_s);
    }

    // A date that names no day is refused by name before anything is sent; a failed or
    // unreadable reload keeps the sides; an empty reply leaves both totals at "0.00".
    void badInputAndFailures()
    {
        QVERIFY(open());
        session().toasts().clear();
        controller()->toDate = u"30-02-2027"_s;
        controller()->getData();
        QCOMPARE(session().toasts().texts(), QStringList{u"\"30-02-2027\" is not a date"_s});
        QCOMPARE(loads().size(), 1);

        controller()->toDate = u"31-03-2027"_s;
        session().server().onJson(u"GET"_s, u"reports/v2/balance-sheet/v3"_s, 500,
                                  R"({"success":false,"message":"down"})");
        controller()->getData();
        QTRY_COMPARE(loads().size(), 2);
        QTRY_VERIFY(!controller()->groups.isLoading());
        QTRY_VERIFY(session().toasts().texts().contains(u"Balance Sheet Fetching Failed"_s));
        QCOMPARE(liabilities().size(), 3);

        session().server().onJson(u"GET"_s, u"reports/v2/balance-sheet/v3"_s, 200,
                                  R"({"success":true,"data":{"groupName":"not a list"}})");
        controller()->getData();
        QTRY_COMPARE(loads().size(), 3);
        QTRY_VERIFY(!controller()->groups.isLoading());
        QCOMPARE(view()->totalLiabilitiesText(), u"247.00"_s);

        session().server().onJson(u"GET"_s, u"reports/v2/balance-sheet/v3"_s, 200,
                                  R"({"success":true,"data":[]})");
        controller()->getData();
        QTRY_COMPARE(loads().size(), 4);
        QTRY_COMPARE(liabilities().size(), 0);
        QCOMPARE(assets().size(), 0);
        QCOMPARE(view()->totalLiabilitiesText(), u"0.00"_s);
        QCOMPARE(view()->totalAssetsText(), u"0.00"_s);
    }

    // Each side down its own columns with its total after its last line: collapsed, three
    // liabilities put theirs in row 5 and one asset in row 3; expanded, the accounts follow
    // plain, a zero left unwritten. No lines anywhere, all text; the file after the business.
    void workbook_data()
    {
        QTest::addColumn<bool>("expanded");
        QTest::addColumn<QString>("business");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("collapsed") << false << u"Spice Co"_s << u"Spice Co-Balance Sheet.xlsx"_s;
        QTest::newRow("expanded, no name") << true << QString() << u"Orvane-Balance Sheet.xlsx"_s;
    }
    void workbook()
    {
        QFETCH(bool, expanded);
        QFETCH(QString, business);
        QFETCH(QString, fileName);
        QVERIFY(open({1366, 768}, false, {}, threeAndOneReply));
        controller()->isExpanded = expanded;
        BusinessModel shop = session().session().business();
        shop.name = business.isEmpty() ? std::nullopt : std::optional(business);
        session().session().business = shop;
        QTemporaryDir folder;
        grid::ExportHelper helper;
        helper.folder = folder.path();
        QString opened;
        helper.open = [&opened](const QString &path) { opened = path; };
        const QString path = QCoro::waitFor(controller()->exportExcel(helper));
        QCOMPARE(opened, path);
        QCOMPARE(QFileInfo(path).fileName(), fileName);
        const outside_readers::Run read = outside_readers::run(
            outside_readers::openpyxlPython(), {u"-c"_s, QString::fromUtf8(cellsScript), path});
        if (read.missing)
            QSKIP("openpyxl is not installed");
        QVERIFY2(read.ok, qPrintable(read.error));
        const QJsonObject cells = read.json()[u"cells"_s].toObject();
        const auto text = [&cells](const QString &at) {
            return cells[at].toObject()[u"value"_s].toString();
        };
        const auto bold = [&cells](const QString &at) {
            return cells[at].toObject()[u"bold"_s].toBool();
        };
        QCOMPARE(text(u"A1"_s) + text(u"B1"_s) + text(u"C1"_s) + text(u"D1"_s),
                 u"LiabilitiesTotalAssetsTotal"_s);
        const int liabilitiesTotal = expanded ? 6 : 5;
        const int assetsTotal = expanded ? 5 : 3;
        QCOMPARE(text(u"A%1"_s.arg(liabilitiesTotal)), u"Total"_s);
        QCOMPARE(text(u"B%1"_s.arg(liabilitiesTotal)), u"1000.00"_s);
        QCOMPARE(text(u"C%1"_s.arg(assetsTotal)), u"Total"_s);
        QCOMPARE(text(u"D%1"_s.arg(assetsTotal)), u"1000.00"_s);
        QVERIFY(bold(u"A%1"_s.arg(liabilitiesTotal)) && bold(u"D%1"_s.arg(assetsTotal)));
        QVERIFY(bold(u"A2"_s) && bold(u"D2"_s) && bold(u"A1"_s));
        if (expanded) {
            QCOMPARE(text(u"A5"_s), u"GST Payable"_s);
            QVERIFY(!bold(u"A5"_s));
            QCOMPARE(text(u"C3"_s) + u"|"_s + text(u"D3"_s), u"Till|1000.00"_s);
            QCOMPARE(text(u"C4"_s), u"Safe"_s);
            QVERIFY(cells[u"D4"_s].toObject()[u"value"_s].isNull());
        }
        for (const QString &at : cells.keys()) {
            const QJsonObject cell = cells[at].toObject();
            QVERIFY2(!cell[u"lined"_s].toBool(), qPrintable(at));
            QVERIFY(cell[u"value"_s].isNull() || cell[u"type"_s].toString() == u"s"_s);
        }
    }

    // Expanded: the liabilities' table over the assets', each from its head to its total, the
    // accounts under their groups; no GSTIN gives "GST/UIN:" alone; the logo only where the
    // settings name a readable one; A4 pages, a sound file.
    void a4Print_data()
    {
        QTest::addColumn<bool>("logo");
        QTest::newRow("no logo path") << false;
        QTest::newRow("a logo") << true;
    }
    void a4Print()
    {
        QFETCH(bool, logo);
        QVERIFY(open({1366, 768}, false, {}, threeAndOneReply));
        controller()->isExpanded = true;
        BusinessModel shop = session().session().business();
        shop.gstin.reset();
        session().session().business = shop;
        QTemporaryDir folder;
        SettingsModel settings = session().session().settings();
        settings.logoPath.reset();
        if (logo) {
            QImage picture(60, 30, QImage::Format_RGB32);
            picture.fill(Qt::darkGreen);
            const QString at = folder.filePath(u"logo.png"_s);
            QVERIFY(picture.save(at));
            settings.logoPath = at;
        }
        session().session().settings = settings;
        const QByteArray bytes = QCoro::waitFor(controller()->generatePdf());
        QVERIFY(bytes.startsWith("%PDF"));
        QCOMPARE(bytes.contains("/Subtype /Image"), logo);
        const QString path = folder.filePath(u"sheet.pdf"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        if (const QString output = qEnvironmentVariable("ORVANE_TEST_OUTPUT"); !output.isEmpty()) {
            QFile::remove(output + u"/balance_sheet_a4.pdf"_s);
            QFile::copy(path, output + u"/balance_sheet_a4.pdf"_s);
        }
        const outside_readers::Run text =
            outside_readers::run(u"pdftotext"_s, {u"-layout"_s, path, u"-"_s});
        if (!text.ok)
            QSKIP("pdftotext is not installed");
        const QString shown = QString::fromUtf8(text.out);
        QStringList lines;
        for (const QString &line : shown.split(u'\n'))
            if (!line.trimmed().isEmpty())
                lines.append(line.simplified());
        const qsizetype head = lines.indexOf(u"Liabilities Total"_s);
        QVERIFY2(head >= 0, qPrintable(shown));
        QCOMPARE(lines.mid(head, 6),
                 (QStringList{u"Liabilities Total"_s, u"Capital 500.00"_s, u"Loans 300.00"_s,
                              u"Duties 200.00"_s, u"GST Payable 200.00"_s, u"Total 1000.00"_s}));
        QCOMPARE(lines.mid(head + 6, 5),
                 (QStringList{u"Assets Total"_s, u"Cash 1000.00"_s, u"Till 1000.00"_s, u"Safe"_s,
                              u"Total 1000.00"_s}));
        QVERIFY(shown.contains(u"Balance Sheet"_s));
        QVERIFY(shown.contains(u"Page No: 1"_s));
        QVERIFY(QRegularExpression(u"GST/UIN:\\s*\n"_s).match(shown).hasMatch());
        const outside_readers::Run info = outside_readers::run(u"pdfinfo"_s, {path});
        QVERIFY2(QRegularExpression(u"Page size:\\s+595\\.2\\d* x 841\\.89 pts"_s)
                     .match(QString::fromUtf8(info.out))
                     .hasMatch(),
                 info.out.constData());
        const outside_readers::Run check = outside_readers::run(u"qpdf"_s, {u"--check"_s, path});
        if (!check.missing && !check.error.contains(u"did not run"_s))
            QVERIFY2(check.ok, qPrintable(check.error));
    }

    // Either right opens the page; without both it is refused and nothing is asked.
    void theRightOpensThePage_data()
    {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<bool>("opens");
        QTest::newRow("own right") << QStringList{u"View Balance Sheet"_s} << true;
        QTest::newRow("all reports") << QStringList{u"View All Reports"_s} << true;
        QTest::newRow("neither") << QStringList{u"View Trial Balance"_s} << false;
    }
    void theRightOpensThePage()
    {
        QFETCH(QStringList, rights);
        QFETCH(bool, opens);
        statement_visit::checkGate(
            opens,
            [&] {
                (void)open({1366, 768}, false, rights);
            },
            [this] { return view() != nullptr; }, [this] { return loads().size(); });
    }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        QVERIFY(open(size, dark));
        controller()->isExpanded = true;
        const bool small = size.width() < 768;
        const auto missing = [this, small] {
            return look_test::missingFrom(
                view(),
                small ? QStringList{u"Balance Sheet"_s, u"Liabilities"_s, u"Assets"_s}
                      : QStringList{u"Balance Sheet"_s, u"Expanded View"_s, u"Total Liabilities"_s},
                {});
        };
        QTRY_VERIFY2(missing().isEmpty(), qPrintable(missing()));
        QCOMPARE(view()->totalAssetsText(), u"1060.46"_s);
        look_visit::picture(*m_visit, u"balance_sheet"_s, dark, size);
    }
};

ORVANE_TEST_MAIN(TstBalanceSheet)
#include "tst_balance_sheet.moc"
