'use strict';

// The purchase return's side of the demo: a return of the bottle's purchase takes what it sends
// back from the stored batches it names and raises the purchase's returned total; its edit and
// its delete put the earlier figures back; the returns list shows it, paid.

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { api, signIn, sharedServer } = require('../test-support/harness');

// A safety net against a hung connection, not a measurement.
const LIMIT = { timeout: 30000 };

const KOZHIKODE = '6650a1000000000000000101';
const PURCHASE = '6650b3070000000000000001';
const BATCH_500 = '6650b3020000000000000001';
const BATCH_1000 = '6650b3020000000000000002';

async function getData(server, token, path) {
    const reply = await api(server, 'GET', path, { token });
    assert.equal(reply.status, 200, `${path}: ${reply.text}`);
    return reply.body.data;
}

async function stockOf(server, token) {
    const [bottle] = await getData(server, token,
                                   `product/search?search=&sku=PRET-BOTTLE&location=${KOZHIKODE}`);
    return Object.fromEntries(bottle.variationLines.map(b => [b._id, b.inStock]));
}

function returnBody(purchase, quantities, extra = {}) {
    const line = purchase.itemLines[0];
    const variations = line.variations.map((v, i) => ({ ...v, purchaseQty: quantities[i],
                                                        inStock: quantities[i] }));
    const qty = quantities.reduce((s, q) => s + q, 0);
    return {
        _id: null, location: KOZHIKODE, supplier: purchase.supplier, isPurchaseReturn: true,
        status: 'final', type: 'Return', paymentStatus: 'paid', isPaid: true, voucherNo: null,
        taxableValue: 200 * qty, taxValue: 36 * qty, finalTotal: 236 * qty, paymentLines: [],
        itemLines: [{ ...line, variations, qty: null }], ogPurchaseId: purchase._id,
        voucherSeries: null, ...extra,
    };
}

test('a return leaves the batches it names and marks its purchase', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const purchase = await getData(server, token, `purchase/single?id=${PURCHASE}`);
    assert.deepEqual(purchase.itemLines[0].variationLines.map(l => l.quantity), [2, 3]);
    assert.deepEqual(await stockOf(server, token), { [BATCH_500]: 12, [BATCH_1000]: 8 });

    const made = await api(server, 'POST', 'purchase/return',
                           { token, body: returnBody(purchase, [1, 1]) });
    assert.equal(made.status, 201, made.text);
    assert.equal(made.body.data.paymentStatus, 'paid');
    assert.equal(made.body.data.dueAmount, 0);
    assert.match(made.body.data.voucherNo, /^PR-\d{4}$/);
    assert.deepEqual(await stockOf(server, token), { [BATCH_500]: 11, [BATCH_1000]: 7 });
    let returned = await getData(server, token, `purchase/single?id=${PURCHASE}`);
    assert.equal(returned.purchaseReturnTotal, 472);

    const list = await getData(server, token, 'purchase/search?pageNo=0&limit=100&type=Return');
    assert.ok(list.docs.some(r => r._id === made.body.data._id));

    // The edit sends two units of the larger batch instead: the first figures are put back.
    const edited = await api(server, 'PATCH', 'purchase/return', { token, body: returnBody(
        purchase, [0, 2], { _id: made.body.data._id }) });
    assert.equal(edited.status, 200, edited.text);
    assert.deepEqual(await stockOf(server, token), { [BATCH_500]: 12, [BATCH_1000]: 6 });
    returned = await getData(server, token, `purchase/single?id=${PURCHASE}`);
    assert.equal(returned.purchaseReturnTotal, 472);

    const removed = await api(server, 'DELETE', 'purchase/return',
                              { token, body: { _id: made.body.data._id } });
    assert.equal(removed.status, 200, removed.text);
    assert.deepEqual(await stockOf(server, token), { [BATCH_500]: 12, [BATCH_1000]: 8 });
    returned = await getData(server, token, `purchase/single?id=${PURCHASE}`);
    assert.equal(returned.purchaseReturnTotal, 0);
});

test('a purchase is kept with the count of each batch of its lines', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const made = await api(server, 'POST', 'purchase', { token, body: {
        _id: null, location: KOZHIKODE, supplier: { _id: '6650a1000000000000000f04' },
        isPurchaseReturn: false, type: 'Purchase', finalTotal: 236, paymentLines: [],
        itemLines: [{ product: { _id: '6650b30d0000000000000001' }, qty: null,
                      variations: [{ _id: BATCH_500, purchaseQty: 2 }], variationLines: [] }],
    } });
    assert.equal(made.status, 201, made.text);
    assert.deepEqual(made.body.data.itemLines[0].variationLines, [{ id: BATCH_500, quantity: 2 }]);
    // The line whose batches and counts differ stays as stored.
    const odd = await getData(server, token, 'purchase/single?id=6650b3070000000000000002');
    assert.equal(odd.itemLines[0].variations.length, 2);
    assert.equal(odd.itemLines[0].variationLines.length, 1);
});
