#!/usr/bin/env node
'use strict';

// Local stand-in for the business server: the REST API under /api/v1 and the Socket.IO live
// updates, serving a sample business from fixtures/ and keeping what the client writes.
// Not part of the client; used by the README's run command and by end-to-end tests.

const { parseOptions, OptionsError, USAGE } = require('./lib/options');
const { createDemoServer } = require('./lib/app');
const { StoreError } = require('./lib/store');
const { DEMO_PHONE, DEMO_OTP } = require('./lib/constants');

// Human-readable lines go to stderr; stdout carries only the ready line that scripts parse.
const log = line => process.stderr.write(`[demo-server] ${line}\n`);

async function main() {
    let options;
    try {
        options = parseOptions(process.argv.slice(2), process.env);
    } catch (e) {
        if (!(e instanceof OptionsError)) throw e;
        process.stderr.write(`demo-server: ${e.message}\n\n${USAGE}`);
        process.exit(2);
    }
    if (options.help) {
        process.stdout.write(USAGE);
        return;
    }

    let demo;
    try {
        demo = createDemoServer(options, { log });
    } catch (e) {
        if (!(e instanceof StoreError)) throw e;
        process.stderr.write(`demo-server: ${e.message}\n`);
        process.exit(1);
    }

    let port;
    try {
        port = await demo.listen(options.port);
    } catch (e) {
        process.stderr.write(`demo-server: cannot listen on 127.0.0.1:${options.port}: ` +
                             `${e.message}\n`);
        process.exit(1);
    }

    const stop = async signal => {
        log(`${signal} received, stopping`);
        await demo.stop();
        process.exit(0);
    };
    process.once('SIGTERM', () => stop('SIGTERM'));
    process.once('SIGINT', () => stop('SIGINT'));

    log(`serving http://127.0.0.1:${port}/api/v1 with data in ${demo.store.file}` +
        (options.reset ? ' (reset to the fixtures)' : ''));
    log(`demo login: phone ${DEMO_PHONE}, one-time password ${DEMO_OTP}`);
    if (options.control) log(`control endpoints on http://127.0.0.1:${port}/__control`);
    process.stdout.write(`DEMO_SERVER_READY port=${port}\n`);
}

main().catch(e => {
    process.stderr.write(`demo-server: ${e.stack || e}\n`);
    process.exit(1);
});
