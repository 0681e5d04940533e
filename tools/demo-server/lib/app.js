'use strict';

const crypto = require('node:crypto');
const http = require('node:http');
const path = require('node:path');

const { Router } = require('./router');
const { Store, readFixtures } = require('./store');
const { attachRealtime } = require('./realtime');
const { bearerToken, findSession, sessionContext } = require('./session');
const { fail, HttpError } = require('./reply');
const { createControl } = require('./control');
const { serveFile, serveSample } = require('./files');
const { serveProductPicture, attachProductPictures } = require('./product-pictures');
const { serveGalleryPicture } = require('./gallery-pictures');

const API_ROOT = '/api/v1/';
const MAX_BODY_BYTES = 20 * 1024 * 1024;
const HOST = '127.0.0.1';
// Beside the sources rather than in the data directory: each test starts with a data directory
// of its own, and the kept rows are the same for all of them.
const FIXTURE_CACHE_DIR = path.join(__dirname, '..', '.cache');

function sameSecret(a, b) {
    // Compared as digests so the time taken says nothing about the key.
    const da = crypto.createHash('sha256').update(String(a)).digest();
    const db = crypto.createHash('sha256').update(String(b)).digest();
    return crypto.timingSafeEqual(da, db);
}

function readBody(req) {
    return new Promise((resolve, reject) => {
        const chunks = [];
        let size = 0;
        req.on('data', chunk => {
            size += chunk.length;
            if (size > MAX_BODY_BYTES) {
                reject(new HttpError(413, 'Request body is too large'));
                req.destroy();
                return;
            }
            chunks.push(chunk);
        });
        req.on('end', () => resolve(Buffer.concat(chunks)));
        req.on('error', reject);
    });
}

// JSON bodies are decoded; an empty body is null; other content types (multipart uploads) are
// left to the handler as text in ctx.rawBody.
function decodeBody(req, raw) {
    const text = raw.toString('utf8');
    const type = String(req.headers['content-type'] || '').toLowerCase();
    if (text.trim() === '') return null;
    if (type.startsWith('multipart/')) return undefined;
    try {
        return JSON.parse(text);
    } catch {
        throw new HttpError(400, 'Invalid JSON body');
    }
}

function send(res, status, body) {
    const text = JSON.stringify(body);
    res.writeHead(status, {
        'Content-Type': 'application/json; charset=utf-8',
        'Content-Length': Buffer.byteLength(text),
    });
    res.end(text);
}

