'use strict';

// The product-wise reports worked out from the stored documents: Green Cardamom's sixty sales,
// a page at a time, its purchases asked by item ("null" for lines without a product), and its
// history by location, sub-SKU and period; ids of the query's own signs kept one value.

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { api, signIn, sharedServer } = require('../test-support/harness');

const KOZHIKODE = '6650a1000000000000000101';
const CARDAMOM = '6650a1000000000000000d08';

async function get(server, token, path, params) {
    const reply = await api(server, 'GET', `${path}?${new URLSearchParams(params)}`, { token });
    assert.equal(reply.status, 200, reply.text);
    return reply.body.data;
}

test('the cardamom sales of August a page at a time, the return left to the client', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const params = { from: '01-08-2025', to: '31-08-2025', customer: '', type: 'All',
                     item: CARDAMOM, categories: '', location: KOZHIKODE, paymentAccounts: '',
                     pageNo: '0', limit: '25' };
    const first = await get(server, token, 'reports/sales', params);
    assert.equal(first.totalDocs, 61);
    assert.equal(first.totalPages, 3);
    assert.equal(first.docs.length, 25);
    const all = await get(server, token, 'reports/sales', { ...params, limit: '61' });
    assert.equal(all.docs.filter(s => s.isSaleReturn).length, 1);
    const both = all.docs.find(s => s.invoiceNo === 'PW-0007');
    assert.deepEqual(both.itemLines.map(l => l.variation_id.subSku), ['1008-2', '1008-1']);
    assert.ok(all.docs.every(s => s.itemLines.every(l => l.product.sku === '1008')));
});

test('purchases by item, "null" for lines without a product', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const august = { from: '01-08-2025', to: '31-08-2025', supplier: '' };
    const bought = await get(server, token, 'reports/purchase', { ...august, item: CARDAMOM });
    assert.equal(bought.length, 30);
    assert.equal(bought.flatMap(p => p.itemLines).length, 60);
    assert.equal(typeof bought[0].supplier, 'object');
    assert.deepEqual(bought[0].itemLines[0].variations.map(v => v.subSku), ['1008-1']);
    assert.equal((await get(server, token, 'reports/purchase', { ...august, item: 'null' })).length,
                 0);
    assert.equal((await get(server, token, 'reports/purchase',
                            { ...august, item: 'P&1=#%' })).length, 0);
    // Another month holds none of it.
    assert.equal((await get(server, token, 'reports/purchase',
                            { from: '01-11-2026', to: '30-11-2026', item: CARDAMOM })).length, 0);
});

test("the product's history by location, sub-SKU and period", async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const all = await get(server, token, 'reports/product', { location: KOZHIKODE, id: CARDAMOM });
    const types = new Set(all.map(e => e.type));
    assert.deepEqual([...types].sort(), ['purchase', 'sale', 'stockJournal']);
    assert.equal(all.filter(e => e.type === 'sale').length, 61);
    assert.equal(all.filter(e => e.refType === 'saleReturn').length, 1);
    const dates = all.map(e => Date.parse(e.date));
    assert.deepEqual(dates, [...dates].sort((a, b) => a - b));
    const sale = all.find(e => e.voucherNo === 'PW-0007');
    assert.equal(sale.itemLines[1].subSku, '1008-1');
    assert.equal(sale.itemLines[1].price, 520);
    assert.equal(sale.to.name, 'Walk-in Customer');

    const small = await get(server, token, 'reports/product',
                            { location: KOZHIKODE, id: CARDAMOM, search: '1008-1' });
    assert.ok(small.length > 0 && small.length < all.length);
    assert.ok(small.every(e => e.itemLines.some(l => l.subSku === '1008-1')));
    // One end of the period alone narrows nothing.
    assert.equal((await get(server, token, 'reports/product',
                            { location: KOZHIKODE, id: CARDAMOM, from: '10-08-2025' })).length,
                 all.length);
    const week = await get(server, token, 'reports/product',
                           { location: KOZHIKODE, id: CARDAMOM, from: '01-08-2025',
                             to: '07-08-2025' });
    assert.ok(week.length > 0 && week.length < all.length);
    assert.equal((await get(server, token, 'reports/product',
                            { location: 'elsewhere', id: CARDAMOM })).length, 0);
    assert.equal((await get(server, token, 'reports/product',
                            { location: KOZHIKODE, id: CARDAMOM, search: 'a&b=#%' })).length, 0);
});
