'use strict';

// The sales return's side of the demo: the default return series, the products the return's
// cases meet, and a return that books its amount against the sale it returns.

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { api, signIn, sharedServer } = require('../test-support/harness');

// A safety net against a hung connection, not a measurement.
const LIMIT = { timeout: 30000 };

const KOZHIKODE = '6650a1000000000000000101';
const KOCHI = '6650a1000000000000000102';

async function getData(server, token, path) {
    const reply = await api(server, 'GET', path, { token });
    assert.equal(reply.status, 200, `${path}: ${reply.text}`);
    return reply.body.data;
}

test('the return series and the products of the return cases', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);

    const series = await getData(server, token, 'settings/voucherSeries/get/all');
    const returns = series.filter(s => s.type === 'Sale Return Voucher');
    assert.deepEqual(returns.map(s => [s.location, s.isDefault, s.prefix]),
                     [[KOZHIKODE, true, 'SR']]);

    const search = query => getData(server, token,
                                    `product/search?search=&${query}&location=${KOZHIKODE}`);
    const twins = await search('sku=SR-TWIN');
    assert.deepEqual(twins.map(p => p.name), ['Ginger Tea 250 g', 'Lemon Tea 250 g']);
    const [elsewhere] = await search('sku=SR-KOCHI');
    assert.deepEqual(elsewhere.variationLines.map(l => l.location), [KOCHI],
                     'found at Kozhikode, kept at Kochi');
    const [batches] = await search('sku=SR-BATCH');
    assert.deepEqual(batches.variationLines.map(l => l.batchId), ['BR-01', 'BR-02']);
    const [variable] = await search('sku=SR-VARIABLE');
    assert.equal(variable.isVariable, true);
    const water = (await search('sku=SR-2201A')).concat(await search('sku=SR-2201B'));
    assert.deepEqual(water.map(p => [p.taxId, p.taxScheme.value]), [['2201', 5], ['2201', 12]]);
});

test('a return books its amount against the sale it returns', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const sold = await api(server, 'POST', 'sale', { token, body: {
        location: KOZHIKODE, customer: '6650a1000000000000000f01', finalTotal: 500,
        saleType: 'Sales', itemLines: [],
    } });
    assert.equal(sold.status, 201, sold.text);
    const SALE = sold.body.data._id;
    const returned = async () => (await getData(server, token, `sale/detail?id=${SALE}`))
        .saleReturnTotal;
    const before = 0;
    assert.equal(await returned(), undefined, 'nothing returned yet');

    const first = await api(server, 'POST', 'sale/return', { token, body: {
        location: KOZHIKODE, ogSaleId: { _id: SALE, isSaleReturn: false }, finalTotal: 200,
        voucherSeries: '6650a5580000000000000001', invoiceNo: null, isSaleReturn: true,
    } });
    assert.equal(first.status, 201, first.text);
    assert.equal(first.body.success, true);
    assert.equal(first.body.data.invoiceNo, 'SR-0001', 'numbered in the return series');
    assert.equal(await returned(), before + 200);

    const second = await api(server, 'POST', 'sale/return', { token, body: {
        location: KOZHIKODE, ogSaleId: { _id: SALE }, finalTotal: 50.5, invoiceNo: '77',
    } });
    assert.equal(second.body.data.invoiceNo, '77', 'a typed number is kept');
    assert.equal(await returned(), before + 250.5);

    const edited = await api(server, 'PATCH', 'sale/return', { token, body: {
        _id: first.body.data._id, ogSaleId: { _id: SALE }, finalTotal: 100,
    } });
    assert.equal(edited.status, 200, edited.text);
    assert.equal(await returned(), before + 150.5);

    const removed = await api(server, 'DELETE', 'sale/return', { token, body: {
        _id: second.body.data._id,
    } });
    assert.equal(removed.body.success, true);
    assert.equal(await returned(), before + 100);

    const listed = await getData(server, token, `sale?type=Return&limit=100&location=${KOZHIKODE}`);
    assert.ok(listed.docs.some(s => s._id === first.body.data._id && s.ogSaleId._id === SALE));
});
