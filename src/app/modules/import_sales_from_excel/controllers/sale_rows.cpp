#include "app/modules/import_sales_from_excel/controllers/sale_rows.h"

#include "app/helpers/entry_screen.h"
#include "app/utils/formatting.h"
#include "platform/spreadsheet/cell_reference.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace sale_rows {

namespace {

// A cell the file holds something in; a text of only blanks counts (it names no customer, and
// the lookup says so).
bool hasValue(const std::optional<QVariant> &value)
{
    return value && (value->typeId() != QMetaType::QString || !value->toString().isEmpty());
}

std::optional<double> numberIn(const std::optional<QVariant> &cell, bool csv)
{
    if (!cell)
        return std::nullopt;
    double value = 0;
    if (cell->typeId() == QMetaType::LongLong || cell->typeId() == QMetaType::Double) {
        value = cell->toDouble();
    } else if (csv && cell->typeId() == QMetaType::QString) {
        bool ok = false;
        value = cell->toString().trimmed().toDouble(&ok);
        if (!ok)
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

// The customer's code as the sheet shows it: a text as it is, a number in its digits.
QString textOf(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool: return value.toBool() ? u"true"_s : u"false"_s;
    case QMetaType::Double: return formatting::plainNumber(value.toDouble());
    default: return value.toString();
    }
}

} // namespace

QStringList headerLetters(const QList<ImportedSheet> &sheets)
{
    QStringList letters;
    for (const ImportedSheet &sheet : sheets) {
        for (const int column : sheet.rows.headerColumns()) {
            const QString letter = spreadsheet::columnLetters(column);
            if (!letters.contains(letter))
                letters.append(letter);
        }
    }
    return letters;
}

std::optional<int> columnOf(const QString &letters)
{
    return spreadsheet::columnFromLetters(letters.trimmed());
}

QList<Row> readRows(const QList<ImportedSheet> &sheets, int customerColumn, int quantityColumn,
                    bool csv)
{
    QList<Row> rows;
    for (const ImportedSheet &sheet : sheets) {
        for (qsizetype i = 0; i < sheet.rows.size(); ++i) {
            const RowRecord record = sheet.rows.at(i);
            const std::optional<QVariant> customer = record.valueAt(customerColumn);
            const std::optional<QVariant> quantity = record.valueAt(quantityColumn);
            const bool named = hasValue(customer);
            const std::optional<double> number = numberIn(quantity, csv);
            Row row;
            // Data row i is the sheet's row i + 2 as a spreadsheet program numbers it.
            row.line = int(i) + 2;
            if (!named) {
                row.kind = number ? Row::Kind::missingData : Row::Kind::skipped;
            } else if (!hasValue(quantity)) {
                row.kind = Row::Kind::skipped;
            } else if (!number) {
                row.kind = Row::Kind::missingQuantity;
            } else {
                row.kind = Row::Kind::usable;
                row.customer = textOf(*customer);
                row.quantity = *number;
            }
            if (row.kind != Row::Kind::skipped)
                rows.append(std::move(row));
        }
    }
    return rows;
}

sale_model::ItemLine getItemLine(const ProductModel &product,
                                 const ProductVariationModel &variation, double quantity,
                                 const Settings &settings)
{
    const double price = variation.salePriceInc.value_or(0);
    const bool exclusiveMode = settings.taxTreatmentMode == u"Exclusive";
    double tax = 0;
    double unitPrice = price;
    if (product.salePriceTaxType == u"Exclusive") {
        tax = TaxHelpers::fromExcTax(settings.regime, product.taxScheme, settings.gstType, price);
        unitPrice = exclusiveMode ? price : price + tax;
    } else {
        tax = TaxHelpers::fromIncTax(settings.regime, product.taxScheme, settings.gstType, price);
        unitPrice = exclusiveMode ? price - tax : price;
    }
    sale_model::ItemLine line;
    line.product = product;
    line.variationId = variation;
    line.quantity = quantity;
    line.unitPriceBeforeDiscount = unitPrice;
    line.unitPrice = unitPrice;
    line.unitPriceIncTax = unitPrice;
    line.unitPriceExcTax = unitPrice;
    line.unitMrp = variation.mrpInc.value_or(0);
    line.unitPurchasePrice = variation.purchasePriceExc.value_or(0);
    line.lineDiscountType = u"fixed"_s;
    line.lineDiscountAmount = 0;
    line.itemTax = tax * quantity;
    line.sellLineNote = QString();
    line.isHidden = false;
    return line;
}

Built getSaleModel(const SaleModel &rowSale, const Settings &settings)
{
    const QList<sale_model::ItemLine> lines =
        rowSale.itemLines.value_or(QList<sale_model::ItemLine>());
    if (lines.isEmpty())
        return {std::nullopt, Refusal::noLines};
    if (!rowSale.customer || rowSale.customer->id.value_or(QString()).isEmpty())
        return {std::nullopt, Refusal::noCustomer};

    const bool gst = entry_screen::isGst(settings.gstType);
    sale_model::TaxData taxData;
    double total = 0;
    double taxTotal = 0;
    QList<sale_model::ItemLine> kept;
    for (const sale_model::ItemLine &line : lines) {
        const double q = line.quantity;
        if (!(q > 0) || !std::isfinite(q))
            continue;
        double p = line.unitPriceBeforeDiscount - line.lineDiscountAmount;
        double unitTax = 0;
        double lineTax = 0;
        if (gst) {
            const std::optional<TaxSchemeModel> scheme =
                line.product ? line.product->taxScheme : std::nullopt;
            const double rate = scheme ? scheme->value.value_or(0) : 0;
            double taxable = 0;
            if (settings.taxTreatmentMode == u"Exclusive") {
                unitTax = p * rate / 100;
                taxable = p * q;
                p += unitTax;
            } else {
                unitTax = p - p * 100 / (100 + rate);
                taxable = (p - unitTax) * q;
            }
            lineTax = unitTax * q;
            // One summary per tax code and rate: a second rate under one code stays apart.
            const std::optional<QString> taxId = line.product ? line.product->taxId : std::nullopt;
            auto summary =
                std::find_if(taxData.taxIdSummary.begin(), taxData.taxIdSummary.end(),
                             [&](const sale_model::TaxIdSummary &s) {
                                 return s.taxId == taxId && s.taxPercentage.value_or(0) == rate;
                             });
            if (summary == taxData.taxIdSummary.end()) {
                taxData.taxIdSummary.append({taxId, rate, taxable, lineTax});
            } else {
                summary->taxableAmount = summary->taxableAmount.value_or(0) + taxable;
                summary->taxAmount = summary->taxAmount.value_or(0) + lineTax;
            }
        }
        sale_model::ItemLine line2 = line;
        line2.quantity = q;
        line2.unitPriceBeforeDiscount = p + line.lineDiscountAmount;
        line2.unitPrice = p;
        line2.unitPriceIncTax = p;
        line2.unitPriceExcTax = p - unitTax;
        line2.itemTax = lineTax;
        kept.append(std::move(line2));
        total += p * q;
        taxTotal += lineTax;
    }
    if (kept.isEmpty())
        return {std::nullopt, Refusal::nothingKept};

    if (!gst) {
        taxData.totalTaxAmount = 0;
        taxData.totalTaxableAmount = total;
    } else {
        const std::optional<account_model::Address> &address = rowSale.customer->address;
        taxData.taxMode = u"GST"_s;
        taxData.customerTreatment = u"B2C"_s;
        taxData.totalTaxAmount = taxTotal;
        taxData.totalTaxableAmount = total - taxTotal;
        taxData.placeOfSupply = address ? address->state : std::nullopt;
        taxData.stateCode = address ? address->stateCode : std::nullopt;
        taxData.taxTreatment = settings.gstType;
        QList<std::pair<double, double>> rates; // rate, its tax; in order of first occurrence
        for (const sale_model::TaxIdSummary &s : std::as_const(taxData.taxIdSummary)) {
            const double rate = s.taxPercentage.value_or(0);
            auto found = std::find_if(rates.begin(), rates.end(),
                                      [rate](const auto &r) { return r.first == rate; });
            if (found == rates.end())
                rates.append({rate, s.taxAmount.value_or(0)});
            else
                found->second += s.taxAmount.value_or(0);
        }
        for (const auto &[rate, amount] : std::as_const(rates)) {
            if (settings.gstType == u"LGST") {
                taxData.taxLines.append({u"SGST"_s, amount / 2, rate / 2});
                taxData.taxLines.append({u"CGST"_s, amount / 2, rate / 2});
            } else {
                taxData.taxLines.append({u"IGST"_s, amount, rate});
            }
        }
    }

    SaleModel sale;
    sale.business = settings.business;
    sale.location = settings.location;
    sale.financialYear = settings.financialYear;
    sale.customer = rowSale.customer;
    sale.isSaleReturn = false;
    sale.isQuotation = false;
    sale.isPaid = false;
    sale.isForRepair = false;
    sale.status = u"final"_s;
    sale.paymentStatus = u"due"_s;
    sale.taxableValue = total - taxTotal;
    sale.taxValue = taxTotal;
    sale.discount = 0;
    sale.dueAmount = 0;
    sale.roundOffAmount = 0;
    sale.amoundPaid = 0;
    sale.finalTotal = total;
    sale.staffNote = QString();
    sale.itemLines = kept;
    sale.paymentLines = QList<TransactionModel>();
    sale.gstType = settings.gstType;
    sale.saleType = u"Sales"_s;
    sale.saleDate = DateTimeValue::local(
        QDateTime(settings.day, QTime(settings.time.hour(), settings.time.minute())));
    sale.dayRegister = settings.dayRegister;
    sale.taxData = taxData;
    sale.voucherSeries = settings.voucherSeries;
    return {sale, Refusal::none};
}

} // namespace sale_rows
