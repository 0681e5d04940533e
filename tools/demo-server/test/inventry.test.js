'use strict';

// The inventory list's requests: the paged product list by category, the batch move of products
// (kept for the next list), and the import of categories from csv and xlsx files.

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { test } = require('node:test');

const { API_KEY, api, signIn, sharedServer } = require('../test-support/harness');

const SPICES = '6650a1000000000000000702';
const HOUSEHOLD = '6650a1000000000000000704';
const TEA = '6650a1000000000000000802';

// A multipart upload as the client sends it: "data" (empty for an import) and the file.
async function importFile(server, token, name, bytes) {
    const form = new FormData();
    form.append('data', '');
    form.append('theCsv', new Blob([bytes]), name);
    const res = await fetch(`${server.origin}/api/v1/category/import`, {
        method: 'POST',
        headers: { Authorization: `Bearer ${token}`, 'x-api-key': API_KEY },
        body: form,
    });
    return { status: res.status, body: await res.json() };
}

async function productPage(server, token, query) {
    const reply = await api(server, 'GET', `product/search/v2?${query}`, { token });
    assert.equal(reply.status, 200, reply.text);
    return reply.body.data;
}

test('the inventory fixtures fill three category pages and every kind of product', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const categories = await api(server, 'GET', 'category', { token });
    // Sixty of the inventory's and the four of the POS layouts' (fixtures/pos-layouts-samples.js).
    assert.equal(categories.body.data.length, 64);
    const all = await productPage(server, token, 'pageNo=0&limit=200');
    assert.ok(all.totalDocs >= 80, `${all.totalDocs} products`);
    const docs = all.docs;
    assert.ok(docs.some(p => p.isStockManaged === false));
    assert.ok(docs.some(p => p.isCombo === true && p.comboLines.length === 2));
    assert.ok(docs.some(p => p.isForExpenseOnly === true));
    const batches = docs.find(p => p.name === 'Ghee').variationLines;
    assert.equal(batches.length, 3);
    assert.equal(new Set(batches.map(l => l.location)).size, 2);
    assert.equal(batches[0].variation1.id.name, 'Size');
});

test('the product list pages one category', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const page = await productPage(server, token, `pageNo=0&limit=25&category=${SPICES}`);
    assert.ok(page.docs.length > 0);
    assert.ok(page.docs.every(p => p.category._id === SPICES));
    const filtered = await productPage(
        server, token, `pageNo=0&limit=25&filter=${encodeURIComponent('sku:Search:B3007')}`);
    assert.deepEqual(filtered.docs.map(p => p.name), ['Ghee']);
});

test('a batch update moves the products and the next list shows them moved', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const page = await productPage(server, token, `pageNo=0&limit=25&category=${SPICES}`);
    const ids = page.docs.slice(0, 2).map(p => p._id);
    const moved = await api(server, 'PATCH', 'inventory/products/batch-update',
                            { token, body: { ids, category: HOUSEHOLD, brand: TEA } });
    assert.equal(moved.status, 200, moved.text);
    assert.equal(moved.body.success, true);
    const after = await productPage(server, token, `pageNo=0&limit=200&category=${HOUSEHOLD}`);
    for (const id of ids) {
        const product = after.docs.find(p => p._id === id);
        assert.ok(product, `${id} is in Household`);
        assert.equal(product.brand._id, TEA);
    }

    // Only the ids: nothing else changes.
    const kept = await api(server, 'PATCH', 'inventory/products/batch-update',
                           { token, body: { ids } });
    assert.equal(kept.status, 200);
    const again = await productPage(server, token, `pageNo=0&limit=200&category=${HOUSEHOLD}`);
    assert.ok(ids.every(id => again.docs.some(p => p._id === id)));
});

test('a batch update with a bad id or category changes nothing', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const page = await productPage(server, token, `pageNo=0&limit=1&category=${SPICES}`);
    const id = page.docs[0]._id;
    const cases = [
        { body: { ids: [id, '6650a1ffffffffffffffffff'], category: HOUSEHOLD }, status: 404 },
        { body: { ids: [id], category: '6650a1ffffffffffffffffff' }, status: 404 },
        { body: { ids: [] }, status: 400 },
        { body: { ids: [id], brand: 7 }, status: 400 },
    ];
    for (const c of cases) {
        const reply = await api(server, 'PATCH', 'inventory/products/batch-update',
                                { token, body: c.body });
        assert.equal(reply.status, c.status, JSON.stringify(c.body));
    }
    const still = await productPage(server, token, `pageNo=0&limit=200&category=${SPICES}`);
    assert.ok(still.docs.some(p => p._id === id));
});

test('a csv or xlsx file of categories is imported; an empty one is refused', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const samples = path.join(__dirname, '..', 'samples');
    const cases = [
        { name: 'categories.csv', bytes: fs.readFileSync(path.join(samples, 'categories.csv')),
          names: ['Fresh Fish', 'Poultry', 'Ayurvedic Care', 'Festival Specials'] },
        { name: 'categories.xlsx', bytes: fs.readFileSync(path.join(samples, 'categories.xlsx')),
          names: ['Toys', 'Garden', 'Electricals'] },
        // No header row: the first column is the name; a name already there is left alone.
        { name: 'plain.csv', bytes: Buffer.from('Sweets Premium\r\nOlive Oils\r\nPoultry\r\n'),
          names: ['Olive Oils'] },
    ];
    let count = 64;
    for (const c of cases) {
        const reply = await importFile(server, token, c.name, c.bytes);
        assert.equal(reply.status, 200, JSON.stringify(reply.body));
        assert.equal(reply.body.success, true);
        const list = (await api(server, 'GET', 'category', { token })).body.data;
        count += c.names.length;
        assert.equal(list.length, count, c.name);
        for (const name of c.names) assert.ok(list.some(x => x.name === name), name);
    }
    const festival = (await api(server, 'GET', 'category', { token })).body.data
        .find(x => x.name === 'Festival Specials');
    assert.equal(festival.description, 'Onam kits, "payasam" mixes');
    assert.equal(festival.uId, 'CAT-104');

    const empty = await importFile(server, token, 'empty.csv', Buffer.from(''));
    assert.equal(empty.status, 200);
    assert.equal(empty.body.success, false);
    const other = await importFile(server, token, 'notes.txt', Buffer.from('Name\nA\n'));
    assert.equal(other.status, 400);
    assert.equal((await api(server, 'GET', 'category', { token })).body.data.length, count);
});
