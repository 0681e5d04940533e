'use strict';

// The version-1 samples of fixtures/document-v1-samples.js as the client reads them: Kochi's
// ticket templates are exactly three, the second the default, and the 23-item ticket is served
// with its items.

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { tempDataDir, startServer, api, signIn } = require('../test-support/harness');

const LIMIT = { timeout: 30000 };
const KOCHI = '6650a1000000000000000102';
const DESIGNS = 'design-studio/template/designs';

async function data(server, token, path) {
    const reply = await api(server, 'GET', path, { token });
    assert.equal(reply.status, 200, `${path}: ${reply.text}`);
    assert.equal(reply.body.success, true);
    return reply.body.data;
}

test('version-1 samples: three Kochi tickets, the second the default; a ticket of 23 items', LIMIT, async t => {
    const server = await startServer(t, { dataDir: tempDataDir(t) });
    const { token } = await signIn(server);

    const tickets = await data(server, token, `${DESIGNS}?private=1&location=${KOCHI}&type=KOT`);
    assert.deepEqual(tickets.map(r => [r.pageFormat, r.isDefault, r.version]),
                     [['Roll80', false, 1], ['A4', true, 1], ['Roll57', false, 1]]);
    for (const row of tickets)
        assert.ok(JSON.parse(row.widgetLines).some(node => node.type === 'table'));

    const v1 = await data(server, token, `${DESIGNS}?private=1&location=${KOCHI}&version=1`);
    assert.deepEqual(v1.filter(r => /^6650a450/.test(r._id)).map(r => r.type),
                     ['Invoice', 'JobSheet', 'KOT', 'KOT', 'KOT']);

    const kots = await data(server, token, 'order/kot?pageNo=0');
    const big = kots.docs.find(k => k.kotNo === 'KOT-V1-23');
    assert.ok(big, 'the 23-item ticket is listed');
    assert.equal(big.orderItems.length, 23);
});
