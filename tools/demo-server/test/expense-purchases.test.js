'use strict';

// The expense purchase entry's side of the demo: the goods it buys (one variable, one without a
// batch), the projects it splits over, and an expense purchase numbered, kept with its due and
// split, read back, changed without losing its number, kept out of the purchases of stock, and
// deleted with its own right.

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { api, signIn, sharedServer } = require('../test-support/harness');

// A safety net against a hung connection, not a measurement.
const LIMIT = { timeout: 30000 };

const KOZHIKODE = '6650a1000000000000000101';
const SUPPLIER = '6650a60a0000000000000001';
const CASH = '6650a1000000000000000f05';
const BANK = '6650a1000000000000000f06';

async function getData(server, token, path) {
    const reply = await api(server, 'GET', path, { token });
    assert.equal(reply.status, 200, `${path}: ${reply.text}`);
    return reply.body.data;
}

function expenseBody(extra = {}) {
    return {
        _id: null, business: null, location: KOZHIKODE, supplier: { _id: SUPPLIER },
        isPurchaseReturn: false, status: 'final', type: 'Purchase', paymentStatus: 'due',
        isPaid: false, voucherNo: null, finalTotal: 236, taxableValue: 200, taxValue: 36,
        itemLines: [], roundOffAmount: 0,
        paymentLines: [{ name: 'Cash', type: 'expensePurchase', amount: 100, from: { _id: CASH } }],
        amoundPaid: 100,
        projectLines: [{ project: { _id: '6650a1000000000000001801' }, amount: 136 },
                       { project: { _id: '6650a1000000000000001802' }, amount: 100 }],
        taxData: null, voucherSeries: null, ...extra,
    };
}

test('the goods, the projects and the accounts of the expense purchase cases', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const search = sku => getData(server, token,
                                  `product/search?search=&sku=${sku}&location=${KOZHIKODE}`);
    const [paper] = await search('EXP-PAPER');
    assert.equal(paper.isForExpenseOnly, true);
    assert.equal(paper.variationLines[0].purchasePriceExc, 100);
    assert.equal((await search('EXP-UNIFORM'))[0].isVariable, true);
    assert.deepEqual((await search('EXP-SIGNBOARD'))[0].variationLines, []);
    const projects = await getData(server, token, `project?search=&location=${KOZHIKODE}`);
    assert.ok((projects.docs || projects).length >= 2, JSON.stringify(projects).slice(0, 200));
});

test('an expense purchase is numbered, split, read back, changed and deleted', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);

    const saved = await api(server, 'POST', 'expense-purchase', { token, body: expenseBody() });
    assert.equal(saved.status, 201, saved.text);
    assert.equal(saved.body.success, true);
    const stored = saved.body.data;
    assert.equal(stored.voucherNo, 'EXP-0001');
    assert.equal(stored.dueAmount, 136);
    assert.equal(stored.supplier.name, 'Malabar Agro Suppliers');

    const one = await getData(server, token, `expense-purchase/single?id=${stored._id}`);
    assert.deepEqual(one.projectLines.map(l => l.amount), [136, 100]);
    assert.equal(one.paymentLines[0].from._id, CASH);
    const page = await getData(server, token,
                               `expense-purchase/search?pageNo=0&limit=25&location=${KOZHIKODE}`);
    assert.equal(page.docs[0]._id, stored._id);
    // Not a purchase of stock.
    const purchases = await getData(server, token,
                                    `purchase/search?pageNo=0&limit=25&location=${KOZHIKODE}`);
    assert.ok(!purchases.docs.some(p => p._id === stored._id));

    const changed = await api(server, 'PATCH', 'expense-purchase', { token, body: expenseBody({
        _id: stored._id, voucherNo: null,
        paymentLines: [{ name: 'Cash', amount: 100, from: { _id: CASH } },
                       { name: 'Bank', amount: 136, from: { _id: BANK } }],
    }) });
    assert.equal(changed.status, 200, changed.text);
    assert.equal(changed.body.data.voucherNo, 'EXP-0001');
    assert.equal(changed.body.data.isPaid, true);
    const second = await api(server, 'POST', 'expense-purchase', { token, body: expenseBody() });
    assert.equal(second.body.data.voucherNo, 'EXP-0002');

    const gone = await api(server, 'DELETE', `expense-purchase/${stored._id}`, { token });
    assert.equal(gone.status, 200, gone.text);
    const missing = await api(server, 'GET', `expense-purchase/single?id=${stored._id}`, { token });
    assert.equal(missing.status, 404);
});

test('an expense purchase return is numbered, kept paid, read back and changed', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const purchase = await api(server, 'POST', 'expense-purchase', { token, body: expenseBody() });
    assert.equal(purchase.status, 201, purchase.text);

    const returned = expenseBody({
        isPurchaseReturn: true, type: 'Return', paymentStatus: 'paid', isPaid: true,
        paymentLines: [], amoundPaid: null, finalTotal: 118, taxableValue: 100, taxValue: 18,
        ogPurchaseId: purchase.body.data._id,
        projectLines: [{ project: { _id: '6650a1000000000000001801' }, amount: 118 }],
    });
    const saved = await api(server, 'POST', 'expense-purchase/return', { token, body: returned });
    assert.equal(saved.status, 201, saved.text);
    const stored = saved.body.data;
    assert.match(stored.voucherNo, /^EXR-\d{4}$/);
    assert.equal(stored.type, 'Return');
    assert.equal(stored.paymentStatus, 'paid');
    assert.equal(stored.dueAmount, 0);
    assert.equal(stored.ogPurchaseId, purchase.body.data._id);

    const one = await getData(server, token, `expense-purchase/single?id=${stored._id}`);
    assert.equal(one.finalTotal, 118);
    assert.equal(one.projectLines.length, 1);

    const changed = await api(server, 'PATCH', 'expense-purchase/return', { token, body: {
        ...returned, _id: stored._id, voucherNo: null, finalTotal: 59, paymentStatus: 'due' } });
    assert.equal(changed.status, 200, changed.text);
    assert.equal(changed.body.data.voucherNo, stored.voucherNo);
    assert.equal(changed.body.data.finalTotal, 59);
    assert.equal(changed.body.data.paymentStatus, 'paid');

    // A purchase is not changed through the returns' path.
    const wrong = await api(server, 'PATCH', 'expense-purchase/return', { token, body: {
        ...returned, _id: purchase.body.data._id } });
    assert.equal(wrong.status, 400, wrong.text);
});
