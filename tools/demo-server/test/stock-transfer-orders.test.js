'use strict';

// The stock transfer orders' list by location, status, sort and filter, and one order by id.

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { api, signIn, sharedServer } = require('../test-support/harness');

const KOZHIKODE = '6650a1000000000000000101';
const KOCHI = '6650a1000000000000000102';

async function page(server, token, query) {
    const reply = await api(server, 'GET', `stock-transfer-order/get/all?${query}`, { token });
    assert.equal(reply.status, 200, `${query}: ${reply.text}`);
    return reply.body.data;
}

test('the order list pages a location\'s orders by status, sort and filter', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const base = `pageNo=0&limit=25&location=${KOZHIKODE}`;
    const all = await page(server, token, base);
    // Forty leave Kozhikode; the one without a source was made there.
    assert.equal(all.totalDocs, 40);
    assert.equal(all.totalPages, 2);
    assert.equal(all.docs.length, 25);
    assert.equal((await page(server, token, `pageNo=0&limit=25&location=${KOCHI}`)).totalDocs, 20);

    const pending = await page(server, token, `${base}&status=Pending%20Approval`);
    assert.ok(pending.totalDocs > 0);
    assert.ok(pending.docs.every(o => o.status === 'Pending Approval'));
    const statuses = new Set((await page(server, token, `pageNo=0&limit=100`)).docs
        .map(o => o.status));
    assert.equal(statuses.size, 7);

    const sorted = await page(server, token, `${base}&sort=finalTotal:descending`);
    const totals = sorted.docs.map(o => o.finalTotal);
    assert.deepEqual(totals, [...totals].sort((a, b) => b - a));

    const one = await page(server, token, `${base}&filter=voucherNo:Search:0012`);
    assert.deepEqual(one.docs.map(o => o.voucherNo), ['STO-0012']);
    const contains = await page(server, token, `${base}&filter=voucherNo:Contains:STO-001`);
    assert.equal(contains.totalDocs, 10);
    const hostile = await page(server, token,
                               `${base}&filter=voucherNo:Search:${encodeURIComponent('a&b=c#d+e%')}`);
    assert.equal(hostile.totalDocs, 0);
    const source = await page(server, token, `${base}&filter=sourceLocation:Search:n%2Fa`);
    assert.equal(source.totalDocs, 1);
    assert.equal(source.docs[0].sourceBranch, null);
});

test('an order is read by its id, with its lines and batches', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const { docs } = await page(server, token, `pageNo=0&limit=100&filter=voucherNo:Equals:STO-0001`);
    const reply = await api(server, 'GET',
                            `stock-transfer-order/get/${docs[0]._id}?location=${KOZHIKODE}`, { token });
    assert.equal(reply.status, 200);
    const order = reply.body.data;
    assert.equal(order.date, '2024-12-31T13:15:00.000Z');
    assert.equal(order.itemLines[0].variationLines.length, 3);
    assert.equal(order.itemLines[0].variationLines[0].id.variation1.value, 'S');
    const missing = await api(server, 'GET', 'stock-transfer-order/get/6650b8100000000000000999',
                              { token });
    assert.equal(missing.status, 404);
    const lineless = (await page(server, token, 'pageNo=0&limit=100&filter=voucherNo:Equals:STO-0003'))
        .docs[0];
    assert.deepEqual(lineless.itemLines, []);
});

test('the entry numbers orders from its own series', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const reply = await api(server, 'GET', 'settings/voucherSeries/get/all', { token });
    assert.equal(reply.status, 200, reply.text);
    const series = (reply.body.data.docs || reply.body.data)
        .filter(s => s.type === 'Stock Transfer Order');
    assert.equal(series.length, 1);
    assert.equal(series[0].isDefault, true);
});

test('the entry creates an order as a numbered draft and changes it keeping its number', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const ends = {
        sourceBranch: { locationId: { _id: KOZHIKODE, name: 'Kozhikode Main' }, ledgerAccId: null },
        destinationBranch: { locationId: { _id: KOCHI, name: 'Kochi Branch' }, ledgerAccId: null },
    };
    const line = { product: { _id: '6650b8020000000000000002', name: 'Coir Door Mat' }, qty: 3,
                   unitMrp: 150, unit_price: 130, unit_price_inc_tax: 100, unit_price_exc_tax: 100,
                   item_tax: 0, variationLines: [] };
    const body = { ...ends, _id: null, voucherNo: null, status: null, itemLines: [line],
                   voucherSeries: '6650b8050000000000000001', date: '2026-12-01T09:41:00.000',
                   narration: 'Festival stock', finalTotal: 300 };
    const made = await api(server, 'POST', 'stock-transfer-order/create', { token, body });
    assert.equal(made.status, 201, made.text);
    assert.equal(made.body.success, true);
    const order = made.body.data;
    assert.equal(order.status, 'Draft');
    assert.match(order.voucherNo, /^STO-\d{4}$/);
    const listed = await page(server, token, `pageNo=0&limit=25&location=${KOZHIKODE}`);
    assert.equal(listed.totalDocs, 41);
    assert.equal(listed.docs[0]._id, order._id, 'the newest first');

    const changed = await api(server, 'PATCH', `stock-transfer-order/update/${order._id}`,
                              { token, body: { ...body, _id: order._id, voucherNo: null,
                                               status: 'Completed', narration: 'Two more' } });
    assert.equal(changed.status, 200, changed.text);
    assert.equal(changed.body.data.voucherNo, order.voucherNo);
    assert.equal(changed.body.data.status, 'Draft');
    assert.equal(changed.body.data.narration, 'Two more');

    const refused = await api(server, 'POST', 'stock-transfer-order/create',
                              { token, body: { ...body, destinationBranch: null } });
    assert.equal(refused.status, 400);
    const empty = await api(server, 'POST', 'stock-transfer-order/create',
                            { token, body: { ...body, itemLines: [] } });
    assert.equal(empty.status, 400);
});
