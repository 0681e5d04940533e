'use strict';

// The stock the documents move: every kind of document made changes the stock of the lines it
// names at its locations (the product's batch line, its entry of the location and its total, as
// the inventory list and the product page read them), and its removal puts it back; a change
// undoes what the stored document moved and makes the new moves. Black Pepper (40 at Kozhikode,
// 25 at Kochi) is the product of most cases.

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { api, signIn, sharedServer } = require('../test-support/harness');

const LIMIT = { timeout: 60000 };
const KOZHIKODE = '6650a1000000000000000101';
const KOCHI = '6650a1000000000000000102';
const SUPPLIER = '6650a60a0000000000000001';
const PEPPER = '6650a1000000000000000d01';
const PEPPER_KOZHIKODE = '6650a1000000000000000e01';
const PEPPER_KOCHI = '6650a1000000000000000e02';
const TEA = '6650a1000000000000000d03';
const TEA_KOZHIKODE = '6650a1000000000000000e05';

async function call(server, token, method, path, body) {
    const reply = await api(server, method, path, { token, body });
    assert.ok(reply.status === 200 || reply.status === 201, `${method} ${path}: ${reply.text}`);
    assert.notEqual(reply.body.success, false, `${method} ${path}: ${reply.text}`);
    return reply.body.data;
}

// What the product page and the inventory list show of a product: its total, its stock per
// location and per line.
async function stockOf(server, token, id) {
    const product = await call(server, token, 'GET', `product/info/${id}`);
    const listed = (await call(server, token, 'GET',
                               `product/search/v2?pageNo=0&limit=500&search=`)).docs
        .find(p => p._id === id);
    assert.equal(listed.inStock, product.inStock, 'the list and the page agree');
    const at = location => (product.locations.find(l => l.location === location) || {}).inStock;
    return {
        total: product.inStock, kozhikode: at(KOZHIKODE), kochi: at(KOCHI),
        lines: Object.fromEntries(product.variationLines.map(l => [l._id, l.inStock])),
        product,
    };
}

const saleLine = (product, line, quantity) => ({
    product: { _id: product }, variation_id: line ? { _id: line } : null, quantity,
    unit_price: 195, unit_price_inc_tax: 195,
});
const batch = (line, location, qty, extra = {}) => ({
    _id: line, product: PEPPER, location, purchaseQty: qty, inStock: qty,
    purchasePriceExc: 150, mrpInc: 210, salePriceInc: 195, ...extra,
});
const purchaseLine = (variations, product = PEPPER) => ({ product: { _id: product }, variations });

