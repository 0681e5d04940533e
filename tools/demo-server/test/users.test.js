'use strict';

// The users, roles and custom fields the users screen, the role editor and the custom field
// settings write: what they save shows at the next list, with nested records filled in.

const assert = require('node:assert/strict');
const crypto = require('node:crypto');
const { test } = require('node:test');

const { api, signIn, sharedServer } = require('../test-support/harness');

const KOZHIKODE = '6650a1000000000000000101';
const CASHIER = '6650a1000000000000000202';

async function data(server, token, method, path, body) {
    const reply = await api(server, method, path, { token, body });
    assert.ok(reply.status === 200 || reply.status === 201, `${method} ${path}: ${reply.text}`);
    assert.equal(reply.body.success, true, path);
    return reply.body.data;
}

test('users: the fixture kinds, a saved user at the next list, no password kept', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const users = await data(server, token, 'GET', 'user');
    const byName = name => users.find(u => u.name === name);
    assert.equal(byName('Anil Kumar').admin, true);
    assert.equal(byName('Suresh Pillai').isServiceStaff, true);
    assert.equal(byName('Rekha Nair').isServiceAdvisor, true);
    assert.equal(byName('Manoj Varghese').isBlocked, true);
    assert.ok(!('isBlocked' in byName('Farah Ali')));
    assert.equal(byName('Suresh Pillai').role.name, 'Technician');
    assert.equal(byName('Suresh Pillai').locations[0].name, 'Kozhikode Main');

    // As the user dialog sends it: every key, the location and role as records.
    const sent = {
        balance: null, password: null, _id: '', isProfileCompleted: null, userName: null,
        userHashKey: 'typed secret', locations: [{ _id: KOZHIKODE, name: null }], level: null,
        admin: null, name: 'Kavya', role: { _id: CASHIER, description: null, name: null,
                                            permissions: [], inventoryAccessLocations: [],
                                            voucherSeries: [] },
        isBlocked: null, isServiceStaff: true, isLoginAllowed: false, phone: 98, mailId: '',
        salary: null, shift: null, createdAt: null, updatedAt: null, business: null,
        isServiceAdvisor: false, dpImage: { name: null, path: null }, permissions: [],
    };
    const made = await data(server, token, 'POST', 'user', sent);
    assert.ok(made._id);
    assert.ok(!('userHashKey' in made));
    const listed = (await data(server, token, 'GET', 'user')).find(u => u._id === made._id);
    assert.equal(listed.role.name, 'Cashier');
    assert.equal(listed.locations[0].name, 'Kozhikode Main');
    assert.equal(listed.dpImage, null);
    assert.equal(listed.phone, 98);

    const { userHashKey, ...edit } = sent; // eslint-disable-line no-unused-vars
    await data(server, token, 'PATCH', 'user', { ...edit, _id: made._id, name: 'Kavya S' });
    const edited = (await data(server, token, 'GET', 'user')).find(u => u._id === made._id);
    assert.equal(edited.name, 'Kavya S');
});

test('roles: created, updated with no locations left, deleted', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const roles = await data(server, token, 'GET', 'user-role/all');
    const technician = roles.find(r => r.name === 'Technician');
    assert.deepEqual(technician.inventoryAccessLocations, [KOZHIKODE]);
    assert.equal(technician.voucherSeries.length, 1);

    await data(server, token, 'POST', 'user-role/create', {
        _id: null, description: 'Keeps the books', name: 'Accountant',
        permissions: ['View All Reports'], inventoryAccessLocations: [], voucherSeries: [],
    });
    const accountant = (await data(server, token, 'GET', 'user-role/all'))
        .find(r => r.name === 'Accountant');
    assert.deepEqual(accountant.permissions, ['View All Reports']);
    await data(server, token, 'PATCH', 'user-role/update', { ...technician,
                                                             inventoryAccessLocations: [] });
    const again = (await data(server, token, 'GET', 'user-role/all'))
        .find(r => r._id === technician._id);
    assert.deepEqual(again.inventoryAccessLocations, []);
    await data(server, token, 'DELETE', `user-role/delete/${accountant._id}`, {});
    assert.ok(!(await data(server, token, 'GET', 'user-role/all')).some(r => r.name === 'Accountant'));
});

test('custom fields of each reference, a new one at the next list', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    for (const ref of ['crmPipeline', 'crmContact', 'jobSheet', 'saleQuotation']) {
        const fields = await data(server, token, 'GET', `settings/custom-field/get?ref=${ref}`);
        assert.ok(fields.length > 0, ref);
        assert.ok(fields.every(f => f.ref === ref), ref);
    }
    const pipeline = await data(server, token, 'GET', 'settings/custom-field/get?ref=crmPipeline');
    assert.ok(pipeline.some(f => f.type === 'select' && f.template === 'Lead Sources'));
    const sheet = await data(server, token, 'GET', 'settings/custom-field/get?ref=jobSheet');
    assert.ok(sheet.some(f => f.type === 'select' && f.template === 'Custom' && f.options.length));

    await data(server, token, 'POST', 'settings/custom-field/create/crmContact', {
        _id: null, title: 'Anniversary', sortIndex: null, type: 'text', ref: 'crmContact',
        template: null, subType: null, isRequired: false, isUnique: false, isEncrypted: false,
        defaultValue: null, fixedLength: null, enabledInFilterMenu: false, showInListView: false,
        options: [],
    });
    const contact = await data(server, token, 'GET', 'settings/custom-field/get?ref=crmContact');
    const made = contact.find(f => f.title === 'Anniversary');
    assert.ok(made && made._id);
    await data(server, token, 'DELETE', `settings/custom-field/delete/${made._id}`, {});
    assert.ok(!(await data(server, token, 'GET', 'settings/custom-field/get?ref=crmContact'))
        .some(f => f.title === 'Anniversary'));
});

test('a user photo is stored byte for byte', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const png = Buffer.from('89504e470d0a1a0a0000000d4948445200000001000000010806000000' +
                            '1f15c4890000000d49444154789c6360000002000154a24f5d0000000049454e44ae426082',
                            'hex');
    const form = new FormData();
    form.append('data', '{"folder":"orvane_users"}');
    form.append('theFile', new Blob([png], { type: 'image/png' }), 'asha.png');
    const res = await fetch(`${server.origin}/api/v1/files`, {
        method: 'POST', body: form,
        headers: { Authorization: `Bearer ${token}`, 'x-api-key': require('../test-support/harness').API_KEY },
    });
    const reply = await res.json();
    assert.equal(reply.success, true, JSON.stringify(reply));
    const stored = Buffer.from(await (await fetch(reply.data.path)).arrayBuffer());
    const sha = b => crypto.createHash('sha256').update(b).digest('hex');
    assert.equal(sha(stored), sha(png));
});
