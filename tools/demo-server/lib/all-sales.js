'use strict';

// What the all-sales grid asks of "sale?" beyond the sales lists' keys: several locations
// ("location=<id>,<id>"), the staff and the user who added a sale, product categories and payment
// accounts (ids joined with ","), the grid's sort and column filters by its column fields, and the
// profit figures of each sale ("profitReport=true"). And a customer marked `refuseSales` whose
// sales the server refuses, so that a client's failed save can be seen.

const { applyGridQuery } = require('./helpers');
const { badRequest } = require('./reply');

const round = v => Math.round(v * 100) / 100;

function idList(text) {
    return (text || '').split(',').map(t => t.trim()).filter(Boolean);
}

function idOf(value) {
    return value && typeof value === 'object' ? value._id : value;
}

// No locations, or an empty "location=", matches every location, as the single-location lists
// have always been answered.
function atLocations(query) {
    const wanted = idList(query.get('location'));
    if (wanted.length === 0) return () => true;
    return s => wanted.includes(s.location);
}

function lines(sale) {
    return Array.isArray(sale.itemLines) ? sale.itemLines : [];
}

// The profit of a sale as the grid's columns read it: purchase cost with and without tax, the
// tax paid on it, the tax charged, and the profit before and after the bill's discount.
function profitOf(sale) {
    let costExc = 0;
    let costInc = 0;
    let taxPayable = 0;
    for (const l of lines(sale)) {
        const quantity = Number(l.quantity) || 0;
        const exc = Number(l.unit_purchase_price) || 0;
        const ratio = l.unit_price_exc_tax ? (Number(l.unit_price_inc_tax) || 0) / l.unit_price_exc_tax : 1;
        costExc += exc * quantity;
        costInc += exc * ratio * quantity;
        taxPayable += Number(l.item_tax) || 0;
    }
    const gross = (Number(sale.taxableValue) || 0) - costExc;
    return {
        totalTaxInput: round(costInc - costExc),
        totalPurchaseCostInc: round(costInc),
        totalGrossProfit: round(gross),
        totalNetProfit: round(gross - (Number(sale.discount) || 0)),
        taxPayable: round(taxPayable),
    };
}

// The grid's columns by their fields, for its sort and column filters.
function gridView(sale, locations) {
    const location = locations.find(l => l._id === sale.location);
    const quantity = lines(sale).reduce((sum, l) => sum + (Number(l.quantity) || 0), 0);
    return {
        sale,
        invoiceNo: sale.invoiceNo, refNo: sale.refNo, uId: sale.uId, saleDate: sale.saleDate,
        customer: sale.customer && typeof sale.customer === 'object' ? sale.customer.name : '',
        staff: sale.staff && typeof sale.staff === 'object' ? sale.staff.name : '',
        gstType: sale.gstType, taxType: sale.taxType, location: location ? location.name : '',
        taxableAmount: sale.taxableValue, taxAmount: sale.taxValue, subTotal: sale.subTotal,
        discountAmount: sale.discount, freightCharges: sale.freightCharges,
        roundOffAmount: sale.roundOffAmount, totalAmount: sale.finalTotal,
        saleReturnTotal: sale.saleReturnTotal, qty: quantity, staffNote: sale.staffNote,
    };
}

const ALL_FIELDS = ['invoiceNo', 'refNo', 'customer', 'location', 'gstType', 'staffNote'];

// The sales of one page's query after the lists' own keys were applied.
function narrow(ctx, sales) {
    const query = ctx.query;
    const staff = query.get('staff');
    const addedBy = query.get('addedBy');
    const categories = idList(query.get('category'));
    const accounts = idList(query.get('paymentAccount'));
    let rows = sales.filter(s =>
        (!staff || idOf(s.staff) === staff) && (!addedBy || idOf(s.addedBy) === addedBy) &&
        (categories.length === 0 || lines(s).some(l => l.product &&
            categories.includes(idOf(l.product.category)))) &&
        (accounts.length === 0 || (Array.isArray(s.paymentLines) ? s.paymentLines : []).some(p =>
            accounts.includes(idOf(p.to)) || accounts.includes(idOf(p.from)))));
    if (query.has('sort') || query.has('filter')) {
        const locations = ctx.store.where('locations', l => l.business === ctx.business._id);
        rows = applyGridQuery(rows.map(s => gridView(s, locations)), query, ALL_FIELDS)
            .map(v => v.sale);
    }
    if (query.get('profitReport') === 'true') rows = rows.map(s => ({ ...s, profitData: profitOf(s) }));
    return rows;
}

// A sale for a customer marked `refuseSales` is refused as the real server refuses a bad sale.
function checkCustomer(ctx, body) {
    const id = idOf(body.customer);
    const customer = typeof id === 'string' ? ctx.store.find('accounts', id) : null;
    if (customer && customer.refuseSales === true) {
        throw badRequest(`Sales to ${customer.name} are on hold`);
    }
}

module.exports = { atLocations, narrow, checkCustomer, profitOf };
