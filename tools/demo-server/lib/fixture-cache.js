'use strict';

// The generated sample rows kept on disk between starts. Loading the sixty-odd generator modules
// and copying what they export is most of a start's work, and the tests start the server a few
// hundred times a run. A module's rows are kept only when they cannot differ from one start to
// the next: the cache is keyed by the contents of every file the generators read, the Node
// version and the time zone, and a module that reads the clock or Math.random while it loads
// is loaded afresh at every start. Each collection's rows are kept as one structured clone, so
// rows read back share objects exactly as a copy made with structuredClone would.

const crypto = require('node:crypto');
const fs = require('node:fs');
const path = require('node:path');
const v8 = require('node:v8');

const FORMAT = 1;
const FILE = 'fixtures.bin';

function digest(file) {
    return crypto.createHash('sha256').update(fs.readFileSync(file)).digest('hex');
}

// What the generated rows may depend on besides their files: the Node version and the local
// time zone's offsets (asking Intl for the zone's name would cost a start about 35 ms).
function setting() {
    const offsets = [];
    for (let year = 2024; year <= 2028; ++year) {
        for (const month of [0, 3, 6, 9]) offsets.push(new Date(year, month, 1).getTimezoneOffset());
    }
    return `${FORMAT} ${process.version} ${process.env.TZ || ''} ${offsets.join(',')}`;
}

// The kept rows of `fixturesDir` as { file: [[collection, serialized rows], ...] }, or null when
// there are none or they were made from other files.
function readCache(cacheDir, fixturesDir) {
    if (!cacheDir) return null;
    let kept;
    try {
        kept = v8.deserialize(fs.readFileSync(path.join(cacheDir, FILE)));
    } catch {
        return null;
    }
    try {
        if (!kept || kept.setting !== setting() || kept.fixturesDir !== fixturesDir) return null;
        const listing = fs.readdirSync(fixturesDir).sort();
        if (listing.join('\n') !== kept.listing.join('\n')) return null;
        for (const [file, sum] of kept.deps) {
            if (digest(file) !== sum) return null;
        }
        return kept.modules;
    } catch {
        // A file it was made from is gone or unreadable.
        return null;
    }
}

// Loads the generator modules `files` (paths in load order) and returns their exports by file,
// writing the rows of those that do not depend on the clock to the cache when the modules were
// not loaded in this process before (only a first load shows what a module reads).
function loadAndKeep(cacheDir, fixturesDir, files) {
    const before = new Set(Object.keys(require.cache));
    const fresh = cacheDir && !files.some(f => before.has(f));
    const exports = new Map();
    const live = new Set();

    const RealDate = Date;
    const realRandom = Math.random;
    let touched = false;
    if (fresh) {
        const now = () => {
            touched = true;
            return RealDate.now();
        };
        globalThis.Date = new Proxy(RealDate, {
            construct(target, args, newTarget) {
                if (args.length === 0) touched = true;
                return Reflect.construct(target, args, newTarget);
            },
            apply(target, self, args) {
                touched = true;
                return Reflect.apply(target, self, args);
            },
            get(target, key, receiver) {
                return key === 'now' ? now : Reflect.get(target, key, receiver);
            },
        });
        Math.random = () => {
            touched = true;
            return realRandom();
        };
    }
    try {
        for (const file of files) {
            const loaded = new Set(Object.keys(require.cache));
            touched = false;
            exports.set(file, require(file));
            if (touched) {
                // It and every module it brought in are read afresh each start.
                live.add(file);
                for (const key of Object.keys(require.cache)) {
                    if (!loaded.has(key)) live.add(key);
                }
            }
        }
    } finally {
        globalThis.Date = RealDate;
        Math.random = realRandom;
    }
    // A module that builds on the rows of one read afresh is read afresh too.
    const dependsOnLive = (mod, seen = new Set()) => {
        if (!mod || seen.has(mod)) return false;
        seen.add(mod);
        return live.has(mod.filename) || mod.children.some(child => dependsOnLive(child, seen));
    };
    for (const file of files) {
        if (dependsOnLive(require.cache[file])) live.add(file);
    }

    if (fresh) {
        try {
            writeCache(cacheDir, fixturesDir, files, exports, live, before);
        } catch {
            // A tree that cannot be written to starts as it did without the cache.
        }
    }
    return exports;
}

function writeCache(cacheDir, fixturesDir, files, exports, live, before) {
    const modules = {};
    for (const file of files) {
        if (live.has(file)) continue;
        const generated = exports.get(file);
        const entries = Object.entries(generated);
        // Anything but arrays of records is refused by the reader; it is not kept.
        if (!entries.every(([, rows]) => Array.isArray(rows))) return;
        modules[path.basename(file)] = entries.map(([name, rows]) => [name, v8.serialize(rows)]);
    }
    const deps = new Set();
    for (const name of fs.readdirSync(fixturesDir)) {
        const file = path.join(fixturesDir, name);
        if (fs.statSync(file).isFile()) deps.add(file);
    }
    for (const key of Object.keys(require.cache)) {
        if (!before.has(key) && !key.includes(`${path.sep}node_modules${path.sep}`)) deps.add(key);
    }
    const kept = {
        setting: setting(),
        fixturesDir,
        listing: fs.readdirSync(fixturesDir).sort(),
        deps: [...deps].sort().map(file => [file, digest(file)]),
        modules,
    };
    fs.mkdirSync(cacheDir, { recursive: true });
    const file = path.join(cacheDir, FILE);
    const temp = `${file}.tmp-${process.pid}`;
    fs.writeFileSync(temp, v8.serialize(kept));
    fs.renameSync(temp, file);
}

module.exports = { readCache, loadAndKeep };
