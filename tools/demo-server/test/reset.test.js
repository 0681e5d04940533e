'use strict';

// The tests of a file share one server reset between them, so a reset must leave exactly what
// a fresh start serves.

const assert = require('node:assert/strict');
const { once } = require('node:events');
const { test } = require('node:test');
const { io } = require('socket.io-client');

const {
    API_KEY, CASHIER_NUMBER, DEMO_OTP, tempDataDir, startServer, sharedServer, api, control,
    signIn,
} = require('../test-support/harness');
const { PATHS, EMPLOYEE_PATHS, employeeToken } = require('../test-support/served-lists');

const BOUNDARY = 'orvane-reset-boundary';

async function socketOf(t, server, token) {
    const socket = io(server.origin, { transports: ['websocket'], reconnection: false,
                                       query: { token: `Bearer ${token}` } });
    t.after(() => socket.disconnect());
    await Promise.race([once(socket, 'connect'),
                        once(socket, 'connect_error').then(([e]) => { throw e; })]);
    return socket;
}

// How a client's acknowledged event is answered (a lead that is not there: nothing changes).
const reorder = socket => socket.timeout(5000).emitWithAck('onCRMStageItemIndexUpdated',
                                                           { id: 'none', oldIndex: 0, newIndex: 1 });

async function uploadPicture(server, token) {
    const body = Buffer.concat([
        Buffer.from(`--${BOUNDARY}\r\nContent-Disposition: form-data; name="data"\r\n\r\n{}\r\n` +
                    `--${BOUNDARY}\r\nContent-Disposition: form-data; name="theFile"; ` +
                    'filename="shelf.png"\r\nContent-Type: image/png\r\n\r\n'),
        Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
        Buffer.from(`\r\n--${BOUNDARY}--\r\n`),
    ]);
    const res = await fetch(`${server.origin}/api/v1/files`, {
        method: 'POST',
        headers: { 'Content-Type': `multipart/form-data; boundary=${BOUNDARY}`,
                   Authorization: `Bearer ${token}`, 'x-api-key': API_KEY },
        body,
    });
    assert.equal(res.status, 200);
    return (await res.json()).data.path;
}

// Rows made from the clock (today's, the last hours') are made at each start and each reset:
// times within a day and a half of now are read as one.
const sinceStart = text => text.replace(/\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z?/g, when =>
    (Math.abs(Date.parse(when) - Date.now()) < 36 * 3600000 ? 'NOW' : when));

// Everything a test can read back, with the server's own address taken out.
async function served(server) {
    const { token } = await signIn(server);
    const employee = await employeeToken(server);
    const lists = {};
    for (const [path, as] of [...PATHS.map(p => [p, token]),
                              ...EMPLOYEE_PATHS.map(p => [p, employee])]) {
        const reply = await api(server, 'GET', path, { token: as });
        lists[path] = sinceStart(reply.text.replaceAll(server.origin, 'ORIGIN'));
    }
    return lists;
}

test('a reset serves what a fresh start serves, and forgets what the last test did', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    assert.equal((await api(server, 'POST', 'brand', { token, body: { name: 'Temporary Brand' } }))
        .status, 201);
    const picture = await uploadPicture(server, token);
    // A code asked for and not yet used.
    await api(server, 'GET', `auth/otp/get/${CASHIER_NUMBER}?isSignUp=false`, { token: '' });
    await control(server, 'POST', 'answer', { method: 'GET', path: 'brand', body: {}, times: 9 });
    await control(server, 'POST', 'delay', { method: 'GET', path: 'unit', ms: 60000, times: 9 });
    const socket = await socketOf(t, server, token);
    await reorder(socket);
    const dropped = once(socket, 'disconnect');
    await control(server, 'POST', 'ack', { mode: 'none' });
    await control(server, 'POST', 'disconnect-sockets', { refuse: 5 });
    await dropped;
    await socketOf(t, server, token).then(() => assert.fail('refused while the rule holds'),
                                           () => {});
    await api(server, 'GET', 'brand', { token });
    assert.ok(server.stderr().length > 0);

    const again = await sharedServer();
    assert.equal(again.port, server.port, 'the same server');
    assert.equal(again.stderr(), '', 'only what it writes from now on');
    const fresh = await startServer(t, { dataDir: tempDataDir(t), args: ['--control'] });

    const read = async s => ({
        requests: (await control(s, 'GET', 'requests')).body.data,
        clientEmits: (await control(s, 'GET', 'client-emits')).body.data,
        oldToken: (await api(s, 'GET', 'brand', { token })).status,
        unaskedCode: (await api(s, 'POST', `auth/otp/get/${CASHIER_NUMBER}`,
                                { token: '', body: { password: DEMO_OTP } })).status,
        picture: (await fetch(picture.replace(server.origin, s.origin))).status,
        answered: await reorder(await socketOf(t, s, (await signIn(s)).token)),
    });
    const state = await read(again);
    assert.deepEqual(state, await read(fresh));
    assert.equal(state.oldToken, 401);
    assert.equal(state.picture, 404);

    const lists = await served(again);
    assert.deepEqual(lists, await served(fresh));
    assert.ok(!lists.brand.includes('Temporary Brand'));
});
