'use strict';

// The kitchen order tickets of the orders board: the ongoing and the past ones, found by their
// own number or their order's, and their state changes ("Cancel", "Food is ready"). Each ticket
// goes out with its order, and the order with its tables and people, filled in.

const { ok, paginate, badRequest } = require('../lib/reply');
const { listOut, out, ownRow, objectBody, bodyId, searchText, matchesText } =
    require('../lib/helpers');

// "type=onGoing" the tickets the kitchen still works on, "type=past" those cancelled or done;
// without a type every ticket (the designers' sample tickets read them so).
function kotFilter(ctx) {
    const type = ctx.query.get('type');
    const search = searchText(ctx);
    const done = k => k.isCancelled === true || k.isCompleted === true;
    return k => {
        if (type === 'onGoing' && done(k)) return false;
        if (type === 'past' && !done(k)) return false;
        if (search === '') return true;
        const order = typeof k.order === 'string' ? ctx.store.find('orders', k.order) : null;
        return matchesText(search, k.kotNo, order && order.orderNo);
    };
}

function kotList(ctx) {
    const rows = listOut(ctx, 'kots', kotFilter(ctx))
        .sort((a, b) => String(b.createdAt).localeCompare(String(a.createdAt)));
    return ok(paginate(rows, ctx.query), 'KOTs fetched');
}

// {"isCancelled", "isCompleted", "kotNo", "_id"}: cancellation wins over completion in the
// ticket's status, and every item follows the ticket.
async function kotStatus(ctx) {
    const body = objectBody(ctx);
    const id = bodyId(body);
    const stored = ownRow(ctx, 'kots', id, 'KOT');
    if (typeof body.isCancelled !== 'boolean' || typeof body.isCompleted !== 'boolean') {
        throw badRequest('isCancelled and isCompleted are required');
    }
    if (typeof body.kotNo === 'string' && body.kotNo !== '' && stored.kotNo &&
        body.kotNo !== stored.kotNo) {
        throw badRequest('The KOT number does not match the ticket');
    }
    const status = body.isCancelled ? 'Cancelled' : body.isCompleted ? 'Completed' : 'Pending';
    const orderItems = (Array.isArray(stored.orderItems) ? stored.orderItems : []).map(item => ({
        ...item,
        isCancelled: body.isCancelled || item.isCancelled === true,
        isCompleted: body.isCompleted,
    }));
    const row = ctx.store.update('kots', id, {
        isCancelled: body.isCancelled, isCompleted: body.isCompleted, status, orderItems,
    });
    return ok(out(ctx, 'kots', row), 'KOT Updated');
}

module.exports = [
    { method: 'GET', path: 'order/kot', handler: async ctx => kotList(ctx) },
    { method: 'POST', path: 'order/kot/status', handler: kotStatus },
];
