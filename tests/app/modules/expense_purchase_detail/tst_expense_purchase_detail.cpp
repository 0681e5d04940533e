// "/expense-purchase-detail": the purchase page over the expense purchases: what it asks
// "expense-purchase/single", a row a line (no batch sub-rows), the line's label button, the
// menu, the workbook's title and the delete.
#include "../purchase_detail/purchase_detail_visit.h"
#include "app/modules/expense_purchase_detail/expense_purchase_detail_controller.h"
#include "app/modules/expense_purchase_detail/expense_purchase_detail_screens.h"
#include "app/modules/purchase_detail/views/purchase_detail_view.h"
#include "app/modules/sales/sales_test_support.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/arguments/inventory.h"
#include "app/routes/page_stack.h"
#include "app/widgets/buttons/link_text.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/dialog_test_support.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/look_test_support.h"
#include "support/detail_page_shown.h"
#include "support/look_visit.h"
#include "support/test_main.h"

#include <QCheckBox>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using detail_shown::parts;
using namespace purchase_detail_test;
using purchase_model::ItemLine;

namespace {

ItemLine line(const QString &id, const QString &name, double qty, std::optional<double> inc)
{
    ItemLine l;
    l.id = id;
    ProductModel product;
    product.name = name;
    product.sku = u"SKU-"_s + name;
    // A product that keeps batches: the purchase page would show them under the line.
    product.variationLines = QList<ProductVariationModel>{ProductVariationModel{}};
    l.product = product;
    l.qty = qty;
    l.unitPriceIncTax = inc;
    l.unitPriceExcTax = 100;
    return l;
}

PurchaseModel expensePurchase(const std::function<void(PurchaseModel &)> &shape = {})
{
    PurchaseModel p;
    p.id = u"e1"_s;
    p.voucherNo = u"EXP-0001"_s;
    p.type = u"Purchase"_s;
    p.location = u"L1"_s;
    p.finalTotal = 354;
    p.purchaseDate = DateTimeValue::local(QDateTime(QDate(2025, 3, 5), QTime(14, 7)));
    AccountModel supplier;
    supplier.id = u"S1"_s;
    supplier.name = u"Kerala Office Supplies"_s;
    p.supplier = supplier;
    ItemLine chairs = line(u"l1"_s, u"Chair"_s, 3, 118);
    ProductVariationModel batch;
    batch.subSku = u"CH-1"_s;
    batch.salePriceInc = 150;
    chairs.variations = QList<ProductVariationModel>{batch, batch};
    chairs.variationLines = {{u"b1"_s, 1}, {u"b2"_s, 2}};
    p.itemLines = QList<ItemLine>{chairs, line(u"l2"_s, u"Paper"_s, 2, std::nullopt)};
    if (shape)
        shape(p);
    return p;
}

} // namespace

class TstExpensePurchaseDetail : public QObject
{
    Q_OBJECT

    DetailVisit m_visit;

    PurchaseDetailController *controller() const { return m_visit.controller(); }
    PurchaseDetailView *open(QSize size = QSize(1366, 768))
    {
        return m_visit.open(routes::expensePurchaseDetail, u"e1"_s, size);
    }

private Q_SLOTS:
    void initTestCase() { registerExpensePurchaseDetailScreens(); }
    void init()
    {
        QVERIFY(m_visit.start<ExpensePurchaseDetailController>(u"expense-purchase/single"_s,
                                                               expensePurchase()));
    }
    void cleanup() { m_visit.stop(); }

    void anIdIsRequired()
    {
        PageStack::push(routes::expensePurchaseDetail.name);
        QTRY_COMPARE(m_visit.session.toasts().texts(), QStringList{u"Id is required"_s});
        QTest::qWait(100);
        QVERIFY(m_visit.singles().isEmpty());
    }

