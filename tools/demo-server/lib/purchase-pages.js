'use strict';

// The page of a purchase list as the purchase lists and the expense purchase lists ask it:
// "type", "supplier", "search" (the voucher number), the days "from" and "to" ("dd-MM-yyyy",
// both included) and the location, then the grid's sort and column filters, newest first.

const { ok, paginate } = require('./reply');
const { listOut, applyGridQuery } = require('./helpers');

function dayOf(text) {
    const m = /^(\d{2})-(\d{2})-(\d{4})$/.exec(text || '');
    return m ? `${m[3]}-${m[2]}-${m[1]}` : null;
}

function supplierId(row) {
    const s = row && row.supplier;
    return s && typeof s === 'object' ? s._id : s;
}

function purchaseFilter(query) {
    const location = query.get('location');
    const search = (query.get('search') || '').trim().toLowerCase();
    const supplier = query.get('supplier');
    const type = query.get('type');
    const from = dayOf(query.get('from'));
    const to = dayOf(query.get('to'));
    const day = p => String(p.purchaseDate || '').slice(0, 10);
    return p => (!location || p.location === location) &&
        (!supplier || supplierId(p) === supplier) && (!type || p.type === type) &&
        (!search || String(p.voucherNo || '').toLowerCase().includes(search)) &&
        (!from || day(p) >= from) && (!to || day(p) <= to);
}

// The grids sort and filter by their columns' keys; "date" is the purchase's date. Purchases
// of one minute share their date: the one saved last comes first among them, as the server's
// ids order them.
function purchasePage(ctx, collection, what) {
    const rows = listOut(ctx, collection, purchaseFilter(ctx.query))
        .reverse()
        .sort((a, b) => String(b.purchaseDate).localeCompare(String(a.purchaseDate)))
        .map(p => ({ ...p, date: p.purchaseDate }));
    const shown = applyGridQuery(rows, ctx.query, ['voucherNo', 'supplier', 'date']);
    return ok(paginate(shown.map(({ date, ...p }) => p), ctx.query), `${what} fetched`);
}

module.exports = { purchasePage };
