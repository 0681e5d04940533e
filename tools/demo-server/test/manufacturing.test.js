'use strict';

// The bills of materials the entry writes: numbered on from the fixtures' last, costed from the
// raw materials' purchase prices and the expenses, kept for the next page, and changed keeping
// their number; a bill the entry could never send is refused.

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { tempDataDir, startServer, api, signIn } = require('../test-support/harness');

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
    const server = await startServer(t, { dataDir: tempDataDir(t) });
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
    const server = await startServer(t, { dataDir: tempDataDir(t) });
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