    // A purchase is asked once; a return asks for its purchase too, unless it names none.
    void whatIsAsked_data()
    {
        QTest::addColumn<bool>("isReturn");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("queries");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("menu");
        const QStringList returnMenu{u"Edit"_s, u"Delete"_s, u"Print/Share"_s,
                                     u"Print/Share (80MM)"_s};
        QTest::newRow("a purchase")
            << false << QString() << QStringList{u"id=e1"_s} << u"Expense Purchase"_s
            << QStringList{u"Edit"_s, u"Delete"_s, u"Purchase Return"_s, u"Print/Share"_s,
                           u"Print/Share (80MM)"_s};
        QTest::newRow("a return") << true << u"e0"_s << QStringList{u"id=e1"_s, u"id=e0"_s}
                                  << u"Expense Purchase Return"_s << returnMenu;
        QTest::newRow("a return of no purchase") << true << QString() << QStringList{u"id=e1"_s}
                                                 << u"Expense Purchase Return"_s << returnMenu;
    }
    void whatIsAsked()
    {
        QFETCH(bool, isReturn);
        QFETCH(QString, source);
        QFETCH(QStringList, queries);
        QFETCH(QString, title);
        QFETCH(QStringList, menu);
        m_visit.answer(expensePurchase([&](PurchaseModel &p) {
            p.isPurchaseReturn = isReturn;
            if (!source.isEmpty())
                p.ogPurchaseId = source;
        }));
        PurchaseDetailView *view = open();
        QVERIFY(view);
        QCOMPARE(m_visit.singleQueries(queries.size()), queries);
        QCOMPARE(view->title(), title);
        QCOMPARE(view->actionMenuTitles(), menu);
    }

    // One row a line whatever batches it has: its total is the cost with tax times the quantity
    // (0 without that cost), its selling price the first batch's (empty without batches).
    void aRowALine()
    {
        PurchaseDetailView *view = open();
        QVERIFY(view);
        PurchaseDetailController *c = controller();
        QCOMPARE(c->rows.size(), 2);
        QCOMPARE(c->rows[0].sn, u"1"_s);
        QCOMPARE(c->rows[1].sn, u"2"_s);
        QCOMPARE(c->rows[0].lineTotal, std::optional(354.0));
        QCOMPARE(c->rows[1].lineTotal, std::optional(0.0));
        QCOMPARE(c->rows[0].totalAmount, std::optional(150.0));
        QCOMPARE(c->rows[1].totalAmount, std::nullopt);
        QVERIFY(!view->variationsSwitch() || !view->variationsSwitch()->isVisible());
        auto *grid = view->findChild<RecordGrid<PurchaseDetailRow> *>(u"purchaseLines"_s);
        QVERIFY(grid);
        RecordTableModel *m = grid->model();
        QCOMPARE(m->rowCount(), 2);
        QCOMPARE(m->text(1, m->columnOf(u"totalAmount"_s)), QString());
    }

    // A line saved by the expense entry carries its quantity in its batch alone: the page shows
    // that quantity, its total and the purchase's quantity from it.
    void aQuantityInTheBatchAlone()
    {
        m_visit.answer(expensePurchase([](PurchaseModel &p) {
            ProductVariationModel batch;
            batch.purchaseQty = 2;
            ItemLine &first = (*p.itemLines)[0];
            first.qty = std::nullopt;
            first.variations = QList<ProductVariationModel>{batch};
            p.itemLines->removeLast();
        }));
        QVERIFY(open());
        PurchaseDetailController *c = controller();
        QCOMPARE(c->rows.size(), 1);
        QCOMPARE(c->rows[0].qty, std::optional(2.0));
        QCOMPARE(c->rows[0].lineTotal, std::optional(236.0));
        QCOMPARE(c->totalQuantity(), 2.0);
    }

