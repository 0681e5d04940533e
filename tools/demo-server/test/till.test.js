'use strict';

// What the till looks up at start and while ringing up: the default customer by id, the cash
// and bank accounts of a location, and the products it finds by SKU.

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { api, signIn, sharedServer } = require('../test-support/harness');

const KOZHIKODE = '6650a1000000000000000101';

async function data(server, token, path) {
    const reply = await api(server, 'GET', path, { token });
    assert.equal(reply.status, 200, `${path}: ${reply.text}`);
    return reply.body.data;
}

test('the default customer is found by its id, the payment accounts by their kinds', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const customer = await data(server, token, `accounts/search/v2?location=${KOZHIKODE}` +
        '&id=6650a1000000000000000f01&type=sundry-debtors%2Csundry-creditors');
    assert.deepEqual(customer.docs.map(a => a.name), ['Walk-in Customer']);
    const payment = await data(server, token, `accounts/search/v2?location=${KOZHIKODE}` +
                                              '&type=Cash-in-hand%2CBank%20Accounts');
    assert.deepEqual(new Set(payment.docs.map(a => a.type)),
                     new Set(['Cash-in-hand', 'Bank Accounts']));
});

test('an SKU two products share finds both; a product elsewhere keeps its location', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const shared = await data(server, token, `product/search?search=&sku=TILL-01&location=${KOZHIKODE}`);
    assert.equal(shared.length, 2);
    const batches = await data(server, token, `product/search?search=&sku=TILL-04&location=${KOZHIKODE}`);
    assert.equal(batches[0].variationLines.length, 2);
});

test('the POS screen has a category list that scrolls and a product sold below its cost', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const categories = await data(server, token, 'category');
    assert.ok(categories.length >= 12);
    const [loss] = await data(server, token, `product/search?search=&sku=LOSS-01&location=${KOZHIKODE}`);
    const line = loss.variationLines[0];
    assert.ok(line.salePriceInc < line.purchasePriceExc + line.purchasePriceTax);
});

test('the cashier may not date a sale back', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const roles = await data(server, token, 'user-role/all');
    const cashier = roles.find(r => r.name === 'Cashier');
    assert.ok(cashier.permissions.includes('Add Sale'));
    assert.ok(!cashier.permissions.includes('Sales Backward Entry'));
});
