'use strict';

// The orders board and the bookings as the client reads and writes them: tickets by tab and by a
// search that stays one value, their state changes kept, the board's order tabs, and bookings
// created, changed and listed page by page.

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { api, signIn, sharedServer } = require('../test-support/harness');

const LIMIT = { timeout: 30000 };
const KOZHIKODE = '6650a1000000000000000101';
const KOCHI = '6650a1000000000000000102';
const RAHUL = '6650a1000000000000000f02';

async function data(server, token, path) {
    const reply = await api(server, 'GET', path, { token });
    assert.equal(reply.status, 200, reply.text);
    return reply.body.data;
}

const own = rows => rows.filter(r => /^6650a478/.test(String(r._id)));

test('kitchen tickets list by tab and search, and keep their state changes', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const tickets = async query =>
        own((await data(server, token, `order/kot?${query}&pageNo=0&limit=100`)).docs);

    const ongoing = await tickets('type=onGoing');
    assert.deepEqual(ongoing.map(k => k.kotNo), [null, 'KOT-B001']);
    assert.equal(ongoing[1].order.orderNo, 'ORD-B001', 'each ticket comes with its order');
    assert.equal(ongoing[1].order.customer.name, 'Rahul Nair');
    const past = await tickets('type=past');
    assert.deepEqual(past.map(k => [k.kotNo, k.isCancelled, k.isCompleted]),
                     [['KOT-B006', false, true], ['KOT-B004', true, false]]);

    assert.deepEqual((await tickets('type=past&search=b004')).map(k => k.kotNo), ['KOT-B004']);
    assert.deepEqual((await tickets('type=onGoing&search=ORD-B002')).map(k => k.kotNo), [null],
                     'found by its order number too');
    assert.deepEqual(await tickets(`type=past&search=${encodeURIComponent('B004&type=onGoing#')}`),
                     [], 'a search with "&" and "#" is one value');

    const first = ongoing[1];
    const cancel = await api(server, 'POST', 'order/kot/status', { token, body: {
        isCancelled: true, isCompleted: false, kotNo: first.kotNo, _id: first._id,
    } });
    assert.equal(cancel.status, 200, cancel.text);
    assert.equal(cancel.body.success, true);
    assert.deepEqual((await tickets('type=onGoing')).map(k => k.kotNo), [null]);
    const cancelled = (await tickets('type=past')).find(k => k._id === first._id);
    assert.equal(cancelled.status, 'Cancelled');
    assert.ok(cancelled.orderItems.every(i => i.isCancelled === true));

    const ready = await api(server, 'POST', 'order/kot/status', { token, body: {
        isCancelled: false, isCompleted: true, kotNo: null, _id: ongoing[0]._id,
    } });
    assert.equal(ready.status, 200, ready.text);
    assert.deepEqual(await tickets('type=onGoing'), []);

    const wrong = await api(server, 'POST', 'order/kot/status', { token, body: {
        isCancelled: true, isCompleted: false, kotNo: 'KOT-9999', _id: first._id,
    } });
    assert.equal(wrong.status, 400);
    const unknown = await api(server, 'POST', 'order/kot/status', { token, body: {
        isCancelled: true, isCompleted: false, kotNo: '', _id: '6650a478ffffffffffffffff',
    } });
    assert.equal(unknown.status, 404);
});

test('the board tabs find the samples of every type and state', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const tab = async query =>
        own((await data(server, token, `order?${query}&pageNo=0&limit=100`)).docs)
            .map(o => o.orderNo);
    assert.deepEqual(await tab('type=Delivery&isPaid=false&isCompleted=false'),
                     ['ORD-B004', 'ORD-B001']);
    assert.deepEqual(await tab('type=Take%20Away&isPaid=false&isCompleted=false'),
                     ['ORD-B003', 'ORD-B002']);
    assert.deepEqual(await tab('type=Dine%20In&isPaid=false&isCompleted=false'), []);
    assert.deepEqual(await tab('isCanceled=true&isCompleted=true'), ['ORD-B006', 'ORD-B005']);

    const invoiced = (await data(server, token, 'order?type=All&isPaid=false&isCompleted=false' +
                                 '&pageNo=0&limit=100')).docs.find(o => o.orderNo === 'ORD-B002');
    assert.equal(typeof invoiced.invoiceId, 'object', 'the invoice comes whole');
    assert.equal(typeof invoiced.invoiceId._id, 'string');
    assert.equal(typeof invoiced.invoiceId.customer, 'object');
});

test('bookings are created, changed and listed by page', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const customer = (await data(server, token, 'accounts?pageNo=0&limit=100&type=sundry-debtors'))
        .docs?.find(a => a._id === RAHUL) || { _id: RAHUL, name: 'Rahul Nair' };
    const body = {
        business: null, _id: null, location: KOZHIKODE, bookingId: null, customer,
        itemLines: [{ item: { _id: '6650a1000000000000000d03', name: 'Malabar Tea Dust 500 g' },
                      quantity: 1 }],
        addedBy: null, bookingDate: '2026-12-24T00:00:00.000', bookingCreatedOn: null,
        status: 'Requested', finalTotal: null, discount: null, paymentStatus: null,
        additionalNotes: null,
    };
    const made = await api(server, 'POST', 'booking/create', { token, body });
    assert.equal(made.status, 201, made.text);
    const saved = made.body.data;
    assert.match(saved.bookingId, /^BK-\d{4}$/);
    assert.equal(saved.customer.name, 'Rahul Nair');
    assert.equal(saved.bookingDate, '2026-12-24T00:00:00.000');

    const first = await data(server, token, 'booking/get/all?pageNo=0&limit=2');
    assert.equal(first.docs[0]._id, saved._id, 'the newest first');
    assert.equal(first.totalDocs, 7);
    assert.equal(first.totalPages, 4);
    const last = await data(server, token, 'booking/get/all?pageNo=3&limit=2');
    assert.equal(last.docs.length, 1);
    assert.equal(last.from, 7);

    const changed = await api(server, 'PATCH', `booking/update/${saved._id}`, { token, body: {
        ...saved, location: KOCHI, status: 'Confirmed', bookingId: 'BK-HACK',
        itemLines: [...body.itemLines, { item: body.itemLines[0].item, quantity: 2 }],
    } });
    assert.equal(changed.status, 200, changed.text);
    assert.equal(changed.body.data.status, 'Confirmed');
    assert.equal(changed.body.data.bookingId, saved.bookingId, 'the number stays');
    assert.equal(changed.body.data.itemLines.length, 2);

    for (const bad of [{ customer: null }, { bookingDate: '31-02-2024' }, { itemLines: [] },
                       { itemLines: [{ item: null, quantity: 0 }] }, { status: 'Lost' }]) {
        const refused = await api(server, 'POST', 'booking/create', { token, body: { ...body, ...bad } });
        assert.equal(refused.status, 400, JSON.stringify(bad));
    }
    const missing = await api(server, 'PATCH', 'booking/update/6650a478ffffffffffffffff',
                              { token, body });
    assert.equal(missing.status, 404);
});
