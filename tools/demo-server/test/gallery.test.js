'use strict';

// The template gallery's designs: the shared listing of several types and versions with
// thumbnails served at the server's own origin (one without, one gone), a design of another
// business never listed, the pictures a sync caches (one of 20 MB, one that is no picture), and
// an import that keeps the copy under the importing business.

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { api, signIn, sharedServer } = require('../test-support/harness');
const { HUGE_BYTES } = require('../lib/gallery-pictures');

const LIMIT = { timeout: 30000 };
const DESIGNS = 'design-studio/template/designs';
const PNG = Buffer.from([0x89, 0x50, 0x4e, 0x47]);

async function data(server, token, method, path, payload) {
    const reply = await api(server, method, path, { token, body: payload });
    assert.ok(reply.status === 200 || reply.status === 201, `${method} ${path}: ${reply.text}`);
    return reply.body.data;
}

const galleryOnly = rows => rows.filter(r => /^6650c9/.test(String(r._id)));

test('the shared designs by type and version, their thumbnails at this origin', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const shared = q => data(server, token, 'GET', `${DESIGNS}?private=0${q}`);

    const v2 = galleryOnly(await shared('&type=Invoice&version=2'));
    assert.deepEqual(v2.map(r => r.title), ['Gallery: Modern A4', 'Gallery: Poster A4',
                                            'Gallery: Plain A4', 'Gallery: Faded A4']);
    assert.deepEqual(galleryOnly(await shared('&type=Invoice&version=1')).map(r => r.title),
                     ['Gallery: Classic A4']);
    assert.deepEqual(galleryOnly(await shared('&type=Voucher&version=2')).map(r => r.title),
                     ['Gallery: Payment Voucher']);
    // Another business's private design is in neither listing.
    const everyListing = [...await shared(''), ...await data(server, token, 'GET', `${DESIGNS}?private=1`)];
    assert.ok(!everyListing.some(r => r.title === 'Other Shop Invoice'));

    const [modern, , plain, faded] = v2;
    assert.equal(plain.thumbnail, null);
    assert.ok(modern.thumbnail.startsWith(`${server.origin}/files/pictures/gallery/`));
    const picture = await fetch(modern.thumbnail);
    assert.equal(picture.status, 200);
    assert.equal(picture.headers.get('content-type'), 'image/png');
    assert.ok(Buffer.from(await picture.arrayBuffer()).subarray(0, 4).equals(PNG));
    const gone = await fetch(faded.thumbnail);
    assert.equal(gone.status, 404);
    await gone.arrayBuffer();
    // Its own picture is listed at this origin as well.
    assert.equal(modern.externalImages[0].url, `${server.origin}/files/pictures/gallery/stamp.png`);
});

test('the pictures a sync meets: a huge one and one that is no picture', LIMIT, async t => {
    const server = await sharedServer();
    const huge = await fetch(`${server.origin}/files/pictures/gallery/huge.png`);
    assert.equal(huge.status, 200);
    const bytes = Buffer.from(await huge.arrayBuffer());
    assert.equal(bytes.length, HUGE_BYTES);
    assert.ok(bytes.subarray(0, 4).equals(PNG));
    const broken = await fetch(`${server.origin}/files/pictures/gallery/broken.png`);
    assert.equal(broken.status, 200);
    assert.ok(!Buffer.from(await broken.arrayBuffer()).subarray(0, 4).equals(PNG));
});

test('an imported design is an own design of the importing business', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const [modern] = galleryOnly(await data(server, token, 'GET',
                                            `${DESIGNS}?private=0&type=Invoice&version=2`));
    const body = {
        title: modern.title, version: 2, pageFormat: 'A4', business: 'ignored',
        location: null, type: 'Invoice', isDefault: false, margin: 15,
        widgetLines: null, widgetLinesV2: modern.widgetLinesV2,
    };
    const made = await data(server, token, 'POST', 'design-studio/template/create', body);
    assert.notEqual(made._id, modern._id);
    assert.equal(made.isPrivate, true);
    const own = await data(server, token, 'GET', `${DESIGNS}?private=1&type=Invoice&version=2`);
    const copy = own.find(r => r._id === made._id);
    assert.ok(copy);
    assert.equal(copy.business, own[0].business);
    assert.notEqual(copy.business, modern.business);
    // The shared design stays as it was.
    const still = galleryOnly(await data(server, token, 'GET', `${DESIGNS}?private=0&type=Invoice&version=2`));
    assert.equal(still[0]._id, modern._id);
});

test('the own payment voucher with a picture for the sync to cache', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const own = await data(server, token, 'GET', `${DESIGNS}?private=1&type=Voucher&version=2`);
    const sealed = own.find(r => r.title === 'Receipt Voucher With Seal');
    assert.ok(sealed);
    const seal = await fetch(sealed.externalImages[0].url);
    assert.equal(seal.status, 200);
    await seal.arrayBuffer();
});
