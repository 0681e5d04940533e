'use strict';

// The Socket.IO side and the control endpoints that tests use to drive it.

const assert = require('node:assert/strict');
const { once } = require('node:events');
const { test } = require('node:test');
const { io } = require('socket.io-client');

const {
    tempDataDir, startServer, api, control, signIn, sharedServer,
} = require('../test-support/harness');

// A safety net against a hung connection, not a measurement.
const LIMIT = { timeout: 30000 };

// Connects the way the client does: "Bearer <token>" in the handshake query, no automatic
// reconnection (a refused handshake must stay refused).
function connect(t, server, token, transports = ['websocket', 'polling']) {
    const socket = io(server.origin, {
        transports,
        autoConnect: false,
        reconnection: false,
        query: token === undefined ? {} : { token },
    });
    t.after(() => socket.disconnect());
    socket.connect();
    return socket;
}

async function connected(t, server, token, transports) {
    const socket = connect(t, server, `Bearer ${token}`, transports);
    await Promise.race([
        once(socket, 'connect'),
        once(socket, 'connect_error').then(([e]) => { throw e; }),
    ]);
    return socket;
}

test('the control endpoint sends events that a signed-in socket receives', LIMIT, async t => {
    const server = await startServer(t, { dataDir: tempDataDir(t), args: ['--control'] });
    const { token, check } = await signIn(server);

    for (const transports of [['websocket'], ['polling']]) {
        const socket = await connected(t, server, token, transports);
        const sockets = (await control(server, 'GET', 'sockets')).body.data;
        assert.deepEqual(sockets.map(s => [s.user, s.business]),
                         [[check.user._id, check.business._id]], transports[0]);

        const events = [
            ['newNotification', { title: 'Stock low', body: 'Black Pepper 250 g is below 10' }],
            ['onDocumentUpdated', { type: 'update', doc: { _id: 'o1' }, collection: 'orders' }],
        ];
        for (const [event, payload] of events) {
            const received = once(socket, event);
            const sent = await control(server, 'POST', 'emit', { event, payload });
            assert.equal(sent.status, 200);
            assert.equal(sent.body.data.delivered, 1, `${transports[0]}: ${event}`);
            assert.deepEqual((await received)[0], payload, `${transports[0]}: ${event}`);
        }
        socket.disconnect();
    }
    assert.equal((await control(server, 'POST', 'emit', { payload: {} })).status, 400,
                 'an emit without an event name');
});

test('the socket handshake refuses a missing or wrong token', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const cases = [
        { name: 'no token', token: undefined },
        { name: 'unknown token', token: `Bearer ${'0'.repeat(64)}` },
        { name: 'token without "Bearer "', token },
    ];
    for (const c of cases) {
        const socket = connect(t, server, c.token);
        const [error] = await once(socket, 'connect_error');
        assert.equal(error.message, 'Unauthorized', c.name);
    }
});

test('order changes reach the business\'s sockets', LIMIT, async t => {
    const server = await sharedServer();
    const { token, check } = await signIn(server);
    const socket = await connected(t, server, token);

    const updated = once(socket, 'onDocumentUpdated');
    const notified = once(socket, 'newNotification');
    const reply = await api(server, 'POST', 'order', { token, body: {
        orderType: 'Dine In', customer: { _id: '6650a1000000000000000f02', name: 'Rahul Nair' },
        itemLines: [], finalTotal: 390,
    } });
    assert.equal(reply.status, 201, reply.text);
    const [change] = await updated;
    assert.equal(change.type, 'new');
    assert.equal(change.collection, 'orders');
    assert.equal(change.doc._id, reply.body.data._id);
    assert.equal(change.doc.orderNo, 'ORD-0001');
    assert.equal(change.doc.customer.name, 'Rahul Nair', 'the order goes out with its records');
    assert.equal(change.doc.addedBy._id, check.user._id);
    const [notification] = await notified;
    assert.equal(notification.title, 'New Order');
    assert.match(notification.body, /ORD-0001/);

    const completed = once(socket, 'onDocumentUpdated');
    await api(server, 'PATCH', 'order/status', { token, body: {
        isCancelled: false, isCompleted: true, _id: reply.body.data._id,
    } });
    const [done] = await completed;
    assert.equal(done.type, 'complete');
    assert.equal(done.doc.isCompleted, true);

    const open = await api(server, 'GET', 'order?type=All&isPaid=false&isCompleted=false',
                           { token });
    assert.ok(!open.body.data.docs.some(o => o._id === reply.body.data._id),
              'a completed order leaves the open tabs');
    const past = await api(server, 'GET', 'order?isCanceled=true&isCompleted=true', { token });
    assert.equal(past.body.data.docs[0]._id, reply.body.data._id);
});

