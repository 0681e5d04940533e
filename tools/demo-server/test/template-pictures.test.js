'use strict';

// The pictures of the version-2 invoice sample: two addresses ending in the same segment give
// different pictures, a third answers 404; and the sample template and sales are listed.

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { test } = require('node:test');

const { tempDataDir, startServer } = require('../test-support/harness');

const PICTURES = path.join(__dirname, '..', 'samples', 'template-pictures');

test('template pictures with the same last segment are different files; a missing one is 404', async t => {
    const server = await startServer(t, { dataDir: tempDataDir(t) });
    const bodies = [];
    for (const set of ['shop', 'stamp']) {
        const res = await fetch(`${server.origin}/files/pictures/${set}/logo.png`);
        assert.equal(res.status, 200, set);
        assert.equal(res.headers.get('content-type'), 'image/png', set);
        const body = Buffer.from(await res.arrayBuffer());
        assert.ok(body.equals(fs.readFileSync(path.join(PICTURES, set, 'logo.png'))), set);
        bodies.push(body);
    }
    assert.ok(!bodies[0].equals(bodies[1]));
    for (const name of ['pictures/gone/logo.png', 'pictures/shop/..%2F..%2Fserver.js',
        'pictures/../shop/logo.png', 'pictures/shop/logo.PNG']) {
        const res = await fetch(`${server.origin}/files/${name}`);
        assert.equal(res.status, 404, name);
        await res.arrayBuffer();
    }
});

test('the version-2 invoice sample names the served pictures and has its two sales', () => {
    const sample = require('../fixtures/invoice-v2-samples.js');
    const [template] = sample.templates;
    const nodes = JSON.parse(template.widgetLinesV2);
    const types = new Set();
    const walk = list => list.forEach(n => { types.add(n.type); walk(n.children || []); });
    walk(nodes);
    for (const type of ['table', 'taxTable', 'gstPercentageBreakup', 'qrcode', 'image', 'flexible']) {
        assert.ok(types.has(type), type);
    }
    const urls = template.externalImages.map(i => new URL(i.url).pathname);
    assert.deepEqual(urls.map(u => path.posix.basename(u)), ['logo.png', 'logo.png', 'logo.png']);
    const [local, across] = sample.sales;
    assert.equal(local.itemLines.length, 25);
    assert.equal(local.taxData.taxIdSummary.length, 12);
    assert.equal(local.roundOffAmount, 0.4);
    assert.equal(local.gstType, 'LGST');
    assert.equal(across.gstType, 'IGST');
    assert.equal(across.taxData.taxTreatment, 'IGST');
});
