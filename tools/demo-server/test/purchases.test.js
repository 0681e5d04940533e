'use strict';

// The purchase entry's side of the demo: the products and the supplier its cases meet, a
// purchase numbered from its series and kept with what is still due, listed by the next search
// and by the supplier's unpaid purchases, changed, and the deletes and their right.

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { api, signIn, sharedServer } = require('../test-support/harness');

// A safety net against a hung connection, not a measurement.
const LIMIT = { timeout: 30000 };

const KOZHIKODE = '6650a1000000000000000101';
const SERIES = '6650a1000000000000005801';
const SUPPLIER = '6650a60a0000000000000001';

async function getData(server, token, path) {
    const reply = await api(server, 'GET', path, { token });
    assert.equal(reply.status, 200, `${path}: ${reply.text}`);
    return reply.body.data;
}

function purchaseBody(extra = {}) {
    return {
        _id: null, business: null, location: KOZHIKODE, supplier: { _id: SUPPLIER },
        isPurchaseReturn: false, status: 'final', type: 'Purchase', voucherNo: '',
        finalTotal: 236, taxableValue: 200, taxValue: 36, itemLines: [],
        paymentLines: [{ name: 'Cash', type: 'expensePurchase', amount: 100 }],
        amoundPaid: 100, voucherSeries: SERIES, ...extra,
    };
}

test('the products and the supplier of the purchase cases', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const search = sku => getData(server, token,
                                  `product/search?search=&sku=${sku}&location=${KOZHIKODE}`);
    assert.deepEqual((await search('PUR-TWIN')).map(p => p.name),
                     ['Green Tea 100 g', 'Masala Tea 100 g']);
    assert.equal((await search('PUR-COMBO'))[0].isCombo, true);
    assert.equal((await search('PUR-LOOSE'))[0].isStockManaged, false);
    assert.equal((await search('PUR-EXPENSE'))[0].isForExpenseOnly, true);
    assert.equal((await search('PUR-BATCH'))[0].stockManagementMethod, 'Batch');
    assert.equal((await search('PUR-VARIABLE'))[0].isVariable, true);
    const accounts = await getData(server, token, 'accounts/search/v2?search=Malabar%20Agro');
    const supplier = (accounts.docs || accounts).find(a => a._id === SUPPLIER);
    assert.ok(supplier, JSON.stringify(accounts).slice(0, 200));
    assert.equal(supplier.balance, 5000);
});

test('a purchase is numbered, kept with its due, listed, changed and deleted', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);

    const saved = await api(server, 'POST', 'purchase', { token, body: purchaseBody() });
    assert.equal(saved.status, 201, saved.text);
    assert.equal(saved.body.success, true);
    const stored = saved.body.data;
    // The fixtures hold PUR-0001 already: the series moves past it.
    assert.equal(stored.voucherNo, 'PUR-0002');
    assert.equal(stored.dueAmount, 136);
    assert.equal(stored.paymentStatus, 'due');
    assert.equal(stored.supplier.name, 'Malabar Agro Suppliers');

    const page = await getData(server, token, `purchase/search?pageNo=0&limit=25&location=${KOZHIKODE}`);
    assert.ok(page.docs.some(p => p._id === stored._id));
    const due = await getData(server, token,
                              `purchase?from=&to=&type=Purchase&supplier=${SUPPLIER}&due=1&location=${KOZHIKODE}`);
    assert.deepEqual(due.docs.map(p => p.voucherNo), ['PUR-0002']);

    const changed = await api(server, 'PATCH', 'purchase', { token, body: purchaseBody({
        _id: stored._id, voucherNo: 'PUR-0002',
        paymentLines: [{ name: 'Cash', amount: 100 }, { name: 'Bank', amount: 136 }],
    }) });
    assert.equal(changed.status, 200, changed.text);
    assert.equal(changed.body.data.dueAmount, 0);
    assert.equal(changed.body.data.isPaid, true);
    const one = await getData(server, token, `purchase/single?id=${stored._id}`);
    assert.equal(one.paymentLines.length, 2);
    const paidUp = await getData(server, token,
                                 `purchase?from=&to=&type=Purchase&supplier=${SUPPLIER}&due=1&location=${KOZHIKODE}`);
    assert.deepEqual(paidUp.docs, []);

    const gone = await api(server, 'DELETE', `purchase/${stored._id}`, { token,
                                                                      body: { id: stored._id } });
    assert.equal(gone.status, 200, gone.text);
    assert.equal(gone.body.success, true);
    const missing = await api(server, 'GET', `purchase/single?id=${stored._id}`, { token });
    assert.equal(missing.status, 404);
});

test('of two purchases saved in one minute, the list shows the later first', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    // The entry keeps the minute it was opened at, so two quick purchases share their date.
    const minute = '2026-12-20T10:15:00.000+05:30';
    const ids = [];
    for (let i = 0; i < 2; ++i) {
        const saved = await api(server, 'POST', 'purchase',
                                { token, body: purchaseBody({ purchaseDate: minute }) });
        assert.equal(saved.status, 201, saved.text);
        ids.push(saved.body.data._id);
    }
    const page = await getData(server, token,
                               `purchase/search?pageNo=0&limit=100&search=PUR&location=${KOZHIKODE}`);
    const shown = page.docs.map(p => p._id).filter(id => ids.includes(id));
    assert.deepEqual(shown, [ids[1], ids[0]]);
});

test('purchase returns are kept apart and deleted by the id in the body', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const made = await api(server, 'POST', 'purchase/return', { token, body: purchaseBody({
        isPurchaseReturn: true, type: 'Return', voucherSeries: null, paymentLines: [],
    }) });
    assert.equal(made.status, 201, made.text);
    assert.equal(made.body.data.type, 'Return');
    assert.match(made.body.data.voucherNo, /^PR-\d{4}$/);
    const edited = await api(server, 'PATCH', 'purchase/return', { token, body: purchaseBody({
        _id: made.body.data._id, isPurchaseReturn: true, type: 'Return', finalTotal: 200,
        paymentLines: [],
    }) });
    assert.equal(edited.status, 200, edited.text);
    assert.equal(edited.body.data.finalTotal, 200);
    const removed = await api(server, 'DELETE', 'purchase/return', { token,
                                                                   body: { _id: made.body.data._id } });
    assert.equal(removed.status, 200, removed.text);
});

test('the products bought batch by batch', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const search = sku => getData(server, token,
                                  `product/search?search=&sku=${sku}&location=${KOZHIKODE}`);
    const [shirt] = await search('PUR-SIZE-PACK');
    assert.equal(shirt.isVariable, true);
    assert.deepEqual(shirt.variations.map(v => [v.name, v.isFixed]),
                     [['Size', true], ['Pack', false]]);
    const [paneer] = await search('PUR-EXPIRY');
    assert.equal(paneer.isExpiryDateMandatory, true);
    assert.equal(paneer.isExpiryDateEnabled, true);
});
