'use strict';

// The job-sheet entry's save: a new sheet numbered by the "Job Sheet" series and first in the
// list at once, a new customer made from the typed name and phone, an edit that keeps its number,
// and the refusals of a sheet without a model or a status.

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { API_KEY, api, signIn, sharedServer } = require('../test-support/harness');

const KOZHIKODE = '6650a1000000000000000101';
const CUSTOMER = '6650a1000000000000000f02';
const DEVICE = '6650a1000000000000001531';
const MODEL = '6650a1000000000000001541';

function sheet(changes = {}) {
    return {
        location: KOZHIKODE,
        customer: { _id: CUSTOMER, name: 'Asha', phone: 9876543210 },
        status: 'Received',
        serviceType: 'Carry in',
        device: { _id: DEVICE },
        deviceModel: { _id: MODEL, name: 'X2' },
        serialNumber: 'SN-1',
        problemReportedByTheCustomer: 'Screen broken,Battery',
        estimatedCost: 1500,
        expectedDeliveryDate: '2025-03-05T18:00:00.000',
        checkList: [{ title: 'Display', value: true }],
        accessories: [{ _id: '6650a1000000000000001552', name: 'SIM tray' }],
        attachments: [],
        dataLines: [],
        ...changes,
    };
}

async function send(server, token, method, body) {
    const reply = await api(server, method, 'repair/jobsheet', { token, body });
    assert.ok(reply.status === 200 || reply.status === 201, `${method}: ${reply.text}`);
    assert.equal(reply.body.success, true);
    return reply.body.data;
}

async function firstOfList(server, token) {
    const reply = await api(server, 'GET',
                            `repair/jobsheet?type=All&location=${KOZHIKODE}&pageNo=0&limit=25`,
                            { token });
    return reply.body.data.docs[0];
}

test('a new sheet is numbered, listed first and edited keeping its number', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const added = await send(server, token, 'POST', sheet());
    assert.equal(added.jobSheetNo, 'JS-0043');
    assert.equal(added.customer._id, CUSTOMER, 'the customer goes out filled in');
    assert.equal(added.device._id, DEVICE);
    assert.equal(added.expectedDeliveryDate, '2025-03-05T18:00:00.000');
    const first = await firstOfList(server, token);
    assert.equal(first._id, added._id);
    const next = await send(server, token, 'POST', sheet());
    assert.equal(next.jobSheetNo, 'JS-0044', 'the series moved on');

    const edited = await send(server, token, 'PATCH',
                              sheet({ _id: added._id, jobSheetNo: 'X', remarks: 'Call first' }));
    assert.equal(edited.jobSheetNo, 'JS-0043');
    assert.equal(edited.remarks, 'Call first');
});

test('a customer without an id is made from the name and phone', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const added = await send(server, token, 'POST',
                             sheet({ customer: { name: 'Walk In', phone: 9000000001 } }));
    assert.equal(added.customer.name, 'Walk In');
    const found = await api(server, 'GET',
                            `accounts/search/v2?search=9000000001&type=sundry-debtors,sundry-creditors&location=${KOZHIKODE}`,
                            { token });
    assert.deepEqual(found.body.data.docs.map(a => a._id), [added.customer._id]);
});

test('a sheet without a model, a status or a customer phone is refused', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    for (const changes of [{ deviceModel: { _id: '' } }, { status: '' },
                           { customer: { name: 'No phone' } }]) {
        const reply = await api(server, 'POST', 'repair/jobsheet', { token, body: sheet(changes) });
        assert.equal(reply.status, 400, JSON.stringify(changes));
    }
    const missing = await api(server, 'PATCH', 'repair/jobsheet',
                              { token, body: sheet({ _id: '6650a10000000000000017ff' }) });
    assert.equal(missing.status, 404);
});

test('a servicer is assigned and taken away again', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const added = await send(server, token, 'POST', sheet());
    const path = `repair/jobsheet/technician/${added._id}`;
    const assigned = await api(server, 'PATCH', path,
                               { token, body: { _id: added._id, technician: '6650a1000000000000000302',
                                                comment: 'Board work' } });
    assert.equal(assigned.status, 200, assigned.text);
    assert.equal(assigned.body.data.servicer._id, '6650a1000000000000000302');
    // Its log entry names the author as the client's log reader needs it: a record, not an id.
    const read = await api(server, 'GET', `repair/jobsheet/detail?_id=${added._id}`, { token });
    const entry = read.body.data.logs.find(l => l.type === 'TechnicianChangeLog');
    assert.equal(typeof entry.user, 'object');
    assert.equal(typeof entry.user.name, 'string');
    const cleared = await api(server, 'PATCH', path,
                              { token, body: { _id: added._id, technician: null, comment: '' } });
    assert.equal(cleared.body.data.servicer ?? null, null);
    const unknown = await api(server, 'PATCH', path,
                              { token, body: { _id: added._id, technician: '6650a10000000000000003ff' } });
    assert.equal(unknown.status, 400);
});

