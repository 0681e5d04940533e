'use strict';

// What the purchase entry writes: purchases and purchase returns, numbered from their voucher
// series and kept with what is still due on them (a purchase brings its batches into stock, a
// return, paid by the goods it sends back, takes them from the stored batches it names and
// raises its purchase's returned total); the unpaid purchases of a supplier, which the
// payment screens list. The purchase lists (purchase/search, purchase/single) read the same rows.

const { ok, created } = require('../lib/reply');
const { nowIso } = require('../lib/store');
const { seriesNumber } = require('../lib/voucher-series');
const { book, withBatchIds, snapshot } = require('../lib/stock-books');
const {
    listOut, ownRow, objectBody, bodyId, createOwn, updateOwn, removeOwn, requirePermission,
} = require('../lib/helpers');

const round2 = n => Math.round(n * 100) / 100;

// What is still owed on a purchase: its final total less what its payment lines paid.
function dues(body) {
    const total = Number(body.finalTotal) || 0;
    const lines = Array.isArray(body.paymentLines) ? body.paymentLines : [];
    const paid = lines.reduce((sum, l) => sum + (Number(l && l.amount) || 0), 0) +
        (Number(body.purchaseReturnTotal) || 0);
    const due = round2(Math.max(0, total - paid));
    return { dueAmount: due, isPaid: due <= 0, paymentStatus: due <= 0 ? 'paid' : 'due' };
}

function supplierId(row) {
    const s = row && row.supplier;
    return s && typeof s === 'object' ? s._id : s;
}

// The next free number of the series: one a stored document already carries is passed over.
function numberOf(ctx, body, counter) {
    if (typeof body.voucherNo === 'string' && body.voucherNo.trim() !== '') return body.voucherNo;
    const taken = new Set(ctx.store.where('purchases', p => p.business === ctx.business._id)
        .map(p => p.voucherNo));
    for (let tries = 0; tries < 1000; ++tries) {
        const number = seriesNumber(ctx, body.voucherSeries);
        if (!number) break;
        if (!taken.has(number)) return number;
    }
    let n = ctx.store.nextNumber(`${counter}:${ctx.business._id}`) + 1;
    while (taken.has(`${counter}-${String(n).padStart(4, '0')}`)) ++n;
    return `${counter}-${String(n).padStart(4, '0')}`;
}

// Each line's count per batch, as the server keeps it beside the batches: a return of the
// purchase reads the counts of its lines from here.
function withCounts(body) {
    if (!Array.isArray(body.itemLines)) return body;
    const itemLines = body.itemLines.map(line => {
        if (!line || typeof line !== 'object') return line;
        const given = Array.isArray(line.variationLines) ? line.variationLines : [];
        const batches = Array.isArray(line.variations) ? line.variations : [];
        if (given.length > 0 || batches.length === 0) return line;
        return { ...line, variationLines: batches.map(v => ({
            id: (v && v._id) || '', quantity: Number(v && v.purchaseQty) || 0 })) };
    });
    return { ...body, itemLines };
}

// The purchase a return returns carries the total returned of it (its "RETURN" mark).
function addReturned(ctx, purchaseId, amount) {
    const purchase = typeof purchaseId === 'string' && ctx.store.find('purchases', purchaseId);
    if (!purchase || purchase.business !== ctx.business._id || purchase.isPurchaseReturn) return;
    const purchaseReturnTotal =
        round2(Math.max(0, (Number(purchase.purchaseReturnTotal) || 0) + amount));
    ctx.store.update('purchases', purchase._id, {
        purchaseReturnTotal, ...dues({ ...purchase, purchaseReturnTotal }) });
}

function createPurchase(ctx, isReturn) {
    const given = objectBody(ctx);
    const body = withCounts(isReturn ? given : withBatchIds(given));
    const counter = isReturn ? 'PR' : 'PUR';
    return createOwn(ctx, 'purchases', body, {
        location: body.location || (ctx.locations[0] && ctx.locations[0]._id),
        addedBy: ctx.user._id,
        type: isReturn ? 'Return' : 'Purchase',
        isPurchaseReturn: isReturn,
        voucherNo: numberOf(ctx, body, counter),
        purchaseDate: body.purchaseDate || nowIso(),
        // A return is paid by what it sends back.
        ...(isReturn ? { dueAmount: 0, isPaid: true, paymentStatus: 'paid' } : dues(body)),
    });
}

