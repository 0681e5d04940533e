'use strict';

// Sales, returns and drafts, the restaurant's tables and kitchen order tickets, and bookings, as
// the list screens read them. Every row goes out with its customer, order and tables filled in.

const { ok, paginate } = require('../lib/reply');
const { listOut, out, ownRow } = require('../lib/helpers');

const newestFirst = key => (a, b) => String(b[key]).localeCompare(String(a[key]));

// Lists send "type=Sales|Return&pageNo=..&location=.."; the customer's unpaid sales send
// "payment=Due&customer=<id>&type=Sales".
function saleFilter(query) {
    const type = query.get('type');
    const location = query.get('location');
    const customer = query.get('customer');
    const dueOnly = query.get('payment') === 'Due';
    return s => s.status !== 'draft' && (!type || s.saleType === type) &&
        (!location || s.location === location) && (!customer || s.customer === customer) &&
        (!dueOnly || s.dueAmount > 0);
}

function pageOf(ctx, collection, predicate, key, what) {
    const rows = listOut(ctx, collection, predicate).sort(newestFirst(key));
    return ok(paginate(rows, ctx.query), `${what} fetched`);
}

module.exports = [
    {
        method: 'GET',
        path: 'sale',
        handler: async ctx => pageOf(ctx, 'sales', saleFilter(ctx.query), 'saleDate', 'Sales'),
    },
    {
        method: 'GET',
        path: 'sale/detail',
        handler: async ctx => ok(out(ctx, 'sales', ownRow(ctx, 'sales', ctx.query.get('id'), 'Sale')),
                                 'Sale fetched'),
    },
    {
        method: 'GET',
        path: 'draft/sale',
        handler: async ctx => pageOf(ctx, 'sales', s => s.status === 'draft', 'saleDate', 'Drafts'),
    },
    { method: 'GET', path: 'table', handler: async ctx => ok(listOut(ctx, 'tables'), 'Tables fetched') },
    {
        method: 'GET',
        path: 'table/group',
        handler: async ctx => ok(listOut(ctx, 'tableGroups'), 'Table groups fetched'),
    },
    {
        method: 'GET',
        path: 'order/kot',
        handler: async ctx => pageOf(ctx, 'kots', () => true, 'createdAt', 'KOTs'),
    },
    {
        method: 'GET',
        path: 'booking/get/all',
        handler: async ctx => pageOf(ctx, 'bookings', () => true, 'bookingCreatedOn', 'Bookings'),
    },
];
