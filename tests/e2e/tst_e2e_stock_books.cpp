// The demo's books in the whole program: what a saved document moves shows in the inventory
// list and on the product's page, both reached from the side menu as a user reaches them.
// Black Pepper (SKU 1001) stands at 40 in Kozhikode Main and 25 in Kochi Branch; a purchase of 5
// at Kozhikode, a sale of 2 there and a transfer of 3 from Kozhikode to Kochi are saved as their
// entries send them, and the purchase is deleted again. The steps follow each other.
#include "app/core/container.h"
#include "app/data/api/services/master_services.h"
#include "app/data/api/services/pos_services.h"
#include "app/data/api/services/product_services.h"
#include "app/data/api/services/purchase_services.h"
#include "app/data/json/record_text.h"
#include "app/main_window.h"
#include "app/modules/inventry/controllers/inventry_controller.h"
#include "app/modules/inventry/views/inventry_view.h"
#include "app/modules/product_detail/controllers/product_detail_controller.h"
#include "app/modules/product_detail/views/product_detail_view.h"
#include "app/routes/app_navigator.h"
#include "app/session/session_state.h"
#include "app/widgets/grid/data_grid.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/grid/record_table_model.h"
#include "e2e/demo_server_process.h"
#include "e2e/e2e_session.h"
#include "support/test_main.h"

#include <QTableView>
#include <QTest>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace stock_books_e2e {

const QString kozhikode = u"6650a1000000000000000101"_s;
const QString kochi = u"6650a1000000000000000102"_s;
const QString supplier = u"6650a60a0000000000000001"_s;

double number(QString text)
{
    text.remove(u',');
    bool ok = false;
    const double value = text.section(u' ', 0, 0).toDouble(&ok);
    return ok ? value : -1;
}

// The row of a grid whose column `field` reads `text`, or -1.
int rowOf(const DataGrid *grid, const QString &field, const QString &text)
{
    const RecordTableModel *model = grid->model();
    const int at = model->columnOf(field);
    for (int row = 0; at >= 0 && row < model->rowCount(); ++row)
        if (model->text(row, at) == text)
            return row;
    return -1;
}

ProductVariationModel lineAt(const ProductModel &product, const QString &location)
{
    for (const ProductVariationModel &line :
         product.variationLines.value_or(QList<ProductVariationModel>{}))
        if (line.location == location)
            return line;
    return {};
}

} // namespace stock_books_e2e

using namespace stock_books_e2e;

class TestE2eStockBooks : public e2e::SignedIn
{
    Q_OBJECT

private Q_SLOTS:
    void theStartingStock();
    void aPurchaseOfFive();
    void aSaleOfTwo();
    void aTransferOfThree();
    void thePurchaseDeleted();

private:
    // What the user sees: the inventory list's stock of the product, then, on its page, the
    // stock of its batch at each location.
    struct Shown
    {
        double listed = -1;
        double kozhikode = -1;
        double kochi = -1;
    };
    Shown shownStock();
    void expect(const Shown &wanted);
    ProductModel pepper();
    void started() override { e2e::activate(m_window.get()); }

    QString m_purchaseRef = u"E2E-BOOKS-1"_s;
};

TestE2eStockBooks::Shown TestE2eStockBooks::shownStock()
{
    Shown shown;
    const qsizetype before = m_server.requests().size();
    if (!e2e::clickMenu(m_window.get(), u"Inventory"_s, u"All Products"_s))
        return shown;
    InventryLargescreenView *list = nullptr;
    // The list of this visit, not one loaded before.
    const bool loaded = QTest::qWaitFor(
        [&] {
            const QList<DemoServerProcess::Request> all = m_server.requests();
            const bool asked =
                std::any_of(all.cbegin() + std::min(before, all.size()), all.cend(),
                            [](const auto &r) { return r.path == u"product/search/v2"_s; });
            auto *c = Container::find<InventryController>();
            list = e2e::visibleIn<InventryLargescreenView>(m_window.get());
            return asked && c && !c->products.isLoading() && list &&
                   rowOf(list->table(), u"sku"_s, u"1001"_s) >= 0;
        },
        e2e::stepWaitMs);
    if (!loaded)
        return shown;
    DataGrid *grid = list->table();
    const int row = rowOf(grid, u"sku"_s, u"1001"_s);
    shown.listed = number(grid->model()->text(row, grid->model()->columnOf(u"inStock"_s)));

    // Enter on the row opens the product's page (its first button, "view").
    QTableView *view = grid->view();
    view->setFocus();
    view->setCurrentIndex(grid->model()->index(row, 1));
    QTest::keyClick(view, Qt::Key_Return);
    ProductDetailView *page = nullptr;
    RecordGrid<ProductVariationModel> *batches = nullptr;
    const bool opened = QTest::qWaitFor(
        [&] {
            page = e2e::visibleIn<ProductDetailView>(currentPage());
            auto *c = page ? page->controller<ProductDetailController>() : nullptr;
            batches = page ? static_cast<RecordGrid<ProductVariationModel> *>(page->batchGrid())
                           : nullptr;
            return c && c->product.hasLoaded() && !c->product.isLoading() && batches &&
                   batches->model()->rowCount() >= 2;
        },
        e2e::stepWaitMs);
    if (!opened)
        return shown;
    // The grid's filters may order its rows: each row's own line says whose location it is.
    const auto at = [&](const QString &location) {
        const int qty = batches->model()->columnOf(u"qty"_s);
        for (int row = 0; row < batches->model()->rowCount(); ++row)
            if (const ProductVariationModel *line = batches->recordAt(row);
                line && line->location == location)
                return number(batches->model()->text(row, qty));
        return -1.0;
    };
    shown.kozhikode = at(kozhikode);
    shown.kochi = at(kochi);
    screenshot(
        u"e2e_stock_books_product_%1"_s.arg(QString::fromLatin1(QTest::currentTestFunction())));
    QTest::keyClick(page, Qt::Key_Escape);
    e2e::reachesRoute(m_window.get(), u"/layout"_s);
    return shown;
}

