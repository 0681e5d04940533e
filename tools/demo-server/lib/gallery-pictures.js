'use strict';

// The thumbnails and pictures of the gallery's templates, at /files/pictures/gallery/<name>.png,
// drawn when first asked (a square in a colour of the name's own), so the cards have real
// pictures without files kept in the repository. Three names stand for what a template's
// picture can turn out to be: "huge.png" is a picture padded to 20 MB, "broken.png" is text sent
// as a PNG, and any name not drawn answers 404.

const { drawPicture } = require('./product-pictures');

const PICTURE = /^pictures\/gallery\/([a-z0-9-]+)\.png$/;
const HUGE_BYTES = 20 * 1024 * 1024;
const MISSING = /^missing/;

const drawn = new Map();

function pictureOf(name) {
    if (name === 'broken') return Buffer.from('<html><body>moved</body></html>', 'utf8');
    const picture = drawPicture(`gallery-${name}`);
    if (name !== 'huge') return picture;
    return Buffer.concat([picture, Buffer.alloc(HUGE_BYTES - picture.length)]);
}

// Answers GET /files/pictures/gallery/<name>.png; false for any other name.
function serveGalleryPicture(name, res) {
    const match = PICTURE.exec(name);
    if (!match || MISSING.test(match[1])) return false;
    if (!drawn.has(match[1])) drawn.set(match[1], pictureOf(match[1]));
    const data = drawn.get(match[1]);
    res.writeHead(200, {
        'Content-Type': 'image/png',
        'Content-Length': data.length,
        'X-Content-Type-Options': 'nosniff',
    });
    res.end(data);
    return true;
}

module.exports = { serveGalleryPicture, HUGE_BYTES };
