#include "app/helpers/template_values/item_cell_rules.h"

#include "app/utils/decimal_sum.h"
#include "app/utils/formatting.h"

#include <QStringList>

#include <array>

using namespace Qt::StringLiterals;
using namespace template_values;

namespace item_cells {

namespace {

using NumberText = QString (*)(double);

QString plain(double value)
{
    return formatting::plainNumber(value);
}

QString exactProduct(double a, double b, NumberText form)
{
    return form(decimal_sum::sumOfProducts(std::array{std::pair{a, b}}));
}

// "45.00(9.0%)": a tax and its rate.
QString taxWithRate(NumberText form, double tax, double rate)
{
    return form(tax) + u'(' + formatting::plainNumber(rate) + u"%)"_s;
}

// ---- Sales -------------------------------------------------------------------------------------

struct SaleForm
{
    NumberText amount;
    NumberText quantity;
    NumberText taxInCell;   // the tax before its rate in "$sGst" and "$cGst"
    bool emptyGstTypeTaxed; // version 1 counts any GST type, the empty text too
};

const SaleForm saleFormOne{&formatting::money, &formatting::money, &formatting::money, true};
const SaleForm saleFormTwo{&formatting::twoDecimals, &plain, &plain, false};

struct SaleArgs
{
    const SaleForm &form;
    const SaleModel &sale;
    const sale_model::ItemLine &line;
    qsizetype serial;
    bool secondName;

    double rate() const
    {
        if (line.product && line.product->taxScheme && line.product->taxScheme->value)
            return *line.product->taxScheme->value;
        return 0;
    }
    // Only a tax inside one state is two halves; VAT at home is one tax with no SGST/CGST.
    bool halves() const { return sale.gstType == u"LGST"_s; }
    bool taxed() const
    {
        return sale.gstType && (form.emptyGstTypeTaxed || !sale.gstType->isEmpty());
    }
    QString product(std::optional<QString> ProductModel::*field) const
    {
        return line.product ? text((*line.product).*field) : QString();
    }
    QString amount(double value) const { return form.amount(value); }
    QString times(double a, double b) const { return exactProduct(a, b, form.amount); }
    QString halfTax() const { return taxWithRate(form.taxInCell, line.itemTax / 2, rate() / 2); }
};

using S = SaleArgs;

namespace sale {

QString sNo(const S &a)
{
    return QString::number(a.serial);
}
QString sGst(const S &a)
{
    return a.halves() ? a.halfTax() : u"-"_s;
}
QString cGst(const S &a)
{
    if (a.halves())
        return a.halfTax();
    return a.sale.gstType == u"IGST"_s ? taxWithRate(a.form.taxInCell, a.line.itemTax, a.rate())
                                       : u"-"_s;
}
QString taxAmount(const S &a)
{
    return a.taxed() ? a.amount(a.line.itemTax) : u"-"_s;
}
QString itemName(const S &a)
{
    return a.product(a.secondName ? &ProductModel::name2 : &ProductModel::name);
}
QString taxPercentage(const S &a)
{
    return a.taxed() ? QString(formatting::plainNumber(a.rate()) + u'%') : u"-"_s;
}
QString hsnSac(const S &a)
{
    return a.product(&ProductModel::taxId);
}
QString itemSku(const S &a)
{
    return a.product(&ProductModel::sku);
}
QString itemSubSku(const S &a)
{
    return a.line.variationId ? text(a.line.variationId->subSku) : QString();
}
QString itemExpiryDate(const S &a)
{
    return a.line.variationId ? localDate(a.line.variationId->expiresOn, DatePattern) : QString();
}
QString quantity(const S &a)
{
    return a.form.quantity(a.line.quantity);
}
QString unitPrice(const S &a)
{
    return a.amount(a.line.unitPrice);
}
QString unitPriceBeforeDiscount(const S &a)
{
    return a.amount(a.line.unitPriceBeforeDiscount);
}
QString unitPriceExc(const S &a)
{
    return a.amount(a.line.unitPriceExcTax);
}
QString unitShortName(const S &a)
{
    return a.line.product && a.line.product->unit ? text(a.line.product->unit->shortName)
                                                  : QString();
}
QString discountAmountPerUnit(const S &a)
{
    return a.amount(a.line.lineDiscountAmount);
}
QString lineDiscount(const S &a)
{
    return a.times(a.line.quantity, a.line.lineDiscountAmount);
}
QString unitMrp(const S &a)
{
    return a.amount(a.line.unitMrp);
}
QString totalBeforeDiscount(const S &a)
{
    return a.times(a.line.quantity, a.line.unitPriceBeforeDiscount);
}
QString totalExc(const S &a)
{
    return a.times(a.line.quantity, a.line.unitPriceExcTax);
}
QString total(const S &a)
{
    return a.times(a.line.quantity, a.line.unitPrice);
}

// Longer placeholders before those they begin with ("$unitPrice_exc" before "$unitPrice").
const ValueRule<S> versionOne[] = {
    {u"$sNo", sNo},
    {u"$sGst", sGst},
    {u"$cGst", cGst},
    {u"$taxAmount", taxAmount},
    {u"$itemName", itemName},
    {u"$itemSku", itemSku},
    {u"$itemSubSku", itemSubSku},
    {u"$taxPercentage", taxPercentage},
    {u"$hsnSac", hsnSac},
    {u"$quantity", quantity},
    {u"$unitPrice_exc", unitPriceExc},
    {u"$unitPriceBeforeDiscount", unitPriceBeforeDiscount},
    {u"$unitPrice_inc_wo_footer", unitPrice},
    {u"$unitPrice", unitPrice},
    {u"$unitShortName", unitShortName},
    {u"$discountAmountPerUnit", discountAmountPerUnit},
    {u"$discountAmount", lineDiscount},
    {u"$unitMrp", unitMrp},
    {u"$totalAmount_exc", totalExc},
    {u"$totalAmount", total},
};

const ValueRule<S> versionTwo[] = {
    {u"$sNo", sNo},
    {u"$sGst", sGst},
    {u"$cGst", cGst},
    {u"$taxAmount", taxAmount},
    {u"$itemName", itemName},
    {u"$taxPercentage", taxPercentage},
    {u"$hsnSac", hsnSac},
    {u"$itemSku", itemSku},
    {u"$itemSubSku", itemSubSku},
    {u"$itemExpiryDate", itemExpiryDate},
    {u"$quantity", quantity},
    {u"$unitPrice_inc_wo_footer", unitPrice},
    {u"$unitPriceBeforeDiscountWOFooter", unitPriceBeforeDiscount},
    {u"$unitPrice_exc", unitPriceExc},
    {u"$unitPriceBeforeDiscount", unitPriceBeforeDiscount},
    {u"$unitPrice", unitPrice},
    {u"$unitShortName", unitShortName},
    {u"$discountAmountPerUnit", discountAmountPerUnit},
    {u"$discountAmount", lineDiscount},
    {u"$unitMrp", unitMrp},
    {u"$total_discount_amount", lineDiscount},
    {u"$totalAmount_before_discount", totalBeforeDiscount},
    {u"$totalAmount_exc", totalExc},
    {u"$totalAmount", total},
};

std::span<const ValueRule<S>> rules(Version version)
{
    return version == Version::one ? std::span<const ValueRule<S>>(versionOne)
                                   : std::span<const ValueRule<S>>(versionTwo);
}

} // namespace sale

// ---- Purchases ---------------------------------------------------------------------------------

using L = purchase_model::ItemLine;

struct PurchaseArgs
{
    const PurchaseModel &purchase;
    const L &line;
    qsizetype serial;
    // Version 1 prints a missing quantity, tax or rate as nothing, version 2 as 0.
    bool blankWhenAbsent;