// Each document as its entry sends it, where it is removed, and what it moves at each place.
const DOCUMENTS = [
    {
        what: 'a purchase of 5',
        post: 'purchase',
        body: { location: KOZHIKODE, supplier: { _id: SUPPLIER }, type: 'Purchase',
                finalTotal: 750, itemLines: [purchaseLine([batch(PEPPER_KOZHIKODE, KOZHIKODE, 5)])] },
        remove: doc => ['DELETE', `purchase/${doc._id}`, { id: doc._id }],
        moves: { total: 5, kozhikode: 5, kochi: 0 },
    },
    {
        what: 'a sale of 2',
        post: 'sale',
        body: { location: KOZHIKODE, saleType: 'Sales', status: 'final', finalTotal: 390,
                itemLines: [saleLine(PEPPER, PEPPER_KOZHIKODE, 2)] },
        remove: doc => ['DELETE', 'sale', { _id: doc._id }],
        moves: { total: -2, kozhikode: -2, kochi: 0 },
    },
    {
        what: 'a sale return of 1 at Kochi',
        post: 'sale/return',
        body: { location: KOCHI, saleType: 'Return', status: 'final', finalTotal: 195,
                itemLines: [saleLine(PEPPER, PEPPER_KOCHI, 1)] },
        remove: doc => ['DELETE', 'sale/return', { _id: doc._id }],
        moves: { total: 1, kozhikode: 0, kochi: 1 },
    },
    {
        what: 'a purchase return of 4',
        post: 'purchase/return',
        body: { location: KOZHIKODE, supplier: { _id: SUPPLIER }, type: 'Return',
                isPurchaseReturn: true, finalTotal: 600,
                itemLines: [purchaseLine([batch(PEPPER_KOZHIKODE, KOZHIKODE, 4)])] },
        remove: doc => ['DELETE', 'purchase/return', { _id: doc._id }],
        moves: { total: -4, kozhikode: -4, kochi: 0 },
    },
    {
        what: 'an expense purchase of 6 at Kochi',
        post: 'expense-purchase',
        body: { location: KOCHI, supplier: { _id: SUPPLIER }, finalTotal: 900,
                itemLines: [purchaseLine([batch(PEPPER_KOCHI, KOCHI, 6)])] },
        remove: doc => ['DELETE', `expense-purchase/${doc._id}`],
        moves: { total: 6, kozhikode: 0, kochi: 6 },
    },
    {
        what: 'an expense purchase return of 2',
        post: 'expense-purchase/return',
        body: { location: KOZHIKODE, supplier: { _id: SUPPLIER }, finalTotal: 300,
                itemLines: [purchaseLine([batch(PEPPER_KOZHIKODE, KOZHIKODE, 2)])] },
        remove: doc => ['DELETE', 'expense-purchase/return', { _id: doc._id }],
        moves: { total: -2, kozhikode: -2, kochi: 0 },
    },
    {
        what: 'a transfer of 3 from Kozhikode to Kochi',
        post: 'stockTransfer',
        body: { location: { _id: KOZHIKODE }, toLocation: { _id: KOCHI }, finalTotal: 450,
                itemLines: [{ product: { _id: PEPPER }, variation_id: { _id: PEPPER_KOZHIKODE },
                              toVariation_id: null, quantity: 3 }], sundryLines: [] },
        remove: doc => ['DELETE', 'stockTransfer', { _id: doc._id }],
        moves: { total: 0, kozhikode: -3, kochi: 3 },
    },
    {
        what: 'a count that finds 37 of 40',
        post: 'inventory/physical-stock-voucher/create',
        body: { location: KOZHIKODE, adjustmentLines: [{
            product: { _id: PEPPER }, variation: { _id: PEPPER_KOZHIKODE }, physicalQuantity: 37,
            bookQuantity: 40, diffQuantity: -3, unitPurchaseCostExc: 150 }] },
        remove: doc => ['DELETE', `inventory/physical-stock-voucher/delete/${doc._id}`],
        moves: { total: -3, kozhikode: -3, kochi: 0 },
    },
    {
        what: 'a journal consuming 4 at Kozhikode and generating 2 at Kochi',
        post: 'inventory/stock-journal/create',
        body: { consumedLocation: KOZHIKODE, generatedLocation: KOCHI, itemLines: [
            { actionType: 'Consumed', product: { _id: PEPPER },
              variation: { _id: PEPPER_KOZHIKODE }, quantity: 4 },
            { actionType: 'Generated', product: { _id: PEPPER }, variation: { _id: PEPPER_KOCHI },
              quantity: 2 }] },
        remove: doc => ['DELETE', `inventory/stock-journal/delete/${doc._id}`],
        moves: { total: -2, kozhikode: -4, kochi: 2 },
    },
];

test('every document moves its stock, and its removal puts it back', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const start = await stockOf(server, token, PEPPER);
    assert.deepEqual([start.total, start.kozhikode, start.kochi], [65, 40, 25]);
    for (const d of DOCUMENTS) {
        const doc = await call(server, token, 'POST', d.post, d.body);
        const moved = await stockOf(server, token, PEPPER);
        assert.deepEqual({ total: moved.total - start.total,
                           kozhikode: moved.kozhikode - start.kozhikode,
                           kochi: moved.kochi - start.kochi }, d.moves, d.what);
        assert.equal(moved.lines[PEPPER_KOZHIKODE] - start.lines[PEPPER_KOZHIKODE],
                     d.moves.kozhikode, `${d.what}: the Kozhikode line`);
        assert.equal(moved.lines[PEPPER_KOCHI] - start.lines[PEPPER_KOCHI], d.moves.kochi,
                     `${d.what}: the Kochi line`);
        const [method, path, body] = d.remove(doc);
        await call(server, token, method, path, body);
        const back = await stockOf(server, token, PEPPER);
        assert.deepEqual([back.total, back.kozhikode, back.kochi, back.lines],
                         [start.total, start.kozhikode, start.kochi, start.lines],
                         `${d.what}: removed`);
    }
});

