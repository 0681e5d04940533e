'use strict';

// The fake receipt printer that scripts/run starts beside the demo server.

const assert = require('node:assert/strict');
const { spawn, spawnSync } = require('node:child_process');
const fs = require('node:fs');
const net = require('node:net');
const os = require('node:os');
const path = require('node:path');
const { test } = require('node:test');

const program = path.join(__dirname, '..', '..', 'fake-printer', 'fake-printer');

function startPrinter(t, args) {
    const child = spawn(process.execPath, [program, ...args], { stdio: ['ignore', 'pipe', 'pipe'] });
    t.after(() => child.kill());
    let output = '';
    child.stdout.on('data', data => { output += data; });
    const ready = new Promise((resolve, reject) => {
        child.stdout.on('data', () => {
            const match = /^FAKE_PRINTER_READY port=(\d+)$/m.exec(output);
            if (match) resolve(Number(match[1]));
        });
        child.on('exit', code => reject(new Error(`fake printer exited with ${code}`)));
    });
    return { ready, log: () => output };
}

function send(port, chunks, pause) {
    return new Promise((resolve, reject) => {
        const socket = net.connect(port, '127.0.0.1', async () => {
            for (const chunk of chunks) {
                socket.write(chunk);
                await new Promise(done => setTimeout(done, pause));
            }
            socket.end();
        });
        socket.on('close', resolve);
        socket.on('error', reject);
    });
}

async function waitFor(check) {
    for (let i = 0; i < 100 && !check(); i++)
        await new Promise(done => setTimeout(done, 20));
}

test('--port 0 names the port it took; --save writes one file per job', async t => {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'fake-printer-'));
    t.after(() => fs.rmSync(dir, { recursive: true, force: true }));
    const printer = startPrinter(t, ['--port', '0', '--save', dir, '--gap', '100']);
    const port = await printer.ready;
    assert.ok(port > 0);

    // Two jobs over one connection, as the client sends them, then a third on a new one.
    const pulse = Buffer.from([0x1b, 0x70, 0x30, 0x33, 0x30]);
    const receipt = Buffer.from('\x1b@Tea  2\n\x1dV0');
    await send(port, [pulse, receipt], 250);
    await send(port, [Buffer.from('again')], 0);
    await waitFor(() => fs.readdirSync(dir).length === 3);

    assert.deepEqual(fs.readdirSync(dir).sort(), ['job-0001.bin', 'job-0002.bin', 'job-0003.bin']);
    assert.deepEqual(fs.readFileSync(path.join(dir, 'job-0001.bin')), pulse);
    assert.deepEqual(fs.readFileSync(path.join(dir, 'job-0002.bin')), receipt);
    assert.equal(fs.readFileSync(path.join(dir, 'job-0003.bin'), 'latin1'), 'again');
    assert.match(printer.log(), /job 1 from .*: 5 bytes in 1 read\(s\)/);
});

test('refuses a port out of range', async () => {
    const child = spawn(process.execPath, [program, '--port', '70000']);
    const code = await new Promise(resolve => child.on('exit', resolve));
    assert.equal(code, 2);
});

// The run command's set-up of the client: a fresh client gets the printer and the demo's designs
// of every kind (the receipts, invoices, labels and purchase vouchers among them), and removal
// leaves the preferences as they were; a user's own designs are kept.
test('client-printer adds designs only where there are none and takes back its own', () => {
    const clientPrinter = path.join(__dirname, '..', '..', 'fake-printer', 'client-printer');
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'client-printer-'));
    try {
        const run = (action, file) =>
            assert.equal(spawnSync(process.execPath, [clientPrinter, action, file]).status, 0);
        const read = file => JSON.parse(fs.readFileSync(file, 'utf8'));

        const fresh = path.join(dir, 'fresh.json');
        run('add', fresh);
        const added = read(fresh);
        const receipts = JSON.parse(added.invoicePOSTemplateList);
        // The demo's written designs first, so their defaults stay the defaults.
        assert.deepEqual(receipts.slice(0, 2).map(t => t.title), ['Receipt 80mm', 'Classic Receipt 58mm']);
        assert.ok(receipts.every(t => t.type === 'InvoicePos'));
        const lists = ['invoiceTemplateList', 'kotPOSTemplateList', 'kotTemplateList',
                       'jobsheetTemplateList', 'jobsheetLabelTemplateList', 'barcodeTemplateList',
                       'purchaseTemplateList', 'paymentVoucherTemplateList'];
        for (const key of lists) assert.ok(JSON.parse(added[key]).length > 0, key);
        assert.equal(JSON.parse(added.invoiceTemplateList)[0].title, 'Tax Invoice A4');
        assert.ok(JSON.parse(added.barcodeTemplateList).some(t => t.title === 'Barcode'));
        // Kept as the client keeps them: each design's tree a list, not the server's JSON text.
        assert.ok(receipts.every(t => Array.isArray(t.widgetLinesV2 ?? t.widgetLines)));
        assert.equal(JSON.parse(added.printers)[0].name, 'Fake printer');
        run('remove', fresh);
        const removed = read(fresh);
        for (const key of ['invoicePOSTemplateList', ...lists]) assert.equal(removed[key], undefined, key);
        assert.deepEqual(JSON.parse(removed.printers), []);

        const own = path.join(dir, 'own.json');
        const mine = JSON.stringify([{ _id: 'mine', title: 'My receipt', type: 'InvoicePos' }]);
        fs.writeFileSync(own, JSON.stringify({ invoicePOSTemplateList: mine }));
        run('add', own);
        assert.equal(read(own).invoicePOSTemplateList, mine);
        assert.ok(JSON.parse(read(own).invoiceTemplateList).length > 0);
        run('remove', own);
        assert.equal(read(own).invoicePOSTemplateList, mine);
        assert.equal(read(own).invoiceTemplateList, undefined);
    } finally {
        fs.rmSync(dir, { recursive: true, force: true });
    }
});
