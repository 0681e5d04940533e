'use strict';

// The day the A4 reports are printed from: 85 sales and 3 returns of 71 products by two staff
// members into three accounts, and 41 purchases with a return, one without a taxable value and
// one with a line without a quantity, as the two report routes give them.

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { api, signIn, sharedServer } = require('../test-support/harness');

const KOZHIKODE = '6650a1000000000000000101';

async function rows(server, token, path, params) {
    const query = new URLSearchParams({ from: '20-11-2026', to: '20-11-2026',
                                        location: KOZHIKODE, ...params });
    const reply = await api(server, 'GET', `${path}?${query}`, { token });
    assert.equal(reply.status, 200, reply.text);
    return reply.body.data;
}

test('the day of sales and purchases the A4 reports print', async t => {
    const server = await sharedServer();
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

// A business without a GSTIN or a logo whose location has no contact number: its owner signs in
// on a number of their own and sees only their stall's books.
test('a plain business of its own for the reports printed without a GSTIN, logo or phone', async t => {
    const server = await sharedServer();
    const { token, check } = await signIn(server, '919876500001');
    assert.equal(check.business.name, 'Thrissur Spice Stall');
    assert.equal(check.business.gstin, null);
    assert.equal(check.business.logoUrl, null);
    assert.equal(check.allLocations.length, 1);
    const [stall] = check.allLocations;
    assert.equal(stall.contactNo, null);
    assert.equal(stall.taxNo, null);

    const query = new URLSearchParams({ from: '20-11-2026', to: '20-11-2026', location: stall._id,
                                        type: 'All' });
    const reply = await api(server, 'GET', `reports/sales?${query}`, { token });
    assert.equal(reply.status, 200, reply.text);
    const sales = reply.body.data;
    assert.equal(sales.filter(s => !s.isSaleReturn).length, 12);
    assert.equal(sales.filter(s => s.isSaleReturn).length, 1);
    assert.ok(sales.every(s => s.itemLines.every(l => l.product.name)), 'lines name their product');

    // The first business's owner does not see the stall, nor the stall's owner the first
    // business's day.
    const other = await signIn(server);
    const theirs = await api(server, 'GET', `reports/sales?${query}`, { token: other.token });
    assert.equal(theirs.status, 200, theirs.text);
    assert.equal(theirs.body.data.length, 0);
    const kozhikode = new URLSearchParams({ from: '20-11-2026', to: '20-11-2026',
                                            location: KOZHIKODE, type: 'All' });
    const mine = await api(server, 'GET', `reports/sales?${kozhikode}`, { token });
    assert.equal(mine.status, 200, mine.text);
    assert.equal(mine.body.data.length, 0);
});
