'use strict';

// The voucher lists and the voucher page: pages by kind with the panel's account type, group,
// account and days, the grid's sort and filters; one voucher by id; the single and bulk deletes
// (rights, kinds, all-or-none), after which the voucher leaves the lists and its accounts'
// balances.

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { api, signIn, sharedServer } = require('../test-support/harness');

const LIMIT = { timeout: 30000 };
const KOZHIKODE = '6650a1000000000000000101';
const CASH = '6650a1000000000000000f05';
const READER = '919876543213';

test('the lists page, narrow, sort and filter by kind', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const page = async query => (await api(
        server, 'GET', `payment/search?${query}&location=${KOZHIKODE}`, { token })).body.data;
    for (const [type, count] of [['payment', 30], ['receipt', 10], ['journal', 5]]) {
        const first = await page(`voucherType=${type}&pageNo=0&limit=25`);
        assert.equal(first.totalDocs, count, type);
        assert.ok(first.docs.every(v => v.type === type), `${type}: one kind`);
    }
    const second = await page('voucherType=payment&pageNo=1&limit=25');
    assert.equal(second.docs.length, 5);
    assert.equal(second.pageNo, 1);

    const bank = await page(`voucherType=payment&pageNo=0&limit=50&type=${encodeURIComponent('Bank Accounts')}`);
    assert.ok(bank.totalDocs > 0 && bank.totalDocs < 30);
    assert.ok(bank.docs.every(v => v.transactionLines[0].from.type === 'Bank Accounts'));
    const none = await page(`voucherType=payment&pageNo=0&limit=50&type=${encodeURIComponent('Duties & Taxes')}`);
    assert.equal(none.totalDocs, 0, 'a type with a blank and "&" arrives whole and matches none');
    const grouped = await page('voucherType=receipt&pageNo=0&limit=50&group=6650a1000000000000001103');
    assert.ok(grouped.docs.length > 0);
    assert.ok(grouped.docs.every(v => v.transactionLines.some(l => l.from.name === 'Rahul Nair')));
    const cash = await page(`voucherType=receipt&pageNo=0&limit=50&account=${CASH}`);
    assert.ok(cash.docs.every(v => v.transactionLines.some(l => l.to._id === CASH)));
    const april = await page('voucherType=payment&pageNo=0&limit=50&from=01-04-2026&to=10-04-2026');
    assert.ok(april.totalDocs > 0 && april.totalDocs < 30);

    const sorted = await page(`voucherType=payment&pageNo=0&limit=50&sort=${encodeURIComponent('finalTotal:descending')}`);
    const totals = sorted.docs.map(v => v.finalTotal);
    assert.deepEqual(totals, [...totals].sort((a, b) => b - a));
    const filtered = await page(`voucherType=payment&pageNo=0&limit=50&filter=${encodeURIComponent('voucherNo:Contains:12,finalTotal:Greater than:500')}`);
    assert.ok(filtered.docs.length > 0);
    assert.ok(filtered.docs.every(v => v.voucherNo.includes('12') && v.finalTotal > 500));
    const unnamed = (await page('voucherType=payment&pageNo=0&limit=50')).docs
        .filter(v => !('description' in v));
    assert.equal(unnamed.length, 1, 'one payment without a narration');
});

test('one voucher by id, and the deletes', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const list = async type => (await api(
        server, 'GET', `payment/search?voucherType=${type}&pageNo=0&limit=100&location=${KOZHIKODE}`,
        { token })).body.data.docs;
    const payments = await list('payment');
    const paid = payments.find(v => v.transactionLines.some(l => l.bbbmLines.length === 2));
    const detail = await api(server, 'GET', `payment/detail/${paid._id}?location=${KOZHIKODE}`,
                             { token });
    assert.equal(detail.status, 200);
    assert.equal(detail.body.data.voucherNo, paid.voucherNo);
    assert.equal(detail.body.data.addedBy.name.length > 0, true, 'its author nested');
    assert.equal((await api(server, 'GET', `payment/detail/nope?location=${KOZHIKODE}`,
                            { token })).status, 404);

    const cash = async () => (await api(server, 'GET', `accounts/detail?id=${CASH}`, { token }))
        .body.data.balance;
    const fromCash = payments.find(v => v.transactionLines.length === 1 &&
                                        v.transactionLines[0].from._id === CASH);
    const before = await cash();
    const reader = await signIn(server, READER);
    const refused = await api(server, 'DELETE', 'receipt',
                              { token: reader.token, body: { _id: fromCash._id } });
    assert.equal(refused.status, 403, 'a reader deletes nothing');
    const journal = (await list('journal'))[0];
    assert.equal((await api(server, 'DELETE', 'receipt', { token, body: { _id: journal._id } }))
        .status, 400, 'a journal is not deleted as a receipt');
    const removed = await api(server, 'DELETE', 'receipt', { token, body: { _id: fromCash._id } });
    assert.equal(removed.status, 200, JSON.stringify(removed.body));
    assert.ok(!(await list('payment')).some(v => v._id === fromCash._id));
    assert.equal(await cash(), Math.round((before + fromCash.finalTotal) * 10000) / 10000,
                 'the paid amount is back in the till');
    assert.equal((await api(server, 'DELETE', 'journal', { token, body: { _id: journal._id } }))
        .status, 200);

    const receipts = await list('receipt');
    const three = receipts.slice(0, 3).map(v => v._id);
    const mixed = await api(server, 'DELETE', 'payment/bulk',
                            { token, body: { _id: [...three, paid._id], type: 'Receipt' } });
    assert.equal(mixed.status, 400);
    assert.equal((await list('receipt')).length, receipts.length, 'all or none');
    const bulk = await api(server, 'DELETE', 'payment/bulk',
                           { token, body: { _id: three, type: 'Receipt' } });
    assert.equal(bulk.status, 200, JSON.stringify(bulk.body));
    assert.equal((await list('receipt')).length, receipts.length - 3);
});
