'use strict';

// What the stock journal and landed cost entries write: a voucher is read whole by its id,
// created with its number from the business's series of its kind (else a counter), changed
// keeping its number when the client sends none, and removed; a journal moves the stock it
// consumes and generates, a landed cost the cost of the batches it names. The lists read the
// same rows.

const { ok, created } = require('../lib/reply');
const { nowIso } = require('../lib/store');
const { seriesNumber } = require('../lib/voucher-series');
const { book, snapshot } = require('../lib/stock-books');
const { out, ownRow, objectBody, createOwn, updateOwn, removeOwn } = require('../lib/helpers');

function numberOf(ctx, body, type, prefix, location) {
    if (typeof body.voucherNo === 'string' && body.voucherNo.trim() !== '') return body.voucherNo;
    const series = typeof body.voucherSeries === 'string' && body.voucherSeries !== ''
        ? body.voucherSeries
        : (ctx.store.where('voucherSeries', s => s.business === ctx.business._id &&
                                                 s.type === type && s.location === location)[0] ||
           {})._id;
    const number = seriesNumber(ctx, series);
    if (number) return number;
    const n = ctx.store.nextNumber(`${prefix}:${ctx.business._id}`) + 1;
    return `${prefix}-${String(n).padStart(4, '0')}`;
}

// The routes of one kind of voucher under its paths.
function voucherRoutes({ collection, what, type, prefix, get, create, update, remove, at, kind }) {
    return [
        {
            method: 'GET',
            path: get,
            handler: async ctx => ok(out(ctx, collection,
                                         ownRow(ctx, collection, ctx.params.id, what)),
                                     `${what} fetched`),
        },
        {
            method: 'POST',
            path: create,
            handler: async ctx => {
                const body = objectBody(ctx);
                const saved = createOwn(ctx, collection, body, {
                    voucherNo: numberOf(ctx, body, type, prefix, body[at]),
                    date: body.date || nowIso(),
                    addedBy: ctx.user._id,
                });
                book(ctx, kind, null, ctx.store.find(collection, saved._id));
                return created(saved, `${what} created`);
            },
        },
        {
            method: 'PATCH',
            path: update,
            handler: async ctx => {
                const body = objectBody(ctx);
                const stored = ownRow(ctx, collection, ctx.params.id, what);
                const before = snapshot(stored);
                const saved = updateOwn(ctx, collection, ctx.params.id,
                                        { ...body, voucherNo: body.voucherNo || stored.voucherNo,
                                          addedBy: stored.addedBy },
                                        what);
                book(ctx, kind, before, stored);
                return ok(saved, `${what} updated`);
            },
        },
        {
            method: 'DELETE',
            path: remove,
            handler: async ctx => {
                book(ctx, kind, removeOwn(ctx, collection, ctx.params.id, what), null);
                return ok(null, `${what} deleted`);
            },
        },
    ];
}

module.exports = [
    ...voucherRoutes({
        collection: 'stockJournals', what: 'Stock journal', type: 'Stock Journal Voucher',
        prefix: 'SJV', at: 'consumedLocation', kind: 'journal', get: 'inventory/stock-journal/get/:id',
        create: 'inventory/stock-journal/create', update: 'inventory/stock-journal/update/:id',
        remove: 'inventory/stock-journal/delete/:id',
    }),
    ...voucherRoutes({
        collection: 'landedCostVouchers', what: 'Landed cost voucher',
        type: 'Landed Cost Voucher', prefix: 'LC', at: 'location', kind: 'landedCost',
        get: 'landed-cost/get/detail/:id', create: 'landed-cost/create',
        update: 'landed-cost/update/:id', remove: 'landed-cost/delete/:id',
    }),
];
