'use strict';

// Starts the demo server as its own process, the way the run script and the end-to-end tests
// do, and talks to it over HTTP.

const { spawn } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const SERVER = path.join(__dirname, '..', 'server.js');
const API_KEY = 'a'.repeat(64);
const DEMO_NUMBER = '919876543210';
const CASHIER_NUMBER = '919876543211';
const DEMO_OTP = '123456';
// A safety net for a server that never gets ready, not a measurement.
const START_LIMIT_MS = 15000;

function tempDataDir(t) {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'orvane-demo-'));
    t.after(() => fs.rmSync(dir, { recursive: true, force: true }));
    return dir;
}

// Runs the server to its end (for start-up refusals): { code, stdout, stderr }.
function runServer(args, env = {}) {
    return new Promise(resolve => {
        const child = spawn(process.execPath, [SERVER, ...args], {
            env: { ...process.env, ORVANE_API_KEY: '', ...env },
        });
        let stdout = '';
        let stderr = '';
        child.stdout.on('data', d => { stdout += d; });
        child.stderr.on('data', d => { stderr += d; });
        const timer = setTimeout(() => child.kill('SIGKILL'), START_LIMIT_MS);
        child.on('exit', code => {
            clearTimeout(timer);
            resolve({ code, stdout, stderr });
        });
    });
}

// Starts the server on a free port and waits for its ready line.
function launch({ dataDir, args = [], env = { ORVANE_API_KEY: API_KEY } }) {
    return new Promise((resolve, reject) => {
        const child = spawn(process.execPath,
                            [SERVER, '--port', '0', '--data-dir', dataDir, ...args],
                            { env: { ...process.env, ORVANE_API_KEY: '', ...env } });
        let stdout = '';
        let stderr = '';
        let ready = false;
        const exited = new Promise(done => child.on('exit', (code, signal) => done({ code, signal })));
        const timer = setTimeout(() => {
            child.kill('SIGKILL');
            reject(new Error(`demo server not ready:\n${stderr}`));
        }, START_LIMIT_MS);
        child.stderr.on('data', d => { stderr += d; });
        child.stdout.on('data', d => {
            stdout += d;
            const m = /^DEMO_SERVER_READY port=(\d+)$/m.exec(stdout);
            if (!m || ready) return;
            ready = true;
            clearTimeout(timer);
            const port = Number(m[1]);
            resolve({
                port,
                child,
                origin: `http://127.0.0.1:${port}`,
                stdout: () => stdout,
                stderr: () => stderr,
                async stop(signal = 'SIGTERM') {
                    if (child.exitCode === null && child.signalCode === null) child.kill(signal);
                    return exited;
                },
            });
        });
        exited.then(({ code }) => {
            if (ready) return;
            clearTimeout(timer);
            reject(new Error(`demo server exited with ${code}:\n${stderr}`));
        });
    });
}

// The server is stopped when the test ends unless the test stopped it itself.
async function startServer(t, options = {}) {
    const server = await launch(options);
    t.after(() => server.stop());
    return server;
}

// One server for the tests of a test file that each need only a fresh demo business: the first
// call starts it (with --control, in a data directory of its own), every later one resets it to
// the state a fresh start gives. What it wrote before the reset is not in stdout() and stderr(),
// and it cannot be stopped by a test; a test that restarts the server, reads its data directory,
// needs it without --control or needs two at once starts its own with startServer.
let shared = null;
async function sharedServer() {
    if (!shared) {
        const dataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'orvane-demo-'));
        shared = { dataDir, started: launch({ dataDir, args: ['--control'] }) };
        const server = await shared.started;
        // The server lives as long as the test file's process and must not keep it alive.
        for (const handle of [server.child, server.child.stdout, server.child.stderr]) {
            handle.unref();
        }
        process.once('exit', () => {
            server.child.kill('SIGTERM');
            fs.rmSync(dataDir, { recursive: true, force: true });
        });
    } else {
        const reset = await control(await shared.started, 'POST', 'reset');
        if (reset.status !== 200) throw new Error(`demo server reset failed: ${reset.status}`);
    }
    const server = await shared.started;
    const outFrom = server.stdout().length;
    const errFrom = server.stderr().length;
    return {
        port: server.port,
        child: server.child,
        origin: server.origin,
        stdout: () => server.stdout().slice(outFrom),
        stderr: () => server.stderr().slice(errFrom),
    };
}

