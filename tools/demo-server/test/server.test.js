'use strict';

// Start-up, options and stopping of the demo server process.

const assert = require('node:assert/strict');
const fs = require('node:fs');
const net = require('node:net');
const os = require('node:os');
const path = require('node:path');
const { test } = require('node:test');

const { API_KEY, tempDataDir, runServer, startServer, api } = require('../test-support/harness');

test('refuses to start without a usable configuration', async t => {
    const dataDir = tempDataDir(t);
    const cases = [
        { name: 'no key at all', args: [], env: {}, message: /ORVANE_API_KEY/ },
        { name: 'empty key in the environment', args: [], env: { ORVANE_API_KEY: '  ' },
          message: /--api-key/ },
        { name: '--api-key without a value', args: ['--api-key'], env: {},
          message: /--api-key needs a value/ },
        { name: 'port out of range', args: ['--port', '70000'], env: { ORVANE_API_KEY: API_KEY },
          message: /--port/ },
        { name: 'unknown option', args: ['--verbose'], env: { ORVANE_API_KEY: API_KEY },
          message: /unknown option "--verbose"/ },
    ];
    for (const c of cases) {
        const run = await runServer(['--data-dir', dataDir, ...c.args], c.env);
        assert.equal(run.code, 2, c.name);
        assert.match(run.stderr, c.message, c.name);
        assert.equal(run.stdout, '', `${c.name}: nothing on stdout`);
    }
});

test('takes the key from --api-key as well as from the environment', async t => {
    const other = 'b'.repeat(64);
    const server = await startServer(t, { dataDir: tempDataDir(t), args: ['--api-key', other],
                                          env: {} });
    assert.equal((await api(server, 'GET', 'currency/all', { key: other, token: 'x' })).body
                     .response, 'Unauthorized, please login again', 'key accepted, token refused');
    assert.equal((await api(server, 'GET', 'currency/all', { key: API_KEY, token: 'x' })).body
                     .response, 'Invalid API key');
});

test('prints one ready line on stdout and nothing else there', async t => {
    const server = await startServer(t, { dataDir: tempDataDir(t) });
    assert.equal(server.stdout(), `DEMO_SERVER_READY port=${server.port}\n`);
    assert.match(server.stderr(), /one-time password 123456/);
});

test('stops cleanly on SIGTERM and SIGINT', async t => {
    for (const signal of ['SIGTERM', 'SIGINT']) {
        const server = await startServer(t, { dataDir: tempDataDir(t) });
        // An open keep-alive connection must not hold the stop up.
        await api(server, 'GET', 'currency/all', { token: '' });
        const { code } = await server.stop(signal);
        assert.equal(code, 0, signal);
        await assert.rejects(fetch(`${server.origin}/api/v1/currency/all`), signal);
    }
});

test('listens on the loopback interface only', async t => {
    const server = await startServer(t, { dataDir: tempDataDir(t) });
    const outside = Object.values(os.networkInterfaces())
        .flat()
        .find(a => a && a.family === 'IPv4' && !a.internal);
    if (!outside) {
        t.skip('this machine has no non-loopback IPv4 address');
        return;
    }
    const refused = await new Promise(resolve => {
        const socket = net.connect(server.port, outside.address);
        socket.once('connect', () => { socket.destroy(); resolve(false); });
        socket.once('error', () => resolve(true));
    });
    assert.ok(refused, `port ${server.port} must not answer on ${outside.address}`);
});

test('--port 0 gives each server its own free port', async t => {
    const a = await startServer(t, { dataDir: tempDataDir(t) });
    const b = await startServer(t, { dataDir: tempDataDir(t) });
    assert.notEqual(a.port, b.port);
});

test('a damaged data file stops the start with a hint at --reset', async t => {
    const dataDir = tempDataDir(t);
    fs.writeFileSync(path.join(dataDir, 'demo-data.json'), '{"format": 1, "collect');
    const run = await runServer(['--port', '0', '--data-dir', dataDir],
                                { ORVANE_API_KEY: API_KEY });
    assert.equal(run.code, 1);
    assert.match(run.stderr, /--reset/);
    assert.equal(fs.readFileSync(path.join(dataDir, 'demo-data.json'), 'utf8'),
                 '{"format": 1, "collect', 'the damaged file is left for inspection');
});
