'use strict';

// "reports/v2/sales-profit-loss": the profit statement of the period's sales (returns left out)
// worked out from the stored sales the sales report selects (period, customer, staff, added-by,
// categories, location). A line's purchase cost is its quantity at the unit purchase price
// before tax, its input tax that cost at the line's own rate; gross profit is the taxable value
// less the purchase cost, the tax payable the output tax less the input tax, the net profit the
// gross profit less the tax payable. A bill sums its lines, the totals the bills.

const { salesReport } = require('./sales-report');

const round = v => Math.round(v * 100) / 100;
const pct = (part, whole) => (whole ? round(part / whole * 100) : 0);
const refId = ref => (ref && typeof ref === 'object' ? ref._id : ref) || null;

function userName(ctx, ref) {
    const id = refId(ref);
    if (!id) return null;
    const row = ctx.store.find('users', id);
    return row ? row.name || null : (typeof ref === 'object' ? ref.name || null : null);
}

function itemOf(line) {
    const product = line.product && typeof line.product === 'object' ? line.product : {};
    const quantity = Number(line.quantity) || 0;
    const exc = Number(line.unit_price_exc_tax) || 0;
    const taxable = round(exc * quantity);
    const taxValue = round(Number(line.item_tax) || 0);
    const rate = exc ? (Number(line.unit_price_inc_tax) || exc) / exc - 1 : 0;
    const purchaseCost = round((Number(line.unit_purchase_price) || 0) * quantity);
    const taxInput = round(purchaseCost * rate);
    const grossProfit = round(taxable - purchaseCost);
    const taxPayable = round(taxValue - taxInput);
    return {
        _id: product._id ?? refId(line.product), taxId: product.taxId ?? null,
        taxPercentage: round(rate * 100), sku: product.sku ?? null, quantity,
        name: product.name ?? null, mrp: Number(line.unitMrp) || 0,
        salePrice: Number(line.unit_price_inc_tax) || 0,
        discount: Number(line.line_discount_amount) || 0,
        lineTotal: round((Number(line.unit_price_inc_tax) || 0) * quantity), taxPayable,
        taxableValue: taxable, taxValue, purchaseCost, grossProfit,
        grossProfitInPercentage: pct(grossProfit, taxable), taxInput,
        netProfit: round(grossProfit - taxPayable),
        netProfitInPercentage: pct(grossProfit - taxPayable, taxable),
    };
}

const sum = (rows, key) => round(rows.reduce((s, r) => s + (Number(r[key]) || 0), 0));

function salesProfit(ctx, query) {
    const asked = new URLSearchParams(query);
    asked.set('type', 'Sales');
    const billWise = salesReport(ctx, asked).map(s => {
        const itemWise = (s.itemLines || []).map(itemOf);
        const purchaseCost = sum(itemWise, 'purchaseCost');
        const taxInput = sum(itemWise, 'taxInput');
        const taxableValue = Number(s.taxableValue) || 0;
        const taxValue = Number(s.taxValue) || 0;
        const grossProfit = round(taxableValue - purchaseCost);
        const taxPayable = round(taxValue - taxInput);
        const netProfit = round(grossProfit - taxPayable);
        return {
            voucherNo: s.invoiceNo ?? null, _id: s._id, date: s.saleDate, taxableValue, taxValue,
            discount: Number(s.discount) || 0, finalTotal: Number(s.finalTotal) || 0,
            purchaseCost, grossProfit, grossProfitInPercentage: pct(grossProfit, taxableValue),
            taxInput, addedBy: userName(ctx, s.addedBy), staff: userName(ctx, s.staff), netProfit,
            netProfitInPercentage: pct(netProfit, taxableValue), taxPayable, itemWise,
        };
    });
    const totalTaxableValue = sum(billWise, 'taxableValue');
    const totalGrossProfit = sum(billWise, 'grossProfit');
    const totalNetProfit = sum(billWise, 'netProfit');
    return {
        totalSales: sum(billWise, 'finalTotal'), totalDiscounts: sum(billWise, 'discount'),
        totalTaxableValue, totalTaxValue: sum(billWise, 'taxValue'),
        totalPurchaseCost: sum(billWise, 'purchaseCost'), totalGrossProfit,
        totalGrossProfitInPercentage: pct(totalGrossProfit, totalTaxableValue),
        totalTaxInput: sum(billWise, 'taxInput'), totalNetProfit,
        totalNetProfitInPercentage: pct(totalNetProfit, totalTaxableValue),
        totalTaxPayable: sum(billWise, 'taxPayable'), billWise,
    };
}

module.exports = { salesProfit };
