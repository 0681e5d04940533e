'use strict';

// --year-books: a year written by bench_year_books served beside the fixtures, never saved.

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { test } = require('node:test');

const { tempDataDir, startServer, api, signIn } = require('../test-support/harness');

const BUSINESS = '6650a1000000000000000001';
const KOZHIKODE = '6650a1000000000000000101';

// Two sales of the year and the demo's own Kozhikode location, as the generator writes them.
function writeBooks(dir) {
    const sale = n => ({
        _id: `6650b205000000000000000${n}`, business: BUSINESS, location: KOZHIKODE,
        invoiceNo: `KZD/26-27/0000${n}`, saleType: 'Sales', status: 'final', isSaleReturn: false,
        saleDate: `2026-0${4 + n}-10T10:00:00.000`, finalTotal: 100 * n, itemLines: [],
    });
    fs.writeFileSync(path.join(dir, 'sales.json'), JSON.stringify([sale(1), sale(2)]));
    fs.writeFileSync(path.join(dir, 'locations.json'),
                     JSON.stringify([{ _id: KOZHIKODE, business: BUSINESS, name: 'Elsewhere' }]));
}

test('the year is served and the data file keeps only what the client wrote', async t => {
    const dataDir = tempDataDir(t);
    const books = tempDataDir(t);
    writeBooks(books);
    const server = await startServer(t, { dataDir, args: ['--year-books', books] });
    const { token } = await signIn(server);
    const reply = await api(server, 'GET', 'sale?page=1&limit=500', { token });
    assert.equal(reply.status, 200, reply.text);
    const invoices = (reply.body.data.docs || reply.body.data).map(s => s.invoiceNo);
    assert.ok(invoices.includes('KZD/26-27/00001') && invoices.includes('KZD/26-27/00002'),
              invoices.join(', '));
    const locations = await api(server, 'GET', 'location', { token });
    assert.ok(locations.body.data.every(l => l.name !== 'Elsewhere'), 'a fixture row stays');
    const saved = JSON.parse(fs.readFileSync(path.join(dataDir, 'demo-data.json'), 'utf8'));
    assert.ok(!saved.collections.sales.some(s => s._id.startsWith('6650b205')));
});

test('a folder without books is refused at start', async t => {
    const { runServer } = require('../test-support/harness');
    const empty = tempDataDir(t);
    const result = await runServer(['--port', '0', '--data-dir', tempDataDir(t), '--year-books',
                                    empty], { ORVANE_API_KEY: 'a'.repeat(64) });
    assert.notEqual(result.code, 0);
    assert.match(result.stderr, /holds none of sales/);
});
