'use strict';

// The stock summary and the stock movement report follow the stock the server keeps: what the
// stored sales, purchases, transfers, counts and journals moved, at the locations asked for,
// over the period asked for, for the product asked for. The loose turmeric's batches carry what
// the stock report shows (2.5 kg, an expiry date, a negative batch, a batch at a location the
// business no longer has).

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { api, signIn, sharedServer } = require('../test-support/harness');

const LIMIT = { timeout: 60000 };
const KOZHIKODE = '6650a1000000000000000101';
const KOCHI = '6650a1000000000000000102';
const SUPPLIER = '6650a60a0000000000000001';
const CUSTOMER = '6650a1000000000000000f01';
const TURMERIC = '6650a1000000000000000d09';
const PEPPER = '6650a1000000000000000d01';
const PEPPER_KOZHIKODE = '6650a1000000000000000e01';

async function call(server, token, method, path, body) {
    const reply = await api(server, method, path, { token, body });
    assert.ok(reply.status === 200 || reply.status === 201, `${method} ${path}: ${reply.text}`);
    assert.notEqual(reply.body.success, false, `${method} ${path}: ${reply.text}`);
    return reply.body.data;
}

const today = () => {
    const d = new Date();
    const two = n => String(n).padStart(2, '0');
    return `${two(d.getDate())}-${two(d.getMonth() + 1)}-${d.getFullYear()}`;
};

test('the product list carries the turmeric batches the stock report reads', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const turmeric = (await call(server, token, 'GET', 'product')).find(p => p._id === TURMERIC);
    const lines = turmeric.variationLines;
    assert.deepEqual(lines.map(l => [l.location, l.inStock]), [
        [KOZHIKODE, 2.5], [KOZHIKODE, 6.5], [KOZHIKODE, -2], [KOCHI, 3],
        ['6650a1000000000000000199', 1],
    ]);
    assert.equal(lines[1].expiresOn, '2025-03-05T00:00:00.000');
    assert.equal(turmeric.brand, null, 'a product without a brand');
    assert.ok(turmeric.category && turmeric.category.name, 'its category served as a record');
    const brands = await call(server, token, 'GET', 'brand');
    assert.ok(brands.length > 0 && brands.every(b => b._id && b.name));
});

test('the summary and the ledger follow a sale, a purchase, a count and a transfer', LIMIT,
     async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const summary = async query => (await call(server, token, 'GET',
                                                `reports/stock-summary?${query}`))
        .find(r => r._id === PEPPER);
    const before = await summary(`location=${KOZHIKODE}`);
    assert.deepEqual([before.openingStock, before.quantityIn, before.quantityOut,
                      before.closingStock, before.currentStock], [40, 0, 0, 40, 40]);

    const sale = await call(server, token, 'POST', 'sale', {
        location: KOZHIKODE, saleType: 'Sales', status: 'final', finalTotal: 390,
        customer: CUSTOMER, invoiceNo: 'INV-T1',
        itemLines: [{ product: { _id: PEPPER }, variation_id: { _id: PEPPER_KOZHIKODE },
                      quantity: 2, unit_price: 195, unit_price_inc_tax: 195 }],
    });
    await call(server, token, 'POST', 'purchase', {
        location: KOZHIKODE, supplier: { _id: SUPPLIER }, type: 'Purchase', finalTotal: 750,
        voucherNo: 'PUR-T1',
        itemLines: [{ product: { _id: PEPPER }, unit_price: 150, variations: [{
            _id: PEPPER_KOZHIKODE, product: PEPPER, location: KOZHIKODE, purchaseQty: 5,
            inStock: 5, purchasePriceExc: 150, mrpInc: 210, salePriceInc: 195 }] }],
    });
    await call(server, token, 'POST', 'inventory/physical-stock-voucher/create', {
        location: KOZHIKODE, adjustmentLines: [{
            product: { _id: PEPPER }, variation: { _id: PEPPER_KOZHIKODE }, physicalQuantity: 42,
            bookQuantity: 43, diffQuantity: -1, unitPurchaseCostExc: 150 }],
    });
    await call(server, token, 'POST', 'stockTransfer', {
        location: { _id: KOZHIKODE }, toLocation: { _id: KOCHI }, finalTotal: 450,
        itemLines: [{ product: { _id: PEPPER }, variation_id: { _id: PEPPER_KOZHIKODE },
                      toVariation_id: null, quantity: 3 }], sundryLines: [],
    });

    const day = today();
    const now = await summary(`location=${KOZHIKODE}&from=${day}&to=${day}&product=${PEPPER}`);
    assert.deepEqual(
        [now.openingStock, now.quantityIn, now.quantityOut, now.closingStock, now.currentStock,
         now.purchaseIn, now.saleOut, now.journalIn, now.journalOut],
        [40, 5, 6, 39, 39, 5, 2, 0, 0]);
    const kochi = await summary(`location=${KOCHI}`);
    assert.deepEqual([kochi.openingStock, kochi.quantityIn, kochi.closingStock], [25, 3, 28]);
    // A period before the documents: they are all after it, so it closes where it opened.
    const earlier = await summary(`location=${KOZHIKODE}&from=01-04-2024&to=31-03-2025`);
    assert.deepEqual([earlier.openingStock, earlier.quantityIn, earlier.closingStock], [40, 0, 40]);
    const only = await call(server, token, 'GET',
                            `reports/stock-summary?location=${KOZHIKODE}&product=${PEPPER}`);
    assert.equal(only.length, 1, 'one product asked for, one row');

    const ledger = await call(server, token, 'GET', 'reports/v2/product/stock-movement?' +
                              `from=${day}&to=${day}&product=${PEPPER}&location=${KOZHIKODE}`);
    assert.deepEqual(ledger.map(r => [r.voucherType, r.debitQuantity, r.creditQuantity]), [
        ['Opening Stock', 40, 0], ['sale', 0, 2], ['purchase', 5, 0], ['voucher', 0, 1],
        [null, 0, 3],
    ]);
    const [opening, sold] = ledger;
    assert.equal(opening.voucherId, null, 'the opening row is no voucher');
    assert.equal(sold.voucherId, sale._id);
    assert.equal(sold.voucherNo, 'INV-T1');
    assert.equal(sold.accountName, 'Walk-in Customer');
    assert.equal(sold.unitPrice, 195);
    assert.ok(ledger.every(r => r.productId === PEPPER && r.sku && r.date));

    // A removed sale moves nothing any more, in the stock and in both reports.
    await call(server, token, 'DELETE', 'sale', { _id: sale._id });
    const after = await summary(`location=${KOZHIKODE}&from=${day}&to=${day}`);
    assert.deepEqual([after.quantityOut, after.saleOut, after.currentStock], [4, 0, 41]);
});

test('the reports of a product or location nobody holds are empty', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    for (const path of ['reports/stock-summary', 'reports/v2/product/stock-movement']) {
        const none = await call(server, token, 'GET', `${path}?location=${KOZHIKODE}` +
                                '&product=6650a1000000000000000dff');
        assert.deepEqual(none, [], path);
    }
    const nowhere = await call(server, token, 'GET',
                               'reports/v2/product/stock-movement?location=6650a10000000000000001ff' +
                               `&product=${TURMERIC}`);
    assert.deepEqual(nowhere, [], 'no stock there, no opening row');
    const loose = (await call(server, token, 'GET',
                              `reports/stock-summary?location=${KOZHIKODE}&product=${TURMERIC}`))[0];
    assert.equal(loose.currentStock, 7, '2.5 + 6.5 - 2 kg');
});
