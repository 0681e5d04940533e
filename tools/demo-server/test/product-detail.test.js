'use strict';

// The product page's requests: its batches by stock state and location, a batch's prices and
// a new batch kept, and the price groups added, changed and deleted.

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { api, signIn, sharedServer } = require('../test-support/harness');

const KOZHIKODE = '6650a1000000000000000101';
const KOCHI = '6650a1000000000000000102';
const RICE = '6650b410' + '0000000000000001';
const WHOLESALE = '6650a1000000000000001201';
const batch = k => '6650b411' + k.toString(16).padStart(16, '0');

async function batches(server, token, query) {
    const reply = await api(server, 'GET', `product/info/${RICE}?${query}`, { token });
    assert.equal(reply.status, 200, reply.text);
    return reply.body.data.variationLines.map(l => l.subSku);
}

test('the batches come by stock state and location', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    assert.deepEqual(await batches(server, token, 'stockType=all'),
                     ['SONA-5KG-1', 'SONA-5KG-2', 'SONA-5KG-3']);
    assert.deepEqual(await batches(server, token, `stockType=inStock&location=${KOZHIKODE},${KOCHI}`),
                     ['SONA-5KG-1', 'SONA-5KG-3']);
    assert.deepEqual(await batches(server, token, `stockType=outOfStock&location=${KOZHIKODE}`),
                     ['SONA-5KG-2']);
    assert.deepEqual(await batches(server, token, `stockType=all&location=${KOCHI}`),
                     ['SONA-5KG-3']);
});

test("a batch's prices are kept where it is stocked; a new batch joins the product", async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const body = {
        id: batch(3), mrpInc: '680.0', salePriceInc: '630.5',
        priceGroupLines: [{ group: WHOLESALE, price: 590.5 }], subSku: 'SONA-5KG-3',
        product: RICE, location: KOZHIKODE,
    };
    const updated = await api(server, 'PATCH', `product/variation/update/${batch(3)}`,
                              { token, body });
    assert.equal(updated.status, 200, updated.text);
    const refused = await api(server, 'PATCH', `product/variation/update/${batch(3)}`,
                              { token, body: { ...body, mrpInc: '1.2.3' } });
    assert.equal(refused.status, 400);
    const made = await api(server, 'PATCH', 'product/variation/create', { token, body: {
        ...body, id: null, subSku: 'SONA-5KG-4', priceGroupLines: [],
    } });
    assert.equal(made.status, 201, made.text);

    const info = await api(server, 'GET', `product/info/${RICE}?stockType=all`, { token });
    const lines = info.body.data.variationLines;
    const third = lines.find(l => l._id === batch(3));
    assert.deepEqual([third.mrpInc, third.salePriceInc, third.location], [680, 630.5, KOCHI]);
    assert.deepEqual(third.priceGroupLines, [{ group: WHOLESALE, price: 590.5 }]);
    assert.deepEqual(lines.map(l => l.subSku).slice(-1), ['SONA-5KG-4']);
    assert.equal(lines.at(-1).location, KOZHIKODE);
});

test('price groups are added, changed and deleted', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const added = await api(server, 'POST', 'inventory/price-groups/create', { token, body: {
        _id: null, title: 'Hotels', description: '', isActive: true,
    } });
    assert.equal(added.status, 201, added.text);
    const id = added.body.data._id;
    const blank = await api(server, 'POST', 'inventory/price-groups/create', { token, body: {
        _id: null, title: ' ', description: '', isActive: true,
    } });
    assert.equal(blank.status, 400);
    const changed = await api(server, 'PATCH', `inventory/price-groups/update/${id}`, { token,
        body: { _id: id, title: 'Hotels and caterers', description: 'Bulk', isActive: false } });
    assert.equal(changed.status, 200, changed.text);
    let list = await api(server, 'GET', 'inventory/price-groups/get/all', { token });
    const kept = list.body.data.find(g => g._id === id);
    assert.deepEqual([kept.title, kept.description, kept.isActive],
                     ['Hotels and caterers', 'Bulk', false]);
    const removed = await api(server, 'DELETE', `inventory/price-groups/delete/${id}`, { token });
    assert.equal(removed.status, 200, removed.text);
    list = await api(server, 'GET', 'inventory/price-groups/get/all', { token });
    assert.ok(!list.body.data.some(g => g._id === id));
});
