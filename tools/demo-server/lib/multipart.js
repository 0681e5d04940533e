'use strict';

const { badRequest } = require('./reply');

// Reads a multipart/form-data body (the client's uploads): text fields into `fields`, file parts
// into `files` as { field, filename, contentType, data (Buffer) }. Throws a 400 refusal on a body
// that does not follow the form.
function parseMultipart(contentType, raw) {
    const m = /boundary=(?:"([^"]+)"|([^;]+))/i.exec(contentType || '');
    if (!m) throw badRequest('Multipart body without a boundary');
    const delimiter = Buffer.from(`--${(m[1] || m[2]).trim()}`);
    const fields = {};
    const files = [];

    let at = raw.indexOf(delimiter);
    if (at < 0) throw badRequest('Multipart body without parts');
    for (;;) {
        at += delimiter.length;
        if (raw.slice(at, at + 2).toString() === '--') break; // closing delimiter
        if (raw.slice(at, at + 2).toString() !== '\r\n') throw badRequest('Malformed multipart body');
        const headerEnd = raw.indexOf('\r\n\r\n', at);
        const next = raw.indexOf(delimiter, at);
        if (headerEnd < 0 || next < 0 || headerEnd > next) {
            throw badRequest('Malformed multipart body');
        }
        const headers = raw.slice(at + 2, headerEnd).toString('utf8');
        // The part's content ends before the CRLF that precedes the next delimiter.
        const data = raw.slice(headerEnd + 4, next - 2);
        const disposition = /content-disposition:([^\r\n]*)/i.exec(headers);
        const name = disposition && /\bname="([^"]*)"/i.exec(disposition[1]);
        if (!name) throw badRequest('Multipart part without a name');
        const filename = /\bfilename="([^"]*)"/i.exec(disposition[1]);
        if (filename) {
            const type = /content-type:\s*([^\r\n]*)/i.exec(headers);
            files.push({ field: name[1], filename: filename[1],
                         contentType: type ? type[1].trim() : 'application/octet-stream', data });
        } else {
            fields[name[1]] = data.toString('utf8');
        }
        at = next;
    }
    return { fields, files };
}

module.exports = { parseMultipart };