// Builds the demo server (not yet listening). `log` takes human-readable lines.
function createDemoServer(options, { log = () => {} } = {}) {
    const fixturesDir = path.join(__dirname, '..', 'fixtures');
    const store = Store.open({
        dataDir: options.dataDir,
        fixturesDir,
        fixtureCacheDir: FIXTURE_CACHE_DIR,
        reset: options.reset,
        // Written once it points at this start's pictures (below), not also before.
        saveLater: true,
    });
    if (options.yearBooks) {
        let added;
        try {
            added = store.addBooks(options.yearBooks);
        } catch (e) {
            store.saveIfBegun();
            throw e;
        }
        log(`year's books from ${options.yearBooks}: ` +
            Object.entries(added).map(([name, n]) => `${n} ${name}`).join(', '));
    }
    const router = new Router().addFolder(path.join(__dirname, '..', 'routes'));
    // The API handler is installed before the socket server attaches, so that the socket server
    // takes its own paths (/socket.io/) and hands every other request on to it.
    const server = http.createServer((req, res) => onRequest(req, res));
    const realtime = attachRealtime(server, { store, log });
    // The control's reset: what a start with --reset gives, on the port it already has.
    const beginAgain = () => {
        store.beginAgain(readFixtures(fixturesDir, { cacheDir: FIXTURE_CACHE_DIR, afresh: true }));
        if (options.yearBooks) store.addBooks(options.yearBooks);
        attachProductPictures(store, `http://${HOST}:${server.address().port}`);
        store.saveIfBegun();
    };
    const control = options.control ? createControl({ realtime, reset: beginAgain }) : null;

    async function handleApi(req, url, raw) {
        const rawPath = url.pathname.slice(API_ROOT.length);
        const method = req.method.toUpperCase();
        const headers = req.headers;

        const apiKey = headers['x-api-key'];
        if (apiKey === undefined || apiKey === '') return fail(401, 'API key is missing');
        if (!sameSecret(apiKey, options.apiKey)) return fail(401, 'Invalid API key');

        let found;
        try {
            found = router.match(method, rawPath);
        } catch {
            return fail(400, 'Malformed path');
        }
        if (!found) {
            log(`no demo route for ${method} ${rawPath}`);
            return fail(404, `Route not found: ${method} ${rawPath}`);
        }
        if (!found.route) return fail(405, `Method ${method} is not allowed here`);

        const { route, params } = found;
        let session = null;
        let context = null;
        if (route.auth === 'token' || route.auth === 'user' || route.auth === 'employee') {
            session = findSession(store, bearerToken(headers.authorization));
            context = session && sessionContext(store, session, route.auth === 'user');
            if (!context) return fail(401, 'Unauthorized, please login again');
            const employeeRoute = route.auth === 'employee';
            if (employeeRoute !== (context.employee === true) &&
                !(context.employee === true && route.employees)) {
                return fail(403, employeeRoute ? 'This is for employees in their own portal'
                                               : 'You Are Not Authorized For This');
            }
        }

        const ctx = {
            method,
            path: rawPath,
            params,
            query: url.searchParams,
            headers,
            rawBody: raw.toString('utf8'),
            rawBytes: raw,
            // The address at which this server serves a stored file.
            fileUrl: name => `http://${HOST}:${server.address().port}/files/${name}`,
            body: decodeBody(req, raw),
            store,
            session,
            user: context && context.user,
            business: context && context.business,
            locations: context ? context.locations : [],
            log,
            // Live updates to the sockets of the request's business.
            emit(event, payload) {
                return context && context.business
                    ? realtime.emit(event, payload, context.business._id) : 0;
            },
        };
        return route.handler(ctx);
    }

    async function onRequest(req, res) {
        let url;
        try {
            url = new URL(req.url, `http://${HOST}`);
        } catch {
            req.resume();
            send(res, 400, { success: false, data: null, response: 'Malformed request' });
            return;
        }
        if (control && (url.pathname === '/__control' || url.pathname.startsWith('/__control/'))) {
            control.handle(req, res, url, readBody, send);
            return;
        }
        if (req.method === 'GET' && url.pathname.startsWith('/files/')) {
            req.resume();
            const name = url.pathname.slice('/files/'.length);
            if (!serveFile(store, name, res) && !serveProductPicture(store, name, res) &&
                !serveGalleryPicture(name, res)) {
                send(res, 404, { success: false, data: null, response: 'Not found' });
            }
            return;
        }
        if (req.method === 'GET' && url.pathname.startsWith('/media/')) {
            req.resume();
            if (!serveSample(url.pathname.slice('/media/'.length), res)) {
                send(res, 404, { success: false, data: null, response: 'Not found' });
            }
            return;
        }
        if (!url.pathname.startsWith(API_ROOT)) {
            req.resume();
            send(res, 404, { success: false, data: null, response: 'Not found' });
            return;
        }

        let reply;
        let raw = Buffer.alloc(0);
        const apiPath = url.pathname.slice(API_ROOT.length).replace(/^\/+/, '');
        try {
            raw = await readBody(req);
            // A test may have said how the next such request is answered, instead of its work.
            const told = control ? control.answerFor(req.method, apiPath) : null;
            reply = told || await store.writeAfter(() => handleApi(req, url, raw));
        } catch (e) {
            if (e instanceof HttpError) {
                reply = fail(e.status, e.response);
            } else {
                log(`error in ${req.method} ${url.pathname}: ${e.stack || e}`);
                reply = fail(500, 'Internal Server Error');
            }
        }
        const late = control ? control.delayFor(req.method, apiPath) : 0;
        if (late > 0) await new Promise(resolve => setTimeout(resolve, late));
        if (res.writableEnded || res.destroyed) return;
        send(res, reply.status, reply.body);
        log(`${req.method} ${url.pathname} ${reply.status}`);
        if (control) control.record(req, url, raw, reply);
    }

    let stopping = null;
    return {
        store,
        router,
        realtime,
        listen(port) {
            return new Promise((resolve, reject) => {
                // A start that cannot listen still leaves the file it began from the fixtures
                // (a --reset has dropped what was written).
                const refused = e => {
                    try {
                        store.saveIfBegun();
                    } finally {
                        reject(e);
                    }
                };
                server.once('error', refused);
                server.listen(port, HOST, () => {
                    server.off('error', refused);
                    attachProductPictures(store, `http://${HOST}:${server.address().port}`);
                    store.saveIfBegun();
                    resolve(server.address().port);
                });
            });
        },
        stop() {
            if (!stopping) {
                // What a request still being answered has changed is not lost with the stop.
                store.flush();
                // Closing the socket server also closes the HTTP server; open keep-alive
                // connections are cut so the close does not wait for the client to hang up.
                const closing = realtime.close();
                server.closeAllConnections();
                stopping = closing;
            }
            return stopping;
        },
    };
}

module.exports = { createDemoServer, HOST };