// One request under /api/v1 with the client's headers. `token` undefined sends no
// Authorization header (`authorization` sends that header as given); `key` null sends no key.
async function api(server, method, apiPath,
                   { token, authorization, key = API_KEY, body, rawBody } = {}) {
    const headers = { 'Content-Type': 'application/json', Accept: 'application/json' };
    if (token !== undefined) headers.Authorization = `Bearer ${token}`;
    if (authorization !== undefined) headers.Authorization = authorization;
    if (key !== null) headers['x-api-key'] = key;
    const res = await fetch(`${server.origin}/api/v1/${apiPath}`, {
        method,
        headers,
        body: rawBody !== undefined ? rawBody : body === undefined ? undefined : JSON.stringify(body),
    });
    const text = await res.text();
    let json;
    try {
        json = JSON.parse(text);
    } catch {
        json = undefined;
    }
    return { status: res.status, body: json, text };
}

async function control(server, method, controlPath, body) {
    const res = await fetch(`${server.origin}/__control/${controlPath}`, {
        method,
        headers: { 'Content-Type': 'application/json' },
        body: body === undefined ? undefined : JSON.stringify(body),
    });
    const text = await res.text();
    let json;
    try {
        json = JSON.parse(text);
    } catch {
        json = undefined;
    }
    return { status: res.status, body: json };
}

// The one-time-password login of the client; returns the verification reply.
async function otpLogin(server, number = DEMO_NUMBER) {
    const asked = await api(server, 'GET', `auth/otp/get/${number}?isSignUp=false`, { token: '' });
    if (asked.status !== 200) throw new Error(`code request failed: ${asked.text}`);
    const verified = await api(server, 'POST', `auth/otp/get/${number}`,
                               { token: '', body: { password: DEMO_OTP } });
    if (verified.status !== 200) throw new Error(`verification failed: ${verified.text}`);
    return verified.body;
}

const DEVICE = {
    platform: 'linux',
    info: 'test-machine-id',
    os_version: 'N/A',
    device_model: 'N/A',
    otherInfo: {},
    app_version: '2.4.1',
    app_build_number: 1000,
};

function verifyLogin(server, token, businessId = 'null', financialYear = 'null') {
    return api(server, 'POST',
               `app/verifyLogin?businessId=${businessId}&financialYear=${financialYear}`,
               { token, body: DEVICE });
}

// A token that the sign-in check has accepted, as the client holds it after start-up.
// Waits until `read()` (the server's stdout or stderr so far) matches `pattern`. The server writes
// its console lines after it has answered, so a reply can arrive before the line does; the limit
// is a safety net for a line that never comes, not a measurement.
async function waitForOutput(read, pattern, limitMs = START_LIMIT_MS) {
    const deadline = Date.now() + limitMs;
    while (!pattern.test(read())) {
        if (Date.now() > deadline) {
            throw new Error(`no console line matching ${pattern} within ${limitMs} ms:\n${read()}`);
        }
        await new Promise(resolve => setTimeout(resolve, 20));
    }
}

async function signIn(server, number = DEMO_NUMBER) {
    const login = await otpLogin(server, number);
    const check = await verifyLogin(server, login.token, login.business._id);
    if (check.status !== 200) throw new Error(`sign-in check failed: ${check.text}`);
    return { token: check.body.token, login, check: check.body };
}

module.exports = {
    waitForOutput,
    API_KEY,
    DEMO_NUMBER,
    CASHIER_NUMBER,
    DEMO_OTP,
    tempDataDir,
    runServer,
    startServer,
    sharedServer,
    api,
    control,
    otpLogin,
    verifyLogin,
    signIn,
};
