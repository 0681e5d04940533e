// The ledger's screens as a user drives them over the fake server: the two formats of the large
// window, the panels that open together, a period picked and then searched, a row that opens
// its document, the quick voucher that reloads the ledger when it closes, the workbooks' totals,
// the small window's cards and pages, the right that opens the page, and the pictures in light
// and dark at both sizes.
#include "app/core/container.h"
#include "app/core/provided.h"
#include "app/helpers/feature_acts.h"
#include "app/helpers/pdf_preview_common.h"
#include "app/modules/add_new_account/add_new_account_screens.h"
#include "app/modules/add_new_account/controllers/add_new_account_controller.h"
#include "app/modules/add_new_account/views/add_new_account_views.h"
#include "app/modules/ledger/controllers/ledger_controller.h"
#include "app/modules/ledger/ledger_screens.h"
#include "app/modules/ledger/views/ledger_view.h"
#include "app/routes/app_navigator.h"
#include "app/routes/arguments/accounts.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/widgets/buttons/appbar_button.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/custom_expansion_tile.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/date_filter_drop_down.h"
#include "app/widgets/form_view.h"
#include "app/widgets/grid/grid_export_action.h"
#include "app/widgets/grid/grid_parts.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/segmented_control_with_actions.h"
#include "support/entry_screen_visit.h"
#include "support/found.h"
#include "support/look_visit.h"
#include "support/outside_readers.h"
#include "support/shop_session.h"
#include "support/test_main.h"

#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <QCoroTask>

// The runner compiles its files in unity batches: this file's helpers stand in a namespace of
// its own, where another file's of the same names cannot meet them.
namespace tst_ledger_screens {

using namespace Qt::StringLiterals;

namespace {

// `count` entries for A1 in the server's order: sales numbered "S-<n>" of 10, every fourth a
// receipt of 5 from A1 with a narration; the third has no voucher number.
QByteArray ledgerReply(int count)
{
    QByteArray docs;
    for (int n = 1; n <= count; ++n) {
        const bool receipt = n % 4 == 0;
        docs += (n > 1 ? "," : "");
        docs += "{\"_id\":\"e" + QByteArray::number(n) + "\",\"type\":\"" +
                (receipt ? "receipt" : "sale") + "\",\"refType\":\"" +
                (receipt ? "voucher" : "sale") + "\",\"refId\":\"d" + QByteArray::number(n) +
                "\",\"amount\":" + (receipt ? "5" : "10") +
                ",\"balance\":" + QByteArray::number(100 + n) + ",\"description\":\"" +
                (receipt ? "Received" : "Sale") + " " + QByteArray::number(n) + "\"" +
                (n == 3 ? QByteArray() : ",\"transactionNo\":\"S-" + QByteArray::number(n) + "\"") +
                (receipt ? ",\"narration\":\"By cash\",\"from\":{\"_id\":\"A1\"}" : "") +
                ",\"date\":\"2025-03-0" + QByteArray::number(1 + n % 9) + "T04:30:00.000Z\"}";
    }
    return "{\"success\":true,\"data\":{\"docs\":[" + docs + "]}}";
}

const QByteArray details =
    R"({"success":true,"data":{"_id":"A1","name":"Sample Traders","type":"sundry-debtors","customId":"C-7","balance":-0.5,"openingBalance":100,"phone":9847000051,"gstin":"32AABCN1234A1Z5","address":{"address":"Beach Road 12","state":"Kerala","stateCode":"32","country":"India"}}})";

// The quick voucher of the vouchers area, as a test sees it: what it was opened with, and its
// close run on demand.
struct FakeVoucherEntry : VoucherEntry
{
    QString kind;
    QString party;
    std::function<void()> close;
    void addVoucherHandler(const QString &k, const AccountModel &a, std::function<void()> onClose,
                           Options, QWidget *) override
    {
        kind = k;
        party = a.id.value_or(QString());
        close = std::move(onClose);
    }
};

QStringList columnTitles(const DataGrid *grid)
{
    QStringList titles;
    for (const grid::GridColumn &c : grid->state().columns())
        if (!c.hidden)
            titles.append(c.title);
    return titles;
}

// Whether a widget, as painted, holds a pixel of `colour` (the core of a glyph drawn in it).
bool paintsIn(QWidget *widget, const QColor &colour)
{
    const QImage image = widget->grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor p = image.pixelColor(x, y);
            if (std::abs(p.red() - colour.red()) + std::abs(p.green() - colour.green()) +
                    std::abs(p.blue() - colour.blue()) <
                24)
                return true;
        }
    return false;
}

// The colour of a card's left edge, half way down.
QColor edgeOf(QWidget *card)
{
    const QImage image = card->grab().toImage();
    return image.isNull() ? QColor() : image.pixelColor(0, image.height() / 2);
}

int columnOf(const DataGrid *grid, const QString &field)
{
    const QList<grid::GridColumn> columns = grid->state().columns();
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].field == field)
            return i;
    return -1;
}

