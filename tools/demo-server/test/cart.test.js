'use strict';

// What the mobile cart reads of the demo: a code with one batch for sale at Kozhikode, one with
// two, one listed here but stocked only at Kochi; the customer found by phone; a new customer sent as the cart
// sends it (its pincode left blank) found by phone afterwards; the business's UPI id.

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { api, signIn, sharedServer } = require('../test-support/harness');

// A safety net against a hung connection, not a measurement.
const LIMIT = { timeout: 30000 };

const KOZHIKODE = '6650a1000000000000000101';

async function getData(server, token, path) {
    const reply = await api(server, 'GET', path, { token });
    assert.equal(reply.status, 200, `${path}: ${reply.text}`);
    return reply.body.data;
}

// The batches the cart would offer: in stock when stock is kept, and at this location or none.
function sellableHere(product) {
    return (product.variationLines || []).filter(line =>
        (!product.isStockManaged || Number(line.inStock) > 0) &&
        (!line.location || line.location === KOZHIKODE));
}

test('the codes the cart scans', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const search = async sku => (await getData(server, token,
        `product/search?search=&sku=${sku}&location=${KOZHIKODE}`))[0];
    assert.equal(sellableHere(await search('TILL-07')).length, 1);
    assert.deepEqual(sellableHere(await search('TILL-04')).map(l => l.salePriceInc), [40, 45]);
    const soldOutHere = await search('CART-KOCHI');
    assert.deepEqual(soldOutHere.variationLines.map(l => [l.location, l.inStock]),
                     [[KOZHIKODE, 0], ['6650a1000000000000000102', 4]]);
    assert.equal(sellableHere(soldOutHere).length, 0);
});

test('the customer by phone, and a new one made at checkout', LIMIT, async t => {
    const server = await sharedServer();
    const { token, check } = await signIn(server);
    assert.equal(check.businessSettings.generalSettings.upiId, 'malabarfreshmart@upi');
    const byPhone = phone => getData(server, token,
        `accounts/search/v2?location=${KOZHIKODE}&search=${phone}` +
        '&type=sundry-debtors,sundry-creditors');
    const [fathima] = (await byPhone('9895098950')).docs;
    assert.equal(fathima.name, 'Fathima Traders');
    assert.ok(fathima.gstin);

    assert.equal((await byPhone('9846023456')).docs.length, 0);
    const made = await api(server, 'POST', 'accounts', {
        token,
        rawBody: `{"locations":["${KOZHIKODE}"],"name":"Sara Mathew","phone":9846023456,` +
                 '"address":{"address":"","country":"","state":"","stateCode":"",' +
                 '"pinCode":null,"address2":null},"type":"sundry-debtors"}',
    });
    assert.equal(made.status, 201, made.text);
    assert.equal(made.body.data.name, 'Sara Mathew');
    assert.equal(made.body.data.address.pinCode, null);
    const [sara] = (await byPhone('9846023456')).docs;
    assert.equal(sara._id, made.body.data._id);
});