test('a change undoes what the stored document moved and makes the new moves', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const start = await stockOf(server, token, PEPPER);

    // A sale of 2 changed to 5 of another line, then its removal.
    const sale = await call(server, token, 'POST', 'sale', {
        location: KOZHIKODE, saleType: 'Sales', status: 'final', finalTotal: 390,
        itemLines: [saleLine(PEPPER, PEPPER_KOZHIKODE, 2)] });
    await call(server, token, 'PATCH', 'sale', { ...sale, itemLines: [
        saleLine(PEPPER, PEPPER_KOZHIKODE, 5), saleLine(TEA, TEA_KOZHIKODE, 1)] });
    assert.equal((await stockOf(server, token, PEPPER)).kozhikode, start.kozhikode - 5);
    assert.equal((await stockOf(server, token, TEA)).lines[TEA_KOZHIKODE], 59);

    // A transfer of 3 changed to 1, then a purchase of 5 changed to 8: 40 - 5 - 1 + 8.
    const transfer = await call(server, token, 'POST', 'stockTransfer', {
        location: { _id: KOZHIKODE }, toLocation: { _id: KOCHI }, sundryLines: [],
        itemLines: [{ product: { _id: PEPPER }, variation_id: { _id: PEPPER_KOZHIKODE },
                      quantity: 3 }] });
    await call(server, token, 'PATCH', 'stockTransfer', {
        ...transfer, itemLines: [{ ...transfer.itemLines[0], quantity: 1 }] });
    const purchase = await call(server, token, 'POST', 'purchase', {
        location: KOZHIKODE, supplier: { _id: SUPPLIER }, type: 'Purchase', finalTotal: 750,
        itemLines: [purchaseLine([batch(PEPPER_KOZHIKODE, KOZHIKODE, 5)])] });
    await call(server, token, 'PATCH', 'purchase', {
        ...purchase, itemLines: [purchaseLine([batch(PEPPER_KOZHIKODE, KOZHIKODE, 8)])] });
    const now = await stockOf(server, token, PEPPER);
    assert.deepEqual([now.kozhikode, now.kochi, now.total],
                     [start.kozhikode - 5 - 1 + 8, start.kochi + 1, start.total - 5 + 8]);

    // Removing them all, the sale last, brings every figure back.
    await call(server, token, 'DELETE', `purchase/${purchase._id}`, { id: purchase._id });
    await call(server, token, 'DELETE', 'stockTransfer', { _id: transfer._id });
    await call(server, token, 'DELETE', 'sale', { _id: sale._id });
    const back = await stockOf(server, token, PEPPER);
    assert.deepEqual([back.total, back.kozhikode, back.kochi], [65, 40, 25]);
    assert.equal((await stockOf(server, token, TEA)).lines[TEA_KOZHIKODE], 60);
});

test('a purchase brings in the batch it makes; a transfer makes the line it needs', LIMIT,
     async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const purchase = await call(server, token, 'POST', 'purchase', {
        location: KOCHI, supplier: { _id: SUPPLIER }, type: 'Purchase', finalTotal: 600,
        itemLines: [purchaseLine([batch(undefined, KOCHI, 4, { batchId: 'PB-77',
                                                               expiresOn: '2027-06-30' })])] });
    const made = purchase.itemLines[0].variations[0]._id;
    assert.match(made, /^[0-9a-f]{24}$/, 'the stored purchase names the batch it made');
    assert.deepEqual(purchase.itemLines[0].variationLines, [{ id: made, quantity: 4 }]);
    let pepper = await stockOf(server, token, PEPPER);
    const line = pepper.product.variationLines.find(l => l._id === made);
    assert.deepEqual([line.location, line.inStock, line.batchId, line.salePriceInc],
                     [KOCHI, 4, 'PB-77', 195]);
    assert.deepEqual([pepper.kochi, pepper.total], [29, 69]);

    // Two of the new batch go to Kozhikode, where no line of it stands yet.
    await call(server, token, 'POST', 'stockTransfer', {
        location: { _id: KOCHI }, toLocation: { _id: KOZHIKODE }, sundryLines: [],
        itemLines: [{ product: { _id: PEPPER }, variation_id: { _id: made }, quantity: 2 }] });
    pepper = await stockOf(server, token, PEPPER);
    const arrived = pepper.product.variationLines.filter(l => l.batchId === 'PB-77' &&
                                                              l.location === KOZHIKODE);
    assert.equal(arrived.length, 1);
    assert.equal(arrived[0].inStock, 2);
    assert.deepEqual([pepper.kozhikode, pepper.kochi, pepper.total], [42, 27, 69]);
});

