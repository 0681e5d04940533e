'use strict';

// The till's checkout: a sale numbered by its voucher series and listed next, an order whose KOT
// numbers grow with every save, and a sale that settles an order and tells the tables boards.

const assert = require('node:assert/strict');
const { once } = require('node:events');
const { test } = require('node:test');
const { io } = require('socket.io-client');

const { api, signIn, sharedServer } = require('../test-support/harness');

// A safety net against a hung connection, not a measurement.
const LIMIT = { timeout: 30000 };

const KOZHIKODE = '6650a1000000000000000101';
const SALE_SERIES = '6650a1000000000000005803';
const WALK_IN = '6650a1000000000000000f01';

async function send(server, token, method, path, body, status) {
    const reply = await api(server, method, path, { token, body });
    assert.equal(reply.status, status, `${method} ${path}: ${reply.text}`);
    return reply.body.data;
}

test('a sale takes the next number of its series and is listed next', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const sale = body => send(server, token, 'POST', 'sale', {
        location: KOZHIKODE, customer: { _id: WALK_IN }, status: 'final', saleType: 'Sales',
        itemLines: [], ...body,
    }, 201);

    const first = await sale({ voucherSeries: SALE_SERIES });
    const second = await sale({ voucherSeries: SALE_SERIES });
    assert.deepEqual([first.invoiceNo, second.invoiceNo], ['INV-0003', 'INV-0004']);
    assert.ok(first.uId && first.uId !== second.uId);
    // An edited sale keeps the number it has.
    const kept = await sale({ invoiceNo: 'INV-0001-B' });
    assert.equal(kept.invoiceNo, 'INV-0001-B');

    const listed = await send(server, token, 'GET',
                              `sale?type=Sales&limit=100&location=${KOZHIKODE}`, undefined, 200);
    const ids = listed.docs.map(s => s._id);
    assert.ok([first._id, second._id, kept._id].every(id => ids.includes(id)));

    const edited = await send(server, token, 'PATCH', 'sale',
                              { _id: first._id, finalTotal: 90 }, 200);
    assert.equal(edited.finalTotal, 90);
    assert.equal(edited.invoiceNo, 'INV-0003');
});

test('the server settles what a sale still owes from its payment lines', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const cases = [
        { name: 'paid in cash', paid: [490], due: 0, status: 'paid' },
        { name: 'paid in two parts', paid: [200, 290], due: 0, status: 'paid' },
        { name: 'part paid', paid: [100.25], due: 389.75, status: 'due' },
        { name: 'on credit', paid: [], due: 490, status: 'due' },
    ];
    for (const c of cases) {
        // The client sends every new sale as due; the figures are the server's.
        const sale = await send(server, token, 'POST', 'sale', {
            location: KOZHIKODE, customer: { _id: WALK_IN }, itemLines: [], finalTotal: 490,
            paymentStatus: 'due', isPaid: false, dueAmount: 0,
            paymentLines: c.paid.map(amount => ({ amount })),
        }, 201);
        assert.deepEqual([sale.dueAmount, sale.isPaid, sale.paymentStatus],
                         [c.due, c.due === 0, c.status], c.name);
    }
    const credit = await send(server, token, 'POST', 'sale', {
        location: KOZHIKODE, customer: { _id: WALK_IN }, itemLines: [], finalTotal: 300,
        paymentLines: [{ amount: 100 }],
    }, 201);
    // An edit that leaves the payments out keeps the ones stored.
    const edited = await send(server, token, 'PATCH', 'sale', { _id: credit._id, finalTotal: 100 }, 200);
    assert.deepEqual([edited.dueAmount, edited.isPaid, edited.paymentStatus], [0, true, 'paid']);
});

test('each order save adds the next KOT number', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const order = await send(server, token, 'POST', 'order', {
        _id: null, location: KOZHIKODE, status: 'Pending With Kitchen', isPaid: false,
        orderType: 'Dine In', itemLines: [], kotNos: [],
    }, 201);
    assert.equal(order.kotNos.length, 1);
    assert.match(order.kotNos[0], /^KOT-\d{4}$/);
    // The client always sends the list empty; the numbers already given stay.
    const updated = await send(server, token, 'PATCH', 'order',
                               { _id: order._id, kotNos: [], staffNote: 'less spice' }, 200);
    assert.equal(updated.kotNos.length, 2);
    assert.equal(updated.kotNos[0], order.kotNos[0]);
    assert.notEqual(updated.kotNos[1], order.kotNos[0]);
});

test('a sale of an order invoices that order and tells the boards', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const order = await send(server, token, 'POST', 'order', {
        location: KOZHIKODE, status: 'Pending With Kitchen', isPaid: false, orderType: 'Dine In',
        itemLines: [], kotNos: [],
    }, 201);

    const socket = io(server.origin, {
        transports: ['websocket'], reconnection: false, query: { token: `Bearer ${token}` },
    });
    t.after(() => socket.disconnect());
    await once(socket, 'connect');
    const invoiced = new Promise(resolve => socket.on('onDocumentUpdated', change => {
        if (change.type === 'invoice') resolve(change);
    }));

    const sale = await send(server, token, 'POST', 'sale', {
        location: KOZHIKODE, customer: { _id: WALK_IN }, status: 'final', saleType: 'Sales',
        itemLines: [], voucherSeries: SALE_SERIES, order: { _id: order._id, table: [] },
    }, 201);
    const change = await invoiced;
    assert.equal(change.collection, 'orders');
    assert.equal(change.doc._id, order._id);
    assert.equal(change.doc.invoiceId, sale._id);
    assert.equal(change.doc.isPaid, true);

    // An order without an id (a bill never saved as an order) invoices nothing.
    const plain = await send(server, token, 'POST', 'sale', {
        location: KOZHIKODE, customer: { _id: WALK_IN }, itemLines: [], order: { table: [] },
    }, 201);
    assert.ok(plain._id);
});

test('a draft is saved, listed and deleted', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const drafts = async () => (await send(server, token, 'GET',
                                           `draft/sale?location=${KOZHIKODE}`, undefined, 200))
        .docs.map(s => s._id);
    const draft = await send(server, token, 'POST', 'draft/sale', {
        location: KOZHIKODE, status: 'draft', amoundPaid: 0, paymentLines: [],
    }, 201);
    assert.equal(draft.invoiceNo, null);
    assert.ok((await drafts()).includes(draft._id));
    await send(server, token, 'DELETE', 'draft/sale', { _id: draft._id }, 200);
    assert.ok(!(await drafts()).includes(draft._id));
});
