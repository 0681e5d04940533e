'use strict';

// Purchases and their returns, stock transfers, physical stock,
// landed-cost and stock journal vouchers, bills of material and production vouchers, as their
// list screens read them. Suppliers, locations, users, units and bills go out filled in.

const { ok, paginate } = require('../lib/reply');
const { listOut, out, ownRow, applyGridQuery } = require('../lib/helpers');
const { purchasePage } = require('../lib/purchase-pages');

const newestFirst = key => (a, b) => String(b[key]).localeCompare(String(a[key]));

// Only a location the request names narrows a list; an absent or empty one keeps every row.
const atLocation = (query, key = 'location') => {
    const location = query.get('location');
    return r => !location || r[key] === location;
};

function pageOf(ctx, collection, predicate, key, what) {
    const rows = listOut(ctx, collection, predicate).sort(newestFirst(key));
    return ok(paginate(rows, ctx.query), `${what} fetched`);
}

function listOf(ctx, collection, predicate, key, what) {
    return ok(listOut(ctx, collection, predicate).sort(newestFirst(key)), `${what} fetched`);
}

module.exports = [
    {
        method: 'GET',
        path: 'purchase/search',
        handler: async ctx => purchasePage(ctx, 'purchases', 'Purchases'),
    },
    {
        method: 'GET',
        path: 'purchase/single',
        handler: async ctx => ok(out(ctx, 'purchases', ownRow(ctx, 'purchases',
                                                              ctx.query.get('id'), 'Purchase')),
                                 'Purchase fetched'),
    },
    {
        method: 'GET',
        path: 'stockTransfer',
        handler: async ctx => listOf(ctx, 'stockTransfers', () => true, 'date', 'Stock transfers'),
    },
    {
        method: 'GET',
        path: 'inventory/physical-stock-voucher/get/all',
        handler: async ctx => pageOf(ctx, 'physicalStockVouchers', atLocation(ctx.query), 'date',
                                     'Physical stock vouchers'),
    },
    {
        method: 'GET',
        path: 'landed-cost/get',
        // The grid's sort and column filters ("Search" or "Contains") are the server's here.
        handler: async ctx => {
            const rows = listOut(ctx, 'landedCostVouchers', atLocation(ctx.query))
                .sort(newestFirst('date'));
            const shown = applyGridQuery(rows, ctx.query, ['voucherNo', 'narration',
                                                           'amountDistributionMethod']);
            return ok(paginate(shown, ctx.query), 'Landed cost vouchers fetched');
        },
    },
    {
        method: 'GET',
        path: 'inventory/stock-journal/get/all',
        handler: async ctx => pageOf(ctx, 'stockJournals',
                                     atLocation(ctx.query, 'consumedLocation'), 'date',
                                     'Stock journals'),
    },
    {
        method: 'GET',
        path: 'manufacturing/bom/get/all',
        handler: async ctx => pageOf(ctx, 'billsOfMaterial', () => true, 'name',
                                     'Bills of material'),
    },
    {
        method: 'GET',
        path: 'manufacturing/voucher/get/all',
        handler: async ctx => pageOf(ctx, 'productionVouchers', () => true, 'startDate',
                                     'Production vouchers'),
    },
];
