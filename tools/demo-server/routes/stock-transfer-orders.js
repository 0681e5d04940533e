'use strict';

// The stock transfer orders: a page of the location's orders of one status, sorted and
// filtered by the grid's columns, one order by its id, and the entry's writes. An order belongs
// to the location it leaves from, or (one without a source branch) to the one it was made at.
// A new order is numbered from its series (else a counter) and starts as a "Draft"; a changed
// one keeps its number, its status and who made it.

const { ok, created, fail, paginate } = require('../lib/reply');
const { nowIso } = require('../lib/store');
const { seriesNumber } = require('../lib/voucher-series');
const { ownRow, applyGridQuery, objectBody, createOwn, updateOwn } = require('../lib/helpers');

const COLLECTION = 'stockTransferOrders';
const newestFirst = (a, b) => String(b.date).localeCompare(String(a.date));

function ownOrders(ctx) {
    return ctx.store.rows(COLLECTION).filter(r => r.business === ctx.business._id);
}

function atLocation(order, location) {
    if (!location) return true;
    const source = order.sourceBranch && order.sourceBranch.locationId;
    return source ? source._id === location : order.location === location;
}

// The grid's column keys as values of the row: the location names and the lines' quantity.
function gridRow(order) {
    const name = b => (b && b.locationId && b.locationId.name) || 'N/A';
    const qty = (order.itemLines || []).reduce((s, l) => s + (Number(l.qty) || 0), 0);
    return { ...order, sourceLocation: name(order.sourceBranch),
             destinationLocation: name(order.destinationBranch), qty };
}

function numberOf(ctx, body) {
    const number = typeof body.voucherSeries === 'string' && body.voucherSeries !== ''
        ? seriesNumber(ctx, body.voucherSeries) : null;
    if (number) return number;
    const n = ctx.store.nextNumber(`STO:${ctx.business._id}`) + 1;
    return `STO-N${String(n).padStart(4, '0')}`;
}

// An order the entry sends names both its ends and moves at least one line.
function refusal(body) {
    const ends = ['sourceBranch', 'destinationBranch'];
    if (ends.some(k => !body[k] || !body[k].locationId || !body[k].locationId._id)) {
        return 'sourceBranch and destinationBranch must name their locations';
    }
    if (!Array.isArray(body.itemLines) || body.itemLines.length === 0) {
        return 'itemLines must hold a line';
    }
    return null;
}

module.exports = [
    {
        method: 'GET',
        path: 'stock-transfer-order/get/all',
        handler: async ctx => {
            const location = ctx.query.get('location');
            const status = ctx.query.get('status');
            const rows = ownOrders(ctx)
                .filter(o => atLocation(o, location) && (!status || o.status === status))
                .sort(newestFirst).map(gridRow);
            const shown = applyGridQuery(rows, ctx.query,
                                         ['voucherNo', 'sourceLocation', 'destinationLocation']);
            const page = paginate(shown, ctx.query);
            page.docs = page.docs.map(({ sourceLocation, destinationLocation, qty, ...o }) => o);
            return ok(page, 'Stock transfer orders fetched');
        },
    },
    {
        method: 'POST',
        path: 'stock-transfer-order/create',
        handler: async ctx => {
            const body = objectBody(ctx);
            const wrong = refusal(body);
            if (wrong) return fail(400, wrong);
            return created(createOwn(ctx, COLLECTION, body, {
                voucherNo: numberOf(ctx, body),
                status: 'Draft',
                location: body.sourceBranch.locationId._id,
                date: body.date || nowIso(),
                createdBy: { _id: ctx.user._id, name: ctx.user.name },
            }), 'Stock transfer order created');
        },
    },
    {
        method: 'PATCH',
        path: 'stock-transfer-order/update/:id',
        handler: async ctx => {
            const body = objectBody(ctx);
            const wrong = refusal(body);
            if (wrong) return fail(400, wrong);
            const stored = ownRow(ctx, COLLECTION, ctx.params.id, 'Stock transfer order');
            return ok(updateOwn(ctx, COLLECTION, ctx.params.id, {
                ...body, voucherNo: stored.voucherNo, status: stored.status,
                createdBy: stored.createdBy, location: body.sourceBranch.locationId._id,
            }, 'Stock transfer order'), 'Stock transfer order updated');
        },
    },
    {
        method: 'GET',
        path: 'stock-transfer-order/get/:id',
        handler: async ctx => ok(ownRow(ctx, COLLECTION, ctx.params.id, 'Stock transfer order'),
                                 'Stock transfer order fetched'),
    },
];
