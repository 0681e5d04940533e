'use strict';

// Purchases, vouchers and their series, stock movements and manufacturing: every list serves its
// rows with the nested records the client's readers take only as objects filled in.

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { api, signIn, sharedServer } = require('../test-support/harness');

// A safety net against a hung connection, not a measurement.
const LIMIT = { timeout: 30000 };

const KOZHIKODE = '6650a1000000000000000101';
const isObject = v => v !== null && typeof v === 'object' && !Array.isArray(v);

async function getData(server, token, path) {
    const reply = await api(server, 'GET', path, { token });
    assert.equal(reply.status, 200, `${path}: ${reply.text}`);
    assert.equal(reply.body.success, true, path);
    return reply.body.data;
}

test('purchases, vouchers and voucher series', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);

    const purchases = await getData(server, token,
                                    `purchase/search?pageNo=0&limit=100&location=${KOZHIKODE}`);
    // The purchase lists' own samples ("PUL-", "PRL-") come after these in their own test, the
    // label screens' purchase ("PLB-"), the purchase return's ("PRT-"), the landed cost's
    // ("PLC-"), the open bills of the vouchers' supplier ("PVB-") and the A4 reports' day
    // ("NPV-", "NPR-") and the product-wise reports' cardamom ("PWP-") in theirs.
    assert.deepEqual(purchases.docs.map(p => p.voucherNo)
        .filter(no => !/^(P([UR]L|LB|RT|LC|VB|WP)|NP[VR])-/.test(no)),
                     ['PR-0001', 'PUR-0001'], 'newest first');
    assert.ok(purchases.docs.every(p => isObject(p.supplier) &&
                                        typeof p.isPaid === 'boolean' &&
                                        typeof p.isPurchaseReturn === 'boolean'));
    const one = await getData(server, token, 'purchase/single?id=6650a1000000000000005001');
    assert.equal(one.supplier.name, 'Western Ghats Spice Wholesale');
    const missing = await api(server, 'GET', 'purchase/single?id=nope', { token });
    assert.equal(missing.status, 404);

    const payments = await getData(server, token,
                                   `payment/search?type=Payment&pageNo=0&location=${KOZHIKODE}`);
    assert.equal(payments.totalDocs, 30, 'the stored payment and the lists\' samples');
    assert.ok(payments.docs.every(v => v.type === 'payment'));
    assert.ok(isObject(payments.docs[0].addedBy));

    const series = await getData(server, token,
                                 `settings/voucherSeries/get/all?location=${KOZHIKODE}`);
    assert.ok(series.length >= 2 && series.every(s => Number.isInteger(s.padding) &&
                                                      Array.isArray(s.financialYears)));
});

test('stock movements and manufacturing', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);

    const transfers = await getData(server, token, 'stockTransfer');
    // One sample transfer names no locations (fixtures/stock-movement-samples.js).
    assert.ok(transfers.length > 0 && transfers.every(
        s => (s.voucherNo === 'STS-0003' || (isObject(s.location) && isObject(s.toLocation))) &&
             s.sundryLines.every(l => typeof l.type === 'number')));

    for (const path of ['inventory/physical-stock-voucher/get/all?pageNo=0',
                        'landed-cost/get?pageNo=0', 'inventory/stock-journal/get/all?pageNo=0']) {
        const page = await getData(server, token, path);
        assert.ok(page.docs.length > 0, `${path} gives rows`);
    }

    const boms = await getData(server, token, 'manufacturing/bom/get/all?pageNo=0');
    assert.ok(boms.docs.every(b => isObject(b.outUnit)), 'a bill cannot be read without its unit');
    const runs = await getData(server, token, 'manufacturing/voucher/get/all?pageNo=0');
    assert.ok(runs.docs.length > 0 && runs.docs.every(
        v => isObject(v.sourceLocation) && isObject(v.targetLocation) && isObject(v.bom) &&
             isObject(v.bom.outUnit) && v.startDate && v.endDate));
});
