'use strict';

// The sample files are written apart: one collection's rows under one id would make a look-up
// answer with whichever came first, so the store refuses to start on them and says which.

const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { test } = require('node:test');

const { Store } = require('../lib/store');

function fixturesOf(t, files) {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'orvane-fixtures-'));
    t.after(() => fs.rmSync(dir, { recursive: true, force: true }));
    for (const [name, text] of Object.entries(files)) fs.writeFileSync(path.join(dir, name), text);
    return dir;
}

function open(t, fixturesDir) {
    const dataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'orvane-data-'));
    t.after(() => fs.rmSync(dataDir, { recursive: true, force: true }));
    return Store.open({ dataDir, fixturesDir, reset: true });
}

test('every sample file keeps ids of its own', t => {
    assert.doesNotThrow(() => open(t, path.join(__dirname, '..', 'fixtures')));
});

test('a sample row under an id its collection already has is refused, naming both files', t => {
    const cases = [
        { what: 'a written row',
          files: { 'products.json': '[{"_id":"p1"}]',
                   'b-samples.js': 'module.exports = { products: [{ _id: "p1" }] };' },
          message: /b-samples\.js repeats the products id p1 of products\.json/ },
        { what: 'another sample file',
          files: { 'a-samples.js': 'module.exports = { accounts: [{ _id: "x" }] };',
                   'b-samples.js': 'module.exports = { accounts: [{ _id: "x" }] };' },
          message: /b-samples\.js repeats the accounts id x of a-samples\.js/ },
    ];
    for (const { what, files, message } of cases) {
        assert.throws(() => open(t, fixturesOf(t, files)), message, what);
    }
    // One id in two collections is two records.
    const apart = fixturesOf(t, { 'a-samples.js': 'module.exports = { accounts: [{ _id: "x" }], products: [{ _id: "x" }] };' });
    assert.doesNotThrow(() => open(t, apart));
});
