'use strict';

const crypto = require('node:crypto');
const fs = require('node:fs');
const path = require('node:path');
const v8 = require('node:v8');

const { readCache, loadAndKeep } = require('./fixture-cache');

const DATA_FILE = 'demo-data.json';
const FORMAT = 1;

class StoreError extends Error {}

// Identifiers in the form the real server uses: 24 lower-case hexadecimal digits.
function newId() {
    return crypto.randomBytes(12).toString('hex');
}

function nowIso() {
    return new Date().toISOString();
}

// Every fixtures/<name>.json holds the starting rows of the collection <name>; every
// fixtures/<name>.js exports generated rows by collection, added after the written ones. With
// `cacheDir` the generated rows that cannot change between starts are kept there; `afresh`
// loads again the modules that are not kept, as a new process would.
function readFixtures(fixturesDir, { cacheDir, afresh = false } = {}) {
    const collections = {};
    for (const file of fs.readdirSync(fixturesDir).filter(f => f.endsWith('.json')).sort()) {
        const name = path.basename(file, '.json');
        const text = fs.readFileSync(path.join(fixturesDir, file), 'utf8');
        let rows;
        try {
            rows = JSON.parse(text);
        } catch (e) {
            throw new StoreError(`fixture ${file} is not valid JSON: ${e.message}`);
        }
        if (!Array.isArray(rows)) {
            throw new StoreError(`fixture ${file} must hold a JSON array of records`);
        }
        collections[name] = rows;
    }
    // Where each id came from: sample files are written apart, and two rows of one collection
    // under one id would make every look-up of it answer with whichever comes first.
    const origin = {};
    const place = (name, rows, file) => {
        origin[name] = origin[name] || new Map();
        for (const row of rows) {
            const id = row && row._id;
            if (typeof id !== 'string') continue;
            const first = origin[name].get(id);
            if (first) {
                throw new StoreError(`fixture ${file} repeats the ${name} id ${id} of ${first}`);
            }
            origin[name].set(id, file);
        }
    };
    for (const [name, rows] of Object.entries(collections)) place(name, rows, `${name}.json`);
    const files = fs.readdirSync(fixturesDir).filter(f => f.endsWith('.js')).sort();
    const kept = readCache(cacheDir, fixturesDir);
    const wanted = files.filter(f => !kept || !kept[f]).map(f => path.join(fixturesDir, f));
    if (afresh) {
        for (const file of wanted) delete require.cache[file];
    }
    const loaded = loadAndKeep(kept ? null : cacheDir, fixturesDir, wanted);
    for (const file of files) {
        // Each collection's rows are copied apart, so a store's rows are its own.
        const generated = kept && kept[file]
            ? kept[file].map(([name, rows]) => [name, v8.deserialize(rows)])
            : Object.entries(loaded.get(path.join(fixturesDir, file))).map(
                ([name, rows]) => [name, Array.isArray(rows) ? structuredClone(rows) : rows]);
        for (const [name, rows] of generated) {
            if (!Array.isArray(rows)) {
                throw new StoreError(`fixture ${file} must export arrays of records`);
            }
            place(name, rows, file);
            collections[name] = [...(collections[name] || []), ...rows];
        }
    }
    return collections;
}

// The collections a year's books (bench/year_books) fill.
const BOOK_COLLECTIONS = ['sales', 'purchases', 'vouchers', 'accounts', 'accountGroups',
                          'locations'];

// The demo's records: the fixtures, changed by what the client writes, saved to one JSON file
// after every change, or once for all that a request changed, before its reply. The file is
// replaced atomically (temporary file, then rename) so a crash or a kill mid-write leaves the
// previous complete file behind.
class Store {
    constructor(dataDir, collections) {
        this.dataDir = dataDir;
        this.file = path.join(dataDir, DATA_FILE);
        this.collections = collections;
        this.booksRows = new Set();
        this.unsaved = false;
        // Requests being answered: their changes are written when each ends (writeAfter).
        this.holding = 0;
    }

    // With `saveLater` a store begun from the fixtures is not written yet: the caller changes it
    // further before it serves and calls saveIfBegun(), so a start writes the file once.
    static open({ dataDir, fixturesDir, reset, fixtureCacheDir, saveLater = false }) {
        // Read for this store alone (the generated rows are copied from their modules), so its
        // rows become the store's own without another copy: a copy of the whole set cost about
        // 50 ms of every start, and the tests start the server a few hundred times a run.
        const fixtures = readFixtures(fixturesDir, { cacheDir: fixtureCacheDir });
        fs.mkdirSync(dataDir, { recursive: true });
        const file = path.join(dataDir, DATA_FILE);

        let collections;
        let seeded = [];
        if (reset || !fs.existsSync(file)) {
            collections = fixtures;
            seeded = Object.keys(fixtures);
        } else {
            let saved;
            try {
                saved = JSON.parse(fs.readFileSync(file, 'utf8'));
            } catch (e) {
                throw new StoreError(`${file} cannot be read (${e.message}); start with --reset ` +
                                     'to begin again from the fixtures');
            }
            if (!saved || saved.format !== FORMAT || typeof saved.collections !== 'object') {
                throw new StoreError(`${file} is not a demo data file of this version; start ` +
                                     'with --reset to begin again from the fixtures');
            }
            collections = saved.collections;
            // Collections added to the fixtures after the data file was made start from them.
            for (const [name, rows] of Object.entries(fixtures)) {
                if (!Array.isArray(collections[name])) {
                    collections[name] = rows;
                    seeded.push(name);
                }
            }
        }
        const store = new Store(dataDir, collections);
        store.unsaved = seeded.length > 0;
        if (!saveLater) store.saveIfBegun();
        return store;
    }

