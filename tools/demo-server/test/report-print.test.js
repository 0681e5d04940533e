'use strict';

// The day the A4 reports are printed from: 85 sales and 3 returns of 71 products by two staff
// members into three accounts, and 41 purchases with a return, one without a taxable value and
// one with a line without a quantity, as the two report routes give them.

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { tempDataDir, startServer, api, signIn } = require('../test-support/harness');

const KOZHIKODE = '6650a1000000000000000101';

async function rows(server, token, path, params) {
    const query = new URLSearchParams({ from: '20-11-2026', to: '20-11-2026',
                                        location: KOZHIKODE, ...params });
    const reply = await api(server, 'GET', `${path}?${query}`, { token });
    assert.equal(reply.status, 200, reply.text);
    return reply.body.data;
}

test('the day of sales and purchases the A4 reports print', async t => {
    const server = await startServer(t, { dataDir: tempDataDir(t) });
    const { token } = await signIn(server);

    const sales = (await rows(server, token, 'reports/sales', { type: 'All' }))
        .filter(s => /^N[SR]-/.test(s.invoiceNo));
    assert.equal(sales.filter(s => !s.isSaleReturn).length, 85);
    assert.equal(sales.filter(s => s.isSaleReturn).length, 3);
    const skus = new Set(sales.flatMap(s => s.itemLines.map(l => l.product.sku)));
    assert.equal(skus.size, 71);
    const staff = new Set(sales.flatMap(s => s.itemLines.map(l => l.staff)));
    assert.equal(staff.size, 2);
    const accounts = new Set(sales.flatMap(s => s.paymentLines.map(p => p.to.name)));
    assert.equal(accounts.size, 3);

    const purchases = (await rows(server, token, 'reports/v2/purchase', {}))
        .filter(p => /^NP[VR]-/.test(p.voucherNo));
    assert.equal(purchases.filter(p => !p.isPurchaseReturn).length, 41);
    assert.equal(purchases.filter(p => p.isPurchaseReturn).length, 1);
    assert.equal(purchases.filter(p => !('taxableValue' in p)).length, 1);
    const lines = purchases.flatMap(p => p.itemLines);
    assert.equal(lines.filter(l => !('qty' in l)).length, 1);
});
