'use strict';

// The product form's requests: the next code of a location, never one already taken, and a
// stored batch without opening stock that an edit sends back.

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { api, signIn, sharedServer } = require('../test-support/harness');

const KOZHIKODE = '6650a1000000000000000101';
const KOCHI = '6650a1000000000000000102';
const STEEL_WOOL = '6650ad100000000000000001';
const FLAGS = { isStockManaged: true, isEnabled: true, isVariable: false, isPriceFixed: true };

async function nextSku(server, token, location) {
    const reply = await api(server, 'GET', `product/sku?id=${location}`, { token });
    assert.equal(reply.status, 200, reply.text);
    return reply.body.data;
}

async function addProduct(server, token, name, sku, location) {
    const reply = await api(server, 'POST', 'product', { token, body: {
        ...FLAGS, name, sku, location, type: 'Product',
        variationLines: [{ location, openingStock: 1, salePriceInc: 10, mrpInc: 12 }],
    } });
    assert.equal(reply.status, 201, reply.text);
    return reply.body.data;
}

test('each location proposes the code after its own highest, never one in use', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const first = await nextSku(server, token, KOZHIKODE);
    assert.equal(first, 1009, 'after the numbered products of the main shop');
    // Kochi has no numbered product of its own; its first proposal would be a code in use.
    assert.equal(await nextSku(server, token, KOCHI), 1009, 'taken codes passed over');

    await addProduct(server, token, 'Kochi Tea', '2001', KOCHI);
    assert.equal(await nextSku(server, token, KOCHI), 2002);
    assert.equal(await nextSku(server, token, KOZHIKODE), first, 'the other location unchanged');
    await addProduct(server, token, 'Main Tea', '2002', KOZHIKODE);
    assert.equal(await nextSku(server, token, KOCHI), 2003, 'a code the other location took');
    assert.equal(await nextSku(server, token, KOZHIKODE), 2003);
});

test('a stored batch without opening stock is served and kept by an edit', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const info = await api(server, 'GET', `product/info/${STEEL_WOOL}`, { token });
    assert.equal(info.status, 200, info.text);
    const lines = info.body.data.variationLines;
    assert.deepEqual(lines.map(l => [l.location, l.openingStock]), [[KOZHIKODE, 6], [KOCHI, 0]]);

    const renamed = await api(server, 'PATCH', `product/${STEEL_WOOL}`, { token, body: {
        ...FLAGS, name: 'Steel Wool Pad 2', variationLines: lines,
    } });
    assert.equal(renamed.status, 200, renamed.text);
    const again = await api(server, 'GET', `product/info/${STEEL_WOOL}`, { token });
    assert.equal(again.body.data.name, 'Steel Wool Pad 2');
    assert.deepEqual(again.body.data.variationLines.map(l => l._id), lines.map(l => l._id));
});
