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

// Starts the server on a free port and waits for its ready line. The server is stopped when the
// test ends unless the test stopped it itself.
function startServer(t, { dataDir, args = [], env = { ORVANE_API_KEY: API_KEY } } = {}) {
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
            const server = {
                port,
                child,
                origin: `http://127.0.0.1:${port}`,
                stdout: () => stdout,
                stderr: () => stderr,
                async stop(signal = 'SIGTERM') {
                    if (child.exitCode === null && child.signalCode === null) child.kill(signal);
                    return exited;
                },
            };
            t.after(() => server.stop());
            resolve(server);
        });
        exited.then(({ code }) => {
            if (ready) return;
            clearTimeout(timer);
            reject(new Error(`demo server exited with ${code}:\n${stderr}`));
        });
    });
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
    api,
    control,
    otpLogin,
    verifyLogin,
    signIn,
};
