'use strict';

const fs = require('node:fs');
const path = require('node:path');

const { badRequest } = require('./reply');
const { newId } = require('./store');

// Uploaded files (logos, photos) are kept under <data-dir>/files and served back, without the
// API key, at /files/<name>, as the client fetches logos with a plain GET of their address.
const TYPES = {
    '.png': 'image/png',
    '.jpg': 'image/jpeg',
    '.jpeg': 'image/jpeg',
    '.gif': 'image/gif',
    '.webp': 'image/webp',
    '.bmp': 'image/bmp',
    '.pdf': 'application/pdf',
    // Voice notes of notes, as the recorder writes them.
    '.m4a': 'audio/mp4',
};
const NAME = /^[0-9a-f]{24}\.[a-z]{3,4}$/;

function folder(store) {
    return path.join(store.dataDir, 'files');
}

// Stores one uploaded file part; returns { name, extension, size }.
function saveUpload(store, file) {
    const extension = path.extname(file.filename).toLowerCase();
    if (!TYPES[extension]) {
        throw badRequest(`Files of type "${extension || 'none'}" are not accepted`);
    }
    const name = `${newId()}${extension}`;
    fs.mkdirSync(folder(store), { recursive: true });
    fs.writeFileSync(path.join(folder(store), name), file.data, { mode: 0o600 });
    return { name, extension: extension.slice(1), size: file.data.length };
}

// The sample pictures of the print templates, at /files/pictures/<set>/<name>.png: two sets whose
// addresses end in the same segment, so a client that caches by that segment alone shows one
// template's picture in another.
const PICTURES = path.join(__dirname, '..', 'samples', 'template-pictures');
const PICTURE = /^pictures\/([a-z]+)\/([a-z-]+\.png)$/;

function servePicture(name, res) {
    const match = PICTURE.exec(name);
    if (!match) return false;
    const file = path.join(PICTURES, match[1], match[2]);
    if (!fs.existsSync(file)) return false;
    const data = fs.readFileSync(file);
    res.writeHead(200, {
        'Content-Type': 'image/png',
        'Content-Length': data.length,
        'X-Content-Type-Options': 'nosniff',
    });
    res.end(data);
    return true;
}

// Answers GET /files/<name>; false when the name is not a stored file or a sample picture.
function serveFile(store, name, res) {
    if (PICTURE.test(name)) return servePicture(name, res);
    if (!NAME.test(name)) return false;
    const file = path.join(folder(store), name);
    if (!fs.existsSync(file)) return false;
    const data = fs.readFileSync(file);
    res.writeHead(200, {
        'Content-Type': TYPES[path.extname(name)] || 'application/octet-stream',
        'Content-Length': data.length,
        'X-Content-Type-Options': 'nosniff',
    });
    res.end(data);
    return true;
}

// The sample attachments (a PDF, a picture, a voice note, an MP3) for the attachment cards of
// notes, served without the API key at /media/<name> as a file host would; any other name,
// /media/missing.pdf among them, answers 404.
const SAMPLES = path.join(__dirname, '..', 'samples', 'media');
const SAMPLE_TYPES = {
    '.pdf': 'application/pdf',
    '.jpg': 'image/jpeg',
    '.m4a': 'audio/mp4',
    '.mp3': 'audio/mpeg',
};

function sampleNames() {
    return fs.readdirSync(SAMPLES).filter(name => SAMPLE_TYPES[path.extname(name)]);
}

// Answers GET /media/<name>; false when the name is not one of the samples.
function serveSample(name, res) {
    if (!sampleNames().includes(name)) return false;
    const data = fs.readFileSync(path.join(SAMPLES, name));
    res.writeHead(200, {
        'Content-Type': SAMPLE_TYPES[path.extname(name)],
        'Content-Length': data.length,
        'Accept-Ranges': 'none',
        'X-Content-Type-Options': 'nosniff',
    });
    res.end(data);
    return true;
}

module.exports = { saveUpload, serveFile, serveSample, sampleNames };
