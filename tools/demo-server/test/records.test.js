'use strict';

// The lists of accounts, price groups, cost centres and projects: rows served with their
// nested records filled in, as the client's readers take them only as objects.

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { api, signIn, sharedServer } = require('../test-support/harness');

const KOZHIKODE = '6650a1000000000000000101';
const KOCHI = '6650a1000000000000000102';

const handWritten = r => r._id.startsWith('6650a1');
const isObject = v => v !== null && typeof v === 'object' && !Array.isArray(v);

async function getData(server, token, path) {
    const reply = await api(server, 'GET', path, { token });
    assert.equal(reply.status, 200, `${path}: ${reply.text}`);
    assert.equal(reply.body.success, true, path);
    return reply.body.data;
}

test('account, price group and cost centre lists', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);

    const groups = await getData(server, token, 'accounts/group');
    const wholesale = groups.find(g => g.name === 'Wholesale Customers');
    assert.equal(wholesale.parant.name, 'Sundry Debtors');
    assert.equal(wholesale.parant.parant.name, 'Current Assets', 'a chain of three groups');

    const priceGroups = await getData(server, token, 'inventory/price-groups/get/all');
    assert.deepEqual(priceGroups.filter(handWritten).map(p => p.title), ['Wholesale', 'Staff']);
    assert.ok(priceGroups.some(p => p.isActive === false), 'an inactive group for the picker');

    const rahul = await getData(server, token, 'accounts/detail?id=6650a1000000000000000f02');
    assert.ok(isObject(rahul.group) && isObject(rahul.group.parant));
    assert.equal(rahul.inventoryPriceGroup.title, 'Wholesale', 'the price group, not its id');

    // The hand-written categories; the generated centres belong to generated ones.
    const kozhikode = await getData(server, token,
                                    `cost-centre/get/all?location=${KOZHIKODE}&parentCategory=` +
                                    '6650a1000000000000001302');
    assert.deepEqual(kozhikode.docs.map(c => c.name), ['Delivery Van']);
    assert.ok(kozhikode.docs.every(c => isObject(c.parentCategory) && !('location' in c)));
    const kochi = await getData(server, token, `cost-centre/get/all?location=${KOCHI}&search=kochi` +
                                               '&parentCategory=6650a1000000000000001302');
    assert.deepEqual(kochi.docs.map(c => c.name), ['Kochi Shop Upkeep']);
    const categories = await getData(server, token, 'cost-centre/category/get/all?limit=1');
    assert.equal(categories.docs.length, 1);
    assert.equal(categories.totalDocs, 34, 'two written, thirty generated and two of the vouchers');
});

test('project lists, one project and the project masters', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);

    const page = await getData(server, token, `project?location=${KOZHIKODE}&limit=10&pageNo=0`);
    assert.equal(page.totalDocs, 9, 'three written and six of the projects list samples');
    assert.ok(page.docs.some(p => p.customer === null), 'a project without a customer');
    for (const p of page.docs.filter(handWritten)) {
        assert.equal(typeof p.agreedFee, 'number', `${p.name}: the fee the client requires`);
        assert.equal(typeof p.isActive, 'boolean');
        assert.ok(isObject(p.customer) && isObject(p.group) && isObject(p.assignedStaff), p.name);
        assert.ok(p.stages.every(s => s.stage === null || isObject(s.stage)), p.name);
    }
    const pending = await getData(server, token, 'project?status=Pending');
    assert.deepEqual(pending.docs.map(p => p.projectId).sort(), ['PRJ-002', 'PRJ-105', 'PRJ-108']);

    const one = await getData(server, token, 'project/detail/6650a1000000000000001801');
    assert.equal(one.group.parant.name, 'Catering Orders');
    assert.equal((await api(server, 'GET', 'project/detail/nope', { token })).status, 404);

    const stages = await getData(server, token, 'project/stage/get/all');
    assert.equal(stages.length, 30);
    assert.ok(stages.every(s => typeof s.addedBy === 'string' && !('business' in s)));
    const stageGroups = await getData(server, token, 'project/stage-group/get/all');
    assert.ok(stageGroups[0].stageLines.every(l => isObject(l.stage) && Array.isArray(l.tasks)));
    const projectGroups = await getData(server, token, 'project/group');
    assert.equal(projectGroups.length, 4);
});

test('a variable product carries its variation types whole in its lines', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const products = await getData(server, token, 'product');
    const cardamom = products.find(p => p.name === 'Green Cardamom');
    assert.equal(cardamom.isVariable, true);
    assert.ok(cardamom.variations.every(isObject));
    for (const line of cardamom.variationLines) {
        assert.ok(isObject(line.variation1.id), 'the variation type, not its id');
        assert.equal(line.priceGroupLines[0].group, '6650a1000000000000001201');
    }
});