    // Starts again from `collections` (read from the fixtures), as a start with --reset in
    // this data directory would: what was written and the stored files are dropped.
    beginAgain(collections) {
        this.collections = collections;
        this.booksRows.clear();
        fs.rmSync(path.join(this.dataDir, 'files'), { recursive: true, force: true });
        this.unsaved = true;
    }

    saveIfBegun() {
        if (this.unsaved) this.save();
    }

    // The year's books bench_year_books wrote into `dir`, one JSON array a collection, added to
    // the collections for as long as the server runs. They are not saved: a write of the client
    // keeps the data file as small as the fixtures make it. Gives the rows added by collection.
    addBooks(dir) {
        const added = {};
        for (const name of BOOK_COLLECTIONS) {
            const file = path.join(dir, `${name}.json`);
            if (!fs.existsSync(file)) continue;
            let rows;
            try {
                rows = JSON.parse(fs.readFileSync(file, 'utf8'));
            } catch (e) {
                throw new StoreError(`${file} cannot be read (${e.message})`);
            }
            if (!Array.isArray(rows)) throw new StoreError(`${file} does not hold a list`);
            // A row the fixtures already hold (the demo's own locations) stays as it is.
            const held = new Set(this.rows(name).map(r => r._id));
            const fresh = rows.filter(r => !held.has(r._id));
            // One push a row: spreading a collection of this size into one call can pass
            // V8's stack.
            const into = this.rows(name);
            for (const row of fresh) {
                this.booksRows.add(row);
                into.push(row);
            }
            added[name] = fresh.length;
        }
        if (!Object.keys(added).length) {
            throw new StoreError(`${dir} holds none of ${BOOK_COLLECTIONS.join(', ')} (.json)`);
        }
        return added;
    }

    rows(name) {
        if (!Array.isArray(this.collections[name])) this.collections[name] = [];
        return this.collections[name];
    }

    find(name, id) {
        if (typeof id !== 'string' || id === '') return undefined;
        return this.rows(name).find(r => r._id === id);
    }

    where(name, predicate) {
        return this.rows(name).filter(predicate);
    }

    insert(name, doc) {
        const now = nowIso();
        const row = { ...doc, _id: doc._id || newId(), createdAt: now, updatedAt: now };
        if (this.find(name, row._id)) throw new StoreError(`${name}: duplicate id ${row._id}`);
        this.rows(name).push(row);
        this.save();
        return row;
    }

    // Shallow merge of `changes` into the row with that id; its id and creation time stay.
    update(name, id, changes) {
        const row = this.find(name, id);
        if (!row) return undefined;
        const { _id, createdAt, ...rest } = changes; // eslint-disable-line no-unused-vars
        Object.assign(row, rest, { updatedAt: nowIso() });
        this.save();
        return row;
    }

    remove(name, id) {
        const rows = this.rows(name);
        const index = rows.findIndex(r => r._id === id);
        if (index < 0) return undefined;
        const [row] = rows.splice(index, 1);
        this.save();
        return row;
    }

    // Next number of a per-business counter ("orderNo" and the like).
    nextNumber(counter) {
        const counters = this.rows('counters');
        let row = counters.find(c => c._id === counter);
        if (!row) {
            row = { _id: counter, value: 0 };
            counters.push(row);
        }
        row.value += 1;
        this.save();
        return row.value;
    }

    // Runs `work`, a request's handling, and writes what it changed once when it ends, before
    // its reply: a request that changes several rows (a sale, its number, its stock, its
    // payments) wrote the whole file for each of them. Other requests' changes made meanwhile
    // are written with it.
    async writeAfter(work) {
        this.holding += 1;
        try {
            return await work();
        } finally {
            this.holding -= 1;
            this.flush();
        }
    }

    // Writes what is not written yet, also while requests are being answered (the server stops).
    flush() {
        if (this.unsaved) this.write();
    }

    save() {
        if (this.holding > 0) {
            this.unsaved = true;
            return;
        }
        this.write();
    }

    write() {
        let collections = this.collections;
        if (this.booksRows.size) {
            collections = {};
            for (const [name, rows] of Object.entries(this.collections)) {
                collections[name] = rows.filter(r => !this.booksRows.has(r));
            }
        }
        const text = JSON.stringify({ format: FORMAT, collections }, null, 1);
        const temp = `${this.file}.tmp-${process.pid}`;
        const fd = fs.openSync(temp, 'w', 0o600);
        try {
            fs.writeSync(fd, text);
            fs.fsyncSync(fd);
        } finally {
            fs.closeSync(fd);
        }
        fs.renameSync(temp, this.file);
        this.unsaved = false;
    }
}

// Login tokens are kept only as their SHA-256 digest, so the data file cannot be used to sign in.
function tokenDigest(token) {
    return crypto.createHash('sha256').update(token, 'utf8').digest('hex');
}

function newToken() {
    return crypto.randomBytes(32).toString('hex');
}

module.exports = { Store, StoreError, readFixtures, newId, nowIso, tokenDigest, newToken, DATA_FILE };
