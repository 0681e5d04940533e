'use strict';

// What the stock transfer and physical stock entries write, with the stock they move (a transfer
// out of its location into the other, a count by what was found over the books). A transfer's change or removal names
// the transfer in its body; one the business does not hold is answered with "success" false,
// as the client reads it. A new count is numbered from the location's "Physical Stock Voucher"
// series. The lists (stockTransfer, physical-stock-voucher/get/all) read the same rows.

const { ok, created, fail } = require('../lib/reply');
const { nowIso } = require('../lib/store');
const { seriesNumber } = require('../lib/voucher-series');
const { book, snapshot } = require('../lib/stock-books');
const { out, ownRow, objectBody, createOwn, updateOwn, removeOwn } = require('../lib/helpers');

function ownTransfer(ctx, body) {
    const id = body && (body._id ?? body.id);
    if (typeof id !== 'string' || id === '') return null;
    const row = ctx.store.find('stockTransfers', id);
    return row && row.business === ctx.business._id ? row : null;
}

// The next number of the business's count series at the voucher's location, else a counter.
function countNumber(ctx, body) {
    if (typeof body.voucherNo === 'string' && body.voucherNo.trim() !== '') return body.voucherNo;
    const series = typeof body.voucherSeries === 'string' && body.voucherSeries !== ''
        ? body.voucherSeries
        : (ctx.store.where('voucherSeries', s => s.business === ctx.business._id &&
                                                 s.type === 'Physical Stock Voucher' &&
                                                 s.location === body.location)[0] || {})._id;
    const number = seriesNumber(ctx, series);
    if (number) return number;
    const n = ctx.store.nextNumber(`PSV:${ctx.business._id}`) + 1;
    return `PSV-${String(n).padStart(4, '0')}`;
}

module.exports = [
    {
        method: 'POST',
        path: 'stockTransfer',
        handler: async ctx => {
            const body = objectBody(ctx);
            const n = ctx.store.nextNumber(`ST:${ctx.business._id}`) + 1;
            const saved = createOwn(ctx, 'stockTransfers', body, {
                voucherNo: body.voucherNo || `ST-${String(n).padStart(4, '0')}`,
                date: body.date || nowIso(),
                addedBy: null,
            });
            book(ctx, 'transfer', null, ctx.store.find('stockTransfers', saved._id));
            return created(saved, 'Stock transfer created');
        },
    },
    {
        method: 'PATCH',
        path: 'stockTransfer',
        handler: async ctx => {
            const body = objectBody(ctx);
            const stored = ownTransfer(ctx, body);
            if (!stored) return fail(200, 'Stock transfer not found');
            const before = snapshot(stored);
            const saved = updateOwn(ctx, 'stockTransfers', stored._id,
                                    { ...body, voucherNo: body.voucherNo || stored.voucherNo },
                                    'Stock transfer');
            book(ctx, 'transfer', before, stored);
            return ok(saved, 'Stock transfer updated');
        },
    },
    {
        method: 'DELETE',
        path: 'stockTransfer',
        handler: async ctx => {
            const stored = ownTransfer(ctx, objectBody(ctx));
            if (!stored) return fail(200, 'Stock transfer not found');
            book(ctx, 'transfer', removeOwn(ctx, 'stockTransfers', stored._id, 'Stock transfer'),
                 null);
            return ok(null, 'Stock transfer deleted');
        },
    },
    {
        method: 'GET',
        path: 'inventory/physical-stock-voucher/get/:id',
        handler: async ctx => ok(out(ctx, 'physicalStockVouchers',
                                     ownRow(ctx, 'physicalStockVouchers', ctx.params.id,
                                            'Physical stock voucher')),
                                 'Physical stock voucher fetched'),
    },
    {
        method: 'POST',
        path: 'inventory/physical-stock-voucher/create',
        handler: async ctx => {
            const body = objectBody(ctx);
            const saved = createOwn(ctx, 'physicalStockVouchers', body, {
                voucherNo: countNumber(ctx, body),
                date: body.date || nowIso(),
                addedBy: ctx.user._id,
            });
            book(ctx, 'count', null, ctx.store.find('physicalStockVouchers', saved._id));
            return created(saved, 'Physical stock voucher created');
        },
    },
    {
        method: 'PATCH',
        path: 'inventory/physical-stock-voucher/update/:id',
        handler: async ctx => {
            const body = objectBody(ctx);
            const stored = ownRow(ctx, 'physicalStockVouchers', ctx.params.id,
                                  'Physical stock voucher');
            const before = snapshot(stored);
            const saved = updateOwn(ctx, 'physicalStockVouchers', ctx.params.id,
                                    { ...body, voucherNo: body.voucherNo || stored.voucherNo },
                                    'Physical stock voucher');
            book(ctx, 'count', before, stored);
            return ok(saved, 'Physical stock voucher updated');
        },
    },
    {
        method: 'DELETE',
        path: 'inventory/physical-stock-voucher/delete/:id',
        handler: async ctx => {
            book(ctx, 'count', removeOwn(ctx, 'physicalStockVouchers', ctx.params.id,
                                         'Physical stock voucher'), null);
            return ok(null, 'Physical stock voucher deleted');
        },
    },
];