test('a quality check is kept and read back with the sheet', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const added = await send(server, token, 'POST', sheet());
    const answers = [{ title: 'Display', value: true }, { title: 'Speaker', value: false },
                     { title: 'Camera', value: null }];
    const kept = await api(server, 'POST', `repair/jobsheet/quality-check/${added._id}`,
                           { token, body: { _id: added._id, qualityCheckList: answers } });
    assert.equal(kept.status, 200, kept.text);
    const read = await api(server, 'GET', `repair/jobsheet/detail?_id=${added._id}`, { token });
    assert.deepEqual(read.body.data.qualityCheckList, answers);
    const bad = await api(server, 'POST', `repair/jobsheet/quality-check/${added._id}`,
                          { token, body: { qualityCheckList: [{ title: 'X', value: 'yes' }] } });
    assert.equal(bad.status, 400);
});

async function uploadFile(server, token, name, bytes) {
    const form = new FormData();
    form.append('theFile', new Blob([bytes]), name);
    form.append('data', JSON.stringify({ folder: 'jobsheet' }));
    const res = await fetch(`${server.origin}/api/v1/files`, {
        method: 'POST',
        headers: { Authorization: `Bearer ${token}`, 'x-api-key': API_KEY },
        body: form,
    });
    const reply = await res.json();
    assert.equal(res.status, 200, JSON.stringify(reply));
    return reply.data;
}

test('a status change is logged with its files, edited by its author, read back', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const added = await send(server, token, 'POST', sheet());
    const file = await uploadFile(server, token, 'board.jpg', Buffer.from('jpeg bytes'));
    const path = `repair/jobsheet/status/update/${added._id}`;
    const changed = await api(server, 'PATCH', path, {
        token, body: { _id: null, status: 'Diagnosing', comment: 'Opened', attachments: [file._id] },
    });
    assert.equal(changed.status, 200, changed.text);
    const read = async () =>
        (await api(server, 'GET', `repair/jobsheet/detail?_id=${added._id}`, { token })).body.data;
    let kept = await read();
    assert.equal(kept.status, 'Diagnosing');
    const entry = kept.logs.find(l => l.type === 'StatusChangeLog');
    assert.equal(entry.description, 'Opened');
    assert.equal(entry.attachments[0]._id, file._id);
    assert.equal(entry.attachments[0].originalName, 'board.jpg');
    assert.equal(typeof entry.user, 'object');

    const edited = await api(server, 'PATCH', path, {
        token, body: { _id: entry._id, status: 'In Repair', comment: 'Board', attachments: [] },
    });
    assert.equal(edited.status, 200, edited.text);
    kept = await read();
    const entries = kept.logs.filter(l => l.type === 'StatusChangeLog');
    assert.equal(entries.length, 1);
    assert.equal(entries[0].description, 'Board');
    assert.deepEqual(entries[0].attachments, []);

    for (const body of [{ _id: null, status: '', comment: '', attachments: [] },
                        { _id: null, status: 'No such status', comment: '', attachments: [] },
                        { _id: null, status: 'Diagnosing', attachments: ['6650a10000000000000009ff'] },
                        { _id: '6650a10000000000000009fe', status: 'Diagnosing', attachments: [] }]) {
        const refused = await api(server, 'PATCH', path, { token, body });
        assert.equal(refused.status, 400, JSON.stringify(body));
    }
});

test('a job sheet note is kept with its files and author, edited, read back', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const added = await send(server, token, 'POST', sheet());
    const recording = require('node:fs').readFileSync(
        require('node:path').join(__dirname, '..', 'samples', 'media', 'voice-note.m4a'));
    const file = await uploadFile(server, token, 'voice-note.m4a', recording);
    const note = {
        _id: null, title: '', parent: null, parentJob: added._id, isPrivate: true,
        description: 'Back cover loose', addedBy: null,
        attachments: [{ _id: file._id, path: file.path }], date: '2025-03-01T10:00:00.000',
        parentContact: null, parentStage: null,
    };
    const made = await api(server, 'POST', 'repair/jobsheet/notes/create', { token, body: note });
    assert.equal(made.status, 200, made.text);
    const read = async () =>
        (await api(server, 'GET', `repair/jobsheet/detail?_id=${added._id}`, { token })).body.data;
    let kept = await read();
    assert.equal(kept.notes.length, 1);
    const stored = kept.notes[0];
    assert.equal(stored.description, 'Back cover loose');
    assert.equal(stored.isPrivate, true);
    assert.equal(stored.attachments[0].originalName, 'voice-note.m4a');
    assert.equal(typeof stored.addedBy, 'object');

    const edited = await api(server, 'PATCH', `repair/jobsheet/notes/update/${stored._id}`, {
        token, body: { ...note, _id: stored._id, description: 'Fixed', attachments: [] },
    });
    assert.equal(edited.status, 200, edited.text);
    kept = await read();
    assert.equal(kept.notes.length, 1);
    assert.equal(kept.notes[0].description, 'Fixed');
    assert.deepEqual(kept.notes[0].attachments, []);

    for (const [method, path, body] of [
        ['POST', 'repair/jobsheet/notes/create', { ...note, description: '' }],
        ['POST', 'repair/jobsheet/notes/create', { ...note, parentJob: '6650a10000000000000009fe' }],
        ['POST', 'repair/jobsheet/notes/create', { ...note, attachments: ['6650a10000000000000009ff'] }],
        ['PATCH', 'repair/jobsheet/notes/update/6650a10000000000000009fe', note],
    ]) {
        const refused = await api(server, method, path, { token, body });
        assert.notEqual(refused.status, 200, JSON.stringify(body));
    }
});
