'use strict';

const crypto = require('node:crypto');

// Endpoints for tests only, present when the server is started with --control (the whole server
// listens on 127.0.0.1 only):
//   POST   /__control/emit      {event, payload, business?}  send a socket event
//   GET    /__control/requests  the API requests received so far, oldest first, with "log" (which
//                                         log they are: a new one after every clear and every
//                                         start); ?from=N&log=L gives only those from the N-th on
//                                         when L is still the log ("from" says where the rows
//                                         start: 0 when they are all of them)
//   DELETE /__control/requests  forget them
//   GET    /__control/sockets   the connected sockets
//   GET    /__control/client-emits  the events clients sent, oldest first; DELETE forgets them
//   POST   /__control/ack       {mode: "answer"|"refuse"|"none"}  how acknowledged client
//                                         events are answered from now on
//   POST   /__control/disconnect-sockets  {refuse?}  end every socket from the server's side,
//                                         refusing the next `refuse` handshakes
//   POST   /__control/delay     {method, path, ms, times?}  answer the next `times` (1) requests of
//                                         that method and API path `ms` late, having done their
//                                         work first: a slow server, as a client's deadline sees it
//   POST   /__control/answer    {method, path, status?, body, times?}  answer the next `times` (1)
//                                         requests of that method and API path with this reply
//                                         (status 200 unless given) and do none of their work: a
//                                         save that fails, or that is answered without "success"
//   POST   /__control/reset     back to the state a start with --reset in this data directory
//                                         gives: the fixtures, no sessions, sockets, stored files,
//                                         delays, answers or recorded requests (one server then
//                                         serves a test file's tests one after another)
// A control request's JSON body, or null when it holds none.
function jsonBody(raw) {
    try {
        return JSON.parse(raw.toString('utf8'));
    } catch {
        return null;
    }
}

