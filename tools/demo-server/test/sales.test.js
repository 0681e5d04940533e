'use strict';

// Sales, returns, drafts, orders with their tables and tickets, table groups and bookings: served
// with their nested records filled in, and order changes pushed with the same order the lists
// give.

const assert = require('node:assert/strict');
const { once } = require('node:events');
const { test } = require('node:test');
const { io } = require('socket.io-client');

const {
    tempDataDir, startServer, api, control, signIn, CASHIER_NUMBER, sharedServer,
} = require('../test-support/harness');

// A safety net against a hung connection, not a measurement.
const LIMIT = { timeout: 30000 };

const KOZHIKODE = '6650a1000000000000000101';
const handWritten = s => s._id.startsWith('6650a1');
const isObject = v => v !== null && typeof v === 'object' && !Array.isArray(v);

async function getData(server, token, path) {
    const reply = await api(server, 'GET', path, { token });
    assert.equal(reply.status, 200, `${path}: ${reply.text}`);
    assert.equal(reply.body.success, true, path);
    return reply.body.data;
}

test('sales, returns and drafts', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);

    const sales = await getData(server, token,
                                `sale?type=Sales&pageNo=0&limit=500&location=${KOZHIKODE}`);
    assert.deepEqual(sales.docs.filter(handWritten).map(s => s.invoiceNo), ['INV-0002', 'INV-0001'],
                     'newest first');
    assert.ok(sales.docs.every(s => s.location._id === KOZHIKODE || s.location === KOZHIKODE));
    // A sale may go without a customer (a counter sale nobody named).
    assert.ok(sales.docs.every(s => (s.customer === null || isObject(s.customer)) && s.itemLines.every(
        l => isObject(l.product) && typeof l.sell_line_note === 'string')));
    const invoiced = sales.docs.find(s => s.invoiceNo === 'INV-0001');
    assert.equal(invoiced.order.orderNo, 'ORD-A002');
    assert.equal(invoiced.order.invoiceId, invoiced._id, 'the order links its sale by id');

    const due = await getData(server, token,
                              'sale?payment=Due&customer=6650a1000000000000000f02&type=Sales');
    assert.deepEqual(due.docs.filter(handWritten).map(s => s.invoiceNo), ['INV-0002']);
    assert.ok(due.docs.every(s => s.dueAmount > 0));

    const returns = await getData(server, token, `sale?type=Return&pageNo=0&location=${KOZHIKODE}`);
    assert.ok(returns.docs.length > 0 && returns.docs.every(s => s.isSaleReturn));
    const first = returns.docs.find(s => s.invoiceNo === 'SR-0001');
    assert.equal(first.ogSaleId.invoiceNo, 'INV-0001', 'the returned sale, whole');

    const drafts = await getData(server, token, `draft/sale?pageNo=0&location=${KOZHIKODE}`);
    assert.ok(drafts.docs.length > 0 && drafts.docs.every(s => s.status === 'draft'));

    const one = await getData(server, token, 'sale/detail?id=6650a1000000000000003002');
    assert.equal(one.invoiceNo, 'INV-0002');
    const missing = await api(server, 'GET', 'sale/detail?id=nope', { token });
    assert.equal(missing.status, 404);
});

