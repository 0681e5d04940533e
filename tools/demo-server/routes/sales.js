'use strict';

// Sales, returns and drafts and the restaurant's tables, as the list screens read them (the
// kitchen tickets are in orders.js, the bookings in bookings.js). Every row goes out with its customer, order and tables filled in.

const { ok, created, badRequest, paginate } = require('../lib/reply');
const { nowIso } = require('../lib/store');
const { settleReturned } = require('../lib/sale-returns');
const { book, snapshot } = require('../lib/stock-books');
const allSales = require('../lib/all-sales');
const { seriesNumber } = require('../lib/voucher-series');
const {
    listOut, out, ownRow, objectBody, bodyId, createOwn, updateOwn, removeOwn, requirePermission,
    requiredText, searchText, matchesText,
} = require('../lib/helpers');

// The client dates a sale to the minute, so sales made in one minute tie on their date: the one
// made last comes first, as it does on the server.
const newestFirst = key => (a, b) => String(b[key]).localeCompare(String(a[key])) ||
    String(b.createdAt || '').localeCompare(String(a.createdAt || ''));

// A "dd-MM-yyyy" bound of the lists' period filter as a local day ("2026-12-05"); none when
// empty or unreadable.
function dayOf(text) {
    const m = /^(\d{2})-(\d{2})-(\d{4})$/.exec(text || '');
    return m ? `${m[3]}-${m[2]}-${m[1]}` : null;
}

// Lists send "type=Sales|Return&pageNo=..&location=.."; the sales lists add "search" (part of the
// number), "customer", "payment" ("Paid" or "Due") and the period "from"/"to"; the customer's
// unpaid sales send "payment=Due&customer=<id>&type=Sales".
function saleFilter(query) {
    const type = query.get('type');
    const atLocation = allSales.atLocations(query);
    const customer = query.get('customer');
    const payment = query.get('payment');
    const search = (query.get('search') || '').trim().toLowerCase();
    const from = dayOf(query.get('from'));
    const to = dayOf(query.get('to'));
    return s => {
        const day = String(s.saleDate || '').slice(0, 10);
        return s.status !== 'draft' && (!type || s.saleType === type) &&
            atLocation(s) && (!customer || s.customer === customer) &&
            (payment !== 'Due' || s.dueAmount > 0) && (payment !== 'Paid' || s.dueAmount <= 0) &&
            (!search || String(s.invoiceNo || '').toLowerCase().includes(search)) &&
            (!from || day >= from) && (!to || day <= to);
    };
}

// A draft is listed where it was made: "draft/sale?...&location=<id>" (empty: every location);
// "search" finds part of its number or of its customer's name.
function draftFilter(ctx) {
    const location = ctx.query.get('location');
    const search = searchText(ctx);
    const customerName = s => {
        const account = typeof s.customer === 'string' ? ctx.store.find('accounts', s.customer) : null;
        return account ? account.name : null;
    };
    return s => s.status === 'draft' && (!location || s.location === location) &&
        matchesText(search, s.invoiceNo, customerName(s));
}

// A sale completed from a draft ("draftId") finishes it: the draft leaves the list.
function finishDraft(ctx, body) {
    const draft = typeof body.draftId === 'string' ? ctx.store.find('sales', body.draftId) : null;
    if (draft && draft.business === ctx.business._id && draft.status === 'draft') {
        ctx.store.remove('sales', draft._id);
    }
}

// A sale that settles an order (the order sent with its "_id") invoices it: the order links the
// sale, counts as paid and the tables boards hear of it.
function invoiceOrder(ctx, sale, body) {
    const orderId = body.order && typeof body.order === 'object' ? body.order._id : null;
    if (typeof orderId !== 'string' || !ctx.store.find('orders', orderId)) return;
    const order = ctx.store.update('orders', orderId, { invoiceId: sale._id, isPaid: true });
    ctx.emit('onDocumentUpdated', { type: 'invoice', doc: out(ctx, 'orders', order), collection: 'orders' });
}