    std::optional<double> rateValue() const
    {
        if (line.product && line.product->taxScheme)
            return line.product->taxScheme->value;
        return std::nullopt;
    }
    double rate() const { return rateValue().value_or(0); }
    double tax() const { return line.itemTax.value_or(0); }
    // GST split into central and state halves. VAT at home ("Domestic") is one tax and is not
    // printed as SGST/CGST halves, as on sales.
    bool halves() const { return purchase.gstType == u"LGST"_s; }
    bool taxed() const { return purchase.gstType && !purchase.gstType->isEmpty(); }
    QString product(std::optional<QString> ProductModel::*field) const
    {
        return line.product ? text((*line.product).*field) : QString();
    }
    QString times(std::optional<double> L::*a, std::optional<double> L::*b) const
    {
        return exactProduct((line.*a).value_or(0), (line.*b).value_or(0), &formatting::twoDecimals);
    }
    QString halfTax() const { return taxWithRate(&plain, tax() / 2, rate() / 2); }
};

using P = PurchaseArgs;

namespace purchase {

QString none(const P &)
{
    return {};
}
QString sNo(const P &a)
{
    return QString::number(a.serial);
}
QString sGst(const P &a)
{
    return a.halves() ? a.halfTax() : u"-"_s;
}
QString cGst(const P &a)
{
    if (a.halves())
        return a.halfTax();
    if (a.purchase.gstType != u"IGST"_s)
        return u"-"_s;
    if (a.blankWhenAbsent && !a.line.itemTax)
        return QString();
    return taxWithRate(&plain, a.tax(), a.rate());
}
// Version 1 prints the line's own tax, version 2 the tax of its whole quantity.
QString taxAmountOne(const P &a)
{
    if (!a.taxed())
        return u"-"_s;
    return a.line.itemTax ? formatting::twoDecimals(*a.line.itemTax) : QString();
}
QString taxAmountTwo(const P &a)
{
    return a.taxed() ? a.times(&L::qty, &L::itemTax) : u"-"_s;
}
QString itemName(const P &a)
{
    return a.product(&ProductModel::name);
}
QString taxPercentage(const P &a)
{
    if (!a.taxed())
        return u"-"_s;
    if (a.blankWhenAbsent && !a.rateValue())
        return QString();
    return formatting::plainNumber(a.rate()) + u'%';
}
QString hsnSac(const P &a)
{
    return a.product(&ProductModel::taxId);
}
QString itemSubSku(const P &a)
{
    QStringList codes;
    for (const ProductVariationModel &variation :
         a.line.variations.value_or(QList<ProductVariationModel>()))
        codes.append(text(variation.subSku));
    return codes.join(u',');
}
QString itemSku(const P &a)
{
    return a.product(&ProductModel::sku);
}
QString quantity(const P &a)
{
    if (a.blankWhenAbsent)
        return formatting::plainNumber(a.line.qty);
    return formatting::plainNumber(a.line.qty.value_or(0));
}
QString unitPriceExc(const P &a)
{
    return formatting::twoDecimals(a.line.unitPriceExcTax.value_or(0));
}
QString unitPrice(const P &a)
{
    return formatting::twoDecimals(a.line.unitPrice.value_or(0));
}
QString unitShortName(const P &a)
{
    return a.line.product && a.line.product->unit ? text(a.line.product->unit->shortName)
                                                  : QString();
}
QString unitMrp(const P &a)
{
    return formatting::twoDecimals(a.line.unitMrp.value_or(0));
}
QString totalExc(const P &a)
{
    return a.times(&L::qty, &L::unitPriceExcTax);
}
QString total(const P &a)
{
    return a.times(&L::qty, &L::unitPrice);
}

// "$unitPrice_exc" and "$totalAmount_exc" before the placeholders they begin with.
const ValueRule<P> versionOne[] = {
    {u"$sNo", sNo},
    {u"$sGst", sGst},
    {u"$cGst", cGst},
    {u"$taxAmount", taxAmountOne},
    {u"$itemName", itemName},
    {u"$taxPercentage", taxPercentage},
    {u"$hsnSac", hsnSac},
    {u"$quantity", quantity},
    {u"$unitPrice_exc", unitPriceExc},
    {u"$unitPrice", unitPrice},
    {u"$unitShortName", unitShortName},
    {u"$unitMrp", unitMrp},
    {u"$totalAmount_exc", totalExc},
    {u"$totalAmount", total},
};

// The catalogue keys a purchase has no value for print empty rather than leave a known key's
// value inside a longer name.
const ValueRule<P> versionTwo[] = {
    {u"$sNo", sNo},
    {u"$sGst", sGst},
    {u"$cGst", cGst},
    {u"$taxAmount", taxAmountTwo},
    {u"$itemName", itemName},
    {u"$taxPercentage", taxPercentage},
    {u"$hsnSac", hsnSac},
    {u"$itemSubSku", itemSubSku},
    {u"$itemSku", itemSku},
    {u"$itemExpiryDate", none},
    {u"$quantity", quantity},
    {u"$unitPrice_inc_wo_footer", none},
    {u"$unitPriceBeforeDiscountWOFooter", none},
    {u"$unitPriceBeforeDiscount", none},
    {u"$unitPrice_exc", unitPriceExc},
    {u"$unitPrice", unitPrice},
    {u"$unitShortName", unitShortName},
    {u"$unitMrp", unitMrp},
    {u"$discountAmountPerUnit", none},
    {u"$discountAmount", none},
    {u"$total_discount_amount", none},
    {u"$totalAmount_before_discount", none},
    {u"$totalAmount_exc", totalExc},
    {u"$totalAmount", total},
};

std::span<const ValueRule<P>> rules(Version version)
{
    return version == Version::one ? std::span<const ValueRule<P>>(versionOne)
                                   : std::span<const ValueRule<P>>(versionTwo);
}

} // namespace purchase

} // namespace

PreparedText prepareSaleCell(Version version, const QString &text)
{
    return {text, firstMatch(text, sale::rules(version))};
}

PreparedText preparePurchaseCell(Version version, const QString &text)
{
    return {text, firstMatch(text, purchase::rules(version))};
}

QString saleCell(Version version, const PreparedText &cell, const SaleModel &sale,
                 const sale_model::ItemLine &line, qsizetype serial, bool secondName)
{
    const SaleForm &form = version == Version::one ? saleFormOne : saleFormTwo;
    return applyRulesFrom(cell.text, sale::rules(version), cell.first,
                          SaleArgs{form, sale, line, serial, secondName});
}

QString purchaseCell(Version version, const PreparedText &cell, const PurchaseModel &purchase,
                     const purchase_model::ItemLine &line, qsizetype serial)
{
    return applyRulesFrom(cell.text, purchase::rules(version), cell.first,
                          PurchaseArgs{purchase, line, serial, version == Version::one});
}

} // namespace item_cells
