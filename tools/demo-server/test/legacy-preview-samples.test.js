'use strict';

// The version-1 samples of fixtures/legacy-preview-samples.js as the client reads them: Kochi
// lists a payment voucher, a purchase voucher and a kitchen ticket of version 1, each a tree of
// nodes that writes every border flag, with the table the preview fills.

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { tempDataDir, startServer, api, signIn } = require('../test-support/harness');

const LIMIT = { timeout: 30000 };
const KOCHI = '6650a1000000000000000102';
const DESIGNS = 'design-studio/template/designs';

const flags = ['leftBorder', 'rightBorder', 'topBorder', 'bottomBorder'];

function everyNode(nodes, visit) {
    for (const node of nodes) {
        visit(node);
        everyNode(node.children || [], visit);
        everyNode(node.tableStyles || [], visit);
    }
}

test('legacy preview samples: a voucher, a purchase and a kitchen ticket of version 1', LIMIT, async t => {
    const server = await startServer(t, { dataDir: tempDataDir(t) });
    const { token } = await signIn(server);

    const reply = await api(server, 'GET', `${DESIGNS}?private=1&location=${KOCHI}&version=1`, { token });
    assert.equal(reply.status, 200, reply.text);
    const samples = reply.body.data.filter(r => /^6650a4b3/.test(r._id));
    assert.deepEqual(samples.map(r => [r.type, r.pageFormat, r.version]),
                     [['Voucher', 'A5', 1], ['PurchaseVoucher', 'A4', 1], ['KotPos', 'Roll80', 1]]);
    for (const row of samples) {
        const nodes = JSON.parse(row.widgetLines);
        assert.ok(nodes.some(node => node.type === 'table'), `${row.title}: a table`);
        everyNode(nodes, node => {
            if (node.type === 'tbHead')
                return;
            for (const flag of flags)
                assert.equal(typeof node[flag], 'boolean', `${row.title}: ${node.id}.${flag}`);
        });
    }
});