function createControl({ realtime, reset }) {
    let requests = [];
    // Which log `requests` is. A test process reads the log often while it waits for a request
    // (every poll of a wait), and the whole log of a long run is megabytes: a reader that keeps
    // what it read asks only for the rows after it, and this tells it when those rows are of a
    // log it has not read (cleared, or another server's on the same port).
    const logStart = crypto.randomUUID();
    let logNumber = 0;
    const logId = () => `${logStart}-${logNumber}`;
    function clearRequests() {
        requests = [];
        logNumber += 1;
    }
    let delays = [];
    let answers = [];

    // How long the answer to this request waits; each rule counts down the requests it slowed.
    function delayFor(method, path) {
        const rule = delays.find(d => d.method === method && d.path === path && d.times > 0);
        if (!rule) return 0;
        rule.times -= 1;
        delays = delays.filter(d => d.times > 0);
        return rule.ms;
    }

    // The reply a test gave for this request, counted down like a delay; null when none.
    function answerFor(method, path) {
        const rule = answers.find(a => a.method === method && a.path === path && a.times > 0);
        if (!rule) return null;
        rule.times -= 1;
        answers = answers.filter(a => a.times > 0);
        return { status: rule.status, body: rule.body };
    }

    function record(req, url, raw, reply) {
        const text = raw.toString('utf8');
        let body = null;
        if (text !== '') {
            try {
                body = JSON.parse(text);
            } catch {
                body = text;
            }
        }
        requests.push({
            at: new Date().toISOString(),
            method: req.method,
            path: url.pathname.replace(/^\/api\/v1\//, ''),
            query: url.search.replace(/^\?/, ''),
            headers: req.headers,
            body,
            status: reply.status,
        });
    }

    async function handle(req, res, url, readBody, send) {
        const route = `${req.method} ${url.pathname.replace(/\/+$/, '')}`;
        try {
            const raw = await readBody(req);
            switch (route) {
            case 'GET /__control/requests': {
                const from = Number(url.searchParams.get('from'));
                const after = url.searchParams.get('log') === logId() && Number.isInteger(from) &&
                    from >= 0 && from <= requests.length ? from : 0;
                send(res, 200, { success: true, data: after ? requests.slice(after) : requests,
                                 from: after, log: logId(), response: 'Success' });
                return;
            }
            case 'DELETE /__control/requests':
                clearRequests();
                send(res, 200, { success: true, data: null, response: 'Cleared' });
                return;
            case 'GET /__control/sockets':
                send(res, 200, { success: true, data: realtime.sockets(), response: 'Success' });
                return;
            case 'POST /__control/disconnect-sockets': {
                let body = {};
                try {
                    body = raw.length ? JSON.parse(raw.toString('utf8')) : {};
                } catch {
                    body = {};
                }
                realtime.refuseNext(Number.isInteger(body.refuse) ? body.refuse : 0);
                const disconnected = realtime.disconnectAll();
                send(res, 200, { success: true, data: { disconnected }, response: 'Disconnected' });
                return;
            }
            case 'POST /__control/delay': {
                const body = jsonBody(raw);
                const valid = body && typeof body.method === 'string' &&
                    typeof body.path === 'string' && Number.isInteger(body.ms) && body.ms >= 0 &&
                    body.ms <= 600000 && (body.times === undefined ||
                                          (Number.isInteger(body.times) && body.times > 0));
                if (!valid) {
                    send(res, 400, { success: false, data: null,
                                     response: 'Body must be {"method", "path", "ms", "times"?}' });
                    return;
                }
                delays.push({ method: body.method.toUpperCase(), path: body.path.replace(/^\/+/, ''),
                              ms: body.ms, times: body.times ?? 1 });
                send(res, 200, { success: true, data: null, response: 'Delayed' });
                return;
            }
            case 'POST /__control/answer': {
                const body = jsonBody(raw);
                const valid = body && typeof body.method === 'string' &&
                    typeof body.path === 'string' && 'body' in body &&
                    (body.status === undefined ||
                     (Number.isInteger(body.status) && body.status >= 100 && body.status <= 599)) &&
                    (body.times === undefined || (Number.isInteger(body.times) && body.times > 0));
                if (!valid) {
                    send(res, 400, { success: false, data: null,
                                     response: 'Body must be {"method", "path", "status"?, "body", "times"?}' });
                    return;
                }
                answers.push({ method: body.method.toUpperCase(), path: body.path.replace(/^\/+/, ''),
                               status: body.status ?? 200, body: body.body, times: body.times ?? 1 });
                send(res, 200, { success: true, data: null, response: 'Answer set' });
                return;
            }
            case 'POST /__control/reset':
                clearRequests();
                delays = [];
                answers = [];
                realtime.reset();
                reset();
                send(res, 200, { success: true, data: null, response: 'Reset' });
                return;
            case 'GET /__control/client-emits':
                send(res, 200, { success: true, data: realtime.clientEmits(), response: 'Emits' });
                return;
            case 'DELETE /__control/client-emits':
                realtime.clearClientEmits();
                send(res, 200, { success: true, data: null, response: 'Forgotten' });
                return;
            case 'POST /__control/ack': {
                const body = jsonBody(raw);
                if (!body || !['answer', 'refuse', 'none'].includes(body.mode)) {
                    send(res, 400, { success: false, data: null,
                                     response: 'Body must be {"mode": "answer"|"refuse"|"none"}' });
                    return;
                }
                realtime.setAckMode(body.mode);
                send(res, 200, { success: true, data: null, response: 'Ack mode set' });
                return;
            }
            case 'POST /__control/emit': {
                const body = jsonBody(raw);
                if (!body || typeof body.event !== 'string' || body.event === '') {
                    send(res, 400, { success: false, data: null,
                                     response: 'Body must be {"event": text, "payload": any}' });
                    return;
                }
                const delivered = realtime.emit(body.event, body.payload ?? null, body.business);
                send(res, 200, { success: true, data: { delivered }, response: 'Emitted' });
                return;
            }
            default:
                send(res, 404, { success: false, data: null, response: 'Not found' });
            }
        } catch (e) {
            send(res, e.status || 500, { success: false, data: null, response: String(e.message) });
        }
    }

    return { record, handle, delayFor, answerFor };
}

module.exports = { createControl };