// The server, not the client, settles what is still owed: the client sends a new sale as "due"
// whatever it was paid with, and the lists and detail pages show the server's figures.
function settlement(body) {
    if (typeof body.finalTotal !== 'number') return {};
    const lines = Array.isArray(body.paymentLines) ? body.paymentLines : [];
    const paid = lines.reduce((sum, l) => sum + (l && typeof l.amount === 'number' ? l.amount : 0), 0);
    const due = Math.max(0, Math.round((body.finalTotal - paid) * 100) / 100);
    return { dueAmount: due, isPaid: due <= 0, paymentStatus: due <= 0 ? 'paid' : 'due' };
}

// A new sale gets the next number of its kind; what the client sent is kept as sent, but for
// what it owes.
function createSale(ctx, kind) {
    const body = objectBody(ctx);
    const isReturn = kind === 'return';
    const isDraft = kind === 'draft';
    const counter = isReturn ? 'SR' : isDraft ? 'DR' : 'INV';
    const number = ctx.store.nextNumber(`${counter}:${ctx.business._id}`) + 100;
    const location = body.location || (ctx.locations[0] && ctx.locations[0]._id);
    return createOwn(ctx, 'sales', body, {
        location,
        addedBy: ctx.user._id,
        uId: `S-${counter}${number}`,
        status: isDraft ? 'draft' : 'final',
        saleType: isReturn ? 'Return' : (body.saleType || 'Sales'),
        isSaleReturn: isReturn,
        invoiceNo: isDraft ? null : (body.invoiceNo || seriesNumber(ctx, body.voucherSeries) ||
                                     `${counter}-${String(number).padStart(4, '0')}`),
        saleDate: body.saleDate || nowIso(),
        ...(kind === 'sale' ? settlement(body) : {}),
    });
}

function ids(body) {
    const list = body._id;
    if (!Array.isArray(list) || list.length === 0 || list.some(i => typeof i !== 'string')) {
        throw badRequest('A list of ids is required');
    }
    return list;
}

function pageOf(ctx, collection, predicate, key, what) {
    // Reversed first, so rows that tie on both times keep the newest in front.
    const rows = listOut(ctx, collection, predicate).reverse().sort(newestFirst(key));
    return ok(paginate(rows, ctx.query), `${what} fetched`);
}

