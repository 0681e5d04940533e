'use strict';

// The purchase report worked out from the stored purchases and returns: November's documents at
// Kozhikode, narrowed by supplier, voucher search, locations and payment account; an id with "&"
// kept one value.

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { tempDataDir, startServer, api, signIn } = require('../test-support/harness');

const KOZHIKODE = '6650a1000000000000000101';

async function report(server, token, params) {
    const query = new URLSearchParams({ limit: '', from: '01-11-2026', to: '30-11-2026',
                                        location: KOZHIKODE, ...params });
    const reply = await api(server, 'GET', `reports/v2/purchase?${query}`, { token });
    assert.equal(reply.status, 200, reply.text);
    return reply.body.data;
}

test('the month of purchases and returns, narrowed by its filters', async t => {
    const server = await startServer(t, { dataDir: tempDataDir(t) });
    const { token } = await signIn(server);

    const month = await report(server, token, {});
    assert.ok(month.length >= 30);
    assert.ok(month.some(p => p.isPurchaseReturn) && month.some(p => !p.isPurchaseReturn));
    assert.ok(month.every(p => p.purchaseDate.startsWith('2026-11') && p.location === KOZHIKODE));
    assert.equal(typeof month[0].supplier, 'object');
    const dates = month.map(p => Date.parse(p.purchaseDate));
    assert.deepEqual(dates, [...dates].sort((a, b) => a - b));

    const supplier = month[0].supplier._id;
    const one = await report(server, token, { supplier });
    assert.ok(one.length > 0 && one.every(p => p.supplier._id === supplier));
    assert.ok(one.length < month.length);
    const number = month[0].voucherNo;
    assert.ok((await report(server, token, { search: number })).every(p => p.voucherNo.includes(number)));
    const paidTo = month.flatMap(p => p.paymentLines || []).find(l => l.to).to._id;
    const paid = await report(server, token, { paymentAccount: paidTo });
    assert.ok(paid.length > 0 && paid.every(p => p.paymentLines.some(l => l.to && l.to._id === paidTo)));
    assert.equal((await report(server, token, { supplier: 'A&B #1' })).length, 0);
    assert.equal((await report(server, token, { location: 'elsewhere' })).length, 0);
});
