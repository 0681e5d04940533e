'use strict';

// The ledgers worked out from the stored books: the sample customer's entries in date order with
// the running balance from the opening balance, the period's ends and the location, the
// self-transfer on neither side, the all-in-one entries with their item lines, and the balance
// of the account's details.

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { api, signIn, sharedServer } = require('../test-support/harness');

const NILA = '6650b8010000000000000001';
const KOZHIKODE = '6650a1000000000000000101';
const KOCHI = '6650a1000000000000000102';

async function getData(server, token, path) {
    const reply = await api(server, 'GET', path, { token });
    assert.equal(reply.status, 200, `${path}: ${reply.text}`);
    return reply.body.data;
}

const day = ms => {
    const d = new Date(ms);
    return `${String(d.getUTCDate()).padStart(2, '0')}-${String(d.getUTCMonth() + 1).padStart(2, '0')}-${d.getUTCFullYear()}`;
};

test('an account ledger runs its balance over the period', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);

    const all = (await getData(server, token, `ledger/${NILA}?from=&to=&location=&expanded=false`)).docs;
    assert.equal(all.length, 45);
    const dates = all.map(e => Date.parse(e.date));
    assert.deepEqual(dates, [...dates].sort((a, b) => a - b), 'in date order');
    let balance = 1000;
    for (const e of all) {
        const credit = e.type === 'receipt' || e.type === 'journalCredit' || e.type === 'saleReturn';
        const neither = (e.from._id === NILA && e.to._id === NILA && e.type === 'payment') ||
                        e.type === 'stockJournal';
        if (!neither) balance += credit ? -e.amount : e.amount;
        assert.equal(e.balance, balance, `${e.transactionNo} ${e.type}`);
    }
    const self = all.find(e => e.type === 'payment');
    assert.equal(self.from._id, NILA);
    assert.equal(self.to._id, NILA);

    const details = await getData(server, token, `accounts/detail?id=${NILA}`);
    assert.equal(details.balance, balance, 'the details carry the ledger balance');

    const now = new Date();
    const first = Date.UTC(now.getUTCFullYear(), now.getUTCMonth(), 1);
    const month = (await getData(server, token,
        `ledger/${NILA}?from=${day(first)}&to=${day(Date.UTC(now.getUTCFullYear(), now.getUTCMonth() + 1, 0))}&location=${KOZHIKODE}&expanded=false`)).docs;
    assert.equal(month.length, 23, 'this month only');
    const before = all[all.length - month.length - 1];
    const firstShown = month[0];
    assert.notEqual(firstShown.balance, undefined);
    assert.equal(all[all.length - month.length].balance, firstShown.balance,
                 `the balance runs from before the period (${before.balance})`);

    const elsewhere = (await getData(server, token, `ledger/${NILA}?from=&to=&location=${KOCHI}&expanded=false`)).docs;
    assert.equal(elsewhere.length, 0, 'another location');

    assert.equal((await api(server, 'GET', 'ledger/nope?from=&to=', { token })).status, 404);
});

test('the all-in-one ledger gives the documents with their lines', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const items = await getData(server, token, `ledger/aio/${NILA}?from=&to=`);
    assert.equal(items.length, 45);
    assert.ok(items.every(i => i.from && i.to && Array.isArray(i.itemLines)));
    const big = items.find(i => i.voucherNo === '15');
    assert.equal(big.type, 'sale');
    assert.equal(big.itemLines.length, 25);
    assert.equal(items.find(i => i.voucherNo === '7').refType, 'saleReturn');
    assert.equal(items.find(i => i.voucherNo === '12').type, 'purchase');
    assert.equal(items.find(i => i.voucherNo === '3').type, 'stockJournal');
    assert.ok(items.some(i => i.type === 'transaction' && i.refType === 'receipt'));
});
