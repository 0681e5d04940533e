'use strict';

// The product-wise reports worked out from the stored documents.
//
// "reports/purchase": the purchases and purchase returns of a period ("dd-MM-yyyy", either end
// open when empty) that hold a line of `item`, the word "null" asking for those with a line
// without a product; every document goes out whole, its supplier as a record, in date order.
//
// "reports/product": every sale, purchase (returns included) and stock journal at `location`
// ("null" or empty: every location) with a line of the product `id`, narrowed by `search` (a
// line of it whose sub-SKU, IMEI, serial number or note holds the text, in any case) and by the
// period when both ends are given; as the ledger's entries (`type` "sale", "purchase",
// "stockJournal"), in date order.

const { ownRows, out } = require('./helpers');
const { periodOf, inPeriod } = require('./report-books');
const { aioItemOf } = require('./ledger-books');

const refId = ref => (ref && typeof ref === 'object' ? ref._id : ref) || null;

function productPurchases(ctx, query) {
    const period = periodOf(query);
    const item = query.get('item') || '';
    const rows = ownRows(ctx, 'purchases', p => {
        if (p.status === 'draft' || !inPeriod(period, p.purchaseDate)) return false;
        if (!item) return true;
        const wanted = item === 'null' ? null : item;
        return (p.itemLines || []).some(l => refId(l.product) === wanted);
    });
    rows.sort((a, b) => Date.parse(a.purchaseDate) - Date.parse(b.purchaseDate));
    return rows.map(p => out(ctx, 'purchases', p));
}

function party(ctx, ref) {
    const key = refId(ref);
    if (!key) return { _id: null, name: null };
    const row = ctx.store.find('accounts', key);
    return { _id: key, name: row ? row.name : (typeof ref === 'object' ? ref.name : null) };
}

function variationOfLine(line) {
    return line.variation_id || line.variation || (line.variations || [])[0] || null;
}

// What a line of the report's entries shows: its product, sub-SKU, quantity, price with tax and
// the variation's name and value.
function entryLine(line) {
    const product = line.product && typeof line.product === 'object' ? line.product : {};
    const variation = variationOfLine(line);
    return {
        sku: product.sku ?? null, subSku: variation ? variation.subSku ?? null : null,
        productId: product._id ?? refId(line.product), name: product.name ?? null,
        sellLineNote: line.sell_line_note || null, unit: line.unit ?? null,
        quantity: line.quantity ?? line.qty ?? null,
        price: line.unit_price_inc_tax ?? line.unitPrice ?? line.unit_price ?? null,
        tax: line.item_tax ?? null, type: line.actionType ?? null,
        variationData: line.variationData || [],
    };
}

function searched(line, search) {
    if (!search) return true;
    const variation = variationOfLine(line) || {};
    return [variation.subSku, line.imei, line.serialNo, line.sell_line_note, line.note]
        .some(v => typeof v === 'string' && v.toLowerCase().includes(search));
}

function productReport(ctx, query) {
    const location = query.get('location') || '';
    const productId = query.get('id') || '';
    const search = (query.get('search') || '').toLowerCase();
    const period = query.get('from') && query.get('to') ? periodOf(query)
        : { from: null, to: null };
    const atLocation = l => !location || location === 'null' || l === location;
    const moves = lines => (lines || []).some(l => (!productId || refId(l.product) === productId) &&
                                                  searched(l, search));
    const entries = [];
    for (const s of ownRows(ctx, 'sales', r => r.status !== 'draft' && !r.isQuotation)) {
        if (!atLocation(s.location) || !inPeriod(period, s.saleDate) || !moves(s.itemLines)) continue;
        const customer = party(ctx, s.customer);
        entries.push(aioItemOf({ refId: s._id, doc: 'sale',
                                 refType: s.isSaleReturn ? 'saleReturn' : 'sale', no: s.invoiceNo,
                                 date: s.saleDate, description: `Sale ${s.invoiceNo}`,
                                 from: customer, to: customer, amount: s.finalTotal,
                                 itemLines: (s.itemLines || []).map(entryLine) }));
    }
    for (const p of ownRows(ctx, 'purchases', r => r.status !== 'draft')) {
        if (!atLocation(p.location) || !inPeriod(period, p.purchaseDate) || !moves(p.itemLines)) {
            continue;
        }
        const supplier = party(ctx, p.supplier);
        entries.push(aioItemOf({ refId: p._id, doc: 'purchase',
                                 refType: p.isPurchaseReturn ? 'purchaseReturn' : 'purchase',
                                 no: p.voucherNo, date: p.purchaseDate,
                                 description: `Purchase ${p.voucherNo}`, from: supplier,
                                 to: supplier, amount: p.finalTotal,
                                 itemLines: (p.itemLines || []).map(entryLine) }));
    }
    for (const j of ownRows(ctx, 'stockJournals')) {
        const here = atLocation(j.consumedLocation) || atLocation(j.generatedLocation);
        if (!here || !inPeriod(period, j.date) || !moves(j.itemLines)) continue;
        entries.push(aioItemOf({ refId: j._id, doc: 'stockJournal', refType: 'stockJournal',
                                 no: j.voucherNo, date: j.date, description: j.narration || '',
                                 amount: j.totalGeneratedValue,
                                 itemLines: (j.itemLines || []).map(entryLine) }));
    }
    entries.sort((a, b) => Date.parse(a.date) - Date.parse(b.date));
    return entries;
}

module.exports = { productPurchases, productReport };
