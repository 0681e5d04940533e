'use strict';

// The bills of materials the entry writes: numbered on from the fixtures' last, costed from the
// raw materials' purchase prices and the expenses, kept for the next page, and changed keeping
// their number; a bill the entry could never send is refused.

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { api, signIn, sharedServer } = require('../test-support/harness');

const LIMIT = { timeout: 30000 };
const PEPPER = '6650a1000000000000000d01';
const NOS = { _id: '6650a1000000000000000a01', name: 'Numbers', shortName: 'Nos' };

function bill(extra = {}) {
    return {
        _id: null, business: null, name: 'Pepper "extra" 🌶', uId: null,
        outProduct: { _id: PEPPER, name: null }, outQty: 2, outUnit: NOS, narration: '',
        totalCost: null, expensesPerUnit: 10,
        rawMaterials: [{ item: { _id: PEPPER, name: 'Black Pepper 250 g' }, quantity: 3,
                         rate: null }],
        byproducts: [], ...extra,
    };
}

test('bills of materials are numbered, costed, listed and changed', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const page = async () => (await api(server, 'GET',
                                        'manufacturing/bom/get/all?pageNo=0&limit=25',
                                        { token })).body.data;

    const before = await page();
    assert.equal(before.totalDocs, 3);
    assert.ok(before.docs.some(b => b.byproducts.length > 0), 'one bill has by-products');
    assert.ok(before.docs.every(b => b.outUnit && b.outUnit.name), 'units go out filled in');

    const made = await api(server, 'POST', 'manufacturing/bom/create', { token, body: bill() });
    assert.equal(made.status, 201);
    assert.equal(made.body.success, true);
    const saved = made.body.data;
    assert.equal(saved.uId, 'BOM-0004', 'the next after the fixtures');
    // Three at the pepper's 152.38 before tax, and 10 a unit for 2 units.
    assert.equal(saved.totalCost, 477.14);
    assert.equal(saved.name, 'Pepper "extra" 🌶', 'the name as typed');
    assert.deepEqual(saved.byproducts, []);
    assert.equal(saved.outProduct.name, 'Black Pepper 250 g',
                 'the output product goes out whole, though the entry sends its id and flags');

    const listed = await page();
    assert.equal(listed.totalDocs, 4);
    assert.ok(listed.docs.some(b => b._id === saved._id));

    const changed = await api(server, 'PATCH', `manufacturing/bom/update/${saved._id}`,
                              { token, body: { ...saved, expensesPerUnit: 0, uId: null } });
    assert.equal(changed.status, 200);
    assert.equal(changed.body.data.uId, 'BOM-0004', 'a change keeps the number');
    assert.equal(changed.body.data.totalCost, 457.14);
});

test('a bill that could not be made is refused', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const refusals = [
        ['no output quantity', bill({ outQty: 0 })],
        ['no list of by-products', bill({ byproducts: null })],
    ];
    for (const [what, body] of refusals) {
        const reply = await api(server, 'POST', 'manufacturing/bom/create', { token, body });
        assert.equal(reply.status, 400, what);
        assert.equal(reply.body.success, false, what);
    }
    const missing = await api(server, 'PATCH', 'manufacturing/bom/update/6650a1000000000000009999',
                              { token, body: bill() });
    assert.equal(missing.status, 404);
});

