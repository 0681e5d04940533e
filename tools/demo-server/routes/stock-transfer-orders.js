'use strict';

// The stock transfer orders' two reads: a page of the location's orders of one status, sorted
// and filtered by the grid's columns, and one order by its id. An order belongs to the location
// it leaves from, or (one without a source branch) to the one it was made at. No request stores
// an order.

const { ok, paginate } = require('../lib/reply');
const { ownRow, applyGridQuery } = require('../lib/helpers');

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
        method: 'GET',
        path: 'stock-transfer-order/get/:id',
        handler: async ctx => ok(ownRow(ctx, COLLECTION, ctx.params.id, 'Stock transfer order'),
                                 'Stock transfer order fetched'),
    },
];
