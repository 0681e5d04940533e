'use strict';

// The settings' imports of products and accounts from a spreadsheet.

const assert = require('node:assert/strict');
const crypto = require('node:crypto');
const { test } = require('node:test');
const XLSX = require('xlsx');

const { API_KEY, api, signIn, sharedServer } = require('../test-support/harness');

const LOCATION = '6650a1000000000000000101';

async function upload(server, token, apiPath, name, bytes, data) {
    const form = new FormData();
    form.append('theCsv', new Blob([bytes]), name);
    form.append('data', data);
    const res = await fetch(`${server.origin}/api/v1/${apiPath}`, {
        method: 'POST',
        headers: { Authorization: `Bearer ${token}`, 'x-api-key': API_KEY },
        body: form,
    });
    return { status: res.status, body: await res.json() };
}

const sha256 = bytes => crypto.createHash('sha256').update(bytes).digest('hex');

test('products from a csv are made at the named location and listed next', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const csv = Buffer.from('Name,SKU,Price,Tax Rate\r\nImported Tea,T-900,120,5\r\n"Dal, Toor",,88.5,0\r\n');
    const reply = await upload(server, token, 'product/import', 'products.csv', csv,
                               JSON.stringify({ locations: [LOCATION] }));
    assert.equal(reply.status, 200, JSON.stringify(reply.body));
    assert.equal(reply.body.success, true);
    assert.equal(reply.body.data.imported, 2);
    assert.equal(reply.body.data.sha256, sha256(csv));
    const page = await api(server, 'GET', 'product/search/v2?pageNo=0&limit=500&search=Imported', { token });
    const tea = page.body.data.docs.find(p => p.name === 'Imported Tea');
    assert.ok(tea, 'the imported product is listed');
    assert.equal(tea.sku, 'T-900');
    assert.equal(tea.variationLines[0].salePriceInc, 120);
    assert.equal(tea.variationLines[0].location, LOCATION);
    const dal = (await api(server, 'GET', 'product/search?search=Toor', { token }))
        .body.data.filter(p => p.name === 'Dal, Toor');
    assert.equal(dal.length, 1);
    assert.match(dal[0].sku, /^\d+$/);
});

test('a row without a name refuses the whole file, naming the row', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const csv = Buffer.from('Name,SKU,Price,Tax Rate\nGood Row,G-1,10,0\n,G-2,11,0\n');
    const reply = await upload(server, token, 'product/import', 'products.csv', csv,
                               JSON.stringify({ locations: [LOCATION] }));
    assert.equal(reply.status, 400);
    assert.equal(reply.body.response, 'Row 3 has no name');
    const page = await api(server, 'GET', 'product/search?search=Good Row', { token });
    assert.equal(page.body.data.length, 0);
    const accounts = await upload(server, token, 'accounts/csv', 'accounts.csv',
                                  Buffer.from('name,type,balance\n,sundry-debtors,0\n'), '');
    assert.equal(accounts.status, 400);
    assert.equal(accounts.body.response, 'Row 2 has no name');
});

test('accounts from an xlsx written by SheetJS are kept for the next list', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const book = XLSX.utils.book_new();
    XLSX.utils.book_append_sheet(book, XLSX.utils.aoa_to_sheet([
        ['Name', 'Type', 'Balance'], ['Imported Traders', 'sundry-creditors', 1500],
        ['Imported Customer', 'sundry-debtors', 0]]), 'Accounts');
    const xlsx = XLSX.write(book, { type: 'buffer', bookType: 'xlsx' });
    const reply = await upload(server, token, 'accounts/csv', 'accounts.xlsx', xlsx, '');
    assert.equal(reply.status, 200, JSON.stringify(reply.body));
    assert.equal(reply.body.data.imported, 2);
    assert.equal(reply.body.data.sha256, sha256(xlsx));
    const list = await api(server, 'GET', `accounts/search/v2?location=${LOCATION}&search=Imported&pageNo=0&limit=20`, { token });
    const names = list.body.data.docs.map(a => a.name).sort();
    assert.deepEqual(names, ['Imported Customer', 'Imported Traders']);
    const traders = list.body.data.docs.find(a => a.name === 'Imported Traders');
    assert.equal(traders.type, 'sundry-creditors');
    assert.equal(traders.openingBalance, 1500);
});

test('an upload without a file or without rows says so', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const empty = await upload(server, token, 'product/import', 'products.csv',
                               Buffer.from('Name,SKU,Price,Tax Rate\n'), JSON.stringify({ locations: [LOCATION] }));
    assert.equal(empty.status, 200);
    assert.equal(empty.body.success, false);
    assert.equal(empty.body.response, 'The file holds no products');
    const noLocation = await upload(server, token, 'product/import', 'products.csv',
                                    Buffer.from('Name\nA\n'), '');
    assert.equal(noLocation.status, 400);
});
