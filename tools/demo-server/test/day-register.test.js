'use strict';

// The till's day register: the list, the open register of the sign-in, opening, closing and
// editing, with the bodies the client sends (every key of the record, absent ones as null).

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { api, signIn, sharedServer } = require('../test-support/harness');

// A safety net against a hung connection, not a measurement.
const LIMIT = { timeout: 30000 };

const KOZHIKODE = '6650a1000000000000000101';
const OPEN = '6650a1000000000000001001';

function body(fields) {
    return {
        _id: null, business: null, location: null, startDate: null, endDate: null,
        openingBalance: null, closingBalance: null, addedBy: null, ...fields,
    };
}

async function data(server, token, method, path, payload) {
    const reply = await api(server, method, path, { token, body: payload });
    assert.ok(reply.status === 200 || reply.status === 201, `${method} ${path}: ${reply.text}`);
    return reply.body.data;
}

test('the sample registers: one open, the rest closed, newest first', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);

    const list = await data(server, token, 'GET', 'dayRegister');
    assert.equal(list.length, 30);
    const starts = list.map(r => Date.parse(r.startDate));
    assert.deepEqual(starts, [...starts].sort((a, b) => b - a), 'newest first');
    assert.deepEqual(list.filter(r => r.endDate === null).map(r => r._id), [OPEN]);
    assert.ok(list.every(r => typeof r.addedBy.name === 'string'), 'the user who added each');
    assert.ok(list.every(r => typeof r.openingBalance === 'number'));

    const open = await data(server, token, 'GET', 'dayRegister/get');
    assert.equal(open._id, OPEN);
    assert.equal(open.location, KOZHIKODE);
});

test('closing, opening and editing change what is served', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);

    // Closed: gone from the sign-in's register, closed in the list, not closed twice.
    const close = body({ _id: OPEN, location: KOZHIKODE, closingBalance: 9000.5 });
    await data(server, token, 'POST', 'dayRegister/close', close);
    assert.equal(await data(server, token, 'GET', 'dayRegister/get'), null);
    let list = await data(server, token, 'GET', 'dayRegister');
    const closed = list.find(r => r._id === OPEN);
    assert.equal(closed.closingBalance, 9000.5);
    assert.ok(!Number.isNaN(Date.parse(closed.endDate)), 'an end date');
    assert.equal((await api(server, 'POST', 'dayRegister/close', { token, body: close })).status,
                 409);

    // Opened: the server sets the dates and the user; one open register per location.
    const opened = await data(server, token, 'POST', 'dayRegister/open',
                              body({ location: KOZHIKODE, openingBalance: 0.0 }));
    assert.equal(opened.openingBalance, 0);
    assert.equal(opened.endDate, null);
    assert.ok(!Number.isNaN(Date.parse(opened.startDate)));
    assert.equal((await data(server, token, 'GET', 'dayRegister/get'))._id, opened._id);
    const again = await api(server, 'POST', 'dayRegister/open',
                            { token, body: body({ location: KOZHIKODE, openingBalance: 1 }) });
    assert.equal(again.status, 409);
    const nowhere = await api(server, 'POST', 'dayRegister/open',
                              { token, body: body({ location: '', openingBalance: 1 }) });
    assert.equal(nowhere.status, 400);
    list = await data(server, token, 'GET', 'dayRegister');
    assert.equal(list.length, 31);
    assert.equal(list[0]._id, opened._id, 'the newest first');

    // Edited: dates at local midnight without a zone, balances; the rest of the body is ignored.
    await data(server, token, 'PATCH', 'dayRegister', body({
        _id: OPEN, location: KOZHIKODE, startDate: '2026-12-01T00:00:00.000',
        endDate: '2026-12-02T00:00:00.000', openingBalance: 2100, closingBalance: 9100.25,
    }));
    list = await data(server, token, 'GET', 'dayRegister');
    const edited = list.find(r => r._id === OPEN);
    assert.equal(edited.startDate, '2026-12-01T00:00:00.000');
    assert.equal(edited.endDate, '2026-12-02T00:00:00.000');
    assert.equal(edited.openingBalance, 2100);
    assert.equal(edited.closingBalance, 9100.25);
    assert.equal(edited.addedBy.name.length > 0, true, 'a null addedBy leaves the user');
});

test('bad edits are refused', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const cases = [
        [body({ _id: 'nope', openingBalance: 1 }), 404],
        [body({ openingBalance: 1 }), 400],
        [body({ _id: OPEN, openingBalance: '120' }), 400],
        [body({ _id: OPEN, startDate: 'yesterday' }), 400],
    ];
    for (const [payload, status] of cases) {
        const reply = await api(server, 'PATCH', 'dayRegister', { token, body: payload });
        assert.equal(reply.status, status, JSON.stringify(payload));
    }
    const open = await data(server, token, 'GET', 'dayRegister/get');
    assert.equal(open.openingBalance, 2000, 'nothing changed');
});
