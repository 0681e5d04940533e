'use strict';

// The devices and models the job-sheet entry's dialogs add and edit: kept, offered at once by
// the searches, refused without a name (or a model without a brand).

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { api, signIn, sharedServer } = require('../test-support/harness');

const BRAND = '6650a1000000000000000801';

async function data(server, token, method, path, body) {
    const reply = await api(server, method, path, { token, body });
    assert.equal(reply.status, 200, `${method} ${path}: ${reply.text}`);
    assert.equal(reply.body.success, true, path);
    return reply.body.data;
}

test('a new device and model are offered at once and take their edits', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const device = await data(server, token, 'POST', 'repair/device',
                              { name: 'Smart watch', description: '', type: 'Other', _id: '' });
    assert.equal(typeof device._id, 'string');
    let found = await data(server, token, 'GET', 'repair/device/search?search=smart');
    assert.deepEqual(found.map(d => d.name), ['Smart watch']);
    await data(server, token, 'PATCH', 'repair/device',
               { name: 'Smartwatch', description: 'wrist', type: 'Other', _id: device._id });
    found = await data(server, token, 'GET', 'repair/device/search?search=smart');
    assert.deepEqual(found.map(d => d.name), ['Smartwatch']);

    const made = await data(server, token, 'POST', 'repair/model',
                            { name: 'W1', description: '', brand: BRAND, checkList: '',
                              device: device._id });
    const models = await data(server, token, 'GET', `repair/model/search?search=W1&device=${device._id}`);
    assert.equal(models.length, 1);
    assert.equal(models[0].device._id, device._id);
    assert.equal(models[0].checkList ?? null, null);
    await data(server, token, 'PATCH', 'repair/model',
               { _id: made._id, name: 'W2', description: '', brand: BRAND, checkList: '',
                 device: null });
    const renamed = await data(server, token, 'GET', 'repair/model/search?search=W2');
    assert.equal(renamed.length, 1);
});

test('a device without a name and a model without a brand are refused', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const noName = await api(server, 'POST', 'repair/device',
                             { token, body: { name: '', description: '', type: 'Mobile', _id: '' } });
    assert.equal(noName.status, 400);
    const noBrand = await api(server, 'POST', 'repair/model',
                              { token, body: { name: 'W1', description: '', brand: '',
                                               checkList: '', device: null } });
    assert.equal(noBrand.status, 400);
});

test('a device is deleted; models import, filter and take a batch update', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const phone = await data(server, token, 'POST', 'repair/device',
                             { name: 'Pager', description: '', type: 'Mobile', _id: '' });
    const gone = await data(server, token, 'POST', 'repair/device',
                            { name: 'Fax', description: '', type: 'Other', _id: '' });
    await data(server, token, 'DELETE', `repair/device/${gone._id}`);
    const devices = await data(server, token, 'GET', 'repair/device');
    assert.ok(!devices.some(d => d._id === gone._id));

    const imported = await data(server, token, 'POST', 'repair/model/import', {
        models: [
            { _id: null, name: 'P1', description: '', brand: { _id: null, name: 'Motorola' } },
            { _id: null, name: 'P2', description: null, brand: { _id: null, name: 'motorola' } },
        ],
        device: phone._id,
        checkList: '',
    });
    assert.equal(imported, 2);
    let models = await data(server, token, 'GET', `repair/model?device=${phone._id}`);
    assert.deepEqual(models.map(m => m.name), ['P1', 'P2']);
    // One brand for both spellings; no check list from an empty one.
    assert.equal(models[0].brand._id, models[1].brand._id);
    assert.equal(models[0].checkList ?? null, null);

    const other = await data(server, token, 'POST', 'repair/device',
                             { name: 'Beeper', description: '', type: 'Other', _id: '' });
    await data(server, token, 'PATCH', 'repair/model/batch',
               { ids: [models[0]._id], device: other._id });
    models = await data(server, token, 'GET', `repair/model?device=${other._id}`);
    assert.deepEqual(models.map(m => m.name), ['P1']);
    // Without a device the import is refused, nothing made.
    const refused = await api(server, 'POST', 'repair/model/import',
                              { token, body: { models: [{ name: 'X', brand: { name: 'B' } }], device: '', checkList: '' } });
    assert.notEqual(refused.body.success, true);
});

test('a job sheet call is logged on the sheet and corrected there', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const page = await api(server, 'GET',
        'repair/jobsheet?type=All&location=6650a1000000000000000101&pageNo=0&limit=25', { token });
    const sheets = page.body.data.docs;
    const sheet = sheets[0];
    assert.ok(sheet && sheet._id, page.text);
    const log = { _id: null, location: null, addedBy: null, customer: sheet.customer ?? null,
                  refType: 'JobSheet', refId: sheet._id, type: 'call',
                  date: '2026-03-04T09:05:00.000', outcome: 'Busy', direction: 'Outgoing',
                  description: 'asked' };
    await data(server, token, 'POST', 'crm/followups/logs/create', log);
    let detail = await data(server, token, 'GET', `repair/jobsheet/detail?_id=${sheet._id}`);
    assert.equal(detail.followUpLogs.length, 1);
    // The caller and the customer go out as records, as the page reads them.
    assert.equal(typeof detail.followUpLogs[0].addedBy?.name, 'string');
    assert.ok(detail.followUpLogs[0].customer === null ||
              typeof detail.followUpLogs[0].customer === 'object');
    const id = detail.followUpLogs[0]._id;
    await data(server, token, 'PATCH', `crm/followups/logs/update/${id}`,
               { ...log, outcome: 'Answered' });
    detail = await data(server, token, 'GET', `repair/jobsheet/detail?_id=${sheet._id}`);
    assert.deepEqual(detail.followUpLogs.map(l => [l._id, l.outcome]), [[id, 'Answered']]);
});

test('the sample business has a device of every type and sixty models over them', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const devices = await data(server, token, 'GET', 'repair/device');
    const types = new Set(devices.map(d => d.type));
    for (const type of ['Mobile', 'Laptop', 'Tablet', 'Desktop', 'Printer', 'Car', 'Other'])
        assert.ok(types.has(type), `a ${type} device`);
    const models = await data(server, token, 'GET', 'repair/model');
    assert.equal(models.length, 60);
    assert.ok(models.every(m => m.device && typeof m.device === 'object'), 'devices filled in');
    const printers = devices.find(d => d.type === 'Printer');
    const printerModels = await data(server, token, 'GET', `repair/model?device=${printers._id}`);
    assert.ok(printerModels.length > 0 && printerModels.every(m => m.device._id === printers._id));
    // An imported maker in another case is the sample's own brand, not a second one.
    await data(server, token, 'POST', 'repair/model/import', {
        models: [{ _id: null, name: 'iPad 10', description: '', brand: { _id: null, name: 'APPLE' } }],
        device: printers._id, checkList: '',
    });
    const after = await data(server, token, 'GET', 'repair/model');
    const iPad = after.find(m => m.name === 'iPad 10');
    assert.equal(iPad.brand.name, 'Apple');
});
