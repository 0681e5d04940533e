'use strict';

// "reports/sales": the stored sales and returns of a period as the sales reports read them,
// narrowed by customer, type ("All", "Sales" or "Return"), staff, product categories, locations,
// payment accounts, the user who added them and the customer's tax treatment ("B2B" or "B2C", as
// the sale's tax data records it; "B2C" where it records none). An empty filter narrows nothing;
// several ids of one filter are joined by ",". Every document goes out whole, its customer as a
// record; with "profitReport=true" the documents and their lines carry their profit.

const { ownRows, out } = require('./helpers');
const { periodOf, inPeriod, locationsOf, atLocations } = require('./report-books');

const ids = (query, key) => (query.get(key) || '').split(',').map(v => v.trim()).filter(Boolean);
const refId = ref => (ref && typeof ref === 'object' ? ref._id : ref) || null;

function categoryIds(product) {
    const found = [];
    for (let c = product && product.category; c; c = c.parentCategory) {
        const key = refId(c);
        if (key) found.push(key);
        if (typeof c !== 'object') break;
    }
    return found;
}

function salesReport(ctx, query) {
    const period = periodOf(query);
    const locations = locationsOf(query);
    const customer = query.get('customer') || '';
    const type = query.get('type') || 'All';
    const staff = query.get('staff') || '';
    const addedBy = query.get('addedBy') || '';
    const item = query.get('item') || '';
    const categories = ids(query, 'categories');
    const accounts = ids(query, 'paymentAccounts');
    const treatment = query.get('customerTaxTreatment') || '';
    const rows = ownRows(ctx, 'sales', s => {
        if (s.status === 'draft' || s.isQuotation) return false;
        if (!inPeriod(period, s.saleDate) || !atLocations(locations, s.location)) return false;
        if (type === 'Sales' && s.isSaleReturn) return false;
        if (type === 'Return' && !s.isSaleReturn) return false;
        if (customer && refId(s.customer) !== customer) return false;
        if (staff && refId(s.staff) !== staff) return false;
        if (addedBy && refId(s.addedBy) !== addedBy) return false;
        if (treatment && ((s.taxData && s.taxData.customerTreatment) || 'B2C') !== treatment) {
            return false;
        }
        const lines = s.itemLines || [];
        if (item && item !== 'null' && !lines.some(l => refId(l.product) === item)) return false;
        if (categories.length &&
            !lines.some(l => categoryIds(l.product).some(c => categories.includes(c)))) return false;
        if (accounts.length &&
            !(s.paymentLines || []).some(p => accounts.includes(refId(p.to)))) return false;
        return true;
    });
    rows.sort((a, b) => Date.parse(a.saleDate) - Date.parse(b.saleDate));
    const documents = rows.map(s => out(ctx, 'sales', s));
    return query.get('profitReport') === 'true' ? documents.map(withProfit) : documents;
}

const round = v => Math.round(v * 100) / 100;

// "profitReport=true": each line's cost at its purchase price and what it made net of tax, and
// the document's totals of both.
function withProfit(sale) {
    const itemLines = (sale.itemLines || []).map(l => {
        const quantity = Number(l.quantity) || 0;
        const cost = round((Number(l.unit_purchase_price) || 0) * quantity);
        const net = round((Number(l.unit_price_exc_tax) || 0) * quantity - cost);
        const tax = Number(l.item_tax) || 0;
        return { ...l, profitData: { taxInput: 0, taxPayable: tax, purchaseCost: cost,
                                     grossProfit: round(net + tax), netProfit: net } };
    });
    const sum = key => round(itemLines.reduce((s, l) => s + l.profitData[key], 0));
    return { ...sale, itemLines, profitData: {
        totalTaxInput: 0, totalPurchaseCostInc: sum('purchaseCost'),
        totalGrossProfit: sum('grossProfit'), totalNetProfit: sum('netProfit'),
        taxPayable: sum('taxPayable') } };
}

// The product-wise report asks the same page by page ("pageNo" from 0, "limit") and may sort
// by a grid column: "qty" by the asked item's quantity in the sale, any other by the document's
// own field of that name ("invoiceNo", "saleDate").
function sortedForPages(sales, query) {
    const [field, direction] = (query.get('sort') || '').split(':');
    if (!field) return sales;
    const item = query.get('item') || '';
    const keyOf = s => {
        if (field !== 'qty') return s[field] ?? '';
        return (s.itemLines || []).filter(l => !item || item === 'null' || refId(l.product) === item)
            .reduce((sum, l) => sum + (Number(l.quantity) || 0), 0);
    };
    const sign = direction === 'descending' ? -1 : 1;
    return [...sales].sort((a, b) => {
        const x = keyOf(a), y = keyOf(b);
        return sign * (x < y ? -1 : x > y ? 1 : 0);
    });
}

module.exports = { salesReport, sortedForPages };
