'use strict';

// The classic point of sale's side of the demo: the cashier whose till has no bank account, the
// shirt whose batches name only their first and third variation, the product of the keyboard
// sale, and the stored sale paid partly by a voucher's child line with a return against it.

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { api, signIn, sharedServer } = require('../test-support/harness');

// A safety net against a hung connection, not a measurement.
const LIMIT = { timeout: 30000 };

const KOZHIKODE = '6650a1000000000000000101';
const SNEHA_NUMBER = '919876543213';

async function getData(server, token, path) {
    const reply = await api(server, 'GET', path, { token });
    assert.equal(reply.status, 200, `${path}: ${reply.text}`);
    return reply.body.data;
}

test('the cashier signs in with a cash account and no bank account', LIMIT, async t => {
    const server = await sharedServer();
    const { check } = await signIn(server, SNEHA_NUMBER);
    assert.equal(check.user.name, 'Sneha Pillai');
    const pos = check.userSettings.posSettings;
    assert.equal(pos.defaultBankAcc, null);
    assert.equal(pos.defaultCashAcc, '6650a1000000000000000f05');
    assert.ok(check.user.role.permissions.includes('Sales Backward Entry'));
});

test('the products of the classic sale', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const search = sku => getData(server, token,
                                  `product/search?search=&sku=${sku}&location=${KOZHIKODE}`);
    const [shirt] = await search('CP-SHIRT');
    assert.equal(shirt.isVariable, true);
    const names = shirt.variationLines.map(l => [l.variation1?.id?.name ?? null,
                                                 l.variation2?.id?.name ?? null,
                                                 l.variation3?.id?.name ?? null]);
    assert.deepEqual(names, [['Shirt Size', null, 'Shirt Colour'],
                             ['Shirt Size', null, 'Shirt Colour']]);
    const [box] = await search('CP-1001');
    assert.deepEqual(box.variationLines.map(l => [l.salePriceInc, l.purchasePriceExc,
                                                  l.purchasePriceTax]), [[118, 100, 18]]);
    assert.equal(box.taxScheme.value, 18);
});

test('the stored sale with a child payment line and a returned total', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const sale = await getData(server, token, 'sale/detail?id=6650a9300000000000000001');
    assert.equal(sale.invoiceNo, 'INV-CP-0001');
    assert.equal(sale.saleReturnTotal, 118);
    assert.deepEqual(sale.paymentLines.map(l => [l.amount, l.isChild]), [[200, false], [100, true]]);
    assert.equal(sale.customer.name, 'Rahul Nair');

    // An edit of it keeps its lines as sent.
    const edited = await api(server, 'PATCH', 'sale', { token, body: {
        _id: sale._id, location: KOZHIKODE, customer: sale.customer, saleReturnTotal: 118,
        paymentLines: sale.paymentLines, itemLines: sale.itemLines, finalTotal: 472,
    } });
    assert.equal(edited.status, 200, edited.text);
    const again = await getData(server, token, `sale/detail?id=${sale._id}`);
    assert.equal(again.saleReturnTotal, 118);
    assert.equal(again.paymentLines.length, 2);
});
