'use strict';

// File uploads (photos of notes, staff and users): multipart with the text field "data" and the
// file under "theFile". The file is served back at the address in the record's "path".

const { ok, fail } = require('../lib/reply');
const { parseMultipart } = require('../lib/multipart');
const { saveUpload } = require('../lib/files');
const { out } = require('../lib/helpers');

async function upload(ctx) {
    const { files } = parseMultipart(ctx.headers['content-type'], ctx.rawBytes);
    const file = files.find(f => f.field === 'theFile');
    if (!file) return fail(400, 'No file was uploaded');
    const saved = saveUpload(ctx.store, file);
    const media = ctx.store.insert('media', {
        business: ctx.business._id,
        name: saved.name,
        path: ctx.fileUrl(saved.name),
        memeType: file.contentType,
        extension: saved.extension,
        originalName: file.filename,
        fileSize: saved.size,
        duration: null,
    });
    return ok(out(ctx, 'media', media), 'File uploaded');
}

module.exports = [
    // Employees upload the photo of a punch.
    { method: 'POST', path: 'files', employees: true, handler: upload },
];
