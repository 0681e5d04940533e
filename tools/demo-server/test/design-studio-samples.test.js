'use strict';

// The designs of fixtures/design-studio-samples.js as the design studio reads them: every key one
// the client's node reader knows (another is dropped without a word), node ids unique (the studio
// edits by id), a page table with a footer cell per column, the styles each panel edits, a custom
// field that names a served invoice field, and a receipt table whose widths the studio would save.

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { test } = require('node:test');

const { api, signIn, sharedServer } = require('../test-support/harness');

const LIMIT = { timeout: 30000 };
const KOZHIKODE = '6650a1000000000000000101';
const DESIGNS = 'design-studio/template/designs';
const READER = path.join(__dirname, '../../../src/app/data/models/template_widget_model_v2.h');

async function data(server, token, route) {
    const reply = await api(server, 'GET', route, { token });
    assert.equal(reply.status, 200, `${route}: ${reply.text}`);
    return reply.body.data;
}

// The keys the client reads a node with: the names of its field list.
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
const styleTypes = node => (node.tableStyles || []).map(s => s.type);

// Per design: its type, format, and what the studio's panels need of its tree.
const cases = [
    ['Studio A4: items, GST and tax', 'Invoice', 'A4', (nodes, row, fields) => {
        assert.equal(row.isHsnSummary, true, 'a tax table turns the HSN summary on');
        const [table] = ofType(nodes, 'table');
        const columns = table.children;
        assert.deepEqual(columns.map(c => [c.title, c.value]),
                         [['S.NO', '$sNo'], ['Description of Goods', '$itemName'], ['Quantity', '$quantity'],
                          ['Rate', '$unitPrice'], ['Amount', '$totalAmount']]);
        assert.ok(columns.every(c => c.type === 'tbHead' && typeof c.width === 'number' && c.width > 0));
        assert.equal(table.tableFooter.length, columns.length, 'a footer cell per column');
        assert.ok(table.tableFooter.every(c => c.type === 'text' && typeof c.title === 'string'));
        assert.ok(table.tableFooter.filter(c => c.title !== '').length >= 4, 'footer texts');
        assert.deepEqual(styleTypes(table), ['headerStyle', 'itemStyle', 'footerStyle']);
        assert.deepEqual(ofType(nodes, 'gstPercentageBreakup').map(styleTypes), [['titleStyle', 'valueStyle']]);
        assert.deepEqual(ofType(nodes, 'taxTable').map(styleTypes), [['headerStyle', 'itemStyle']]);

        const custom = ofType(nodes, 'text').filter(n => n.valueType === 'Custom Field');
        assert.equal(custom.length, 1);
        const field = fields.find(f => f._id === custom[0].value);
        assert.ok(field, 'the custom field is served');
        assert.deepEqual([custom[0].customFieldTitle, custom[0].customFieldValueRef], [field.title, field.ref]);
    }],
    ['Studio receipt: Row V2 and items', 'InvoicePos', 'Roll80', nodes => {
        const [row] = ofType(nodes, 'rowV2');
        assert.deepEqual([row.title, row.value, row.valuesList], ['', '', ['Invoice Number', '$invoiceNumber']]);
        const [table] = ofType(nodes, 'table');
        const widths = table.children.map(c => c.flex);
        assert.ok(widths.every(w => Number.isInteger(w) && w >= 1 && w <= 12), `widths ${widths}`);
        assert.equal(widths.reduce((a, b) => a + b, 0), 12, 'the roll is 12 units wide, or "Save" refuses');
        assert.ok(table.tableFooter.length >= table.children.length, 'a footer cell per column');
        assert.deepEqual(styleTypes(table), ['headerStyle', 'itemStyle', 'footerStyle']);
        assert.deepEqual([typeof table.topBorder, typeof table.fullHeight], ['boolean', 'boolean'],
                         '"Show Tax" and "Show Table Footer"');
    }],
];

test('the studio\'s sample designs load in the shape its panels edit', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const keys = readerKeys();
    assert.ok(keys.has('boarderWidth') && keys.has('valuesList'), 'the reader\'s keys are read');
    const fields = await data(server, token, 'settings/custom-field/get?ref=sale');

    for (const [title, type, pageFormat, check] of cases) {
        const listed = await data(server, token, `${DESIGNS}?private=1&location=${KOZHIKODE}&type=${type}&version=2`);
        const row = listed.find(r => r.title === title);
        assert.ok(row, `${title} is listed`);
        assert.equal(row.pageFormat, pageFormat, title);
        assert.equal(typeof row.widgetLinesV2, 'string', `${title}: the tree as text`);
        const nodes = JSON.parse(row.widgetLinesV2);
        const ids = [];
        everyNode(nodes, node => {
            ids.push(node.id);
            const unknown = Object.keys(node).filter(k => !keys.has(k));
            assert.deepEqual(unknown, [], `${title}: ${node.id} has keys the client does not read`);
        });
        assert.ok(ids.every(i => typeof i === 'string' && i !== ''), `${title}: every node has an id`);
        assert.equal(new Set(ids).size, ids.length, `${title}: node ids unique`);
        check(nodes, row, fields);
    }
});

test('the invoices\' custom fields: listed under "sale" only, in their order', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const sale = await data(server, token, 'settings/custom-field/get?ref=sale');
    assert.deepEqual(sale.map(f => [f.title, f.type]), [['Vehicle No', 'text'], ['Delivery Slot', 'select']]);
    const slot = sale[1];
    assert.deepEqual([slot.template, slot.options.map(o => o.label)], ['Custom', ['Morning', 'Evening']]);
    for (const ref of ['crmPipeline', 'crmContact', 'jobSheet', 'saleQuotation']) {
        const other = await data(server, token, `settings/custom-field/get?ref=${ref}`);
        assert.ok(!other.some(f => f.ref === 'sale'), ref);
    }
});