test('the control endpoint reads back and clears the requests received', LIMIT, async t => {
    const server = await startServer(t, { dataDir: tempDataDir(t), args: ['--control'] });
    const { token } = await signIn(server);
    await api(server, 'POST', 'brand', { token, body: { name: 'Recorded Brand' } });
    await api(server, 'GET', 'brand', { token: 'wrong' });

    const requests = (await control(server, 'GET', 'requests')).body.data;
    const post = requests.find(r => r.method === 'POST' && r.path === 'brand');
    assert.deepEqual(post.body, { name: 'Recorded Brand' });
    assert.equal(post.status, 201);
    assert.equal(post.headers.authorization, `Bearer ${token}`);
    assert.equal(post.headers['x-api-key'].length, 64);
    const verify = requests.find(r => r.path === 'app/verifyLogin');
    assert.match(verify.query, /^businessId=[0-9a-f]{24}&financialYear=null$/);
    assert.equal(requests.at(-1).status, 401, 'refused requests are recorded too');

    assert.equal((await control(server, 'DELETE', 'requests')).status, 200);
    assert.deepEqual((await control(server, 'GET', 'requests')).body.data, []);
});

test('the request log is read on from where a reader stopped, and whole when it is not the same log',
     LIMIT, async t => {
    const server = await startServer(t, { dataDir: tempDataDir(t), args: ['--control'] });
    const read = async query => (await control(server, 'GET', `requests${query}`)).body;
    const brand = name => api(server, 'POST', 'brand', { token, body: { name } });
    const { token } = await signIn(server);
    const first = await read('');
    assert.equal(first.from, 0);
    const seen = first.data.length;
    assert.ok(seen > 0);

    await brand('Later Brand');
    const later = await read(`?from=${seen}&log=${first.log}`);
    assert.equal(later.log, first.log);
    assert.equal(later.from, seen);
    assert.deepEqual(later.data.map(r => r.body), [{ name: 'Later Brand' }]);
    assert.deepEqual(first.data.concat(later.data), (await read('')).data,
                     'the rows after `from` are the rest of the whole log');

    // Whatever cannot be read on from gives the whole log, from 0.
    for (const query of [`?from=${seen + 5}&log=${first.log}`, `?from=-1&log=${first.log}`,
                         `?from=1.5&log=${first.log}`, `?from=${seen}&log=other`,
                         `?from=${seen}`]) {
        const whole = await read(query);
        assert.equal(whole.from, 0, query);
        assert.equal(whole.data.length, seen + 1, query);
    }

    assert.equal((await control(server, 'DELETE', 'requests')).status, 200);
    await brand('After Clearing');
    const cleared = await read(`?from=1&log=${first.log}`);
    assert.notEqual(cleared.log, first.log);
    assert.equal(cleared.from, 0, 'a cleared log is a new one: the old place in it means nothing');
    assert.deepEqual(cleared.data.map(r => r.body), [{ name: 'After Clearing' }]);

    assert.equal((await control(server, 'POST', 'reset')).status, 200);
    const afterReset = await read(`?from=0&log=${cleared.log}`);
    assert.notEqual(afterReset.log, cleared.log);
    assert.deepEqual(afterReset.data, []);
});

test('without --control there are no control endpoints', async t => {
    const server = await startServer(t, { dataDir: tempDataDir(t) });
    for (const [method, path, body] of [['POST', 'emit', { event: 'newNotification' }],
                                        ['GET', 'requests'], ['DELETE', 'requests'],
                                        ['GET', 'sockets']]) {
        assert.equal((await control(server, method, path, body)).status, 404, `${method} ${path}`);
    }
});

test('the control endpoint ends the sockets and refuses the next handshakes', LIMIT, async t => {
    const server = await startServer(t, { dataDir: tempDataDir(t), args: ['--control'] });
    const { token } = await signIn(server);
    const socket = await connected(t, server, token);
    const gone = once(socket, 'disconnect');
    const ended = await control(server, 'POST', 'disconnect-sockets', { refuse: 1 });
    assert.equal(ended.body.data.disconnected, 1);
    assert.equal((await gone)[0], 'io server disconnect');

    const refused = connect(t, server, `Bearer ${token}`);
    const [error] = await once(refused, 'connect_error');
    assert.equal(error.message, 'Server is restarting');
    await connected(t, server, token);
});
