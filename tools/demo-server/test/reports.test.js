'use strict';

// The accounts reports worked out from the stored books: today's day book at the chosen
// locations with its sixty sample entries, a receipt saved today joining it and the daily
// summary; the parties owed and owing with their open bills, narrowed by party, group, period
// and location.

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { api, signIn, sharedServer } = require('../test-support/harness');

const KOZHIKODE = '6650a1000000000000000101';
const KOCHI = '6650a1000000000000000102';
const CASH = '6650a1000000000000000f05';
const RAHUL = '6650a1000000000000000f02';
const SPICE_GROUP = '6650d7010000000000000001';
const PACKAGING = '6650d7020000000000000003';

async function getData(server, token, path) {
    const reply = await api(server, 'GET', path, { token });
    assert.equal(reply.status, 200, `${path}: ${reply.text}`);
    return reply.body.data;
}

const day = d => `${String(d.getUTCDate()).padStart(2, '0')}-` +
                 `${String(d.getUTCMonth() + 1).padStart(2, '0')}-${d.getUTCFullYear()}`;

test('the day book lists the period at the locations and follows a saved voucher', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const today = day(new Date());
    const book = loc => getData(server, token,
                                `reports/v2/day-book?from=${today}&to=${today}&location=${loc}`);

    const both = await book(`${KOZHIKODE},${KOCHI}`);
    const samples = both.filter(e => String(e.voucherNo).startsWith('DB-'));
    assert.equal(samples.length, 60);
    assert.equal((await book(KOZHIKODE)).filter(e => String(e.voucherNo).startsWith('DB-')).length, 30);
    const dates = both.map(e => Date.parse(e.date));
    assert.deepEqual(dates, [...dates].sort((a, b) => a - b), 'in date order');
    assert.ok(samples.some(e => e.type === 'stockJournal' && e.from === null));
    assert.ok(samples.some(e => e.description === null));
    const yesterday = day(new Date(Date.now() - 86400000));
    assert.equal((await getData(server, token, `reports/v2/day-book?from=${yesterday}` +
                                               `&to=${yesterday}&location=${KOZHIKODE}`))
        .filter(e => String(e.voucherNo).startsWith('DB-')).length, 0);

    const dsepBefore = await getData(server, token,
                                     `reports/v2/dsep?from=${today}&to=${today}&location=${KOZHIKODE}`);
    const received = await api(server, 'POST', 'receipt', { token, body: {
        _id: null, location: KOZHIKODE, voucherNo: 'RCT-DB', description: 'Counter receipt',
        date: new Date().toISOString(), finalTotal: 321,
        transactionLines: [{ name: 'Cash', amount: 321, from: { _id: RAHUL, name: 'Rahul Nair' },
                             to: { _id: CASH, name: 'Cash' }, narration: '' }],
    } });
    assert.equal(received.status, 201, JSON.stringify(received.body));
    const entry = (await book(KOZHIKODE)).find(e => e._id === received.body.data._id);
    assert.ok(entry, 'the saved receipt is in the day book');
    assert.deepEqual([entry.type, entry.voucherValue, entry.byCash, entry.from.name],
                     ['receipt', 321, 321, 'Rahul Nair']);

    const dsep = await getData(server, token,
                               `reports/v2/dsep?from=${today}&to=${today}&location=${KOZHIKODE}`);
    const receipts = r => r.primaryTable.find(l => l.id === 'receipt');
    assert.equal(receipts(dsep).totalAmount - receipts(dsepBefore).totalAmount, 321);
    assert.equal(receipts(dsep).isCredit, true);
    const cash = r => r.paymentAccounts.find(a => a.id === CASH);
    assert.equal(Math.round((cash(dsep).totalDebit - cash(dsepBefore).totalDebit) * 100) / 100, 321);
    const c = cash(dsep);
    assert.equal(Math.round((c.openingBalance + c.totalDebit - c.totalCredit) * 100) / 100,
                 c.closingBalance);
});

test('the parties owed and their open bills follow the filters', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const both = `${KOZHIKODE},${KOCHI}`;

    // The stored due purchases of the other samples count too: the eight bills of the five
    // suppliers of these samples are among them.
    const suppliers = await getData(server, token, `accounts?payable=1&location=${both}`);
    // A party owed on a purchase is listed whatever its type: the settlement samples' timber
    // merchant both buys from the shop and sells to it.
    assert.ok(suppliers.every(a => a.balance > 0));
    assert.ok(suppliers.filter(a => a.type !== 'sundry-creditors').every(a => a.isCustomer));
    assert.ok(suppliers.some(a => a._id === PACKAGING && a.gstin === null));
    const bills = await getData(server, token, `reports/payable?location=${both}`);
    const ours = bills.filter(b => /^(PB-|PUR-0001)/.test(b.billNo));
    assert.equal(ours.length, 8);
    assert.equal(new Set(ours.map(b => b.customerId)).size, 5);
    const owed = suppliers.reduce((s, a) => s + a.balance, 0);
    assert.equal(Math.round(bills.reduce((s, b) => s + b.dueAmount, 0) * 100), Math.round(owed * 100));

    assert.ok((await getData(server, token, `reports/payable?supplier=${PACKAGING}&location=${both}`))
        .every(b => b.customerId === PACKAGING));
    const grouped = await getData(server, token,
                                  `reports/payable?accGroup=${SPICE_GROUP}&location=${both}`);
    assert.ok(grouped.length > 0 && grouped.length < bills.length);
    assert.ok((await getData(server, token, `reports/payable?location=${KOCHI}`)).length <
              bills.length);
    assert.equal((await getData(server, token, 'reports/payable?from=01-01-2020&to=02-01-2020')).length, 0);

    const customers = await getData(server, token, `accounts?payable=-1&location=${both}`);
    assert.ok(customers.length >= 3);
    assert.ok(customers.every(a => a.type === 'sundry-debtors' && a.balance > 0));
    const due = await getData(server, token, `reports/receivable?location=${both}`);
    assert.ok(due.every(b => b.type === 'Sale' && b.dueAmount > 0));
    assert.ok((await getData(server, token, `reports/receivable?customer=${RAHUL}`))
        .every(b => b.customerId === RAHUL));
});