function updatePurchase(ctx, what, isReturn = false) {
    const given = objectBody(ctx);
    const body = withCounts(isReturn ? given : withBatchIds(given));
    const id = bodyId(body);
    const stored = ownRow(ctx, 'purchases', id, what);
    return updateOwn(ctx, 'purchases', id, {
        ...body, voucherNo: body.voucherNo || stored.voucherNo,
        ...(isReturn ? { dueAmount: 0, isPaid: true, paymentStatus: 'paid' } : dues(body)),
    }, what);
}

function saveReturn(ctx, editing) {
    const body = objectBody(ctx);
    // A copy: the stored row is changed in place by the update.
    const before = editing
        ? snapshot(ownRow(ctx, 'purchases', bodyId(body), 'Purchase return'))
        : null;
    const saved = editing ? updatePurchase(ctx, 'Purchase return', true)
        : createPurchase(ctx, true);
    book(ctx, 'purchase', before, ctx.store.find('purchases', saved._id));
    if (before) addReturned(ctx, before.ogPurchaseId, -(Number(before.finalTotal) || 0));
    addReturned(ctx, saved.ogPurchaseId, Number(saved.finalTotal) || 0);
    return saved;
}

module.exports = [
    {
        // "purchase?from=&to=&type=Purchase&supplier=<id>&due=1&location=<id>"
        method: 'GET',
        path: 'purchase',
        handler: async ctx => {
            const q = ctx.query;
            const type = q.get('type');
            const supplier = q.get('supplier');
            const location = q.get('location');
            const rows = listOut(ctx, 'purchases', p =>
                (!type || p.type === type) && (!supplier || supplierId(p) === supplier) &&
                (!location || p.location === location) &&
                (q.get('due') !== '1' || (Number(p.dueAmount) || 0) > 0));
            rows.sort((a, b) => String(b.purchaseDate).localeCompare(String(a.purchaseDate)));
            return ok({ docs: rows, totalDocs: rows.length, totalPages: rows.length ? 1 : 0,
                        limit: rows.length, pageNo: 0 }, 'Purchases fetched');
        },
    },
    {
        method: 'POST',
        path: 'purchase',
        handler: async ctx => {
            const saved = createPurchase(ctx, false);
            book(ctx, 'purchase', null, ctx.store.find('purchases', saved._id));
            return created(saved, 'Purchase created');
        },
    },
    {
        method: 'PATCH',
        path: 'purchase',
        handler: async ctx => {
            const before = snapshot(ownRow(ctx, 'purchases', bodyId(objectBody(ctx)), 'Purchase'));
            const saved = updatePurchase(ctx, 'Purchase');
            book(ctx, 'purchase', before, ctx.store.find('purchases', saved._id));
            return ok(saved, 'Purchase updated');
        },
    },
    {
        method: 'DELETE',
        path: 'purchase/:id',
        handler: async ctx => {
            requirePermission(ctx, 'Delete Purchase');
            const removed = removeOwn(ctx, 'purchases', ctx.params.id, 'Purchase');
            book(ctx, 'purchase', removed, null);
            return ok(null, 'Purchase deleted');
        },
    },
    {
        method: 'POST',
        path: 'purchase/return',
        handler: async ctx => created(saveReturn(ctx, false), 'Purchase return created'),
    },
    {
        method: 'PATCH',
        path: 'purchase/return',
        handler: async ctx => ok(saveReturn(ctx, true), 'Purchase return updated'),
    },
    {
        method: 'DELETE',
        path: 'purchase/return',
        handler: async ctx => {
            const id = bodyId(objectBody(ctx));
            const stored = removeOwn(ctx, 'purchases', id, 'Purchase return');
            book(ctx, 'purchase', stored, null);
            addReturned(ctx, stored.ogPurchaseId, -(Number(stored.finalTotal) || 0));
            return ok(null, 'Purchase return deleted');
        },
    },
];
