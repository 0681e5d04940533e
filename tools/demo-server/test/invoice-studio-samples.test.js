'use strict';

// The designs of fixtures/invoice-studio-samples.js as the older designer reads them: version 1
// (no version 2 tree), every key one the client's version-1 node reader knows (another is dropped
// without a word), node ids unique (the designer edits by id), the invoice's nested table,
// expanded section and unknown node, and receipt tables whose flexes fill the roll's 12 units.

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { test } = require('node:test');

const { tempDataDir, startServer, api, signIn } = require('../test-support/harness');

const LIMIT = { timeout: 30000 };
const KOZHIKODE = '6650a1000000000000000101';
const DESIGNS = 'design-studio/template/designs';
const READER = path.join(__dirname, '../../../src/app/data/models/template_widget_model.h');

const readerKeys = () => new Set([...fs.readFileSync(READER, 'utf8').matchAll(/field\("(\w+)"/g)].map(m => m[1]));

function everyNode(nodes, visit) {
    for (const node of nodes) {
        visit(node);
        for (const key of ['children', 'tableFooter', 'tableStyles']) everyNode(node[key] || [], visit);
    }
}
const ofType = (nodes, type) => {
    const found = [];
    everyNode(nodes, n => { if (n.type === type) found.push(n); });
    return found;
};
const flexes = table => table.children.map(c => c.flex);
const sum = list => list.reduce((a, b) => a + b, 0);

const cases = [
    ['Classic A4: row, expanded and GST', 'Invoice', 'A4', nodes => {
        const [row] = ofType(nodes, 'row');
        assert.deepEqual(row.children.map(c => c.type), ['text', 'table'], 'a table nested in a row');
        const [table] = ofType(nodes, 'table');
        assert.deepEqual(table.children.map(c => c.width), [2.0, 5.0, 3.0, 3.0, 2.5]);
        assert.equal(table.tableFooter.length, 5);
        const [expand] = ofType(nodes, 'expand');
        assert.deepEqual([expand.flex, expand.children.length], [1, 1]);
        assert.deepEqual(ofType(nodes, 'hologram').map(n => n.title), ['kept as it is'], 'an unknown node');
    }],
    ['Classic receipt: 80 mm', 'InvoicePos', 'Roll80', nodes => {
        const [row] = ofType(nodes, 'row');
        assert.equal(sum(row.children.map(c => c.flex)), 12, 'a line of 12 units');
        const [table] = ofType(nodes, 'table');
        assert.deepEqual(flexes(table), [5, 1, 3, 3]);
        assert.equal(table.tableFooter.length, 5);
    }],
    ['Classic kitchen ticket: 80 mm', 'KotPos', 'Roll80', nodes => {
        const [table] = ofType(nodes, 'table');
        assert.equal(sum(flexes(table)), 12, 'a line of 12 units');
        assert.ok(table.children.some(c => c.value === '$qty'), 'the ticket\'s quantity');
    }],
    ['Classic receipt: flags unset', 'InvoicePos', 'Roll80', nodes => {
        const [text] = ofType(nodes, 'text');
        assert.deepEqual([text.bottomBorder, text.leftBorder, text.rightBorder], [null, null, null]);
        const [table] = ofType(nodes, 'table');
        assert.deepEqual([table.children.length, table.tableFooter.length], [4, 5]);
        assert.equal(sum(flexes(table)), 12, 'a line of 12 units');
        const item = table.tableStyles.find(s => s.type === 'itemStyle');
        assert.equal(item.topBorder, null, 'the item style\'s line flag unset');
    }],
    ['Classic A4: tables and GST', 'Invoice', 'A4', nodes => {
        const tables = ofType(nodes, 'table');
        assert.equal(tables.length, 2);
        assert.deepEqual(tables.map(t => t.tableStyles.some(s => s.type === 'footerStyle')), [true, false]);
        assert.equal(ofType(nodes, 'gstPercentageBreakup').length, 1);
    }],
];

test('the older designer\'s sample designs load as version 1 in the shape it edits', LIMIT, async t => {
    const server = await startServer(t, { dataDir: tempDataDir(t) });
    const { token } = await signIn(server);
    const keys = readerKeys();
    assert.ok(keys.has('Size') && keys.has('boarderColor'), 'the reader\'s keys are read');
    for (const [title, type, pageFormat, check] of cases) {
        const reply = await api(server, 'GET', `${DESIGNS}?private=1&location=${KOZHIKODE}&type=${type}`, { token });
        assert.equal(reply.status, 200, reply.text);
        const row = reply.body.data.find(r => r.title === title);
        assert.ok(row, `${title} is listed`);
        assert.equal(row.pageFormat, pageFormat, title);
        assert.ok(!(row.version >= 2), `${title}: version 1`);
        assert.equal(typeof row.widgetLines, 'string', `${title}: the tree as text`);
        const nodes = JSON.parse(row.widgetLines);
        const ids = [];
        everyNode(nodes, node => {
            ids.push(node.id);
            const unknown = Object.keys(node).filter(k => !keys.has(k));
            assert.deepEqual(unknown, [], `${title}: ${node.id} has keys the client does not read`);
        });
        assert.ok(ids.every(i => typeof i === 'string' && i !== ''), `${title}: every node has an id`);
        assert.equal(new Set(ids).size, ids.length, `${title}: node ids unique`);
        check(nodes);
    }
});
