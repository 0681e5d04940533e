'use strict';

// The stock journals and landed cost vouchers the entries write: what is saved the next list
// shows, numbered from the series of its kind; the landed cost list sorts and filters as the
// grid asks, a filter's own "&", "=" and "#" staying in its value.

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { api, signIn, sharedServer } = require('../test-support/harness');

const LIMIT = { timeout: 30000 };
const KOZHIKODE = '6650a1000000000000000101';
const KOCHI = '6650a1000000000000000102';

test('stock journals are numbered, kept, changed and removed', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const page = async () => (await api(
        server, 'GET',
        `inventory/stock-journal/get/all?pageNo=0&limit=25&location=${KOZHIKODE}`,
        { token })).body.data;

    const first = await page();
    assert.equal(first.docs.length, 25);
    assert.ok(first.totalDocs >= 40);
    const all = (await api(server, 'GET',
                           `inventory/stock-journal/get/all?pageNo=0&limit=100&location=${KOZHIKODE}`,
                           { token })).body.data.docs;
    assert.ok(all.some(j => j.generatedLocation === null && j.narration === null));
    assert.ok(all.some(j => j.generatedLocation === KOZHIKODE));

    const created = await api(server, 'POST', 'inventory/stock-journal/create', {
        token,
        body: { _id: null, business: null, voucherNo: '', consumedLocation: KOZHIKODE,
                generatedLocation: KOCHI, date: '2026-05-02T10:15:00.000', voucherSeries: '',
                narration: 'Repacked', totalConsumedQuantity: 3, totalGeneratedQuantity: 3,
                totalConsumedValue: 480, totalGeneratedValue: 480, itemLines: [], addedBy: null },
    });
    assert.equal(created.status, 201);
    const journal = created.body.data;
    assert.equal(journal.voucherNo, 'SJV-0041', 'the next of the series');
    assert.equal((await page()).docs[0]._id, journal._id, 'the newest first');

    const fetched = await api(server, 'GET', `inventory/stock-journal/get/${journal._id}`,
                              { token });
    assert.equal(fetched.body.data.narration, 'Repacked');
    const changed = await api(server, 'PATCH', `inventory/stock-journal/update/${journal._id}`,
                              { token, body: { ...fetched.body.data, voucherNo: '',
                                               narration: 'Repacked again' } });
    assert.equal(changed.body.success, true);
    assert.equal(changed.body.data.voucherNo, 'SJV-0041', 'an empty number keeps the stored one');
    const removed = await api(server, 'DELETE', `inventory/stock-journal/delete/${journal._id}`,
                              { token });
    assert.equal(removed.body.success, true);
    assert.equal((await page()).docs.some(j => j._id === journal._id), false);
});

test('landed cost vouchers are sorted, filtered, kept and removed', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const page = async query => (await api(
        server, 'GET', `landed-cost/get?pageNo=0&limit=25&${query}location=${KOZHIKODE}`,
        { token })).body.data;

    const first = await page('');
    assert.ok(first.totalDocs >= 30);
    const sorted = await page('sort=voucherNo%3Adescending&');
    assert.deepEqual(sorted.docs.slice(0, 2).map(v => v.voucherNo), ['LCV-0001', 'LC-0030']);
    assert.equal(typeof sorted.docs[0].addedBy, 'object', 'the user goes out whole');
    const found = await page('filter=voucherNo%3ASearch%3Alc-000&');
    assert.equal(found.totalDocs, 9);
    const contains = await page('filter=voucherNo%3AContains%3A0030&');
    assert.equal(contains.totalDocs, 1);
    const odd = await page(`filter=${encodeURIComponent('narration:Search:a&b=c#d')}&`);
    assert.equal(odd.totalDocs, 0, 'one value, not three parameters');

    const body = {
        _id: null, location: KOZHIKODE, date: '2026-05-01T10:30:00.000', voucherNo: null,
        voucherSeries: null, narration: 'Lorry', finalTotal: 100, addedBy: null,
        amountDistributionMethod: 'Quantity', voucherLines: [], itemLines: [], sundryLines: [],
        totalItems: null, totalQty: null,
    };
    const created = await api(server, 'POST', 'landed-cost/create', { token, body });
    assert.equal(created.status, 201);
    const voucher = created.body.data;
    assert.equal(voucher.voucherNo, 'LC-0031');
    const detail = await api(server, 'GET', `landed-cost/get/detail/${voucher._id}`, { token });
    assert.equal(detail.body.data.narration, 'Lorry');
    const changed = await api(server, 'PATCH', `landed-cost/update/${voucher._id}`,
                              { token, body: { ...detail.body.data, finalTotal: 120 } });
    assert.equal(changed.body.data.finalTotal, 120);
    assert.equal(changed.body.data.voucherNo, 'LC-0031');
    assert.ok((await page('')).docs.some(v => v._id === voucher._id));
    const removed = await api(server, 'DELETE', `landed-cost/delete/${voucher._id}`, { token });
    assert.equal(removed.body.success, true);
    assert.equal((await page('')).docs.some(v => v._id === voucher._id), false);
});
