'use strict';

// The stock transfers and the physical stock vouchers the entries write: what is saved the next
// list shows, a change or removal of a transfer the business does not hold is answered with
// "success" false, and a new count takes its number from the location's series.

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { api, signIn, sharedServer } = require('../test-support/harness');

const LIMIT = { timeout: 30000 };
const KOZHIKODE = '6650a1000000000000000101';
const THRISSUR = '6650b201' + '1'.padStart(16, '0');

test('stock transfers are added, changed and removed', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const list = async () => (await api(server, 'GET', 'stockTransfer?', { token })).body.data;

    const before = await list();
    assert.ok(before.length >= 61, 'the written one and the sixty samples');
    const utc = before.find(t => t.voucherNo === 'STS-0001');
    assert.equal(utc.date, '2024-03-31T18:30:00.000Z');
    assert.equal(before.find(t => t.voucherNo === 'STS-0002').itemLines.length, 0);
    assert.equal(before.find(t => t.voucherNo === 'STS-0003').location, null);
    assert.equal(before.find(t => t.voucherNo === 'STS-0004').toLocation.name, 'Thrissur Godown');

    const added = await api(server, 'POST', 'stockTransfer', {
        token,
        body: { business: null, location: { _id: KOZHIKODE }, toLocation: { _id: THRISSUR },
                date: '2026-05-01T00:00:00.000', voucherNo: null, finalTotal: 236,
                itemLines: [{ quantity: 2 }], sundryLines: [], _id: null },
    });
    assert.equal(added.status, 201);
    assert.equal(added.body.success, true);
    const id = added.body.data._id;
    const shown = (await list()).find(t => t._id === id);
    assert.equal(shown.toLocation.name, 'Thrissur Godown', 'the location comes back whole');
    assert.match(shown.voucherNo, /^ST-\d{4}$/);

    const changed = await api(server, 'PATCH', 'stockTransfer',
                              { token, body: { ...shown, voucherNo: null, finalTotal: 354 } });
    assert.equal(changed.body.success, true);
    const after = (await list()).find(t => t._id === id);
    assert.equal(after.finalTotal, 354);
    assert.equal(after.voucherNo, shown.voucherNo, 'a null number keeps the stored one');

    for (const method of ['PATCH', 'DELETE']) {
        const unknown = await api(server, method, 'stockTransfer',
                                  { token, body: { _id: '6650b2520000000000000fff' } });
        assert.equal(unknown.status, 200, method);
        assert.equal(unknown.body.success, false, method);
    }
    const removed = await api(server, 'DELETE', 'stockTransfer', { token, body: { _id: id } });
    assert.equal(removed.body.success, true);
    assert.equal((await list()).some(t => t._id === id), false);
});

test('physical stock vouchers are numbered from their series and kept', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const page = async () => (await api(
        server, 'GET',
        `inventory/physical-stock-voucher/get/all?pageNo=0&limit=25&location=${KOZHIKODE}`,
        { token })).body.data;

    const first = await page();
    assert.equal(first.docs.length, 25);
    assert.equal(first.totalDocs, 31, 'the written one and the thirty samples');
    assert.ok(first.docs.some(v => v.narration === null));

    const created = await api(server, 'POST', 'inventory/physical-stock-voucher/create', {
        token,
        body: { business: null, voucherNo: '', location: KOZHIKODE,
                date: '2026-05-02T10:15:00.000', narration: 'Shelf count', finalTotal: -60,
                adjustmentLines: [], addedBy: null, _id: null, voucherSeries: '' },
    });
    assert.equal(created.status, 201);
    const voucher = created.body.data;
    assert.equal(voucher.voucherNo, 'PSV-0002', 'the series\' next number');

    const fetched = await api(server, 'GET', `inventory/physical-stock-voucher/get/${voucher._id}`,
                              { token });
    assert.equal(fetched.body.data.narration, 'Shelf count');

    const patched = await api(server, 'PATCH',
                              `inventory/physical-stock-voucher/update/${voucher._id}`,
                              { token, body: { ...voucher, finalTotal: -40 } });
    assert.equal(patched.body.success, true);
    assert.equal((await page()).totalDocs, 32);

    const gone = await api(server, 'DELETE',
                           `inventory/physical-stock-voucher/delete/${voucher._id}`, { token });
    assert.equal(gone.body.success, true);
    const missing = await api(server, 'GET',
                              `inventory/physical-stock-voucher/get/${voucher._id}`, { token });
    assert.equal(missing.status, 404);
});
