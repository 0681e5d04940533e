'use strict';

// The sample attachments under /media/: served without the API key, byte for byte, with their
// types; any other name answers 404.

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { test } = require('node:test');

const { tempDataDir, startServer } = require('../test-support/harness');

const SAMPLES = path.join(__dirname, '..', 'samples', 'media');

test('the sample attachments are served as they are, other names are not found', async t => {
    const server = await startServer(t, { dataDir: tempDataDir(t) });
    const expected = {
        'job-sheet.pdf': 'application/pdf',
        'shop-front.jpg': 'image/jpeg',
        'voice-note.m4a': 'audio/mp4',
        'ringtone.mp3': 'audio/mpeg',
    };
    for (const [name, type] of Object.entries(expected)) {
        const res = await fetch(`${server.origin}/media/${name}`);
        assert.equal(res.status, 200, name);
        assert.equal(res.headers.get('content-type'), type, name);
        const body = Buffer.from(await res.arrayBuffer());
        assert.ok(body.equals(fs.readFileSync(path.join(SAMPLES, name))), name);
    }
    for (const name of ['missing.pdf', '..%2Fserver.js', '../server.js', '', 'job-sheet.PDF']) {
        const res = await fetch(`${server.origin}/media/${name}`);
        assert.equal(res.status, 404, name);
        await res.arrayBuffer();
    }
});