test('tables, groups, tickets and bookings', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);

    const groups = await getData(server, token, 'table/group');
    assert.deepEqual(groups.map(g => g.name), ['Ground Floor', 'Terrace']);
    const tables = await getData(server, token, 'table');
    assert.deepEqual(tables.map(t => [t.name, t.parentGroup.name]),
                     [['T1', 'Ground Floor'], ['T2', 'Ground Floor'], ['R1', 'Terrace'],
                      ['T4', 'Ground Floor'], ['T5', 'Ground Floor'], ['T6', 'Ground Floor'],
                      ['R4', 'Terrace'], ['R5', 'Terrace'], ['R6', 'Terrace'],
                      ['T3', 'Ground Floor'], ['R2', 'Terrace'], ['R3', 'Terrace']]);

    const chairs = Object.fromEntries(tables.map(t => [t.name, t.chairs]));
    assert.deepEqual(['T1', 'T2', 'R1', 'T3', 'R2', 'R3'].map(name => chairs[name]),
                     [4, 2, 6, 3, 5, 4]);

    // The board's orders: more than one page, one across both groups, one with two KOTs.
    const open = 'order?type=Dine%20In&isPaid=false&isCompleted=false&limit=25&pageNo=';
    const first = await getData(server, token, `${open}0`);
    const second = await getData(server, token, `${open}1`);
    assert.equal(first.totalDocs, 34);
    assert.equal(first.totalPages, 2);
    const orders = [...first.docs, ...second.docs];
    assert.equal(new Set(orders.map(o => o._id)).size, 34);
    assert.ok(orders.some(o => new Set(o.table.map(x => x.parentGroup.name)).size === 2));
    assert.ok(orders.some(o => o.kotNos.length === 2));

    // The generated ticket of fixtures/document-v1-samples.js, printed without an order, is left out.
    // The orders board's samples (fixtures/orders-board-samples.js) are left out too.
    const kots = (await getData(server, token, 'order/kot?pageNo=0')).docs
        .filter(k => !/^6650a4(50|78)/.test(String(k._id)));
    assert.deepEqual(kots.map(k => [k.kotNo, k.order.orderNo]),
                     [['KOT-0001', 'ORD-A001'], ['KOT-0002', 'ORD-A002']]);
    assert.deepEqual(kots[0].order.table.map(t => t.name), ['T1', 'T2']);

    const bookings = (await getData(server, token, 'booking/get/all?pageNo=0')).docs
        .filter(b => !/^6650a478/.test(String(b._id)));
    assert.deepEqual(bookings.map(b => [b.bookingId, b.customer.name, b.itemLines.length]),
                     [['BK-0002', 'Rahul Nair', 0], ['BK-0001', 'Fathima Traders', 1]]);
});

// What the till writes, the next list shows; deleting sales needs the right.
test('sales, returns, drafts and tables are written', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const listed = async path => (await getData(server, token, path)).docs.map(s => s._id);

    const sale = await api(server, 'POST', 'sale', { token, body: {
        location: KOZHIKODE, customer: '6650a1000000000000000f01', finalTotal: 55,
        saleType: 'Sales', itemLines: [],
    } });
    assert.equal(sale.status, 201, sale.text);
    const saleId = sale.body.data._id;
    assert.match(sale.body.data.invoiceNo, /^INV-/);
    assert.ok((await listed(`sale?type=Sales&limit=100&location=${KOZHIKODE}`)).includes(saleId));

    const edited = await api(server, 'PATCH', 'sale', { token, body: { _id: saleId, finalTotal: 60 } });
    assert.equal(edited.body.data.finalTotal, 60);

    const returned = await api(server, 'POST', 'sale/return', { token, body: {
        location: KOZHIKODE, ogSaleId: saleId, finalTotal: 10,
    } });
    assert.equal(returned.status, 201, returned.text);
    assert.equal(returned.body.success, true);
    const returnId = returned.body.data._id;
    assert.ok((await listed(`sale?type=Return&location=${KOZHIKODE}`)).includes(returnId));
    const returnGone = await api(server, 'DELETE', 'sale/return', { token, body: { _id: returnId } });
    assert.equal(returnGone.body.success, true);

    const draft = await api(server, 'POST', 'draft/sale', { token, body: { location: KOZHIKODE } });
    const draftId = draft.body.data._id;
    assert.ok((await listed(`draft/sale?location=${KOZHIKODE}`)).includes(draftId));
    await api(server, 'DELETE', 'draft/sale', { token, body: { _id: draftId } });
    assert.ok(!(await listed(`draft/sale?location=${KOZHIKODE}`)).includes(draftId));

    const bulk = await api(server, 'DELETE', 'sale/bulk', { token, body: {
        _id: [saleId, '6650a1000000000000003002'],
    } });
    assert.equal(bulk.status, 200, bulk.text);
    const left = await listed(`sale?type=Sales&limit=100&location=${KOZHIKODE}`);
    assert.ok(!left.includes(saleId) && !left.includes('6650a1000000000000003002'));

    const cashier = await signIn(server, CASHIER_NUMBER);
    const refused = await api(server, 'DELETE', 'sale', { token: cashier.token, body: {
        _id: '6650a1000000000000003001',
    } });
    assert.equal(refused.status, 403);

    const group = await api(server, 'POST', 'table/group', { token, body: { name: 'Balcony' } });
    assert.equal(group.status, 201, group.text);
    const table = await api(server, 'POST', 'table', { token, body: {
        name: 'B1', chairs: 2, parentGroup: group.body.data._id,
    } });
    assert.equal(table.status, 201, table.text);
    await api(server, 'PATCH', 'table', { token, body: { _id: table.body.data._id, name: 'B1a' } });
    const tables = await getData(server, token, 'table');
    assert.deepEqual(tables.filter(x => x.parentGroup && x.parentGroup.name === 'Balcony')
        .map(x => x.name), ['B1a']);
});

