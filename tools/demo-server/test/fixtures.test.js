'use strict';

// The sample files are written apart: one collection's rows under one id would make a look-up
// answer with whichever came first, so the store refuses to start on them and says which.

const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { test } = require('node:test');

const { Store, readFixtures } = require('../lib/store');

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

// The generated rows are kept on disk between starts; what a start reads must be what it would
// have read without them.
test('kept sample rows read back as the modules make them, and afresh when they may differ', t => {
    const dir = fixturesOf(t, {
        'a.json': '[{"_id":"w1"}]',
        'b-kept-samples.js': `const product = { _id: 'p1', name: 'Tea' };
module.exports = { a: [{ _id: 'k1', product }, { _id: 'k2', product }], products: [product] };`,
        'c-date-samples.js':
            'module.exports = { c: [{ _id: "d1", at: new Date().toISOString() }] };',
        'd-now-samples.js': 'module.exports = { c: [{ _id: "n1", at: Date.now() }] };',
        'e-random-samples.js': 'module.exports = { c: [{ _id: "r1", pick: Math.random() }] };',
        // Builds on a module read afresh, loaded before it.
        'f-derived-samples.js': `const { c } = require('./c-date-samples');
module.exports = { f: c.map(row => ({ _id: 'f' + row._id, at: row.at })) };`,
        // Loads one that reads the clock, sorted after it.
        'a-early-samples.js': `const { g } = require('./g-late-clock.js');
module.exports = { a0: g.map(row => ({ ...row })) };`,
        'g-late-clock.js': 'module.exports = { g: [{ _id: "g1", at: new Date().toISOString() }] };',
    });
    const cacheDir = fs.mkdtempSync(path.join(os.tmpdir(), 'orvane-kept-'));
    t.after(() => fs.rmSync(cacheDir, { recursive: true, force: true }));
    const forget = () => {
        for (const key of Object.keys(require.cache)) {
            if (key.startsWith(dir)) delete require.cache[key];
        }
    };
    const read = () => {
        forget();
        return readFixtures(dir, { cacheDir });
    };
    const loadedAfresh = () => fs.readdirSync(dir).filter(f => require.cache[path.join(dir, f)]);

    const plain = readFixtures(dir);
    const first = read();
    assert.ok(fs.readdirSync(cacheDir).length > 0, 'the kept rows are written');
    const kept = read();
    for (const rows of [first, kept]) {
        assert.deepEqual(Object.keys(rows), Object.keys(plain));
        assert.deepEqual({ a: rows.a, products: rows.products },
                         { a: plain.a, products: plain.products });
    }
    assert.deepEqual(loadedAfresh().sort(),
                     ['a-early-samples.js', 'c-date-samples.js', 'd-now-samples.js',
                      'e-random-samples.js', 'f-derived-samples.js', 'g-late-clock.js'],
                     'only rows that cannot differ between starts come from the kept ones');
    assert.equal(kept.a[1].product, kept.a[2].product, 'rows sharing an object still share it');
    assert.notEqual(kept.a[1].product, kept.products[0], 'collections are copied apart');
    assert.notEqual(read().a[0], kept.a[0], 'each read has rows of its own');

    // A changed or added file is read, not what was kept.
    fs.writeFileSync(path.join(dir, 'b-kept-samples.js'),
                     'module.exports = { a: [{ _id: "k3" }] };');
    assert.deepEqual(read().a.map(r => r._id), ['w1', 'k3']);
    fs.writeFileSync(path.join(dir, 'h-new-samples.js'),
                     'module.exports = { a: [{ _id: "k4" }] };');
    assert.deepEqual(read().a.map(r => r._id), ['w1', 'k3', 'k4']);

    // Kept rows that cannot be read are made again.
    for (const name of fs.readdirSync(cacheDir)) {
        fs.writeFileSync(path.join(cacheDir, name), 'not what was kept');
    }
    assert.deepEqual(read().a.map(r => r._id), ['w1', 'k3', 'k4']);
});