// A title-bar action by its title, clicked as the user does.
bool clickAction(QWidget *screen, const QString &title)
{
    for (AppBarButton *button : screen->findChildren<AppBarButton *>(u"screenAction"_s)) {
        if (button->text() == title || button->shownTitle() == title) {
            QTest::mouseClick(button, Qt::LeftButton);
            return true;
        }
    }
    return false;
}

} // namespace

class TstLedgerScreens : public QObject
{
    Q_OBJECT

    std::unique_ptr<entry_screen::Visit> m_visit;

    bool open(int count, QSize size = {1366, 768}, bool dark = false,
              const QList<QString> &rights = {})
    {
        const bool started = look_visit::open(m_visit, u"/dsr", dark, size, [&](SessionFixture &f) {
            f.server().onJson(u"GET"_s, u"accounts/detail"_s, 200, details);
            f.server().onJson(u"GET"_s, u"ledger/A1"_s, 200, ledgerReply(count));
            if (!rights.isEmpty())
                f.signInAs(rights);
        });
        if (!started)
            return false;
        AccountModel partial;
        partial.id = u"A1"_s;
        partial.name = u"Sample Traders"_s;
        PageStack::push(routes::ledger, {partial});
        // Both replies: the account's details, when they come, make the page's grid again
        // (its columns carry the balance), so a grid read before them may be gone a moment
        // later.
        return QTest::qWaitFor([] {
            auto *c = Container::find<LedgerController>();
            return c && c->transactions.hasLoaded() && !c->transactions.isLoading() &&
                   c->account.hasLoaded() && !c->account.isLoading();
        });
    }
    SessionFixture &session() { return *m_visit->session; }
    LedgerController *controller() const { return Container::find<LedgerController>(); }
    LedgerLargescreenView *large() const
    {
        return PageStack::navigator()->findChild<LedgerLargescreenView *>();
    }
    LedgerMobileView *small() const
    {
        return PageStack::navigator()->findChild<LedgerMobileView *>();
    }
    int ledgerLoads() { return session().requestsTo(u"GET"_s, u"ledger/A1"_s).size(); }

private Q_SLOTS:
    void initTestCase()
    {
        registerLedgerScreens();
        registerAddNewAccountScreens();
    }
    void cleanup()
    {
        provided::provide<VoucherEntry>({});
        PermissionCheckerView::setDefaultChecker({});
        m_visit.reset();
    }

    // F1 first with its balance footer, then F2 from its tab: the side as "Dr"/"Cr" and no
    // balance; either grid pages the whole reply.
    void bothFormats()
    {
        QVERIFY(open(30));
        QTRY_VERIFY(large() && large()->table() && large()->table()->state().totalRows() == 30);
        DataGrid *f1 = large()->table();
        QCOMPARE(columnTitles(f1), (QStringList{u"Date"_s, u"Id"_s, u"Description"_s, u"Debit"_s,
                                                u"Credit"_s, u"Balance"_s, u"Narration"_s}));
        // Read through the page each time: a late reply may rebuild the grid while this waits.
        QTRY_COMPARE(large()->table()->footerText(columnOf(large()->table(), u"balance"_s)),
                     u"-0.50"_s);
        f1 = large()->table();
        // A balance below zero reads orange (the sums beside it stay green).
        QVERIFY(paintsIn(f1->footer(), QColor(0xF6, 0x76, 0x1A)));
        QCOMPARE(large()->title(), u"Sample Traders Ledger"_s);
        QCOMPARE(f1->state().pageCount(), 2);

        QTest::mouseClick(large()->formatTabs(), Qt::LeftButton, {},
                          large()->formatTabs()->segmentRect(1).center());
        QTRY_COMPARE(controller()->ledgerFormat(), 1);
        QTRY_VERIFY(large()->table() != f1 && large()->table()->state().totalRows() == 30);
        DataGrid *f2 = large()->table();
        QCOMPARE(columnTitles(f2),
                 (QStringList{u"Date"_s, u"Type"_s, u"Particulars"_s, u"Voucher Type"_s,
                              u"Voucher No"_s, u"Debit"_s, u"Credit"_s}));
        QCOMPARE(f2->model()->index(3, columnOf(f2, u"typeF2"_s)).data().toString(), u"Cr"_s);
        QCOMPARE(f2->model()->index(0, columnOf(f2, u"typeF2"_s)).data().toString(), u"Dr"_s);
        // A filter that keeps the receipts: 7 of 30, one page.
        f2->setFilterRows({{u"typeF2"_s, u"Equals"_s, u"Cr"_s}});
        QTRY_COMPARE(f2->state().totalRows(), 7);
        QCOMPARE(f2->footerText(columnOf(f2, u"creditF2"_s)), u"35.00"_s);
    }