test('what moves no stock: drafts, loose products; a combo moves its parts', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const search = async sku => (await call(server, token, 'GET',
                                            `product/search?search=&sku=${sku}&location=`))[0];
    const combo = await search('B3008');
    assert.equal(combo.isCombo, true, 'the combo of the inventory samples');
    const loose = await search('PUR-LOOSE');
    assert.equal(loose.isStockManaged, false);
    const parts = combo.comboLines.map(c => c.product._id);
    const before = await Promise.all(parts.map(p => stockOf(server, token, p)));
    const looseBefore = await stockOf(server, token, loose._id);

    await call(server, token, 'POST', 'draft/sale', {
        location: KOZHIKODE, itemLines: [saleLine(PEPPER, PEPPER_KOZHIKODE, 9)] });
    assert.equal((await stockOf(server, token, PEPPER)).kozhikode, 40, 'a draft sells nothing');
    await call(server, token, 'POST', 'sale', {
        location: KOZHIKODE, saleType: 'Sales', status: 'final', finalTotal: 1,
        itemLines: [saleLine(combo._id, null, 2), saleLine(loose._id, null, 3)] });
    const after = await Promise.all(parts.map(p => stockOf(server, token, p)));
    combo.comboLines.forEach((c, k) => assert.equal(
        after[k].total, before[k].total - 2 * (c.quantity || 1), c.product.name));
    assert.equal((await stockOf(server, token, loose._id)).total, looseBefore.total);
});

test('a landed cost adds its charge to the batches it names, and takes it off again', LIMIT,
     async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const cost = async () => (await stockOf(server, token, PEPPER)).product.variationLines
        .find(l => l._id === PEPPER_KOZHIKODE);
    const body = charge => ({
        location: KOZHIKODE, amountDistributionMethod: 'Quantity', finalTotal: 80,
        itemLines: [{ product: { _id: PEPPER }, variations: [PEPPER_KOZHIKODE], quantity: 40,
                      purchasePriceExc: 152.38, addCharges: charge,
                      landedCost: 152.38 + charge }] });
    const voucher = await call(server, token, 'POST', 'landed-cost/create', body(2));
    assert.deepEqual([(await cost()).addCharges, (await cost()).landedCost, (await cost()).inStock],
                     [2, 154.38, 40]);
    await call(server, token, 'PATCH', `landed-cost/update/${voucher._id}`,
               { ...voucher, ...body(3.5) });
    assert.equal((await cost()).landedCost, 155.88);
    await call(server, token, 'DELETE', `landed-cost/delete/${voucher._id}`);
    assert.deepEqual([(await cost()).addCharges, (await cost()).landedCost], [0, 152.38]);
});

test('the products of stored sales and purchases carry their tax scheme', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const sales = (await call(server, token, 'GET',
                              `sale?type=Sales&pageNo=0&limit=400&location=${KOZHIKODE}`)).docs;
    const written = sales.find(s => s.invoiceNo === 'INV-0001');
    assert.equal(written.itemLines[0].product.taxScheme.value, 5);
    assert.equal(written.itemLines[0].product.taxId, '1006');
    const purchase = await call(server, token, 'POST', 'purchase', {
        location: KOZHIKODE, supplier: { _id: SUPPLIER }, type: 'Purchase', finalTotal: 10,
        itemLines: [{ product: { _id: TEA, name: 'Malabar Tea Dust 500 g', taxId: '0902' },
                      variations: [batch(TEA_KOZHIKODE, KOZHIKODE, 1, { product: TEA })] }] });
    const one = await call(server, token, 'GET', `purchase/single?id=${purchase._id}`);
    assert.deepEqual([one.itemLines[0].product.taxScheme.name, one.itemLines[0].product.taxId],
                     ['GST 5%', '0902'], 'the stored product keeps its own code');
});
