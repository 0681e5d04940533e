'use strict';

// Pictures of the demo products, at /files/pictures/products/<product id>.png: a small square in
// a colour of the product's own with a lighter disc, drawn when first asked, so that the product
// cards and their disk cache have real pictures to load without files kept in the repository.
// Categories that name a picture at /files/pictures/categories/<category id>.png get one drawn
// the same way; a name that is no category's answers 404, as a picture removed from a server does.
//
// The fixtures keep `images: []`; once the server knows its port, every demo product without a
// picture gets this address (the origin must be the one the client reaches, which is only known
// after listening on port 0). A category's picture is written relative in its fixture and pointed
// at the same origin.

const zlib = require('node:zlib');

const PICTURE = /^pictures\/products\/([0-9a-f]{24})\.png$/;
const OWN = /\/files\/pictures\/products\/[0-9a-f]{24}\.png$/;
const CATEGORY_PICTURE = /^pictures\/categories\/([0-9a-f]{24})\.png$/;
const CATEGORY_OWN = /\/files\/pictures\/categories\/([0-9a-f]{24})\.png$/;
const SIZE = 64;
// Ids of the written and generated fixtures all begin so; a product the client adds has a
// random id and keeps whatever pictures it was given.
const DEMO_ID = /^6650a/;

const CRC_TABLE = (() => {
    const table = new Uint32Array(256);
    for (let n = 0; n < 256; n++) {
        let c = n;
        for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
        table[n] = c >>> 0;
    }
    return table;
})();

function crc32(bytes) {
    let c = 0xffffffff;
    for (const b of bytes) c = CRC_TABLE[(c ^ b) & 0xff] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
    const length = Buffer.alloc(4);
    length.writeUInt32BE(data.length);
    const body = Buffer.concat([Buffer.from(type, 'ascii'), data]);
    const crc = Buffer.alloc(4);
    crc.writeUInt32BE(crc32(body));
    return Buffer.concat([length, body, crc]);
}

// A hue taken from the id, so neighbouring products differ and a product keeps its colour.
function colourOf(id) {
    let h = 0;
    for (const ch of id) h = (h * 31 + ch.charCodeAt(0)) % 360;
    const c = 0.55;
    const x = c * (1 - Math.abs(((h / 60) % 2) - 1));
    const [r, g, b] = h < 60 ? [c, x, 0] : h < 120 ? [x, c, 0] : h < 180 ? [0, c, x]
        : h < 240 ? [0, x, c] : h < 300 ? [x, 0, c] : [c, 0, x];
    const m = 0.3;
    return [r, g, b].map(v => Math.round((v + m) * 255));
}

function drawPicture(id) {
    const base = colourOf(id);
    const light = base.map(v => Math.round(v + (255 - v) * 0.6));
    const rows = [];
    const centre = (SIZE - 1) / 2;
    for (let y = 0; y < SIZE; y++) {
        const row = Buffer.alloc(1 + SIZE * 3); // filter byte 0: none
        for (let x = 0; x < SIZE; x++) {
            const inDisc = (x - centre) ** 2 + (y - centre) ** 2 <= (SIZE * 0.3) ** 2;
            const [r, g, b] = inDisc ? light : base;
            row[1 + x * 3] = r;
            row[2 + x * 3] = g;
            row[3 + x * 3] = b;
        }
        rows.push(row);
    }
    const header = Buffer.alloc(13);
    header.writeUInt32BE(SIZE, 0);
    header.writeUInt32BE(SIZE, 4);
    header[8] = 8; // bits per sample
    header[9] = 2; // truecolour
    return Buffer.concat([
        Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
        chunk('IHDR', header),
        chunk('IDAT', zlib.deflateSync(Buffer.concat(rows))),
        chunk('IEND', Buffer.alloc(0)),
    ]);
}

const drawn = new Map();

// Answers GET /files/pictures/products/<id>.png for a product the store holds, and
// /files/pictures/categories/<id>.png for a category; false otherwise.
function serveProductPicture(store, name, res) {
    const product = PICTURE.exec(name);
    const category = CATEGORY_PICTURE.exec(name);
    const match = product && store.find('products', product[1]) ? product
        : category && store.find('categories', category[1]) ? category : null;
    if (!match) return false;
    if (!drawn.has(match[1])) drawn.set(match[1], drawPicture(match[1]));
    const data = drawn.get(match[1]);
    res.writeHead(200, {
        'Content-Type': 'image/png',
        'Content-Length': data.length,
        'X-Content-Type-Options': 'nosniff',
    });
    res.end(data);
    return true;
}

// Points every demo product without a picture (or with one of ours at another origin, from an
// earlier run on another port) at its picture on `origin`.
function attachProductPictures(store, origin) {
    let changed = false;
    for (const product of store.rows('products')) {
        if (!DEMO_ID.test(product._id)) continue;
        const images = Array.isArray(product.images) ? product.images : [];
        if (images.some(url => !OWN.test(url))) continue;
        const url = `${origin}/files/pictures/products/${product._id}.png`;
        if (images.length === 1 && images[0] === url) continue;
        product.images = [url];
        changed = true;
    }
    for (const category of store.rows('categories')) {
        const match = typeof category.image === 'string' && CATEGORY_OWN.exec(category.image);
        if (!DEMO_ID.test(category._id) || !match) continue;
        const url = `${origin}/files/pictures/categories/${match[1]}.png`;
        if (category.image === url) continue;
        category.image = url;
        changed = true;
    }
    if (changed) store.save();
}

module.exports = { serveProductPicture, attachProductPictures, drawPicture };
