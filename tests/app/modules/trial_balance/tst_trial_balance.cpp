// The trial balance over the fake server: the financial year's request at the selected
// location, the amounts as written (an empty cell for zero, totals always), totals that add the
// groups and never their accounts, the expanded view without a new request, the to-date alone
// changed by a period, Reset, no location, a refused to-date, failures that keep the table,
// the right that opens the page and the pictures in light and dark at both sizes. The print
// drawn straight into the file is read against the layout layer's.
#include "app/core/container.h"
#include "app/modules/trial_balance/controllers/trial_balance_controller.h"
#include "app/modules/trial_balance/trial_balance_screens.h"
#include "app/modules/trial_balance/views/trial_balance_view.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/utils/date_periods.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_toggle_button.h"
#include "app/widgets/date_filter_drop_down.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/statement_table.h"
#include "support/entry_screen_visit.h"
#include "support/look_visit.h"
#include "support/outside_readers.h"
#include "support/pdf_reading.h"
#include "support/shop_session.h"
#include "support/statement_visit.h"
#include "support/test_main.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

// Group balances deliberately differ from their accounts' sums: the totals follow the groups.
const QByteArray groupsReply =
    R"({"success":true,"data":[)"
    R"({"groupName":"Capital","debitBalance":0,"creditBalance":250,"subItems":[)"
    R"({"name":"Owner","debitBalance":0,"creditBalance":100},)"
    R"({"debitBalance":5,"creditBalance":0}]},)"
    R"({"groupName":"Cash","debitBalance":-3,"creditBalance":12.5},)"
    R"({"debitBalance":1000.456,"creditBalance":0,"subItems":[]}]})";

// Two groups of two accounts, one of them with a zero balance on one side.
const QByteArray twoGroupsReply =
    R"({"success":true,"data":[)"
    R"({"groupName":"Capital","debitBalance":0,"creditBalance":250,"subItems":[)"
    R"({"name":"Owner","debitBalance":0,"creditBalance":200},)"
    R"({"name":"Partner","debitBalance":0,"creditBalance":50}]},)"
    R"({"groupName":"Cash","debitBalance":250,"creditBalance":0,"subItems":[)"
    R"({"name":"Till","debitBalance":200,"creditBalance":0},)"
    R"({"name":"Safe","debitBalance":50,"creditBalance":0}]}]})";

// Every written cell as openpyxl reads it: its text, whether it is bold and whether all four
// edges carry a thin line; and the sheet's last row.
const char *const styledCellsScript = R"(
import json, sys, openpyxl
ws = openpyxl.load_workbook(sys.argv[1]).active
cells = {}
for row in ws.iter_rows():
    for c in row:
        b = c.border
        framed = all(s is not None and s.style == 'thin' for s in (b.left.style and b.left, b.right.style and b.right, b.top.style and b.top, b.bottom.style and b.bottom))
        cells[c.coordinate] = {'value': c.value, 'type': c.data_type, 'bold': bool(c.font and c.font.b), 'framed': framed}
print(json.dumps({'cells': cells, 'maxRow': ws.max_row, 'title': ws.title}))
)";

using Kind = StatementRow::Kind;

QStringList cellsOf(const StatementRow &row)
{
    return row.cells;
}

// `count` groups of `accounts` accounts each, with amounts on both sides.
QList<TrialBalanceModel> manyGroups(int count, int accounts)
{
    QList<TrialBalanceModel> groups;
    for (int g = 1; g <= count; ++g) {
        TrialBalanceModel group;
        group.groupName = u"Group %1"_s.arg(g);
        group.debitBalance = g % 3 ? g * 10.5 : 0;
        group.creditBalance = g % 3 ? 0 : g * 7.25;
        for (int a = 1; a <= accounts; ++a)
            group.subItems.append({u"Account %1 of group %2"_s.arg(a).arg(g), a * 1.5, a * 2.0});
        groups.append(group);
    }
    return groups;
}

statement_pdf::Letterhead plainHead()
{
    statement_pdf::Letterhead head;
    head.business = u"Malabar Fresh Mart"_s;
    head.location = u"Kochi"_s;
    head.address = u"12/4 Market Road  Near the fish market"_s;
    head.contact = u"9876543210"_s;
    head.gstin = u"32AAAAA0000A1Z5"_s;
    return head;
}

} // namespace

Q_DECLARE_METATYPE(QList<TrialBalanceModel>)
Q_DECLARE_METATYPE(statement_pdf::Letterhead)

class TstTrialBalance : public QObject
{
    Q_OBJECT

    std::unique_ptr<entry_screen::Visit> m_visit;