    // The panels open and close together; a period picked shows at once and is sent only by
    // "Search".
    void panelsAndPeriod()
    {
        QVERIFY(open(3));
        QTRY_VERIFY(large());
        QVERIFY(!large()->profilePanel()->isExpanded());
        large()->filterPanel()->setExpanded(true);
        QTRY_VERIFY(large()->profilePanel()->isExpanded());
        large()->profilePanel()->setExpanded(false);
        QTRY_VERIFY(!large()->filterPanel()->isExpanded());

        const int loads = ledgerLoads();
        auto *period = large()->findChild<DateFilterDropDown *>(u"ledgerPeriod"_s);
        QVERIFY(period);
        const int lastMonth = period->findText(u"Last Month"_s);
        QVERIFY(lastMonth >= 0);
        QVERIFY(period->choose(period->itemData(lastMonth).toInt()));
        QTRY_VERIFY(large()->rangeText()->text() == controller()->rangeLabel());
        QVERIFY(!controller()->rangeLabel().isEmpty());
        QTest::qWait(50);
        QCOMPARE(ledgerLoads(), loads);
        auto *search = large()->findChild<QPushButton *>(u"Search"_s);
        QVERIFY(search);
        search->click();
        QTRY_COMPARE(ledgerLoads(), loads + 1);
        QVERIFY(session()
                    .requestsTo(u"GET"_s, u"ledger/A1"_s)
                    .last()
                    .rawQuery.startsWith(u"from="_s + controller()->fromDate()));
    }

    // A row of F1 opens its document: a sale its page, a receipt its voucher.
    void rowsOpenTheirDocuments()
    {
        QVERIFY(open(4));
        QTRY_VERIFY(large() && large()->table() && large()->table()->state().totalRows() == 4);
        Q_EMIT large()->table()->rowActivated(0);
        QTRY_COMPARE(PageStack::current(), u"/sale-detail"_s);
    }

