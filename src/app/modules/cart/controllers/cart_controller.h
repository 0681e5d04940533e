#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/models/account_model.h"
#include "app/data/models/product_model.h"
#include "app/data/models/sale_model.h"
#include "app/helpers/contact_fields.h"
#include "app/helpers/product_cart.h"

#include <QObject>
#include <QString>

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The mobile cart of one login: the batches collected from the product page or the camera, one
// line each, the bill discount and the customer of the checkout. The session keeps it from
// sign-in to logout (or a switch of business or year), so its lines outlive every screen.
//
// A line's figures are the texts of its fields, as the cart shows them; the record of the line
// keeps the product, the batch and the prices it was added at.
class CartController
    : public QObject
    , public ProductCart
{
    Q_OBJECT
public:
    // The texts each line keeps (the line's discount type is "fixed", its discount 0: no control
    // of the cart edits them).
    enum class Field {
        quantity,
        productName,
        lineDiscountAmount,
        unitPrice,
        unitMrp,
        itemTax,
        subTotal,
        sellLineNote
    };
    Q_ENUM(Field)
    // Where the customer dialog's focus goes after the phone search or a choice.
    enum class Focus { phone, name, taxTreatment, address, country, state, pincode };
    Q_ENUM(Focus)

    explicit CartController(QObject *parent = nullptr);
    ~CartController() override;

    // Reads the user's tax treatment, the business's first tax type and the default customer,
    // and starts the sale header with the session's open till.
    void onInit();

    // ---- Lines
    RxList<sale_model::ItemLine> cartLines;
    // Raised after every change of a line's texts or of the discount, so totals are shown anew.
    Rx<int> amountsChanged;

    const RxBase &lineChanges() const override { return cartLines; }
    qsizetype getCartCount() const override { return cartLines.size(); }
    // The batch's line goes up by one; a batch not in the cart becomes a line of one.
    void addProductHandler(const ProductModel &product,
                           const ProductVariationModel &variation) override;

    TextField &lineField(qsizetype index, Field field) const;
    QString lineText(qsizetype index, Field field) const { return lineField(index, field)(); }
    QString lineDiscountType(qsizetype index) const;

    // The line's sub total and tax from its price, discount and quantity texts; false (with
    // "Some Error Occured") when one of them is no number.
    bool subTotalAmountHandler(qsizetype index);
    void increment(qsizetype index);
    void decrement(qsizetype index);
    void removeProduct(qsizetype index);

    double subTotal() const;
    double totalDiscount() const;
    double grandTotal() const;

    // ---- Bill discount: 1 an amount, 2 a percentage of the sub total.
    Rx<int> discountType{1};
    TextField discountController{QStringLiteral("Discount"), QStringLiteral("0")};

    // ---- Taxes and settings (read once, at sign-in)
    Rx<QString> taxMode{QStringLiteral("Inclusive")};
    Rx<QString> gstType;
    int decimalPlaces = 2;
    bool mrpAsMainPrice = false;
    SaleModel saleData;

    // ---- Scan
    Rx<bool> isTorchOn{false};
    // A code read by the camera: its product's one sellable batch goes in and the scan screen
    // closes; several go to the product page to choose from; none is told.
    QCoro::Task<> searchProductWithSku(QString code);

    // ---- Customer and checkout
    Rx<bool> isLoading{false};
    Rx<AccountModel> selectedCustomer;
    Rx<AccountModel> defaultCustomer;
    // The Bill To texts: the phone, name, address, country, state and its code, pincode.
    entry_screen::ContactFields contact{QStringLiteral("Name"), QStringLiteral("Phone No")};
    // The Yes/No question before a new customer is made; the cart's module answers it.
    std::function<QCoro::Task<bool>(QString question)> confirm;

    void showCustomerDialog() { Q_EMIT customerDialogRequested(); }
    QCoro::Task<> handlePhoneNumberSearch();
    QCoro::Task<> saveCartHandler();
    QString customerTreatment() const;
    void setCustomerTreatment(const QString &treatment);

Q_SIGNALS:
    void customerDialogRequested();
    void focusRequested(CartController::Focus place);

private:
    struct LineTexts;
    LineTexts &texts(qsizetype index) const;
    void showPaymentPage();
    void applyDefaultCustomer();
    void refreshAmounts() { amountsChanged.refresh(); }

    // Parallel to cartLines: entry i holds the texts of line i.
    std::vector<std::unique_ptr<LineTexts>> m_texts;
};
