'use strict';

// "reports/v2/purchase": the stored purchases and purchase returns of a period as the purchase
// report reads them, narrowed by supplier, a search of the voucher number, the user who added
// them, locations, product categories and the accounts they paid into. An empty filter
// narrows nothing; several ids of one filter are joined by ",". Every document goes out whole,
// its supplier as a record. "limit" is read and left alone: the report wants every document.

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

function purchaseReport(ctx, query) {
    const period = periodOf(query);
    const locations = locationsOf(query);
    const supplier = query.get('supplier') || '';
    const search = (query.get('search') || '').toLowerCase();
    const addedBy = query.get('addedBy') || '';
    const categories = ids(query, 'category');
    const accounts = ids(query, 'paymentAccount');
    const rows = ownRows(ctx, 'purchases', p => {
        if (p.status === 'draft') return false;
        if (!inPeriod(period, p.purchaseDate) || !atLocations(locations, p.location)) return false;
        if (supplier && refId(p.supplier) !== supplier) return false;
        if (search && !String(p.voucherNo || '').toLowerCase().includes(search)) return false;
        if (addedBy && refId(p.addedBy) !== addedBy) return false;
        const lines = p.itemLines || [];
        if (categories.length &&
            !lines.some(l => categoryIds(l.product).some(c => categories.includes(c)))) return false;
        if (accounts.length &&
            !(p.paymentLines || []).some(l => accounts.includes(refId(l.to)))) return false;
        return true;
    });
    rows.sort((a, b) => Date.parse(a.purchaseDate) - Date.parse(b.purchaseDate));
    return rows.map(p => out(ctx, 'purchases', p));
}

module.exports = { purchaseReport };
