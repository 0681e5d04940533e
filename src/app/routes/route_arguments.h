#pragma once

// What the routes that take arguments are opened with, one struct per route, named after the
// route's constant (routes::addDayRegister takes route_args::AddDayRegister). They live here, at
// the routes layer, so every area that opens a route reaches its struct without including the
// feature that shows it (the point of sale opens "/sale-detail" and "/add-sales-return").
// Records travel by value. A route opened without arguments reads none (PageStack::arguments
// gives nothing); a route whose struct is missing here cannot be pushed with any.

#include "app/data/models/account_model.h"
#include "app/data/models/booking_model.h"
#include "app/data/models/day_register_model.h"
#include "app/data/models/ledger_aio_item_model.h"
#include "app/data/models/order_model.h"
#include "app/data/models/product_model.h"
#include "app/data/models/purchase_model.h"
#include "app/data/models/quotation_model.h"
#include "app/data/models/sale_model.h"
#include "app/data/models/table_model.h"
#include "app/data/models/voucher_model.h"
#include "app/routes/route_names.h"

#include <QString>

#include <functional>
#include <optional>

namespace route_args {

// "/pos-v2": a saved sale to edit, or a draft to continue (`sale` without `isEditMode`); a
// tables order, new (`order` holds only its table) or being changed (`isEditOrder`).
struct PosV2
{
    bool isEditMode = false;
    std::optional<SaleModel> sale{};
    bool isOrderMode = false;
    bool isEditOrder = false;
    std::optional<OrderModel> order{};
};

// "/pos": the classic point of sale, on a saved sale to edit.
struct Pos
{
    bool isEditMode = false;
    std::optional<SaleModel> sale{};
};

// "/add-bookings": a booking to edit (`isEdit`), or a new one; `onClose` runs when the entry
// closes, saved or not (the list it was opened from loads again).
struct AddBookings
{
    bool isEdit = false;
    std::optional<BookingModel> booking;
    std::function<void()> onClose;
};

// "/add-sales-return": a return to edit (`isEdit`), or a sale to make a return of.
struct AddSalesReturn
{
    bool isEdit = false;
    SaleModel sale;
};

// "/add-purchase": a stored purchase to edit (`isEdit`), or a new one (`purchase` is then not
// read). `callback` runs when the screen's controller goes, saved or not: the opener's reload.
struct AddPurchase
{
    bool isEdit = false;
    std::optional<PurchaseModel> purchase;
    std::function<void()> callback;
};

// "/add-expense-purchase": a stored expense purchase to edit (`isEdit`), or a new one
// (`purchase` is then not read). `callback` runs when the screen's controller goes, saved or
// not: the opener's reload.
struct AddExpensePurchase
{
    bool isEdit = false;
    std::optional<PurchaseModel> purchase;
    std::function<void()> callback;
};

// "/add-expense-purchase-return": a stored return to edit (`isEdit`), an expense purchase to
// return goods of, or neither (a return made up line by line).
struct AddExpensePurchaseReturn
{
    bool isEdit = false;
    std::optional<PurchaseModel> purchase;
};

// "/add-purchase-return": a stored return to edit (`isEdit`), a purchase to return goods of, or
// neither (a return made up line by line). `callback` runs when the screen's controller goes,
// saved or not: the opener's reload.
struct AddPurchaseReturn
{
    bool isEdit = false;
    std::optional<PurchaseModel> purchase;
    std::function<void()> callback;
};

// "/add-quotation": a quotation to edit (`isEdit`), or a new one, blank or prefilled with the
// lines and customer of another document (a repair job sheet's estimate). `callback` is the
// opener's and is not run by the entry, which updates the quotations list itself.
struct AddQuotation
{
    bool isEdit = false;
    std::optional<QuotationModel> quotation;
    std::function<void()> callback;
};

// "/print-labels": a purchase whose purchased batches become label lines, or a product to add
// as if chosen in the page's search (the product detail screen hands its product so).
struct PrintLabels
{
    std::optional<PurchaseModel> purchase;
    std::optional<ProductModel> product;
};

// "/print-labels-v2": a purchase whose purchased batches become label lines.
struct PrintLabelsV2
{
    std::optional<PurchaseModel> purchase;
};

// "/add-day-register": the register to edit; without arguments the form adds one.
struct AddDayRegister
{
    DayRegisterModel dayRegister;
};

// "/add-table": the table to edit; without arguments the form adds one.
struct AddTable
{
    TableModel table;
};

// "/business-registration": a playground business of this name, made under the current one.
struct BusinessRegistration
{
    QString playgroundName;
};

// "/invoice-gallery": the gallery of version-2 templates (opened in the design studio) when
// `isV2`, else of version-1 templates (opened in the invoice studio); opened without arguments
// it is the version-1 gallery.
struct InvoiceGallery
{
    bool isV2 = false;
};

// "/ledger": the account whose ledger opens.
struct Ledger
{
    AccountModel account;
};

// The detail screens open one record by its id.
struct SaleDetail
{
    QString id;
};

struct PurchaseDetail
{
    QString id;
};

struct ExpensePurchaseDetail
{
    QString id;
};

// "/product-detail": the product, by its id.
struct ProductDetail
{
    QString id;
};

// "/product-info": the code looked up, a product's SKU or a batch's sub-SKU.
struct ProductInfo
{
    QString sku;
};

// "/product-report": the product, and the batch by its sub-SKU.
struct ProductReport
{
    QString id;
    QString name;
    QString sku;
    QString subSku;
};

// "/product-stock-summary-detailed-report": the product whose stock movement is shown.
struct ProductStockSummaryDetailedReport
{
    QString id;
    QString name;
    QString sku;
};

// "/project-detail": the project, by its id.
struct ProjectDetail
{
    QString id;
};

// "/add-product": the product to edit (none for a new one); `onClose` runs when the form goes,
// saved or not (the list that opened it reloads).
struct AddProduct
{
    std::function<void()> onClose;
    std::optional<ProductModel> product;
};

// "/add-category": the category to edit by its id (`isEdit`), or a new one; `onClose` runs when
// the form goes, saved or not.
struct AddCategory
{
    std::function<void()> onClose;
    bool isEdit = false;
    QString id;
};

// "/repair-details": the job sheet, by its id.
struct RepairDetails
{
    QString id;
};

// "/voucher-details": the voucher, of which the screen reads its id.
struct VoucherDetails
{
    VoucherModel voucher;
};

// "/import-sales-from-excel": the spreadsheet picked for the import, by its path.
struct ImportSalesFromExcel
{
    QString file;
};

// "/add-stock-journal": the stock journal to load for editing, by its id.
struct AddStockJournal
{
    bool isEditMode = false;
    QString id;
};

// "/add-landed-cost-voucher": the voucher to load for editing, by its id (`isEdit`), or a new
// one; `onClose` runs when the screen goes, saved or not (the list that opened it reloads).
struct AddLandedCostVoucher
{
    bool isEdit = false;
    QString id;
    std::function<void()> onClose;
};

// "/landed-cost-voucher-detail": the voucher tapped in the list, by its id.
struct LandedCostVoucherDetail
{
    QString id;
};

// "/add-stock-adjustment": the physical stock voucher to load for editing, by its id.
struct AddStockAdjustment
{
    bool isEditMode = false;
    QString id;
};

// "/stock-transfer-order-details": the order, by its id.
struct StockTransferOrderDetails
{
    QString id;
};

// "/add-stock-transfer-order": an order to edit (its JSON object, as the server sent it: the
// order's record belongs to its feature), or a new one; `callback` runs when the entry closes.
struct AddStockTransferOrder
{
    bool isEditMode = false;
    std::optional<boost::json::object> order;
    std::function<void()> callback;
};

// "/search-result": the ledger entry the global search found.
struct SearchResult
{
    LedgerAioItemModel entry;
};

} // namespace route_args
