#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/models/price_group_model.h"
#include "app/data/models/product_model.h"
#include "app/data/models/purchase_model.h"
#include "app/helpers/import_excel/import_excel_helper.h"
#include "app/modules/add_purchase/controllers/purchase_batches.h"
#include "app/modules/purchases/shared/purchase_entry_core.h"
#include "app/modules/purchases/shared/purchase_payments.h"
#include "app/routes/arguments/purchases.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <QCoroTask>

#include <functional>
#include <optional>

// "/add-purchase": one supplier's bill while it is entered, or a stored purchase while it is
// edited. Made of the purchase entries' document and lines, its payments (`payments`), the
// batch-wise entry, the price groups, the voucher series and number, the reference date, the
// round-off and the import.
// Its members stand in add_purchase_controller.cpp, purchase_saving.cpp (the save) and
// purchase_import.cpp (the lines from a spreadsheet).
class AddPurchaseController : public PurchaseEntryCore
{
    Q_OBJECT
public:
    explicit AddPurchaseController(QObject *parent = nullptr);

    // The right the screen asks: "Edit Purchase" for an edit, else "Add Purchase".
    static QStringList getPermissions(bool edit);
    // "Purchase Backward Entry": the voucher number may be typed.
    static bool isDateAlterationAllowed();

    // Start-up from the route's arguments (none: a new purchase).
    void onInit(const std::optional<route_args::AddPurchase> &arguments);

    // ---- Document
    QList<PriceGroupModel> priceGroups;
    DateField refDateController{QStringLiteral("Ref. Date")};
    TextField voucherNoController{QStringLiteral("Voucher No"),
                                  rule::hint(QStringLiteral("Voucher No. (Auto)"))};
    // A minus sign only directly before a digit or a point.
    TextField roundOffController{QStringLiteral("Round Off"), rule::hint(QStringLiteral("0")),
                                 rule::pieces(QStringLiteral("-?[0-9.]")), QStringLiteral("0")};
    Rx<double> purchaseReturnTotal{0};
    // The payment lines and the one-touch payments; what the purchase's returns gave back counts
    // as paid.
    PurchasePayments payments;

    // What the batch-wise entry shows and edits while it is open.
    PurchaseBatches batches;

    // ---- Lines
    // False (with the reason shown) for a product that cannot be bought: a combo, one whose
    // stock is not managed, an expense-only one.
    bool selectProductHandler(const ProductModel &product) override;
    // The batches taken from the row's figures, or entered in the batch-wise entry.
    QCoro::Task<bool> confirmAddProductHandler(bool isStaticLine, qsizetype index = -1) override;

    // ---- Import
    // The spreadsheet reader of "Import"; its file picker is the system's unless one is set.
    ExcelToJson excelReader;
    // The purchase's lines from the first sheet's rows: "SKU", "Qty", "MRP", "Sale Price Inc",
    // "Unit Cost Exc", "Unit Cost Inc" and a price per price group ("P1" to "P3"). A row of
    // an unknown code is left out with the reason shown; a figure that is no number stops the
    // import there, the rows before it kept.
    QCoro::Task<> importExcelHandler();
    // The one product of the code, or nothing with the reason shown.
    QCoro::Task<std::optional<ProductModel>> getProductBySku(QString sku);

    // ---- Totals
    double roundOffAmount() const;
    // The line totals, less the discount, plus the freight and the round-off.
    double grandTotal() const override;

    // ---- Saving
    // Save: the larger layouts ask for the supplier first, and open their payments sheet when
    // this says yes; the small layout's payment page holds the supplier picker, so it asks for
    // none. True when the payments may be entered.
    bool saveButtonHandler(bool smallLayout = false);
    // The document as it would be sent, or the first refusal's text.
    Built buildPurchase() const;
    // Sends the document and, once the server took it, closes the screen and says so. False
    // when it was refused here or by the server; nothing of the screen is lost then. A second
    // save while one runs is ignored.
    QCoro::Task<bool> saveSaleHandler();

    // "Add Purchase", or "Edit Purchase #" and the number.
    QString title() const override;

private:
    QCoro::Task<api::Result<bool>> sendPurchase(PurchaseModel record, bool editing) const;
    LookedFor lookedFor() const;
    bool directEntry(const ProductModel &product) const;
    bool newBatch(const ProductModel &product) const;
    QList<product_variation_model::PriceGroupLines> priceGroupLinesOf(const ProductModel &p) const;
};
