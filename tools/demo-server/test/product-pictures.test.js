'use strict';

// The demo products' pictures: the product records name an address on this server's own port,
// each address serves a PNG of its product, products differ, and a picture of no product (or a
// name outside the pattern) is 404; a data folder kept from a run on another port is pointed at
// the new one.

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { tempDataDir, startServer, api, signIn } = require('../test-support/harness');

const KOZHIKODE = '6650a1000000000000000101';

function pngSize(body) {
    assert.ok(body.subarray(0, 8).equals(Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a])));
    assert.equal(body.subarray(12, 16).toString('ascii'), 'IHDR');
    return [body.readUInt32BE(16), body.readUInt32BE(20)];
}

test('the demo products name pictures on this server that are served as PNGs', async t => {
    const server = await startServer(t, { dataDir: tempDataDir(t) });
    const { token } = await signIn(server);
    const reply = await api(server, 'GET', `product/search?search=tea&location=${KOZHIKODE}`, { token });
    assert.equal(reply.status, 200, reply.text);
    const products = reply.body.data;
    assert.ok(products.some(p => p.name === 'Malabar Tea Dust 500 g'));
    const bodies = new Map();
    for (const product of products) {
        assert.deepEqual(product.images,
                         [`${server.origin}/files/pictures/products/${product._id}.png`], product.name);
        const res = await fetch(product.images[0]);
        assert.equal(res.status, 200, product.name);
        assert.equal(res.headers.get('content-type'), 'image/png');
        const body = Buffer.from(await res.arrayBuffer());
        assert.deepEqual(pngSize(body), [64, 64]);
        bodies.set(product._id, body.toString('base64'));
    }
    assert.ok(bodies.size >= 2);
    assert.equal(new Set(bodies.values()).size, bodies.size, 'each product has its own picture');

    for (const name of ['pictures/products/ffffffffffffffffffffffff.png',
        'pictures/products/6650a1000000000000000201.jpg', 'pictures/products/..%2Fshop%2Flogo.png']) {
        const res = await fetch(`${server.origin}/files/${name}`);
        assert.equal(res.status, 404, name);
        await res.arrayBuffer();
    }
});

test('a second start on another port moves the kept pictures to that port', async t => {
    const dataDir = tempDataDir(t);
    const first = await startServer(t, { dataDir });
    await first.stop();
    const second = await startServer(t, { dataDir });
    const { token } = await signIn(second);
    const reply = await api(second, 'GET', `product/search?search=tea&location=${KOZHIKODE}`, { token });
    assert.equal(reply.status, 200, reply.text);
    assert.ok(reply.body.data.length > 0);
    for (const product of reply.body.data) {
        assert.deepEqual(product.images,
                         [`${second.origin}/files/pictures/products/${product._id}.png`]);
    }
});
