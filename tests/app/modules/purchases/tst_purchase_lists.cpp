// "/purchases" and "/purchase-returns": what the lists ask the server (one request once the
// changes pause, the filter panel's and the grid's keys), what the grid, the cards and the
// workbook show, the row menus, the deletes, and the 80 mm voucher.
#include "app/core/event_hub.h"
#include "app/modules/purchase_returns/purchase_returns_controller.h"
#include "app/modules/purchase_returns/purchase_returns_screens.h"
#include "app/modules/purchases/controllers/purchase_list_controller.h"
#include "app/modules/purchases/purchase_events.h"
#include "app/modules/purchases/purchases_screens.h"
#include "app/modules/purchases/views/purchase_list_views.h"
#include "app/modules/purchases/widgets/print_purchase_pdf80.h"
#include "app/modules/purchases/widgets/purchase_card.h"
#include "app/modules/purchases/widgets/purchase_menus.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/card_list.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_test_support.h"
#include "app/widgets/grid/data_grid.h"
#include "app/widgets/grid/grid_parts.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/tile_grid.h"
#include "purchase_list_visit.h"
#include "support/look_visit.h"
#include "support/outside_readers.h"
#include "support/test_main.h"
#include "support/workbook_rows.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using purchase_list_test::pageReply;

namespace {

PurchaseModel samplePurchase(int n, const std::function<void(PurchaseModel &)> &shape = {})
{
    PurchaseModel p;
    p.id = u"p%1"_s.arg(n);
    p.voucherNo = u"PUR-%1"_s.arg(n, 4, 10, QChar(u'0'));
    p.type = u"Purchase"_s;
    p.location = u"L1"_s;
    p.purchaseDate = DateTimeValue::local(QDateTime(QDate(2025, 3, 5), QTime(14, 7)));
    AccountModel supplier;
    supplier.id = u"S1"_s;
    supplier.name = u"Western Ghats Spice"_s;
    p.supplier = supplier;
    p.taxableValue = 100.25 * n;
    p.taxValue = 5.5 * n;
    p.discount = n;
    p.finalTotal = 100.0 * n;
    p.dueAmount = n % 2 ? 50.0 : 0.0;
    p.isPaid = !(n % 2);
    p.paymentStatus = p.isPaid ? u"paid"_s : u"due"_s;
    p.freightCharges = 0;
    p.roundOffAmount = 0.25;
    if (shape)
        shape(p);
    return p;
}

QList<PurchaseModel> pageOf(int count)
{
    QList<PurchaseModel> out;
    for (int n = 1; n <= count; ++n)
        out.append(samplePurchase(n));
    return out;
}

} // namespace

