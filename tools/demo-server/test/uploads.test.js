'use strict';

// Multipart uploads (files, the business's own record with its logo) and the activity log.

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { API_KEY, CASHIER_NUMBER, api, signIn, sharedServer } = require('../test-support/harness');

const BOUNDARY = 'orvane-test-boundary';
// A PNG signature and a few bytes that are not valid UTF-8, so a text round trip would show.
const IMAGE = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0xff, 0xfe, 0x00, 0x80]);

// The form the client's multipart encoder sends: "data" always, the file only when chosen.
function form({ data = '', file } = {}) {
    const parts = [Buffer.from(`--${BOUNDARY}\r\nContent-Disposition: form-data; name="data"` +
                               `\r\n\r\n${data}\r\n`)];
    if (file) {
        parts.push(Buffer.from(`--${BOUNDARY}\r\nContent-Disposition: form-data; ` +
                               `name="theFile"; filename="${file.name}"\r\n` +
                               `Content-Type: ${file.type}\r\n\r\n`),
                   file.bytes, Buffer.from('\r\n'));
    }
    parts.push(Buffer.from(`--${BOUNDARY}--\r\n`));
    return Buffer.concat(parts);
}

async function upload(server, method, apiPath, token, body) {
    const res = await fetch(`${server.origin}/api/v1/${apiPath}`, {
        method,
        headers: {
            'Content-Type': `multipart/form-data; boundary=${BOUNDARY}`,
            Authorization: `Bearer ${token}`,
            'x-api-key': API_KEY,
        },
        body,
    });
    return { status: res.status, body: await res.json() };
}

test('an uploaded file is kept byte for byte and served at the record\'s path', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const reply = await upload(server, 'POST', 'files', token, form({
        data: '{}', file: { name: 'shelf photo.png', type: 'image/png', bytes: IMAGE },
    }));
    assert.equal(reply.status, 200, JSON.stringify(reply.body));
    const media = reply.body.data;
    assert.equal(media.originalName, 'shelf photo.png');
    assert.equal(media.memeType, 'image/png');
    assert.equal(media.extension, 'png');
    assert.equal(media.fileSize, IMAGE.length);
    assert.match(media._id, /^[0-9a-f]{24}$/);

    // Fetched as the client fetches logos: a plain GET without any header of the API.
    const served = await fetch(media.path);
    assert.equal(served.status, 200);
    assert.equal(served.headers.get('content-type'), 'image/png');
    assert.deepEqual(Buffer.from(await served.arrayBuffer()), IMAGE);

    const refusals = [
        { name: 'no file', body: form({ data: '{}' }), status: 400 },
        { name: 'a type that is not accepted',
          body: form({ file: { name: 'run.sh', type: 'text/x-sh', bytes: Buffer.from('echo') } }),
          status: 400 },
        { name: 'a body that is not a form', body: Buffer.from('{"data":1}'), status: 400 },
    ];
    for (const c of refusals) {
        const refused = await upload(server, 'POST', 'files', token, c.body);
        assert.equal(refused.status, c.status, c.name);
        assert.equal(refused.body.success, false, c.name);
    }
    for (const name of ['../demo-data.json', 'ffffffffffffffffffffffff.png']) {
        assert.equal((await fetch(`${server.origin}/files/${name}`)).status, 404, name);
    }
});

test('the business updates its own record, with and without a new logo', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);

    const plain = await upload(server, 'PATCH', 'business/self-update', token, form({
        data: JSON.stringify({ name: 'Malabar Fresh Mart LLP', website: 'https://mfm.example',
                               _id: 'ffffffffffffffffffffffff', isActive: false }),
    }));
    assert.equal(plain.status, 200, JSON.stringify(plain.body));
    assert.equal(plain.body.data.name, 'Malabar Fresh Mart LLP');
    assert.equal(plain.body.data.website, 'https://mfm.example');
    assert.equal(plain.body.data._id, '6650a1000000000000000001', 'the id is not the client\'s');
    assert.equal(plain.body.data.isActive, true, 'only the record\'s own fields change');
    assert.equal(plain.body.data.logo, null);

    const withLogo = await upload(server, 'PATCH', 'business/self-update', token, form({
        data: '{}', file: { name: 'logo.png', type: 'image/png', bytes: IMAGE },
    }));
    assert.equal(withLogo.status, 200);
    const served = await fetch(withLogo.body.data.logo);
    assert.deepEqual(Buffer.from(await served.arrayBuffer()), IMAGE);

    // The next sign-in reply carries the changes.
    const again = await signIn(server);
    assert.equal(again.check.business.name, 'Malabar Fresh Mart LLP');
    assert.equal(again.check.business.logo, withLogo.body.data.logo);

    const cases = [
        { name: 'empty name', token, body: form({ data: '{"name":" "}' }), status: 400 },
        { name: 'data that is not JSON', token, body: form({ data: '{' }), status: 400 },
        { name: 'a cashier', token: (await signIn(server, CASHIER_NUMBER)).token,
          body: form({ data: '{"name":"X"}' }), status: 403 },
    ];
    for (const c of cases) {
        const refused = await upload(server, 'PATCH', 'business/self-update', c.token, c.body);
        assert.equal(refused.status, c.status, c.name);
    }
});

test('the activity log comes a page at a time, newest first, with who did it', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const first = await api(server, 'GET', 'activitylog?pageNo=0&limit=1', { token });
    assert.equal(first.status, 200);
    const page = first.body.data;
    assert.deepEqual([page.totalDocs, page.totalPages, page.limit, page.pageNo, page.from, page.to],
                     [60, 60, 1, 0, 1, 1]);
    assert.match(page.docs[0].description, /Black Pepper/);
    assert.equal(page.docs[0].addedBy.name, 'Anil Kumar');
    const second = (await api(server, 'GET', 'activitylog?pageNo=1&limit=1', { token })).body.data;
    assert.match(second.docs[0].description, /Day register opened/);
});
