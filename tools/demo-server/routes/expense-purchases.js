'use strict';

// What the expense purchase entry writes: purchases of goods for the business's own use, listed
// apart from the purchases of stock but bringing their goods into stock as a purchase does (a
// return sends them back from the batches it names), numbered "EXP-0001" on,
// with what is still due on them; read back one at a time and a page at a time, and deleted with
// their own right.

const { ok, created, badRequest } = require('../lib/reply');
const { purchasePage } = require('../lib/purchase-pages');
const { nowIso } = require('../lib/store');
const { book, withBatchIds, snapshot } = require('../lib/stock-books');
const {
    out, ownRow, objectBody, bodyId, createOwn, updateOwn, removeOwn, requirePermission,
} = require('../lib/helpers');

const COLLECTION = 'expensePurchases';
const round2 = n => Math.round(n * 100) / 100;

function dues(body) {
    const total = Number(body.finalTotal) || 0;
    const lines = Array.isArray(body.paymentLines) ? body.paymentLines : [];
    const paid = lines.reduce((sum, l) => sum + (Number(l && l.amount) || 0), 0);
    const due = round2(Math.max(0, total - paid));
    return { dueAmount: due, isPaid: due <= 0, paymentStatus: due <= 0 ? 'paid' : 'due' };
}

function numberOf(ctx, prefix = 'EXP') {
    const taken = new Set(ctx.store.where(COLLECTION, p => p.business === ctx.business._id)
        .map(p => p.voucherNo));
    let n = ctx.store.nextNumber(`${prefix}:${ctx.business._id}`);
    while (taken.has(`${prefix}-${String(n).padStart(4, '0')}`)) ++n;
    return `${prefix}-${String(n).padStart(4, '0')}`;
}

// The stock of a stored purchase or return moves once it is stored: what `before` moved is
// undone, what the stored row moves now is made.
function booked(ctx, before, saved) {
    book(ctx, 'purchase', before, ctx.store.find(COLLECTION, saved._id));
    return saved;
}

// A return is paid by the goods it sends back: nothing is ever due on it.
const returnMarks = { type: 'Return', isPurchaseReturn: true, isPaid: true, paymentStatus: 'paid',
    dueAmount: 0 };

module.exports = [
    {
        method: 'POST',
        path: 'expense-purchase',
        handler: async ctx => {
            const body = withBatchIds(objectBody(ctx));
            return created(booked(ctx, null, createOwn(ctx, COLLECTION, body, {
                location: body.location || (ctx.locations[0] && ctx.locations[0]._id),
                addedBy: ctx.user._id,
                type: 'Purchase',
                isPurchaseReturn: false,
                voucherNo: numberOf(ctx),
                purchaseDate: body.purchaseDate || nowIso(),
                ...dues(body),
            })), 'Expense purchase created');
        },
    },
    {
        method: 'PATCH',
        path: 'expense-purchase',
        handler: async ctx => {
            const body = withBatchIds(objectBody(ctx));
            const id = bodyId(body);
            const stored = snapshot(ownRow(ctx, COLLECTION, id, 'Expense purchase'));
            return ok(booked(ctx, stored, updateOwn(ctx, COLLECTION, id, {
                ...body, voucherNo: stored.voucherNo, addedBy: stored.addedBy, ...dues(body),
            }, 'Expense purchase')), 'Expense purchase updated');
        },
    },
    {
        // An expense purchase return, numbered "EXR-0001" on, kept beside the purchases.
        method: 'POST',
        path: 'expense-purchase/return',
        handler: async ctx => {
            const body = objectBody(ctx);
            return created(booked(ctx, null, createOwn(ctx, COLLECTION, body, {
                location: body.location || (ctx.locations[0] && ctx.locations[0]._id),
                addedBy: ctx.user._id,
                voucherNo: numberOf(ctx, 'EXR'),
                purchaseDate: body.purchaseDate || nowIso(),
                ...returnMarks,
            })), 'Expense purchase return created');
        },
    },
    {
        method: 'PATCH',
        path: 'expense-purchase/return',
        handler: async ctx => {
            const body = objectBody(ctx);
            const id = bodyId(body);
            const stored = snapshot(ownRow(ctx, COLLECTION, id, 'Expense purchase return'));
            if (!stored.isPurchaseReturn) throw badRequest('Expense purchase return not found');
            return ok(booked(ctx, stored, updateOwn(ctx, COLLECTION, id, {
                ...body, voucherNo: stored.voucherNo, addedBy: stored.addedBy, ...returnMarks,
            }, 'Expense purchase return')), 'Expense purchase return updated');
        },
    },
    {
        method: 'GET',
        path: 'expense-purchase/single',
        handler: async ctx => ok(out(ctx, COLLECTION, ownRow(ctx, COLLECTION, ctx.query.get('id'),
                                                             'Expense purchase')),
                                 'Expense purchase fetched'),
    },
    {
        // "expense-purchase/search?<page query>&location=<id>": the lists' page, newest first.
        method: 'GET',
        path: 'expense-purchase/search',
        handler: async ctx => purchasePage(ctx, COLLECTION, 'Expense purchases'),
    },
    {
        method: 'DELETE',
        path: 'expense-purchase/:id',
        handler: async ctx => {
            requirePermission(ctx, 'Delete Expense Purchase');
            book(ctx, 'purchase', removeOwn(ctx, COLLECTION, ctx.params.id, 'Expense purchase'),
                 null);
            return ok(null, 'Expense purchase deleted');
        },
    },
    {
        // The return's id travels in the body.
        method: 'DELETE',
        path: 'expense-purchase/return',
        handler: async ctx => {
            requirePermission(ctx, 'Delete Expense Purchase Return');
            const id = bodyId(objectBody(ctx));
            const row = ownRow(ctx, COLLECTION, id, 'Expense purchase return');
            if (!row.isPurchaseReturn) throw badRequest('Not an expense purchase return');
            book(ctx, 'purchase', removeOwn(ctx, COLLECTION, id, 'Expense purchase return'), null);
            return ok(null, 'Expense purchase return deleted');
        },
    },
];