class TstPurchaseLists
    : public QObject
    , purchase_list_test::ListVisit<PurchasesController, PurchaseReturnsController>
{
    Q_OBJECT

public:
    TstPurchaseLists()
        : ListVisit(u"purchase/search"_s)
    {}

private Q_SLOTS:
    void initTestCase()
    {
        registerPurchasesScreens();
        registerPurchaseReturnsScreens();
    }
    void init() { QVERIFY(start(pageReply(pageOf(4)))); }
    void cleanup() { stop(); }

    // Calls in a burst send one request, with the state as it stood at the last of them.
    void aBurstSendsOneRequest()
    {
        PurchaseListLargeView *view = open(routes::purchases);
        QVERIFY(view);
        PurchaseListController *c = shown();
        QCOMPARE(lastQuery(), u"pageNo=0&limit=25&type=Purchase&location=L1"_s);
        const qsizetype before = searches();
        AccountModel supplier;
        supplier.id = u"S9"_s;
        c->searchController.setValue(u"first"_s);
        c->getList();
        QTest::qWait(100);
        c->searchController.setValue(u"second"_s);
        c->getList();
        QTest::qWait(100);
        c->searchController.setValue(QString());
        c->supplierController.setValue(supplier);
        view->table()->setSort(grid::GridSort{u"date"_s, grid::SortOrder::descending});
        QTRY_COMPARE(searches(), before + 1);
        QTest::qWait(PurchaseListController::reloadPause + 200);
        QCOMPARE(searches(), before + 1);
        QCOMPARE(
            lastQuery(),
            u"pageNo=0&limit=25&type=Purchase&supplier=S9&sort=date%3Adescending&location=L1"_s);
    }

    // What the panel and the grid write, in the server's order; a search is one value however
    // it reads; the returns ask for "Return".
    void theQuery_data()
    {
        QTest::addColumn<bool>("returns");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QList<grid::GridFilterRow>>("filters");
        QTest::addColumn<QString>("query");
        QTest::newRow("a search is one value")
            << false << u"a&b #1%"_s << QList<grid::GridFilterRow>{}
            << u"pageNo=0&limit=25&type=Purchase&search=a%26b%20%231%25&location=L1"_s;
        QTest::newRow("filters grouped by field")
            << false << QString()
            << QList<grid::GridFilterRow>{{u"voucherNo"_s, u"Search"_s, u"a"_s},
                                          {u"supplier"_s, u"Search"_s, u"b"_s},
                                          {u"voucherNo"_s, u"Search"_s, u"c"_s}}
            << u"pageNo=0&limit=25&type=Purchase&filter=voucherNo%3ASearch%3Aa%2CvoucherNo%3ASearch"
               u"%3Ac%2Csupplier%3ASearch%3Ab&location=L1"_s;
        QTest::newRow("returns") << true << QString() << QList<grid::GridFilterRow>{}
                                 << u"pageNo=0&limit=25&type=Return&location=L1"_s;
    }
    void theQuery()
    {
        QFETCH(bool, returns);
        QFETCH(QString, search);
        QFETCH(QList<grid::GridFilterRow>, filters);
        QFETCH(QString, query);
        PurchaseListLargeView *view =
            open(returns ? routes::purchaseReturns.name : routes::purchases.name);
        QVERIFY(view);
        PurchaseListController *c = shown();
        QCOMPARE(after([&] {
                     c->searchController.setValue(search);
                     if (filters.isEmpty())
                         c->getList();
                     else
                         view->table()->setFilterRows(filters);
                 }),
                 query);
        if (!filters.isEmpty())
            // The list keeps what it sent: the next request knows the filters are not new.
            QCOMPARE(c->purchases.sorting(),
                     (api::Query{{u"filter"_s, u"voucherNo:Search:a,voucherNo:Search:c,"
                                               u"supplier:Search:b"_s}}));
    }

    // A change of the column filters and the panel's "Filter" ask the first page; taking the
    // last filter away reloads without it; a sort and a refresh keep the page, a new page size
    // starts at the first.
    void pagesAndColumnFilters()
    {
        PurchaseListLargeView *view = open(routes::purchases);
        QVERIFY(view);
        RecordGrid<PurchaseModel> *grid = view->table();
        PurchaseListController *c = shown();
        QCOMPARE(after([c] { c->getData(2, 25); }),
                 u"pageNo=2&limit=25&type=Purchase&location=L1"_s);
        QCOMPARE(after([c] { c->filter.apply(); }),
                 u"pageNo=0&limit=25&type=Purchase&location=L1"_s);
        after([c] { c->getData(2, 25); });
        const QList<grid::GridFilterRow> one{{u"voucherNo"_s, u"Search"_s, u"7"_s}};
        QCOMPARE(after([&] { grid->setFilterRows(one); }),
                 u"pageNo=0&limit=25&type=Purchase&filter=voucherNo%3ASearch%3A7&location=L1"_s);
        QCOMPARE(after([&] { grid->setFilterRows({}); }),
                 u"pageNo=0&limit=25&type=Purchase&location=L1"_s);
        QVERIFY(c->purchases.sorting().isEmpty());
        after([c] { c->getData(1, 25); });
        QCOMPARE(after([grid] {
                     grid->setSort(grid::GridSort{u"finalTotal"_s, grid::SortOrder::ascending});
                 }),
                 u"pageNo=1&limit=25&type=Purchase&sort=finalTotal%3Aascending&location=L1"_s);
        QCOMPARE(after([c] { c->getList(); }),
                 u"pageNo=1&limit=25&type=Purchase&sort=finalTotal%3Aascending&location=L1"_s);
        QCOMPARE(after([c] { c->getData(0, 50); }),
                 u"pageNo=0&limit=50&type=Purchase&sort=finalTotal%3Aascending&location=L1"_s);
    }

    // The grid's cells, colours, footers and the workbook as openpyxl reads it.
    void theGridAndItsWorkbook()
    {
        PurchaseListLargeView *view = open(routes::purchases);
        QVERIFY(view);
        RecordGrid<PurchaseModel> *grid = view->table();
        QTRY_COMPARE(grid->model()->rowCount(), 4);
        RecordTableModel *m = grid->model();
        QCOMPARE(m->text(0, m->columnOf(u"date"_s)), u"05-03-2025 2:07 PM"_s);
        QCOMPARE(
            m->data(m->index(0, m->columnOf(u"dueAmount"_s)), Qt::ForegroundRole).value<QColor>(),
            ThemeHelper::roles().warning);
        QCOMPARE(
            m->data(m->index(0, m->columnOf(u"finalTotal"_s)), Qt::ForegroundRole).value<QColor>(),
            ThemeHelper::roles().success);
        QCOMPARE(grid->footerText(m->columnOf(u"finalTotal"_s)), u"1000.00"_s);
        QCOMPARE(grid->footerText(m->columnOf(u"taxableValue"_s)), u"1002.50"_s);
        // The due sum stands in the orange of its cells, the total in green.
        const QImage footer = grid->footer()->grab().toImage();
        QVERIFY(look_test::countPixels(footer, ThemeHelper::roles().warning, 10) > 10);
        QVERIFY(look_test::countPixels(footer, ThemeHelper::roles().success, 10) > 10);
        QStringList titles;
        for (const grid::GridColumn &column : m->columns())
            titles.append(column.title);
        QCOMPARE(titles, (QStringList{u"ID"_s, u"S/n"_s, u"Date"_s, u"Voucher No"_s, u"Supplier"_s,
                                      u"Taxable Value"_s, u"Tax Amount"_s, u"Discount Amount"_s,
                                      u"Due Amount"_s, u"Total Amount"_s, u"Round Off Amount"_s,
                                      u"Freight"_s, u"•••"_s}));

        QTemporaryDir folder;
        const QString path = page_reply::workbook(view->list(), folder);
        QVERIFY(path.endsWith(u"-Reports-Purchases.xlsx"_s));
        const outside_readers::Run read = outside_readers::openpyxl(path);
        if (read.missing)
            QSKIP("openpyxl is not installed");
        const QJsonObject cells = QJsonDocument::fromJson(read.out).object()[u"cells"_s].toObject();
        QCOMPARE(outside_readers::rowNumbers(cells, u"Total:"_s),
                 (QStringList{u"10"_s, u"100"_s, u"1000"_s, u"1002.5"_s, u"55"_s}));
    }

    // The cards on a small window: paid, due, returned; an empty page's totals.
    void cardsAndTotals_data()
    {
        QTest::addColumn<bool>("empty");
        QTest::newRow("a page") << false;
        QTest::newRow("an empty page") << true;
    }
    void cardsAndTotals()
    {
        QFETCH(bool, empty);
        if (empty)
            m_session.server().onJson(u"GET"_s, u"purchase/search"_s, 200, pageReply({}, 0));
        auto *view = open<PurchaseListMobileView>(routes::purchases, QSize(700, 900));
        QVERIFY(view);
        QTRY_VERIFY(!shown()->purchases.isLoading());
        if (empty) {
            QCOMPARE(view->totalsTexts(),
                     (QStringList{u"0.00"_s, u"0.00"_s, u"0.00"_s, u"0.00"_s, u"0.00"_s}));
            return;
        }
        QCOMPARE(view->totalsTexts(),
                 (QStringList{u"1002.50"_s, u"55.00"_s, u"10.00"_s, u"1000.00"_s, u"100.00"_s}));
        const PurchaseModel paid = samplePurchase(2);
        const PurchaseModel due = samplePurchase(1, [](PurchaseModel &p) {
            p.gstType = u"LGST"_s;
            p.purchaseReturnTotal = 20;
        });
        QCOMPARE(PurchaseCardMobile::paymentText(paid), u" ₹200.00"_s);
        QCOMPARE(PurchaseCardMobile::paymentText(due), u" ₹50.00 of  ₹100.00"_s);
        QCOMPARE(PurchaseCardMobile::badgeTexts(paid), QStringList{u"Kozhikode Main"_s});
        QCOMPARE(PurchaseCardMobile::badgeTexts(due),
                 (QStringList{u"LGST"_s, u"RETURN"_s, u"Kozhikode Main"_s}));
        QTRY_VERIFY(view->cards()->tiles() && !view->cards()->tiles()->builtTiles().isEmpty());
        auto *card =
            qobject_cast<PurchaseCardMobile *>(view->cards()->tiles()->builtTiles().first());
        QVERIFY(card);
        QCOMPARE(card->findChild<CustomText *>(u"paymentState"_s)->text(), u"Due"_s);
    }

    // The menus of a purchase and of a return, and the card's sheet.
    void menus()
    {
        QVERIFY(open(routes::purchases));
        const auto titles = [](const QList<MenuOption> &options) {
            QStringList out;
            for (const MenuOption &o : options)
                out.append(o.title);
            return out;
        };
        QCOMPARE(titles(purchase_menus::rowMenu(shown(), samplePurchase(1))),
                 (QStringList{u"View"_s, u"Edit"_s, u"Delete"_s, u"Print Label"_s,
                              u"Purchase Return"_s, u"Print/Share"_s}));
        QCOMPARE(titles(purchase_menus::cardSheet(shown(), samplePurchase(1))),
                 (QStringList{u"View"_s, u"Edit"_s, u"Print Label"_s, u"Purchase Return"_s,
                              u"Print/Share"_s, u"Print/Share (80MM)"_s}));
        PageStack::back();
        m_window.navigator.reset();
        m_window.show();
        QVERIFY(open(routes::purchaseReturns));
        const PurchaseModel aReturn = samplePurchase(1, [](PurchaseModel &p) {
            p.isPurchaseReturn = true;
            p.type = u"Return"_s;
        });
        QCOMPARE(titles(purchase_menus::rowMenu(shown(), aReturn)),
                 (QStringList{u"View"_s, u"Edit"_s, u"Delete"_s, u"Print/Share"_s}));
        QVERIFY(
            !titles(purchase_menus::cardSheet(shown(), aReturn)).contains(u"Purchase Return"_s));
    }

    // A purchase: the question, then DELETE with its id, the message and a reload. A return:
    // the right before anything, then the MPIN and the question.
    void deletes_data()
    {
        QTest::addColumn<bool>("returns");
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<int>("prompts");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("told");
        const QStringList view{u"View All Purchases"_s, u"View All Purchase Returns"_s,
                               u"Delete Purchase"_s};
        QTest::newRow("a purchase")
            << false << view << 0 << true << u"purchase/p1"_s << QByteArray(R"({"id":"p1"})")
            << QStringList{u"Purchase Has Been Deleted Successfully"_s};
        QTest::newRow("a return without the right")
            << true << view << 0 << false << QString() << QByteArray()
            << QStringList{u"You Are Not Authorized For This"_s};
        QTest::newRow("a return") << true << (view + QStringList{u"Delete Purchase Return"_s}) << 1
                                  << true << u"purchase/return"_s << QByteArray(R"({"_id":"p1"})")
                                  << QStringList{u"Purchase Return Has Been Deleted"_s};
    }
    void deletes()
    {
        QFETCH(bool, returns);
        QFETCH(QStringList, rights);
        QFETCH(int, prompts);
        QFETCH(bool, asked);
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        QFETCH(QStringList, told);
        m_session.signInAs(rights, true);
        m_session.server().onJson(u"DELETE"_s, u"purchase/*"_s, 200,
                                  R"({"success":true,"message":"deleted"})");
        QVERIFY(open(returns ? routes::purchaseReturns.name : routes::purchases.name));
        PurchaseListController *c = shown();
        m_session.toasts().clear();
        const qsizetype before = searches();
        QCoro::connect(c->deleteHandler(samplePurchase(1)), this, [] {});
        QCOMPARE(m_session.prompts(), prompts);
        CustomDialogue *question = dialog_test::surface(u"confirmationPopupDialogue"_s);
        QCOMPARE(bool(question), asked);
        if (asked) {
            QVERIFY(question->findChild<QWidget *>() != nullptr);
            dialog_test::button(question, u"Yes"_s)->click();
            QTRY_COMPARE(m_session.requestsTo(u"DELETE"_s, path).size(), 1);
            QCOMPARE(m_session.requestsTo(u"DELETE"_s, path).first().body, body);
            QTRY_COMPARE(searches(), before + 1);
            QVERIFY(!shown()->purchases().isEmpty());
        }
        QTRY_COMPARE(m_session.toasts().texts(), told);
    }

    // A delete that failed is told once, by the list: the server's words, then what failed where
    // the server gave no answer of its own; a purchase's delete without its right "Access Denied"
    // alone, nothing sent. The page keeps the voucher.
    void failedDeletesAreToldOnce_data()
    {
        QTest::addColumn<bool>("returns");
        QTest::addColumn<bool>("permitted");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("told");
        QTest::newRow("a purchase, server down")
            << false << true << 500 << QStringList{u"Server down"_s, u"Purchase Delete Failed"_s};
        QTest::newRow("a purchase refused")
            << false << true << 200 << QStringList{u"Purchase has returns"_s};
        QTest::newRow("a purchase without the right")
            << false << false << 200 << QStringList{u"Access Denied"_s};
        QTest::newRow("a return, server down")
            << true << true << 500
            << QStringList{u"Server down"_s, u"Purchase Return Delete Failed"_s};
        QTest::newRow("a return refused")
            << true << true << 200
            << QStringList{u"Purchase has returns"_s, u"Purchase Return Delete Failed"_s};
    }
    void failedDeletesAreToldOnce()
    {
        QFETCH(bool, returns);
        QFETCH(bool, permitted);
        QFETCH(int, status);
        QFETCH(QStringList, told);
        QStringList rights{u"View All Purchases"_s, u"View All Purchase Returns"_s,
                           u"Delete Purchase Return"_s};
        if (permitted)
            rights.append(u"Delete Purchase"_s);
        m_session.signInAs(rights, true);
        m_session.server().onJson(
            u"DELETE"_s, u"purchase/*"_s, status,
            status == 200 ? QByteArray(R"({"success":false,"response":"Purchase has returns"})")
                          : QByteArray(R"({"response":"Server down"})"));
        QVERIFY(open(returns ? routes::purchaseReturns.name : routes::purchases.name));
        PurchaseListController *c = shown();
        QTRY_VERIFY(!c->purchases().isEmpty());
        m_session.toasts().clear();
        bool done = false;
        QCoro::connect(c->deleteHandler(samplePurchase(1)), this, [&done] { done = true; });
        CustomDialogue *question = dialog_test::surface(u"confirmationPopupDialogue"_s);
        QVERIFY(question);
        dialog_test::button(question, u"Yes"_s)->click();
        QTRY_VERIFY(done);
        const QString path = returns ? u"purchase/return"_s : u"purchase/p1"_s;
        QCOMPARE(m_session.requestsTo(u"DELETE"_s, path).size(), permitted ? 1 : 0);
        QCOMPARE(m_session.toasts().texts(), told);
        QVERIFY(!shown()->purchases().isEmpty());
    }

    // A reply of the wrong shape fails: the page and its counters stay.
    void aWrongReplyKeepsThePage()
    {
        QVERIFY(open(routes::purchases));
        PurchaseListController *c = shown();
        QTRY_COMPARE(c->purchases.size(), 4);
        m_session.server().onJson(u"GET"_s, u"purchase/search"_s, 200,
                                  R"({"success":true,"data":{"docs":"none"}})");
        after([c] { c->getData(1, 25); });
        QCOMPARE(c->purchases.size(), 4);
        QCOMPARE(c->purchases.totalDocs(), 4);
        QVERIFY(c->purchases.error());
    }

    // The roll: one page 80 mm wide, the texts in order, the footer adding up, Questrial.
    void theRollVoucher_data()
    {
        QTest::addColumn<bool>("isReturn");
        QTest::addColumn<bool>("noLines");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("a purchase") << false << false
                                    << QStringList{u"Malabar Fresh Mart"_s,
                                                   u"PH: +9847000000"_s,
                                                   u"PURCHASE VOUCHER"_s,
                                                   u"BillTo:"_s,
                                                   u"Western Ghats Spice"_s,
                                                   u"Bill No:"_s,
                                                   u"PUR-0001"_s,
                                                   u"Item"_s,
                                                   u"Pepper"_s,
                                                   u"2.0"_s,
                                                   u"10.50"_s,
                                                   u"21.00"_s,
                                                   u"Total Qty: 2.0"_s,
                                                   u"SubTotal:"_s,
                                                   u"21.00"_s,
                                                   u"Discount:  1.00"_s,
                                                   u"Freight:  5.00"_s,
                                                   u"Round off:  0.25"_s,
                                                   u"Grand Total INR:1250.00"_s};
        QTest::newRow("a return without lines")
            << true << true
            << QStringList{u"PURCHASE RETURN VOUCHER"_s, u"Total Qty: 0"_s, u"SubTotal:"_s,
                           u"0.00"_s};
    }
    void theRollVoucher()
    {
        QFETCH(bool, isReturn);
        QFETCH(bool, noLines);
        QFETCH(QStringList, texts);
        PurchaseModel p = samplePurchase(1, [&](PurchaseModel &p) {
            p.isPurchaseReturn = isReturn;
            p.finalTotal = 1250;
            p.discount = 1;
            p.freightCharges = 5;
            p.createdAt = DateTimeValue::local(QDateTime(QDate(2025, 3, 5), QTime(14, 7)));
            purchase_model::ItemLine line;
            ProductModel pepper;
            pepper.name = u"Pepper"_s;
            line.product = pepper;
            line.qty = 2;
            line.unitPriceIncTax = 10.5;
            line.unitPrice = 12;
            line.unitMrp = 14;
            if (!noLines)
                p.itemLines = QList<purchase_model::ItemLine>{line};
        });
        VoucherReceiptHeader header;
        header.businessName = u"Malabar Fresh Mart"_s;
        header.contactNo = 9847000000;
        header.currencyShortName = u"INR"_s;
        const QString family = PrintPurchasePdf80::questrialFamily();
        QVERIFY(!family.isEmpty());
        pdf::Document document = PrintPurchasePdf80::document(p, header, family);
        const QByteArray bytes = document.write();
        QVERIFY(!bytes.isEmpty());
        QCOMPARE(document.pageSizes().size(), std::size_t(1));
        QVERIFY(qAbs(document.pageSizes().front().width() - 226.77) < 0.01);

        QTemporaryDir folder;
        const QString path = folder.filePath(u"roll.pdf"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        const outside_readers::Run info = outside_readers::run(u"pdfinfo"_s, {path});
        QVERIFY2(info.ok, qPrintable(info.error));
        QVERIFY2(info.out.contains("226.77"), info.out.constData());
        // The reader puts spaces of its own between the words it finds.
        const QString text =
            QString::fromUtf8(
                outside_readers::run(u"pdftotext"_s, {u"-layout"_s, path, u"-"_s}).out)
                .simplified();
        qsizetype at = 0;
        for (const QString &expected : texts) {
            const QString wanted = expected.simplified();
            const qsizetype found = text.indexOf(wanted, at);
            QVERIFY2(found >= 0, qPrintable(wanted + u" after "_s + text.mid(at, 200)));
            at = found + wanted.size();
        }
        QVERIFY(outside_readers::run(u"pdffonts"_s, {path}).out.contains("Questrial"));
        if (!isReturn)
            QVERIFY(text.contains(u"05-03-2025 02:07 PM"_s));
    }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        look_test::useTheme(1, dark);
        const QList<PurchaseModel> page{
            samplePurchase(1, [](PurchaseModel &p) { p.gstType = u"LGST"_s; }),
            samplePurchase(2, [](PurchaseModel &p) { p.purchaseReturnTotal = 50; }),
            samplePurchase(3, [](PurchaseModel &p) { p.gstType = u"IGST"_s; }), samplePurchase(4)};
        m_session.server().onJson(u"GET"_s, u"purchase/search"_s, 200, pageReply(page, 4));
        m_window.navigator->resize(size);
        PageStack::push(routes::purchases);
        QTRY_VERIFY(searches() > 0 && shown() && !shown()->purchases.isLoading());
        {
            // The small layout's cards are made after the page's rows arrive, a turn later.
            const auto missing = [this] {
                return look_test::missingFrom(m_window.navigator.get(),
                                              {u"PUR-0001"_s, u"PUR-0004"_s});
            };
            QTRY_VERIFY2(missing().isEmpty(), qPrintable(missing()));
        }
        look_visit::picture(m_window.navigator.get(), u"purchases"_s, dark, size);
    }
};

ORVANE_TEST_MAIN(TstPurchaseLists)
#include "tst_purchase_lists.moc"