void TestE2eStockBooks::expect(const Shown &wanted)
{
    const Shown shown = shownStock();
    const QString seen = u"listed %1, Kozhikode %2, Kochi %3; "_s.arg(shown.listed)
                             .arg(shown.kozhikode)
                             .arg(shown.kochi) +
                         trail();
    QVERIFY2(shown.listed == wanted.listed, qPrintable(seen));
    QVERIFY2(shown.kozhikode == wanted.kozhikode, qPrintable(seen));
    QVERIFY2(shown.kochi == wanted.kochi, qPrintable(seen));
}

ProductModel TestE2eStockBooks::pepper()
{
    const api::Result<QList<ProductModel>> found =
        QCoro::waitFor(ProductServices::searchProducts(QString(), u"1001"_s));
    return found && !found->isEmpty() ? found->first() : ProductModel{};
}

void TestE2eStockBooks::theStartingStock()
{
    expect({65, 40, 25});
}

// As the purchase entry sends a purchase of a product kept without batches: its line at the
// location, bought in.
void TestE2eStockBooks::aPurchaseOfFive()
{
    const ProductModel product = pepper();
    QVERIFY(product.id);
    ProductVariationModel batch = lineAt(product, kozhikode);
    QVERIFY(batch.id);
    batch.purchaseQty = 5;
    purchase_model::ItemLine line;
    line.product = product;
    line.variations = QList<ProductVariationModel>{batch};
    line.qty = 5;
    line.unitPrice = 152.38;
    PurchaseModel purchase;
    purchase.location = kozhikode;
    AccountModel from;
    from.id = supplier;
    purchase.supplier = from;
    purchase.type = u"Purchase"_s;
    purchase.status = u"final"_s;
    purchase.refNo = m_purchaseRef;
    purchase.finalTotal = 800;
    purchase.itemLines = QList<purchase_model::ItemLine>{line};
    const api::Result<bool> saved = QCoro::waitFor(PurchaseServices::postPurchase(purchase));
    QVERIFY2(saved && *saved, qPrintable(trail()));
    expect({70, 45, 25});
}

// As the POS sends a sale: the line of the product at the till's location.
void TestE2eStockBooks::aSaleOfTwo()
{
    const ProductModel product = pepper();
    sale_model::ItemLine line;
    line.product = product;
    line.variationId = lineAt(product, kozhikode);
    line.quantity = 2;
    line.unitPrice = 195;
    line.unitPriceIncTax = 195;
    line.lineDiscountType = u"fixed"_s;
    SaleModel sale;
    sale.location = kozhikode;
    sale.status = u"final"_s;
    sale.saleType = u"Sales"_s;
    sale.finalTotal = 390;
    sale.saleDate = DateTimeValue::local(QDateTime::currentDateTime());
    sale.itemLines = QList<sale_model::ItemLine>{line};
    const api::Result<SaleModel> saved = QCoro::waitFor(PosServices::postSale(sale));
    QVERIFY2(saved, qPrintable(trail()));
    expect({68, 43, 25});
}

// As the transfer entry sends it: out of the Kozhikode line into Kochi's.
void TestE2eStockBooks::aTransferOfThree()
{
    const ProductModel product = pepper();
    stock_transfer_model::ItemLine line;
    line.product = product;
    line.variationId = lineAt(product, kozhikode);
    line.toVariationId = lineAt(product, kochi).id;
    line.quantity = 3;
    StockTransferModel transfer;
    LocationModel from;
    from.id = kozhikode;
    LocationModel to;
    to.id = kochi;
    transfer.location = from;
    transfer.toLocation = to;
    transfer.date = DateTimeValue::local(QDateTime::currentDateTime());
    transfer.itemLines = {line};
    const api::Result<bool> saved = QCoro::waitFor(
        MasterServices::newStockTransfer(QByteArray::fromStdString(codec::encodeRecord(transfer))));
    QVERIFY2(saved && *saved, qPrintable(trail()));
    expect({68, 40, 28});
}

void TestE2eStockBooks::thePurchaseDeleted()
{
    const api::Result<api::Page<PurchaseModel>> page =
        QCoro::waitFor(PurchaseServices::getPurchasesV2(
            {{u"pageNo"_s, u"0"_s}, {u"limit"_s, u"100"_s}, {u"location"_s, kozhikode}}));
    QVERIFY2(page, qPrintable(trail()));
    QString id;
    for (const PurchaseModel &p : page->records)
        if (p.refNo == m_purchaseRef)
            id = p.id.value_or(QString());
    QVERIFY2(!id.isEmpty(), "the purchase is listed");
    const api::Result<bool> gone = QCoro::waitFor(PurchaseServices::deletePurchase(id));
    QVERIFY2(gone && *gone, qPrintable(trail()));
    expect({63, 35, 28});
}

ORVANE_TEST_MAIN(TestE2eStockBooks)
#include "tst_e2e_stock_books.moc"