test('an order change carries the order as the lists serve it', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const socket = io(server.origin, {
        transports: ['websocket'], reconnection: false, query: { token: `Bearer ${token}` },
    });
    t.after(() => socket.disconnect());
    await once(socket, 'connect');

    const updated = once(socket, 'onDocumentUpdated');
    const reply = await api(server, 'PATCH', 'order', { token, body: {
        _id: '6650a1000000000000004202', staffNote: 'Window seat',
    } });
    assert.equal(reply.status, 200, reply.text);
    const [change] = await updated;
    assert.equal(change.collection, 'orders');
    const listed = (await getData(server, token, 'order?type=All&limit=100')).docs
        .find(o => o._id === '6650a1000000000000004202');
    assert.deepEqual(change.doc, listed);
    assert.equal(change.doc.invoiceId, '6650a1000000000000003001', 'the invoice stays an id');
    assert.equal(change.doc.table[0].parentGroup.name, 'Terrace');
    assert.equal(change.doc.staffNote, 'Window seat');
});

// A slow server as the till's deadline sees it: the sale is stored at once, the answer comes late,
// and the location's latest sales already hold it.
test('a delayed sale is stored before its late answer', LIMIT, async t => {
    const server = await startServer(t, { dataDir: tempDataDir(t), args: ['--control'] });
    const { token } = await signIn(server);
    const delayed = await control(server, 'POST', 'delay', { method: 'POST', path: 'sale', ms: 400 });
    assert.equal(delayed.status, 200);
    assert.equal((await control(server, 'POST', 'delay', { method: 'POST', ms: 5 })).status, 400,
                 'a rule without a path');

    const body = { location: KOZHIKODE, customer: { _id: '6650a1000000000000000f01' },
                   finalTotal: 631.15, itemLines: [{ quantity: 1 }], saleType: 'Sales' };
    let answered = false;
    const sending = api(server, 'POST', 'sale', { token, body }).then(reply => {
        answered = true;
        return reply;
    });
    let listed = false;
    while (!listed && !answered) {
        const latest = await api(server, 'GET',
                                 `sale?type=Sales&pageNo=0&limit=25&location=${KOZHIKODE}`, { token });
        listed = latest.body.data.docs.some(s => s.finalTotal === 631.15);
    }
    assert.ok(listed && !answered, 'listed while its answer was still on its way');
    assert.equal((await sending).status, 201);
    assert.equal((await api(server, 'POST', 'sale', { token, body })).status, 201,
                 'the rule slowed one request');
});