module.exports = [
    {
        method: 'GET',
        path: 'sale',
        handler: async ctx => {
            const rows = listOut(ctx, 'sales', saleFilter(ctx.query)).sort(newestFirst('saleDate'));
            return ok(paginate(allSales.narrow(ctx, rows), ctx.query), 'Sales fetched');
        },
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
        handler: async ctx => pageOf(ctx, 'sales', draftFilter(ctx), 'saleDate', 'Drafts'),
    },
    {
        method: 'POST',
        path: 'sale',
        handler: async ctx => {
            allSales.checkCustomer(ctx, objectBody(ctx));
            const sale = createSale(ctx, 'sale');
            book(ctx, 'sale', null, ctx.store.find('sales', sale._id));
            invoiceOrder(ctx, sale, objectBody(ctx));
            finishDraft(ctx, objectBody(ctx));
            return created(sale, 'Sale created');
        },
    },
    {
        method: 'PATCH',
        path: 'sale',
        handler: async ctx => {
            const body = objectBody(ctx);
            const stored = snapshot(ctx.store.find('sales', bodyId(body))) || {};
            const owed = settlement({ ...stored, ...body });
            const sale = updateOwn(ctx, 'sales', bodyId(body), { ...body, ...owed }, 'Sale');
            book(ctx, 'sale', stored, ctx.store.find('sales', sale._id));
            invoiceOrder(ctx, sale, body);
            return ok(sale, 'Sale updated');
        },
    },
    {
        method: 'DELETE',
        path: 'sale',
        handler: async ctx => {
            requirePermission(ctx, 'Delete Sales');
            const removed = removeOwn(ctx, 'sales', bodyId(objectBody(ctx)), 'Sale');
            book(ctx, 'sale', removed, null);
            settleReturned(ctx, removed);
            return ok(null, 'Sale deleted');
        },
    },
    {
        method: 'DELETE',
        path: 'sale/bulk',
        handler: async ctx => {
            requirePermission(ctx, 'Delete Sales');
            const list = ids(objectBody(ctx));
            list.forEach(id => ownRow(ctx, 'sales', id, 'Sale'));
            for (const id of list) {
                const removed = ctx.store.remove('sales', id);
                book(ctx, 'sale', removed, null);
                settleReturned(ctx, removed);
            }
            return ok(null, `${list.length} sales deleted`);
        },
    },
    {
        method: 'POST',
        path: 'sale/return',
        handler: async ctx => {
            const saved = createSale(ctx, 'return');
            book(ctx, 'sale', null, ctx.store.find('sales', saved._id));
            settleReturned(ctx, saved);
            return created(saved, 'Sale return created');
        },
    },
    {
        method: 'PATCH',
        path: 'sale/return',
        handler: async ctx => {
            const body = objectBody(ctx);
            const before = snapshot(ownRow(ctx, 'sales', bodyId(body), 'Sale return'));
            const saved = updateOwn(ctx, 'sales', bodyId(body), body, 'Sale return');
            book(ctx, 'sale', before, ctx.store.find('sales', saved._id));
            settleReturned(ctx, before, saved);
            return ok(saved, 'Sale return updated');
        },
    },
    {
        method: 'DELETE',
        path: 'sale/return',
        handler: async ctx => {
            const id = bodyId(objectBody(ctx));
            const before = removeOwn(ctx, 'sales', id, 'Sale return');
            book(ctx, 'sale', before, null);
            settleReturned(ctx, before);
            return ok(null, 'Sale return deleted');
        },
    },
    { method: 'POST', path: 'draft/sale', handler: async ctx => created(createSale(ctx, 'draft'), 'Draft saved') },
    {
        method: 'DELETE',
        path: 'draft/sale',
        handler: async ctx => {
            removeOwn(ctx, 'sales', bodyId(objectBody(ctx)), 'Draft');
            return ok(null, 'Draft deleted');
        },
    },
    { method: 'GET', path: 'table', handler: async ctx => ok(listOut(ctx, 'tables'), 'Tables fetched') },
    {
        method: 'GET',
        path: 'table/group',
        handler: async ctx => ok(listOut(ctx, 'tableGroups'), 'Table groups fetched'),
    },
    {
        method: 'POST',
        path: 'table',
        handler: async ctx => {
            const body = objectBody(ctx);
            requiredText(body, 'name', 'Table name');
            return created(createOwn(ctx, 'tables', body,
                                     { location: body.location || (ctx.locations[0] && ctx.locations[0]._id) }),
                           'Table created');
        },
    },
    {
        method: 'PATCH',
        path: 'table',
        handler: async ctx => {
            const body = objectBody(ctx);
            return ok(updateOwn(ctx, 'tables', bodyId(body), body, 'Table'), 'Table updated');
        },
    },
    {
        method: 'POST',
        path: 'table/group',
        handler: async ctx => {
            const body = objectBody(ctx);
            requiredText(body, 'name', 'Group name');
            return created(createOwn(ctx, 'tableGroups', body,
                                     { location: body.location || (ctx.locations[0] && ctx.locations[0]._id),
                                       createdAt: nowIso(), updatedAt: nowIso() }),
                           'Table group created');
        },
    },
    {
        method: 'PATCH',
        path: 'table/group',
        handler: async ctx => {
            const body = objectBody(ctx);
            return ok(updateOwn(ctx, 'tableGroups', bodyId(body), { ...body, updatedAt: nowIso() },
                                'Table group'),
                      'Table group updated');
        },
    },
];