    bool open(QSize size = {1366, 768}, bool dark = false, const QList<QString> &rights = {},
              const QByteArray &reply = groupsReply)
    {
        if (!statement_visit::open(m_visit, routes::trialBalance, u"reports/v2/trial-balance/v3"_s,
                                   reply, size, dark, rights))
            return false;
        return rights.isEmpty() ? QTest::qWaitFor([this] {
            return view() && loads().size() == 1 && !controller()->groups.isLoading();
        })
                                : true;
    }
    SessionFixture &session() { return *m_visit->session; }
    TrialBalanceController *controller() const { return Container::find<TrialBalanceController>(); }
    TrialBalanceView *view() const
    {
        return PageStack::navigator()->findChild<TrialBalanceView *>();
    }
    QList<FakeServer::Request> loads()
    {
        return session().requestsTo(u"GET"_s, u"reports/v2/trial-balance/v3"_s);
    }
    QList<StatementRow> shown() const { return view()->table()->rows(); }

private Q_SLOTS:
    void initTestCase() { registerTrialBalanceScreens(); }
    void cleanup()
    {
        PermissionCheckerView::setDefaultChecker({});
        m_visit.reset();
    }

    // The year to date at the selected location; a zero is an empty cell, a missing name
    // "N/A", and the totals add the groups' balances only.
    void opensOnTheFinancialYear()
    {
        QVERIFY(open());
        QCOMPARE(loads().first().rawQuery, u"location=L1&from=01-04-2026&to=31-03-2027"_s);
        const QList<StatementRow> rows = shown();
        QCOMPARE(rows.size(), 4);
        QCOMPARE(cellsOf(rows[0]), (QStringList{u"Capital"_s, QString(), u"250.00"_s}));
        QCOMPARE(cellsOf(rows[1]), (QStringList{u"Cash"_s, u"-3.00"_s, u"12.50"_s}));
        QCOMPARE(cellsOf(rows[2]), (QStringList{u"N/A"_s, u"1000.46"_s, QString()}));
        QCOMPARE(cellsOf(rows[3]), (QStringList{u"Total"_s, u"997.46"_s, u"262.50"_s}));
        QCOMPARE(rows[0].kind, Kind::group);
        QCOMPARE(rows[3].kind, Kind::total);
        const QAbstractItemModel *model = view()->table()->model();
        QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), u"Particulars"_s);
        QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), u"Credit"_s);
    }

    // The switch shows each group's accounts under its tinted line, asks nothing and leaves
    // the totals alone; a group without accounts is followed by none.
    void expandedViewShowsTheAccounts()
    {
        QVERIFY(open());
        ToggleSwitchFace *face = view()->expandedSwitch()->switchFace();
        QTest::mouseClick(face, Qt::LeftButton, {}, face->rect().center());
        QVERIFY(controller()->isExpanded());
        const QList<StatementRow> rows = shown();
        QCOMPARE(rows.size(), 6);
        QCOMPARE(rows[0].kind, Kind::tintedGroup);
        QCOMPARE(cellsOf(rows[1]), (QStringList{u"Owner"_s, QString(), u"100.00"_s}));
        QCOMPARE(cellsOf(rows[2]), (QStringList{u"N/A"_s, u"5.00"_s, QString()}));
        QCOMPARE(rows[2].kind, Kind::account);
        QCOMPARE(rows[3].kind, Kind::tintedGroup);
        QCOMPARE(rows[4].kind, Kind::tintedGroup);
        QCOMPARE(cellsOf(rows[5]), (QStringList{u"Total"_s, u"997.46"_s, u"262.50"_s}));
        QCOMPARE(loads().size(), 1);
        QTest::mouseClick(face, Qt::LeftButton, {}, face->rect().center());
        QCOMPARE(shown().size(), 4);
    }

    // "Yesterday" moves only the to-date; Reset empties both and loads nothing; the next
    // Filter sends them empty with the locations still chosen; no location at all is sent as
    // an empty value.
    void theFilterSheet()
    {
        QVERIFY(open());
        CustomDialogue *sheet = view()->openFilterMenuHandler();
        QVERIFY(sheet);
        auto *period = sheet->findChild<DateFilterDropDown *>(u"period"_s);
        QVERIFY(period);
        QVERIFY(!period->choose(DatePeriod::thisMonth));
        QVERIFY(period->choose(DatePeriod::yesterday));
        const QString from = u"01-04-2026"_s;
        const QString yesterday = DatePeriod::text(QDate::currentDate().addDays(-1));
        QCOMPARE(controller()->fromDate(), from);
        QCOMPARE(controller()->toDate(), yesterday);
        auto *range = sheet->findChild<CustomText *>(u"dateRange"_s);
        QVERIFY(range);
        QCOMPARE(range->text(), u"(%1 to %2)"_s.arg(from, yesterday));
        controller()->getData();
        QTRY_COMPARE(loads().size(), 2);
        QCOMPARE(loads().last().rawQuery, u"location=L1&from=%1&to=%2"_s.arg(from, yesterday));

        controller()->resetHandler();
        QCOMPARE(range->text(), QString());
        QCOMPARE(loads().size(), 2);
        controller()->getData();
        QTRY_COMPARE(loads().size(), 3);
        QCOMPARE(loads().last().rawQuery, u"location=L1&from=&to="_s);

        controller()->selectedLocations.assign({});
        controller()->chooseToDate(QDate(2026, 5, 31));
        controller()->getData();
        QTRY_COMPARE(loads().size(), 4);
        QCOMPARE(loads().last().rawQuery, u"location=&from=&to=31-05-2026"_s);
    }

    // A to-date that names no day is refused by name before anything is sent; a failed or
    // unreadable reload keeps the table; an empty reply leaves the zero totals.
    void badInputAndFailures()
    {
        QVERIFY(open());
        QTRY_VERIFY(!controller()->groups.isLoading());
        session().toasts().clear();
        controller()->toDate = u"31-02-2026"_s;
        controller()->getData();
        QCOMPARE(session().toasts().texts(), QStringList{u"\"31-02-2026\" is not a date"_s});
        QCOMPARE(loads().size(), 1);

        controller()->toDate = u"31-03-2026"_s;
        session().toasts().clear();
        session().server().onJson(u"GET"_s, u"reports/v2/trial-balance/v3"_s, 500,
                                  R"({"success":false,"message":"down"})");
        controller()->getData();
        QTRY_COMPARE(loads().size(), 2);
        QTRY_VERIFY(!controller()->groups.isLoading());
        QCOMPARE(shown().size(), 4);
        QTRY_VERIFY(session().toasts().texts().contains(u"Trail Balance Fetching Failed"_s));

        session().server().onJson(u"GET"_s, u"reports/v2/trial-balance/v3"_s, 200,
                                  R"({"success":true,"data":[{"groupName":"No balances"}]})");
        controller()->getData();
        QTRY_COMPARE(loads().size(), 3);
        QTRY_VERIFY(!controller()->groups.isLoading());
        QCOMPARE(cellsOf(shown().first()), (QStringList{u"Capital"_s, QString(), u"250.00"_s}));

        session().server().onJson(u"GET"_s, u"reports/v2/trial-balance/v3"_s, 200,
                                  R"({"success":true,"data":[]})");
        controller()->getData();
        QTRY_COMPARE(loads().size(), 4);
        QTRY_COMPARE(shown().size(), 1);
        QCOMPARE(cellsOf(shown().first()), (QStringList{u"Total"_s, u"0.00"_s, u"0.00"_s}));
    }

    // Expanded: the groups numbered 1 and 2 with their accounts "1 - 1" under them, groups
    // and the total bold, accounts plain, every cell to the total line framed and text; the
    // file named after the business, "Orvane" without a name.
    void workbook_data()
    {
        QTest::addColumn<QString>("business");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("named") << u"Spice: Co"_s << u"Spice_ Co-Trial Balance.xlsx"_s;
        QTest::newRow("no name") << QString() << u"Orvane-Trial Balance.xlsx"_s;
    }
    void workbook()
    {
        QFETCH(QString, business);
        QFETCH(QString, fileName);
        QVERIFY(open({1366, 768}, false, {}, twoGroupsReply));
        controller()->isExpanded = true;
        QTemporaryDir folder;
        grid::ExportHelper helper;
        helper.folder = folder.path();
        // The file takes the session's business name.
        BusinessModel shop = session().session().business();
        shop.name = business.isEmpty() ? std::nullopt : std::optional(business);
        session().session().business = shop;
        QString opened;
        helper.open = [&opened](const QString &path) { opened = path; };
        const QString path = QCoro::waitFor(controller()->exportExcel(helper));
        QCOMPARE(opened, path);
        QCOMPARE(QFileInfo(path).fileName(), fileName);
        const outside_readers::Run read =
            outside_readers::run(outside_readers::openpyxlPython(),
                                 {u"-c"_s, QString::fromUtf8(styledCellsScript), path});
        if (read.missing)
            QSKIP("openpyxl is not installed");
        QVERIFY2(read.ok, qPrintable(read.error));
        const QJsonObject cells = read.json()[u"cells"_s].toObject();
        QCOMPARE(read.json()[u"maxRow"_s].toInt(), 8);
        const auto text = [&cells](const QString &at) {
            return cells[at].toObject()[u"value"_s].toString();
        };
        QStringList serials;
        for (int r = 2; r <= 7; ++r)
            serials.append(text(u"A%1"_s.arg(r)));
        QCOMPARE(serials,
                 (QStringList{u"1"_s, u"1 - 1"_s, u"1 - 2"_s, u"2"_s, u"2 - 1"_s, u"2 - 2"_s}));
        QCOMPARE(text(u"A1"_s) + text(u"B1"_s) + text(u"C1"_s) + text(u"D1"_s),
                 u"S.NoItemDebitCredit"_s);
        QCOMPARE(text(u"C2"_s), QString());
        QCOMPARE(text(u"D2"_s), u"250.00"_s);
        QCOMPARE(text(u"B8"_s), u"Total"_s);
        QCOMPARE(text(u"C8"_s), u"250.00"_s);
        QCOMPARE(text(u"D8"_s), u"250.00"_s);
        for (const auto &[at, bold] :
             {std::pair{u"A1"_s, true}, std::pair{u"B2"_s, true}, std::pair{u"B3"_s, false},
              std::pair{u"D7"_s, false}, std::pair{u"C5"_s, true}, std::pair{u"B8"_s, true}})
            QVERIFY2(cells[at].toObject()[u"bold"_s].toBool() == bold, qPrintable(at));
        for (int r = 1; r <= 8; ++r)
            for (const QString &column : {u"A"_s, u"B"_s, u"C"_s, u"D"_s}) {
                const QJsonObject cell = cells[column + QString::number(r)].toObject();
                QVERIFY2(cell[u"framed"_s].toBool(), qPrintable(column + QString::number(r)));
                QVERIFY(cell[u"value"_s].isNull() || cell[u"type"_s].toString() == u"s"_s);
            }
    }

    // Expanded: the A4 print numbers the groups 1 and 2 with their accounts 1.1 and 1.2 under
    // them, ends on the total line, carries the footer and, without a GSTIN, "GST/UIN:" alone;
    // its pages are A4 and the file is sound.
    void a4Print()
    {
        QVERIFY(open({1366, 768}, false, {}, twoGroupsReply));
        controller()->isExpanded = true;
        BusinessModel shop = session().session().business();
        shop.gstin.reset();
        session().session().business = shop;
        const QByteArray bytes = QCoro::waitFor(controller()->generatePdf());
        QVERIFY(bytes.startsWith("%PDF"));
        QTemporaryDir folder;
        const QString path = folder.filePath(u"trial.pdf"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        // Kept beside the pictures, to be looked at.
        if (const QString output = qEnvironmentVariable("ORVANE_TEST_OUTPUT"); !output.isEmpty()) {
            QFile::remove(output + u"/trial_balance_a4.pdf"_s);
            QFile::copy(path, output + u"/trial_balance_a4.pdf"_s);
        }
        const outside_readers::Run text =
            outside_readers::run(u"pdftotext"_s, {u"-layout"_s, path, u"-"_s});
        if (!text.ok)
            QSKIP("pdftotext is not installed");
        const QString shown = QString::fromUtf8(text.out);
        QStringList serials;
        for (const QString &line : shown.split(u'\n')) {
            const QString first = line.trimmed().section(u' ', 0, 0);
            if (!first.isEmpty() && first.at(0).isDigit() && !first.contains(u'-'))
                serials.append(first);
        }
        QCOMPARE(serials, (QStringList{u"1"_s, u"1.1"_s, u"1.2"_s, u"2"_s, u"2.1"_s, u"2.2"_s}));
        QVERIFY2(shown.contains(u"Trial Balance"_s), qPrintable(shown));
        QVERIFY(shown.contains(u"Page No: 1"_s));
        QVERIFY(shown.contains(u"Orvane"_s));
        QVERIFY(QRegularExpression(u"GST/UIN:\\s*\n"_s).match(shown).hasMatch());
        QVERIFY(QRegularExpression(u"Total\\s+250\\.00\\s+250\\.00"_s).match(shown).hasMatch());
        const outside_readers::Run info = outside_readers::run(u"pdfinfo"_s, {path});
        // 595.28 by 841.89 points, which pdfinfo writes with three decimals.
        QVERIFY2(QRegularExpression(u"Page size:\\s+595\\.2\\d* x 841\\.89 pts"_s)
                     .match(QString::fromUtf8(info.out))
                     .hasMatch(),
                 info.out.constData());
        const outside_readers::Run check = outside_readers::run(u"qpdf"_s, {u"--check"_s, path});
        if (!check.missing && !check.error.contains(u"did not run"_s))
            QVERIFY2(check.ok, qPrintable(check.error));
    }

    // Drawn straight into the file, the print shows what the layout layer shows, on one page
    // and flowing over several (its rows never split, the footer on every page); collapsed
    // and expanded; without a GSTIN or any letterhead at all.
    void printDrawnAsLaidOut_data()
    {
        QTest::addColumn<QList<TrialBalanceModel>>("groups");
        QTest::addColumn<bool>("expanded");
        QTest::addColumn<statement_pdf::Letterhead>("head");
        QTest::newRow("two groups, expanded") << manyGroups(2, 2) << true << plainHead();
        QTest::newRow("three pages, expanded") << manyGroups(60, 3) << true << plainHead();
        QTest::newRow("collapsed") << manyGroups(40, 3) << false << plainHead();
        statement_pdf::Letterhead untaxed = plainHead();
        untaxed.gstin.clear();
        QTest::newRow("no GSTIN") << manyGroups(3, 1) << true << untaxed;
        QTest::newRow("no letterhead, no groups")
            << QList<TrialBalanceModel>{} << false << statement_pdf::Letterhead{};
    }
    void printDrawnAsLaidOut()
    {
        QFETCH(QList<TrialBalanceModel>, groups);
        QFETCH(bool, expanded);
        QFETCH(statement_pdf::Letterhead, head);
        if (outside_readers::run(u"pdftoppm"_s, {u"-v"_s}).error.contains(u"did not run"_s))
            QSKIP("pdftoppm is not installed");
        const QString family = statement_pdf::questrialFamily();
        const QDateTime at(QDate(2026, 12, 28), QTime(16, 5));
        const std::vector<statement_pdf::Table> body{
            TrialBalanceController::pdfTable(groups, expanded)};
        const std::optional<QByteArray> drawn =
            statement_pdf::drawDirectly(head, u"Trial Balance"_s, body, family, at);
        QVERIFY(drawn);
        QVERIFY(!drawn->contains("/FlateDecode"));
        std::vector<pdf::ElementPtr> elements{statement_pdf::tableElement(body[0], family)};
        QTemporaryDir dir;
        const QString ours = pdf_reading::saved(*drawn, dir, u"drawn.pdf"_s);
        const QString theirs = pdf_reading::saved(
            statement_pdf::document(head, u"Trial Balance"_s, std::move(elements), family, at)
                .write(),
            dir, u"laid-out.pdf"_s);
        pdf_reading::compareShown(ours, theirs);
    }

    // What the writer cannot draw as the layer does goes to the layer: a logo, a name that
    // wraps in its cell.
    void printLaidOutWhenNotDrawable()
    {
        const QString family = statement_pdf::questrialFamily();
        const QDateTime at(QDate(2026, 12, 28), QTime(16, 5));
        statement_pdf::Letterhead logo = plainHead();
        logo.logo = QByteArray("\x89PNG\r\n\x1a\n", 8);
        QVERIFY(!statement_pdf::drawDirectly(
            logo, u"Trial Balance"_s, {TrialBalanceController::pdfTable(manyGroups(2, 1), true)},
            family, at));
        QList<TrialBalanceModel> wide = manyGroups(2, 1);
        wide[0].groupName = QString(120, u'W');
        const std::vector<statement_pdf::Table> body{TrialBalanceController::pdfTable(wide, true)};
        QVERIFY(!statement_pdf::drawDirectly(plainHead(), u"Trial Balance"_s, body, family, at));
        const QByteArray written =
            statement_pdf::write(plainHead(), u"Trial Balance"_s, body, family, at);
        QVERIFY(written.startsWith("%PDF"));
        QVERIFY(!written.contains("/FlateDecode"));
    }

    // Either right opens the page; without both it is refused and nothing is asked.
    void theRightOpensThePage_data()
    {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<bool>("opens");
        QTest::newRow("own right") << QStringList{u"View Trial Balance"_s} << true;
        QTest::newRow("all reports") << QStringList{u"View All Reports"_s} << true;
        QTest::newRow("neither") << QStringList{u"Sell"_s} << false;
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
        const auto missing = [this] {
            return look_test::missingFrom(view(), {u"Trial Balance"_s, u"Expanded View"_s}, {});
        };
        QTRY_VERIFY2(missing().isEmpty(), qPrintable(missing()));
        look_visit::picture(*m_visit, u"trial_balance"_s, dark, size);
    }
};

ORVANE_TEST_MAIN(TstTrialBalance)
#include "tst_trial_balance.moc"