// A production voucher moves stock: its consumed batches go down at its source, its output goes
// up at its target; a change moves them again from what they were, a removal puts them back.
// Numbered "PV-1" on; one the list could not read is refused.
test('production vouchers are numbered, move stock and are changed and removed', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const MAIN = '6650a1000000000000000101';
    const KOCHI = '6650a1000000000000000102';
    const CARDAMOM = '6650a1000000000000000d08';
    const batches = async (product, location) => (await api(server, 'GET',
        `product/variation/search?search=&availablity=inStock&location=${location}` +
        `&productId=${product}`, { token })).body.data;
    const stockAt = (lines, id) => (lines.find(l => l._id === id) || { inStock: 0 }).inStock;

    const pepperHere = await batches(PEPPER, MAIN);
    assert.deepEqual(pepperHere.map(l => l._id), ['6650a1000000000000000e01'],
                     'only the batch at the location asked');
    assert.equal(stockAt(pepperHere, '6650a1000000000000000e01'), 40);
    const cardamomThere = await batches(CARDAMOM, KOCHI);
    assert.deepEqual(cardamomThere, [], 'nothing of it at the branch yet');

    const voucher = (extra = {}) => ({
        business: null, _id: null,
        sourceLocation: { _id: MAIN, name: 'Kozhikode Main' },
        targetLocation: { _id: KOCHI, name: 'Kochi Branch' },
        voucherNo: null, startDate: '2026-12-29T00:00:00.000', endDate: '2026-12-29T00:00:00.000',
        status: 'Completed', isCompleted: true, narration: 'Run', staff: null,
        bom: { _id: '6650a1000000000000005601' }, addExpenses: 0, totalQuantityProduced: 2,
        totalQuantityConsumed: null, expensesPerUnit: 0, totalProductionValue: null,
        costPerUnit: 160, totalCost: 320,
        consumedLines: [{ item: { _id: PEPPER }, quantity: 2, wastage: 0, rate: 160, variation: null,
                          variations: [{ variation: { _id: '6650a1000000000000000e01' },
                                         quantity: 2 }] }],
        generatedLines: [{ item: { _id: CARDAMOM }, variations: [], quantity: 2, wastage: null,
                           rate: 160, variation: null }],
        addedBy: null, ...extra,
    });
    const made = await api(server, 'POST', 'manufacturing/voucher/create', { token, body: voucher() });
    assert.equal(made.status, 201);
    assert.equal(made.body.success, true);
    assert.equal(made.body.data.voucherNo, 'PV-1');
    assert.equal(stockAt(await batches(PEPPER, MAIN), '6650a1000000000000000e01'), 38);
    const madeThere = await batches(CARDAMOM, KOCHI);
    assert.equal(madeThere.length, 1, 'the output gets a stock line at the target');
    assert.equal(madeThere[0].inStock, 2);
    const second = await api(server, 'POST', 'manufacturing/voucher/create', { token, body: voucher() });
    assert.equal(second.body.data.voucherNo, 'PV-2');

    const list = (await api(server, 'GET', 'manufacturing/voucher/get/all?pageNo=0&limit=25',
                            { token })).body.data;
    assert.ok(list.docs.some(v => v.voucherNo === 'PV-1' && v.sourceLocation.name === 'Kozhikode Main'));

    const id = made.body.data._id;
    const changed = await api(server, 'PATCH', `manufacturing/voucher/update/${id}`, {
        token, body: voucher({ consumedLines: [{ ...voucher().consumedLines[0], quantity: 5,
            variations: [{ variation: { _id: '6650a1000000000000000e01' }, quantity: 5 }] }] }),
    });
    assert.equal(changed.status, 200);
    assert.equal(changed.body.data.voucherNo, 'PV-1', 'a change keeps the number');
    assert.equal(stockAt(await batches(PEPPER, MAIN), '6650a1000000000000000e01'), 33);

    const removed = await api(server, 'DELETE', `manufacturing/voucher/delete/${id}`, { token });
    assert.equal(removed.status, 200);
    assert.equal(removed.body.success, true);
    assert.equal(stockAt(await batches(PEPPER, MAIN), '6650a1000000000000000e01'), 38,
                 'the second voucher still holds its two');
    assert.equal(stockAt(await batches(CARDAMOM, KOCHI), madeThere[0]._id), 2);

    for (const [what, body] of [
        ['no target location', voucher({ targetLocation: null })],
        ['a day that is no day', voucher({ startDate: '31-02-2025' })],
        ['no list of lines', voucher({ generatedLines: null })],
    ]) {
        const reply = await api(server, 'POST', 'manufacturing/voucher/create', { token, body });
        assert.equal(reply.status, 400, what);
    }
    const missing = await api(server, 'DELETE',
                              'manufacturing/voucher/delete/6650a1000000000000009999', { token });
    assert.equal(missing.status, 404);
});
