'use strict';

// What the POS layouts with pictures and cards show of the demo: the categories' pictures on this
// server (one that is gone answers 404), a category kept from the POS, badges on the cards and a
// product sold by the kilogram with a part kilogram in stock.

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { api, signIn, sharedServer } = require('../test-support/harness');

const KOZHIKODE = '6650a1000000000000000101';

test('three categories name pictures on this server; the one that is gone answers 404', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const reply = await api(server, 'GET', 'category', { token });
    assert.equal(reply.status, 200, reply.text);
    const byName = new Map(reply.body.data.map(c => [c.name, c]));
    const expected = { 'Bake House': 200, Fruits: 200, Savouries: 404 };
    for (const [name, status] of Object.entries(expected)) {
        const category = byName.get(name);
        assert.ok(category, name);
        assert.ok(category.image.startsWith(`${server.origin}/files/pictures/categories/`),
                  category.image);
        const res = await fetch(category.image);
        assert.equal(res.status, status, name);
        const body = Buffer.from(await res.arrayBuffer());
        if (status === 200) {
            assert.equal(res.headers.get('content-type'), 'image/png');
            assert.ok(body.subarray(1, 4).equals(Buffer.from('PNG')));
        }
    }
    assert.equal(byName.get('Staff Canteen').isPosHidden, true);
    assert.ok([...byName.values()].filter(c => c.isPosHidden !== true).length >= 8);
});

test('a category\'s products carry their badges, and the fruit its kilograms', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const categories = (await api(server, 'GET', 'category', { token })).body.data;
    const idOf = name => categories.find(c => c.name === name)._id;
    const search = async category => {
        const reply = await api(server, 'GET',
                                `product/search?search=&category=${idOf(category)}` +
                                `&location=${KOZHIKODE}`, { token });
        assert.equal(reply.status, 200, reply.text);
        return reply.body.data;
    };
    const bakery = await search('Bake House');
    assert.deepEqual(bakery.find(p => p.name === 'Plum Cake 400 g').badges, ['New', 'Bestseller']);
    const snacks = await search('Savouries');
    assert.deepEqual(snacks.find(p => p.name === 'Banana Chips 250 g').badges,
                     ['Kerala Special', 'Offer']);
    const [banana] = await search('Fruits');
    assert.equal(banana.name, 'Nendran Banana');
    assert.equal(banana.inStock, 12.5);
    assert.equal(banana.unit.shortName, 'Kg');
    assert.equal(banana.variationLines[0].salePriceInc, 70);
    // Scanned by its code, as the camera page looks a product up.
    const scanned = await api(server, 'GET',
                              `product/search?search=&sku=SNACK-01&location=${KOZHIKODE}`, { token });
    assert.deepEqual(scanned.body.data.map(p => p.name), ['Banana Chips 250 g']);
});
