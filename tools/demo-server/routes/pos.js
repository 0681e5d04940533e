'use strict';

// The till's day register and the orders of the restaurant screens. Order changes are pushed to
// the business's sockets as they happen.

const { ok, created, fail, paginate } = require('../lib/reply');
const { collapse } = require('../lib/records');
const { nowIso } = require('../lib/store');
const {
    listOut, out, ownRow, ownRows, objectBody, bodyId, createOwn, updateOwn,
} = require('../lib/helpers');

const isOpen = r => !r.endDate && (r.closingBalance === null || r.closingBalance === undefined);

function checkLocation(ctx, location) {
    if (typeof location !== 'string' || !ctx.locations.some(l => l._id === location)) {
        return 'Please select a location';
    }
    return null;
}

// The register open at the user's first location, else any register open in the business.
async function openRegister(ctx) {
    const open = ownRows(ctx, 'dayRegisters', isOpen);
    const userLocations = Array.isArray(ctx.user.locations) ? ctx.user.locations : [];
    const register = open.find(r => r.location === userLocations[0]) || open[0];
    return ok(register ? out(ctx, 'dayRegisters', register) : null,
              register ? 'Day register fetched' : 'No day register is open');
}

async function openDay(ctx) {
    const body = objectBody(ctx);
    const error = checkLocation(ctx, body.location);
    if (error) return fail(400, error);
    if (typeof body.openingBalance !== 'number') return fail(400, 'Opening balance is required');
    if (ownRows(ctx, 'dayRegisters', r => isOpen(r) && r.location === body.location).length) {
        return fail(409, 'A day register is already open at this location');
    }
    const register = createOwn(ctx, 'dayRegisters', {
        location: body.location,
        openingBalance: body.openingBalance,
        closingBalance: null,
        startDate: nowIso(),
        endDate: null,
        addedBy: ctx.user._id,
    });
    return created(register, 'Day register opened');
}

async function closeDay(ctx) {
    const body = objectBody(ctx);
    const register = ownRow(ctx, 'dayRegisters', bodyId(body), 'Day register');
    if (!isOpen(register)) return fail(409, 'This day register is already closed');
    if (typeof body.closingBalance !== 'number') return fail(400, 'Closing balance is required');
    const closed = ctx.store.update('dayRegisters', register._id, {
        closingBalance: body.closingBalance,
        endDate: nowIso(),
    });
    return ok(out(ctx, 'dayRegisters', closed), 'Day register closed');
}

// The form sends all of the register's keys; only its dates and balances change. A date may
// come without a zone (the client's local midnight) and is kept as it came.
async function editDay(ctx) {
    const body = objectBody(ctx);
    const changes = {};
    for (const key of ['startDate', 'endDate']) {
        if (!(key in body)) continue;
        const value = body[key];
        if (value !== null && (typeof value !== 'string' || Number.isNaN(Date.parse(value)))) {
            return fail(400, `${key} must be a date`);
        }
        changes[key] = value;
    }
    for (const key of ['openingBalance', 'closingBalance']) {
        if (!(key in body)) continue;
        if (body[key] !== null && typeof body[key] !== 'number') {
            return fail(400, `${key} must be a number`);
        }
        changes[key] = body[key];
    }
    return ok(updateOwn(ctx, 'dayRegisters', bodyId(body), changes, 'Day register'),
              'Day register updated');
}

// Order tabs send "type=<order type>|All&isPaid=false&isCompleted=false"; the past tab sends
// "isCanceled=true&isCompleted=true", meaning cancelled or completed.
function orderFilter(query) {
    const type = query.get('type');
    if (query.get('isCanceled') === 'true' && query.get('isCompleted') === 'true') {
        return o => o.isCanceled === true || o.isCompleted === true;
    }
    return o => (!type || type === 'All' || o.orderType === type) &&
                (query.get('isPaid') !== 'false' || o.isPaid !== true) &&
                (query.get('isCompleted') !== 'false' || o.isCompleted !== true) &&
                o.isCanceled !== true;
}

function announce(ctx, type, order) {
    ctx.emit('onDocumentUpdated', { type, doc: order, collection: 'orders' });
}

// Each save of an order sends its lines to the kitchen once more: the order gets the next
// ticket number of the business after those it has.
function withNextKot(ctx, kotNos) {
    const number = ctx.store.nextNumber(`kotNo:${ctx.business._id}`) + 100;
    return [...(Array.isArray(kotNos) ? kotNos : []), `KOT-${String(number).padStart(4, '0')}`];
}

async function createOrder(ctx) {
    const body = objectBody(ctx);
    const location = body.location || (ctx.locations[0] && ctx.locations[0]._id);
    const error = checkLocation(ctx, location);
    if (error) return fail(400, error);
    const number = ctx.store.nextNumber(`orderNo:${ctx.business._id}`);
    const order = createOwn(ctx, 'orders', body, {
        location,
        orderNo: body.orderNo || `ORD-${String(number).padStart(4, '0')}`,
        date: body.date || nowIso(),
        addedBy: collapse('orders', body).addedBy || ctx.user._id,
        status: body.status || 'Pending',
        isCompleted: body.isCompleted === true,
        isCanceled: body.isCanceled === true,
        isPaid: body.isPaid === true,
        itemLines: Array.isArray(body.itemLines) ? body.itemLines : [],
        kotNos: withNextKot(ctx, body.kotNos),
    });
    announce(ctx, 'new', order);
    ctx.emit('newNotification', { title: 'New Order', body: `Order ${order.orderNo} was placed` });
    return created(order, 'Order created');
}

async function updateOrder(ctx) {
    const body = objectBody(ctx);
    const stored = ownRow(ctx, 'orders', bodyId(body), 'Order');
    const order = updateOwn(ctx, 'orders', stored._id,
                            { ...body, kotNos: withNextKot(ctx, stored.kotNos) }, 'Order');
    announce(ctx, 'update', order);
    return ok(order, 'Order updated');
}

async function orderStatus(ctx) {
    const body = objectBody(ctx);
    const changes = {};
    if (typeof body.isCompleted === 'boolean') changes.isCompleted = body.isCompleted;
    if (typeof body.isCancelled === 'boolean') changes.isCanceled = body.isCancelled;
    if (changes.isCompleted) changes.status = changes.isCanceled ? 'Cancelled' : 'Completed';
    const order = updateOwn(ctx, 'orders', bodyId(body), changes, 'Order');
    announce(ctx, order.isCompleted ? 'complete' : 'update', order);
    return ok(order, 'Order Updated');
}

module.exports = [
    { method: 'GET', path: 'dayRegister/get', handler: openRegister },
    {
        method: 'GET',
        path: 'dayRegister',
        handler: async ctx => ok(listOut(ctx, 'dayRegisters')
                                     .sort((a, b) => String(b.startDate).localeCompare(
                                         String(a.startDate))),
                                 'Day registers fetched'),
    },
    { method: 'POST', path: 'dayRegister/open', handler: openDay },
    { method: 'POST', path: 'dayRegister/close', handler: closeDay },
    { method: 'PATCH', path: 'dayRegister', handler: editDay },

    {
        method: 'GET',
        path: 'order',
        handler: async ctx => {
            const rows = listOut(ctx, 'orders', orderFilter(ctx.query))
                .sort((a, b) => String(b.createdAt).localeCompare(String(a.createdAt)));
            return ok(paginate(rows, ctx.query), 'Orders fetched');
        },
    },
    { method: 'POST', path: 'order', handler: createOrder },
    { method: 'PATCH', path: 'order', handler: updateOrder },
    { method: 'PATCH', path: 'order/status', handler: orderStatus },
];
