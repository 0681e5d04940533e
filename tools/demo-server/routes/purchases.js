'use strict';

// What the purchase entry writes: purchases and purchase returns, numbered from their voucher
// series and kept with what is still due on them; the unpaid purchases of a supplier, which the
// payment screens list. The purchase lists (purchase/search, purchase/single) read the same rows.

const { ok, created } = require('../lib/reply');
const { nowIso } = require('../lib/store');
const { seriesNumber } = require('../lib/voucher-series');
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

function createPurchase(ctx, isReturn) {
    const body = objectBody(ctx);
    const counter = isReturn ? 'PR' : 'PUR';
    return createOwn(ctx, 'purchases', body, {
        location: body.location || (ctx.locations[0] && ctx.locations[0]._id),
        addedBy: ctx.user._id,
        type: isReturn ? 'Return' : 'Purchase',
        isPurchaseReturn: isReturn,
        voucherNo: numberOf(ctx, body, counter),
        purchaseDate: body.purchaseDate || nowIso(),
        ...dues(body),
    });
}

function updatePurchase(ctx, what) {
    const body = objectBody(ctx);
    const id = bodyId(body);
    const stored = ownRow(ctx, 'purchases', id, what);
    return updateOwn(ctx, 'purchases', id,
                     { ...body, voucherNo: body.voucherNo || stored.voucherNo, ...dues(body) }, what);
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
        handler: async ctx => created(createPurchase(ctx, false), 'Purchase created'),
    },
    {
        method: 'PATCH',
        path: 'purchase',
        handler: async ctx => ok(updatePurchase(ctx, 'Purchase'), 'Purchase updated'),
    },
    {
        method: 'DELETE',
        path: 'purchase/:id',
        handler: async ctx => {
            requirePermission(ctx, 'Delete Purchase');
            removeOwn(ctx, 'purchases', ctx.params.id, 'Purchase');
            return ok(null, 'Purchase deleted');
        },
    },
    {
        method: 'POST',
        path: 'purchase/return',
        handler: async ctx => created(createPurchase(ctx, true), 'Purchase return created'),
    },
    {
        method: 'PATCH',
        path: 'purchase/return',
        handler: async ctx => ok(updatePurchase(ctx, 'Purchase return'), 'Purchase return updated'),
    },
    {
        method: 'DELETE',
        path: 'purchase/return',
        handler: async ctx => {
            removeOwn(ctx, 'purchases', bodyId(objectBody(ctx)), 'Purchase return');
            return ok(null, 'Purchase return deleted');
        },
    },
];
