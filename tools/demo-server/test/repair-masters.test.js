'use strict';

// The repair masters' writes: what is created, updated or deleted shows in the next list (and so
// in the job-sheet pickers), refusals say why, and nested devices are kept by id.

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { api, signIn, sharedServer } = require('../test-support/harness');

const MOBILE = '6650a1000000000000001531';

async function data(server, token, method, path, body) {
    const reply = await api(server, method, path, { token, body });
    assert.equal(reply.status, 200, `${method} ${path}: ${reply.text}`);
    assert.equal(reply.body.success, true, path);
    return reply.body.data;
}

test('fixtures cover the masters screens', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const statuses = await data(server, token, 'GET', 'repair/status/get/all');
    assert.equal(statuses.length, 9);
    assert.ok(statuses.some(s => s.color == null), 'a status without a colour');
    assert.ok(statuses.some(s => s.type == null), 'a status without a type');
    const accessories = await data(server, token, 'GET', 'repair/accessories/get/all');
    assert.equal(accessories.length, 60);
});

test('statuses, check lists, accessories and suggestions are written and kept', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);

    const status = {
        _id: null, name: 'Waiting for parts', color: '0xFF7c5ee9', sortOrder: 3, type: 'On Hold',
        isCompleted: false, whatsappTemplateLocal: ' $phone', whatsappTemplateApi: null,
        isInvoicable: false, isAutoAssigedOnInvoicing: false,
        attachments: { isEnabled: false, isMandatory: false, min: 0, max: 0, isCameraOnly: false },
    };
    const made = await data(server, token, 'POST', 'repair/status/create', status);
    assert.equal(typeof made._id, 'string');
    await data(server, token, 'PATCH', `repair/status/update/${made._id}`,
               { ...status, _id: made._id, name: 'Parts ordered' });
    let names = (await data(server, token, 'GET', 'repair/status/get/all')).map(s => s.name);
    assert.ok(names.includes('Parts ordered') && !names.includes('Waiting for parts'));
    await data(server, token, 'DELETE', `repair/status/delete/${made._id}`);
    names = (await data(server, token, 'GET', 'repair/status/get/all')).map(s => s.name);
    assert.ok(!names.includes('Parts ordered'));

    const list = await data(server, token, 'POST', 'repair/checklist/create',
                            { _id: null, name: 'Tablet', checkLines: ['b', 'a', 'c'],
                              qualityCheckLines: [] });
    const lists = await data(server, token, 'GET', 'repair/checklist/get/all');
    assert.deepEqual(lists.find(l => l._id === list._id).checkLines, ['b', 'a', 'c'],
                     'lines keep the order they were added in');

    const device = (await data(server, token, 'GET', 'repair/device')).find(d => d._id === MOBILE);
    const noDevice = await api(server, 'POST', 'repair/accessories/create',
                               { token, body: { _id: null, name: 'Pouch', devices: [] } });
    assert.equal(noDevice.status, 400);
    assert.equal(noDevice.body.response, 'Please Select At Least One Device');
    const pouch = await data(server, token, 'POST', 'repair/accessories/create',
                             { _id: null, name: 'Pouch', isSnRequired: false, isActive: true,
                               devices: [device] });
    const byDevice = await data(server, token, 'GET', `repair/accessories/get/all?device=${MOBILE}`);
    const shown = byDevice.find(a => a._id === pouch._id);
    assert.equal(shown.devices[0].name, device.name, 'the device goes out whole again');
    await data(server, token, 'DELETE', `repair/accessories/delete/${pouch._id}`);
    const gone = await api(server, 'DELETE', `repair/accessories/delete/${pouch._id}`, { token });
    assert.equal(gone.status, 404);

    const condition = await data(server, token, 'POST', 'repair/suggestion/create',
                                 { _id: null, type: 'conditions', title: null });
    const conditions = await data(server, token, 'GET', 'repair/suggestion/get/all?type=conditions');
    assert.ok(conditions.some(s => s._id === condition._id && s.title == null));
    const wrongType = await api(server, 'POST', 'repair/suggestion/create',
                                { token, body: { _id: null, type: 'notes', title: 'x' } });
    assert.equal(wrongType.status, 400);
});
