'use strict';

// The server's reply convention: one JSON object with "success", "data" and "response"; some
// replies add keys of their own next to them ("token", "business", ...).

function ok(data, response = 'Success', extra = {}) {
    return { status: 200, body: { success: true, data, response, ...extra } };
}

function created(data, response = 'Created', extra = {}) {
    return { status: 201, body: { success: true, data, response, ...extra } };
}

function fail(status, response, extra = {}) {
    return { status, body: { success: false, data: null, response, ...extra } };
}

// Thrown by handlers and helpers to end a request with a refusal.
class HttpError extends Error {
    constructor(status, response) {
        super(response);
        this.status = status;
        this.response = response;
    }
}

const badRequest = text => new HttpError(400, text);
const notFound = text => new HttpError(404, text);
const forbidden = text => new HttpError(403, text || 'You Are Not Authorized For This');

// A page of a list as the paged list requests expect it; pages count from 0.
function paginate(rows, query, defaultLimit = 25) {
    const number = (name, fallback) => {
        const text = query.get(name);
        const n = Number(text);
        return text !== null && text !== '' && Number.isInteger(n) && n >= 0 ? n : fallback;
    };
    const limit = Math.max(1, number('limit', defaultLimit));
    const pageNo = number('pageNo', 0);
    const totalDocs = rows.length;
    const totalPages = Math.ceil(totalDocs / limit);
    const start = pageNo * limit;
    const docs = rows.slice(start, start + limit);
    return {
        docs,
        totalDocs,
        totalPages,
        limit,
        pageNo,
        from: docs.length ? start + 1 : 0,
        to: docs.length ? start + docs.length : 0,
    };
}

module.exports = { ok, created, fail, HttpError, badRequest, notFound, forbidden, paginate };
