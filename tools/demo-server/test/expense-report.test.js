'use strict';

// The expense report worked out from the stored vouchers: a day's expense vouchers in date
// order (the receipt left out), a voucher without description, one of two lines with both
// accounts, an empty period leaving both sides open.

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { tempDataDir, startServer, api, signIn } = require('../test-support/harness');

async function expenses(server, token, from, to) {
    const query = new URLSearchParams({ from, to });
    const reply = await api(server, 'GET', `reports/expenses?${query}`, { token });
    assert.equal(reply.status, 200, reply.text);
    return reply.body.data;
}

test("a period's expense vouchers", async t => {
    const server = await startServer(t, { dataDir: tempDataDir(t) });
    const { token } = await signIn(server);
    const day = await expenses(server, token, '15-09-2026', '15-09-2026');
    assert.deepEqual(day.map(v => v.voucherNo), ['PV/001', 'PV/002', 'PV/003']);
    assert.equal(day[0].finalTotal, 1500);
    assert.equal(day[1].description, null);
    const two = day[2];
    assert.deepEqual(two.transactionLines.map(l => l.to.name), ['Shop Rent', 'Freight Inward']);
    assert.deepEqual(two.transactionLines.map(l => l.from.name),
                     ['Federal Bank Current A/c', 'Cash']);
    assert.equal(two.finalTotal, 1000.5);
    assert.equal((await expenses(server, token, '16-09-2026', '16-09-2026')).length, 0);
    const open = await expenses(server, token, '', '');
    assert.ok(open.length > 3);
    assert.ok(!open.some(v => v.type === 'receipt'));
});