    // The second line's label button prints that line alone.
    void aLinesLabels()
    {
        QVERIFY(open());
        controller()->printLineLabels(u"l2"_s);
        QCOMPARE(PageStack::current(), routes::printLabels.toString());
        const std::optional<route_args::PrintLabels> printed =
            PageStack::arguments(routes::printLabels);
        QVERIFY(printed && printed->purchase);
        const QList<ItemLine> lines = printed->purchase->itemLines.value_or(QList<ItemLine>());
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines.first().id, std::optional(u"l2"_s));
    }

    void theWorkbook()
    {
        PurchaseDetailView *view = open();
        QVERIFY(view);
        QTemporaryDir folder;
        const QString path = DetailVisit::workbook(view, folder);
        QVERIFY2(path.endsWith(u"-Reports-Expense Purchases #EXP-0001.xlsx"_s), qPrintable(path));
    }

    // The question, DELETE under the expense path, the message, and the page closes.
    void theDelete()
    {
        m_visit.session.server().onJson(u"DELETE"_s, u"expense-purchase/*"_s, 200,
                                        R"({"success":true})");
        m_visit.session.signInAs({u"Delete Expense Purchase"_s});
        PageStack::push(routes::expensePurchases.name);
        QVERIFY(open());
        m_visit.session.toasts().clear();
        QCoro::connect(controller()->deleteHandler(), this, [] {});
        CustomDialogue *question = dialog_test::surface(u"confirmationPopupDialogue"_s);
        QVERIFY(question);
        dialog_test::button(question, u"Yes"_s)->click();
        QTRY_COMPARE(m_visit.session.requestsTo(u"DELETE"_s, u"expense-purchase/e1"_s).size(), 1);
        QTRY_COMPARE(m_visit.session.toasts().texts(),
                     QStringList{u"Expense Purchase Has Been Deleted Successfully"_s});
        QTRY_COMPARE(PageStack::current(), routes::expensePurchases.toString());
    }

    // Everything the page shows and offers, for a purchase and a return at both widths: the
    // labelled values in their order, the links, the title bar, the "Action" menu, the small
    // window's sheet and the bar along its foot.
    void whatThePageShows_data()
    {
        QTest::addColumn<bool>("isReturn");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("links");
        QTest::addColumn<QStringList>("bar");
        QTest::addColumn<QStringList>("menu");
        QTest::addColumn<QStringList>("sheet");
        QTest::newRow("purchase 1366x768")
            << false << QSize(1366, 768)
            << parts(
                   u"Voucher No = EXP-0001|Date = 05-03-2025|Reference No = INV-77|Type = Purchase"
                   u"|GST Type = N/A|Supplier = Kerala Office Supplies|Phone No = N/A"
                   u"|Location = Kozhikode Main|Added BY = |Staff Note = Check the seals"
                   u"|Total Amount = 354.00|Total Qty = 5.0|Discount = |Taxable Amount = "
                   u"|Tax Amount = |Grand Total = 354.00| = |Payable Amount = 354.00"
                   u"|Paid Amount = 800.50|Due Amount  = 0.00|Returned = 0.00|Payment Status = | = "_s)
            << parts(u"Kerala Office Supplies|PAY-1"_s) << parts(u"Refresh|PDF|Excel|Action menu"_s)
            << parts(u"Edit|Delete|Purchase Return|Print/Share|Print/Share (80MM)"_s)
            << parts(u"Export to PDF|Export to Excel|Edit|Delete|Purchase Return|Print/Share"
                     u"|Print/Share (80MM)"_s);
        QTest::newRow("purchase 700x900")
            << false << QSize(700, 900)
            << parts(
                   u"Voucher No : = EXP-0001|Date : = 05-03-2025|Reference No : = INV-77"
                   u"|Type : = PURCHASE|GST Type : = N/A|Supplier : = Kerala Office Supplies"
                   u"|Phone No : = N/A|Added By : = |Location : = Kozhikode Main"
                   u"|Staff Note : = Check the seals|Total Amount = 354.00|Total Qty = 5.0"
                   u"|Discount = |Total Tax Amount = |Grand Total = 354.00|Payable Amount = 354.00"
                   u"|Paid Amount = 800.50|Due Amount = 0.00|Payment Status = "_s)
            << QStringList() << parts(u"Refresh|more"_s) << QStringList()
            << parts(u"Export to PDF|Export to Excel|Edit|Delete|Purchase Return|Print/Share"
                     u"|Print/Share (80MM)"_s);
        QTest::newRow("return 1366x768")
            << true << QSize(1366, 768)
            << parts(
                   u"Voucher No = EXP-0001|Date = 05-03-2025|Reference No = INV-77|Type = Purchase"
                   u"|GST Type = N/A|Supplier = Kerala Office Supplies|Phone No = N/A"
                   u"|Location = Kozhikode Main|Added BY = |Staff Note = Check the seals"
                   u"|Total Amount = 354.00|Total Qty = 5.0|Discount = |Taxable Amount = "
                   u"|Tax Amount = |Grand Total = 354.00| = |Payable Amount = 354.00"
                   u"|Paid Amount = 800.50|Due Amount  = 0.00|Returned = 0.00|Payment Status = | = "_s)
            << parts(u"Kerala Office Supplies|PAY-1"_s) << parts(u"Refresh|PDF|Excel|Action menu"_s)
            << parts(u"Edit|Delete|Print/Share|Print/Share (80MM)"_s)
            << parts(u"Export to PDF|Export to Excel|Edit|Delete|Print/Share|Print/Share (80MM)"_s);
        QTest::newRow("return 700x900")
            << true << QSize(700, 900)
            << parts(
                   u"Voucher No : = EXP-0001|Date : = 05-03-2025|Reference No : = INV-77"
                   u"|Type : = PURCHASE|GST Type : = N/A|Supplier : = Kerala Office Supplies"
                   u"|Phone No : = N/A|Added By : = |Location : = Kozhikode Main"
                   u"|Staff Note : = Check the seals|Total Amount = 354.00|Total Qty = 5.0"
                   u"|Discount = |Total Tax Amount = |Grand Total = 354.00|Payable Amount = 354.00"
                   u"|Paid Amount = 800.50|Due Amount = 0.00|Payment Status = "_s)
            << QStringList() << parts(u"Refresh|more"_s) << QStringList()
            << parts(u"Export to PDF|Export to Excel|Edit|Delete|Print/Share|Print/Share (80MM)"_s);
    }
    void whatThePageShows()
    {
        QFETCH(bool, isReturn);
        QFETCH(QSize, size);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, links);
        QFETCH(QStringList, bar);
        QFETCH(QStringList, menu);
        QFETCH(QStringList, sheet);
        m_visit.answer(expensePurchase([&](PurchaseModel &p) {
            p.isPurchaseReturn = isReturn;
            TransactionModel cash;
            cash.amount = 700;
            cash.date = DateTimeValue::local(QDateTime(QDate(2025, 3, 6), QTime(10, 5)));
            TransactionModel bank;
            bank.amount = 100.5;
            bank.type = u"payment"_s;
            bank.transactionNo = u"PAY-1"_s;
            bank.parentVoucher = u"v1"_s;
            bank.description = u"Part paid"_s;
            p.paymentLines = QList<TransactionModel>{cash, bank};
            p.staffNote = u"Check the seals"_s;
            p.refNo = u"INV-77"_s;
        }));
        PurchaseDetailView *view = open(size);
        QVERIFY(view);
        QTRY_COMPARE(view->isSmall(), size.width() < 768);
        QStringList shownLinks;
        for (const LinkText *link : view->content()->findChildren<LinkText *>())
            if (link->isVisibleTo(view))
                shownLinks.append(link->text());
        QCOMPARE(detail_shown::fields(*view), fields);
        QCOMPARE(shownLinks, links);
        QCOMPARE(detail_shown::bar(*view), bar);
        QCOMPARE(detail_shown::menu(*view), menu);
        QCOMPARE(detail_shown::sheet(*view), sheet);
    }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        look_test::useTheme(1, dark);
        QVERIFY(open(size));
        {
            const QString missing =
                look_test::missingFrom(m_visit.navigator.get(), {u"EXP-0001"_s});
            QVERIFY2(missing.isEmpty(), qPrintable(missing));
        }
        look_visit::picture(m_visit.navigator.get(), u"expense_purchase_detail"_s, dark, size);
    }
};

ORVANE_TEST_MAIN(TstExpensePurchaseDetail)
#include "tst_expense_purchase_detail.moc"
