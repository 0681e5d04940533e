#include "app/modules/quotations/helper/quote_helper.h"

using namespace Qt::StringLiterals;

namespace {

// What a line typed by name only is sold as: a plain, enabled item whose stock is not kept.
ProductModel namedItem()
{
    ProductModel product;
    product.isStockManaged = false;
    product.isEnabled = true;
    product.isVariable = false;
    product.isPriceFixed = false;
    product.stockManagementMethod = u"Normal"_s;
    return product;
}

sale_model::ItemLine saleLine(const quotation_model::ItemLine &line)
{
    ProductModel product = line.product.value_or(namedItem());
    product.name = line.product_Name.value_or(u"Item"_s);
    // A product read back without its scheme (trimmed by the server) is taxed as the line was.
    if (!product.id || !product.taxScheme)
        product.taxScheme = line.taxScheme;
    if (!product.id) {
        product.sku = u"-"_s;
        UnitModel unit;
        unit.name = u"Nos"_s;
        unit.shortName = u"Nos"_s;
        product.unit = unit;
    }
    sale_model::ItemLine out;
    out.product = std::move(product);
    out.variationId = line.variation_id;
    out.quantity = line.quantity.value_or(0);
    // The price before the discount is worked out again: the stored one may predate a change of
    // the discount.
    out.unitPriceBeforeDiscount =
        line.unit_price.value_or(0) + line.line_discount_amount.value_or(0);
    out.unitPrice = line.unit_price.value_or(0);
    out.unitMrp = line.unitMrp.value_or(0);
    out.lineDiscountType = line.line_discount_type.value_or(u"fixed"_s);
    out.lineDiscountAmount = line.line_discount_amount.value_or(0);
    out.unitPriceIncTax = line.unit_price_inc_tax.value_or(0);
    out.unitPriceExcTax = line.unit_price_exc_tax.value_or(0);
    out.itemTax = line.item_tax.value_or(0);
    out.sellLineNote = line.sell_line_note.value_or(QString());
    return out;
}

} // namespace

SaleModel getSaleModelFromQuote(const QuotationModel &quotation)
{
    QList<sale_model::ItemLine> lines;
    const QList<quotation_model::ItemLine> quoted =
        quotation.itemLines.value_or(QList<quotation_model::ItemLine>{});
    lines.reserve(quoted.size());
    for (const quotation_model::ItemLine &line : quoted)
        lines.append(saleLine(line));

    SaleModel sale;
    sale.id = quotation.id;
    sale.addedBy = quotation.addedBy;
    sale.uId = quotation.uId;
    sale.customer = quotation.customer;
    sale.isSaleReturn = false;
    sale.status = u"final"_s;
    sale.isQuotation = false;
    sale.paymentStatus = u"due"_s;
    sale.isPaid = false;
    sale.invoiceNo = quotation.voucherNo;
    sale.refNo = quotation.refNo;
    sale.taxableValue = quotation.taxableValue.value_or(0);
    sale.taxValue = quotation.taxValue.value_or(0);
    sale.discount = quotation.discount.value_or(0);
    sale.finalTotal = quotation.finalTotal.value_or(0);
    sale.subTotal = quotation.subTotal;
    sale.dueAmount = 0;
    sale.roundOffAmount = quotation.roundOffAmount.value_or(0);
    sale.freightCharges = 0;
    sale.amoundPaid = 0;
    sale.staffNote = quotation.staffNote;
    sale.itemLines = std::move(lines);
    sale.paymentLines = QList<TransactionModel>{};
    sale.createdAt = quotation.createdAt;
    sale.saleDate = quotation.date;
    sale.gstType = quotation.gstType;
    sale.taxType = quotation.taxType;
    sale.taxData = quotation.taxData;
    sale.saleType = u"Quotation"_s;
    sale.isForRepair = quotation.isForRepair;
    sale.jobSheetId = quotation.jobSheetId;
    sale.jobSheetNo = quotation.jobSheetNo;
    if (quotation.jobSheetData)
        sale.jobSheetData = *quotation.jobSheetData;
    sale.staff = quotation.staff;
    sale.shippingAddress = quotation.shippingAddress;
    sale.voucherSeries = quotation.voucherSeries;
    return sale;
}