    // "Print" shows the statement on the preview page, which reads its one sheet.
    void printShowsTheStatement()
    {
        QVERIFY(open(3));
        QTRY_VERIFY(large());
        QVERIFY(clickAction(large(), u"Print"_s));
        PdfPreviewCommon *preview = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            found(preview, PageStack::navigator()->findChild<PdfPreviewCommon *>()), 20000);
        QCOMPARE(preview->title(), u"Sample Traders"_s);
        QTRY_VERIFY_WITH_TIMEOUT(preview->loaded(), 20000);
        QCOMPARE(preview->pageCount(), 1);
    }

    // "Add Payment" opens the vouchers area's quick voucher for the account; its close loads
    // the ledger and the balance again. Without the vouchers area the user is told.
    void quickVoucher()
    {
        QVERIFY(open(3));
        QTRY_VERIFY(large());
        QVERIFY(clickAction(large(), u"Add Payment"_s));
        QTRY_VERIFY(
            session().toasts().texts().contains(u"Adding a payment is not available yet"_s));

        static FakeVoucherEntry entry;
        entry = {};
        provided::provide<VoucherEntry>([]() -> VoucherEntry * { return &entry; });
        const int loads = ledgerLoads();
        const int detailLoads = session().requestsTo(u"GET"_s, u"accounts/detail"_s).size();
        QVERIFY(clickAction(large(), u"Add Receipt"_s));
        QCOMPARE(entry.kind, u"receipt"_s);
        QCOMPARE(entry.party, u"A1"_s);
        QVERIFY(entry.close);
        entry.close();
        QTRY_COMPARE(ledgerLoads(), loads + 1);
        QTRY_COMPARE(session().requestsTo(u"GET"_s, u"accounts/detail"_s).size(), detailLoads + 1);
    }

    // "Edit" opens the account form on the account as stored; its save sends the account back
    // whole (what the form does not show included) by PATCH with its id, and leaves for the
    // ledger.
    void editSendsTheStoredAccountBack()
    {
        QVERIFY(open(3));
        QTRY_VERIFY(large());
        QTRY_COMPARE(controller()->account().customId, std::optional(u"C-7"_s));
        session().server().onJson(
            u"PATCH"_s, u"accounts"_s, 200,
            R"({"success":true,"data":{"_id":"A1","name":"Sample Traders Co","type":"sundry-debtors"}})");
        QVERIFY(clickAction(large(), u"Edit"_s));
        QTRY_COMPARE(PageStack::navigator()->currentRoute(), u"/add-new-account"_s);
        AddNewAccountLargescreenView *form = nullptr;
        QTRY_VERIFY(
            found(form, PageStack::navigator()->findChild<AddNewAccountLargescreenView *>()));
        QCOMPARE(form->title(), u"Edit Account"_s);
        auto *c = Container::find<AddNewAccountController>();
        QVERIFY(c && c->isEdit());
        auto *name = qobject_cast<QLineEdit *>(form->formView()->inputOf(&c->name));
        QVERIFY(name);
        QCOMPARE(name->text(), u"Sample Traders"_s);
        QTest::mouseClick(name, Qt::LeftButton);
        QTest::keyClick(name, Qt::Key_End);
        QTest::keyClicks(name, u" Co"_s);
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
        QTRY_COMPARE(session().requestsTo(u"PATCH"_s, u"accounts"_s).size(), 1);
        QVERIFY(session().requestsTo(u"POST"_s, u"accounts"_s).isEmpty());
        const QJsonObject body =
            QJsonDocument::fromJson(session().requestsTo(u"PATCH"_s, u"accounts"_s).first().body)
                .object();
        QCOMPARE(body.value(u"_id"_s).toString(), u"A1"_s);
        QCOMPARE(body.value(u"name"_s).toString(), u"Sample Traders Co"_s);
        QCOMPARE(body.value(u"customId"_s).toString(), u"C-7"_s);
        QCOMPARE(body.value(u"gstin"_s).toString(), u"32AABCN1234A1Z5"_s);
        QTRY_VERIFY(session().toasts().texts().contains(u"Account updated successfully"_s));
        QTRY_COMPARE(PageStack::navigator()->currentRoute(), u"/ledger"_s);
    }

    // The workbook of each format totals every entry the filters keep, the one without a voucher
    // number too: 30 entries, 7 receipts of 5 and 23 sales of 10.
    void workbooksTotalEveryRow_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QStringList>("sums");
        QTest::newRow("F1") << 0 << QStringList{u"230"_s, u"35"_s};
        QTest::newRow("F2") << 1 << QStringList{u"230"_s, u"35"_s};
    }
    void workbooksTotalEveryRow()
    {
        QFETCH(int, format);
        QFETCH(QStringList, sums);
        QVERIFY(open(30));
        controller()->ledgerFormat = format;
        QTRY_VERIFY(large() && large()->table() && large()->table()->state().totalRows() == 30);
        QTemporaryDir folder;
        grid::GridExportOptions options;
        options.title = controller()->exportTitle(false);
        options.totalFields = controller()->totalFields();
        options.folder = folder.path();
        options.open = [](const QString &) {};
        const QString path = QCoro::waitFor(grid::exportGrid(
            large()->exportState(), grid_export::ExportFormat::xlsx, std::move(options)));
        QVERIFY2(path.endsWith(u"-Reports-Sample Traders Ledger.xlsx"_s), qPrintable(path));
        const outside_readers::Run read = outside_readers::openpyxl(path);
        if (read.missing)
            QSKIP("openpyxl is not installed");
        const QJsonObject cells = read.json()[u"cells"_s].toObject();
        QString totalRow;
        for (auto it = cells.begin(); it != cells.end(); ++it)
            if (it.value()[u"value"_s].toString() == u"Total:"_s)
                totalRow = it.key().mid(1);
        QVERIFY(!totalRow.isEmpty());
        QStringList found;
        for (auto it = cells.begin(); it != cells.end(); ++it)
            if (it.key().mid(1) == totalRow && it.value()[u"value"_s].isDouble())
                found.append(QString::number(it.value()[u"value"_s].toDouble()));
        found.sort();
        QCOMPARE(found, sums);
    }

    // The small window: twenty cards a page and the pager's text; the totals under them are of
    // every entry.
    void smallWindowCards_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<QList<int>>("cards");
        QTest::newRow("45") << 45 << QStringList{u"1 / 3"_s, u"2 / 3"_s, u"3 / 3"_s}
                            << QList<int>{20, 20, 5};
        QTest::newRow("40") << 40 << QStringList{u"1 / 2"_s, u"2 / 2"_s} << QList<int>{20, 20};
        QTest::newRow("none") << 0 << QStringList{u"1 / 1"_s} << QList<int>{0};
    }
    void smallWindowCards()
    {
        QFETCH(int, count);
        QFETCH(QStringList, pages);
        QFETCH(QList<int>, cards);
        QVERIFY(open(count, {700, 900}));
        QTRY_VERIFY(small());
        auto *next = small()->findChild<QPushButton *>(u"Next Page"_s);
        QVERIFY(next);
        for (int p = 0; p < pages.size(); ++p) {
            QTRY_COMPARE(small()->pageText()->text(), pages[p]);
            const int shown =
                small()->cards()->findChildren<QWidget *>(u"ledgerDebitCard"_s).size() +
                small()->cards()->findChildren<QWidget *>(u"ledgerCreditCard"_s).size();
            QCOMPARE(shown, cards[p]);
            // A credit card is edged red, a debit card green.
            for (const auto &[name, edge] :
                 {std::pair{u"ledgerCreditCard"_s, QColor(0xEB, 0x63, 0x63)},
                  std::pair{u"ledgerDebitCard"_s, QColor(0x3B, 0xCF, 0x88)}}) {
                const QList<QWidget *> edged = small()->cards()->findChildren<QWidget *>(name);
                QVERIFY(count == 0 || !edged.isEmpty());
                if (!edged.isEmpty())
                    QTRY_COMPARE(edgeOf(edged.first()), edge);
            }
            next->click();
        }
        QTRY_COMPARE(small()->pageText()->text(), pages.last());
        // The cards of a page are shown a turn after they are made.
        const auto missing = [this] {
            return look_test::missingFrom(
                small(), {u"Total Credit Value"_s, u"Total Debit Value"_s, u"Balance"_s}, {});
        };
        QTRY_VERIFY2(missing().isEmpty(), qPrintable(missing()));
    }

    // Without "View All Account Ledgers" the page is refused and nothing is asked.
    void theRightOpensThePage()
    {
        PermissionCheckerView::setDefaultChecker([](const QStringList &names) {
            const SessionState *session = SessionState::instance();
            return session && session->handlePermissionCheck(names);
        });
        (void)open(3, {1366, 768}, false, {u"Sell"_s});
        QTRY_VERIFY(PageStack::navigator()->findChild<PermissionCheckerView *>());
        QVERIFY(!large());
        const QString missing = look_test::missingFrom(PageStack::navigator()->currentWidget(),
                                                       {u"Access Denied"_s}, {});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QCOMPARE(ledgerLoads(), 0);
    }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        QVERIFY(open(45, size, dark));
        const bool isSmall = size.width() < 768;
        if (isSmall) {
            QTRY_VERIFY(small());
        } else {
            QTRY_VERIFY(large() && large()->table() && large()->table()->state().totalRows() == 45);
            large()->filterPanel()->setExpanded(true);
        }
        QWidget *page = PageStack::navigator()->currentWidget();
        const auto missing = [page, isSmall] {
            return look_test::missingFrom(
                page,
                isSmall ? QStringList{u"Sample Traders Ledger"_s, u"Sale 1"_s, u"1 / 3"_s,
                                      u"Total Credit Value"_s}
                        : QStringList{u"Sample Traders Ledger"_s, u"Profile"_s, u"Filter"_s,
                                      u"Current Balance : "_s, u"S-1"_s, u"-0.50"_s},
                isSmall ? QStringList{} : QStringList{u"ledgerFormatTabs"_s});
        };
        QTRY_VERIFY2(missing().isEmpty(), qPrintable(missing()));
        look_visit::picture(*m_visit, u"ledger"_s, dark, size);
        if (isSmall) {
            small()->openProfile();
            look_visit::picture(*m_visit, u"ledger_profile"_s, dark, size);
        } else {
            controller()->ledgerFormat = 1;
            QTRY_VERIFY(large()->table() && large()->table()->objectName() == u"ledgerTableF2"_s &&
                        large()->table()->state().totalRows() == 45);
            look_visit::picture(*m_visit, u"ledger_f2"_s, dark, size);
        }
    }
};

} // namespace tst_ledger_screens

using tst_ledger_screens::TstLedgerScreens;

ORVANE_TEST_MAIN(TstLedgerScreens)
#include "tst_ledger_screens.moc"
