'use strict';

// The print templates: the sample designs, the own and shared listings with their filters, and
// creating, updating, deleting and making a default changing what later listings return.

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { api, signIn, sharedServer } = require('../test-support/harness');

// A safety net against a hung connection, not a measurement.
const LIMIT = { timeout: 30000 };

const KOZHIKODE = '6650a1000000000000000101';
const KOCHI = '6650a1000000000000000102';
const DESIGNS = 'design-studio/template/designs';

async function data(server, token, method, path, payload) {
    const reply = await api(server, method, path, { token, body: payload });
    assert.ok(reply.status === 200 || reply.status === 201, `${method} ${path}: ${reply.text}`);
    assert.equal(reply.body.success, true);
    return reply.body.data;
}

// The exact listings below are of the hand-written designs; generated samples (the version-2
// invoice of fixtures/invoice-v2-samples.js, the other documents of
// fixtures/document-v2-samples.js, the receipts of fixtures/receipt-v2-samples.js, the designs
// of fixtures/design-studio-samples.js and the version-1 ones of fixtures/document-v1-samples.js,
// fixtures/legacy-preview-samples.js and fixtures/invoice-studio-samples.js) are
// left out, and so are the purchase vouchers of fixtures/purchase-print-samples.js and the
// gallery's designs of fixtures/gallery-samples.js.
const handWritten = rows => rows.filter(r => !/^6650(a4(7f|9b|50|a1|b3|d5|e1)|ae|c9)/.test(String(r._id)));
const titles = rows => handWritten(rows).map(r => r.title);

test('the sample designs: every type, trees as text of their version', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);

    const own = await data(server, token, 'GET', `${DESIGNS}?private=1`);
    assert.deepEqual([...new Set(own.map(r => r.type))].sort(),
                     ['Barcode', 'Invoice', 'InvoicePos', 'JobSheet', 'JobSheetLabel', 'KOT',
                      'KotPos', 'PurchaseVoucher', 'Voucher']);
    for (const row of own) {
        const key = row.version >= 2 ? 'widgetLinesV2' : 'widgetLines';
        assert.equal(typeof row[key], 'string', `${row.title}: ${key} is text`);
        assert.ok(JSON.parse(row[key]).length > 0, `${row.title}: a tree`);
    }
    const shared = await data(server, token, 'GET', `${DESIGNS}?private=0`);
    assert.deepEqual(titles(shared), ['Gallery: Retail Invoice']);
});

test('listing filters: type, version and location', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);

    const query = q => data(server, token, 'GET', `${DESIGNS}?private=1${q}`);
    assert.deepEqual(titles(await query(`&location=${KOZHIKODE}&type=Invoice&version=2`)),
                     ['Tax Invoice A4', 'Quotation A4', 'Credit Note A4']);
    assert.deepEqual(titles(await query('&type=Invoice&version=1')), ['Classic Invoice']);
    // No version is version 1.
    assert.deepEqual(titles(await query('&type=InvoicePos&version=1')),
                     ['Classic Receipt 58mm']);
    assert.deepEqual(titles(await query('&type=InvoicePos&version=2')), ['Receipt 80mm']);
    // A design for every location shows at each; one for Kochi only not at Kozhikode.
    assert.deepEqual(titles(await query(`&location=${KOCHI}&type=Invoice`)), ['Classic Invoice']);
    assert.deepEqual(titles(await query(`&location=${KOZHIKODE}&type=KotPos`)), []);
    assert.deepEqual(titles(await query(`&location=${KOCHI}&type=KotPos`)), ['Kitchen Roll 80mm']);
});

test('create, update, default and delete change later listings', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const listInvoices = async () =>
        handWritten(await data(server, token, 'GET', `${DESIGNS}?private=1&type=Invoice&version=2`));

    const body = {
        id: null, title: 'Compact Invoice', version: 2, locations: [], pageFormat: 'A5',
        business: null, location: null, type: 'Invoice', isDefault: false, margin: 15.0,
        itemLinePerPage: 15, isHsnSummary: null, noOfItemPerPage: null, noOfItemPerRow: null,
        height: null, width: null, verticalPadding: 10.0, horizontalPadding: 5.0,
        hsnLinePerPage: null, isPrivate: false, pageHeight: null, pageWidth: null,
        aspectRatio: null, isHeightInfinity: null, thumbnail: null, subType: null,
        widgetLinesV2: '[{"id":"n1","type":"text","title":"Hello"}]',
    };
    const made = await data(server, token, 'POST', 'design-studio/template/create', body);
    assert.equal(typeof made._id, 'string');
    assert.deepEqual(titles(await listInvoices()),
                     ['Tax Invoice A4', 'Quotation A4', 'Credit Note A4', 'Compact Invoice']);
    // Not private: the gallery shows it to others too.
    assert.ok(titles(await data(server, token, 'GET', `${DESIGNS}?private=0`))
        .includes('Compact Invoice'));

    await data(server, token, 'PATCH', 'design-studio/template/update',
               { ...body, id: made._id, title: 'Compact Invoice A5', isDefault: true });
    let invoices = await listInvoices();
    assert.deepEqual(invoices.map(r => [r.title, r.isDefault]),
                     [['Tax Invoice A4', false], ['Quotation A4', false], ['Credit Note A4', false],
                      ['Compact Invoice A5', true]]);

    const first = invoices[0]._id;
    await data(server, token, 'POST', 'design-studio/template/default', { _id: first });
    invoices = await listInvoices();
    assert.deepEqual(invoices.map(r => r.isDefault), [true, false, false, false],
                     'one default per type');

    await data(server, token, 'DELETE', `design-studio/template/${made._id}`, { type: 'Invoice' });
    assert.deepEqual(titles(await listInvoices()), ['Tax Invoice A4', 'Quotation A4', 'Credit Note A4']);
    const again = await api(server, 'DELETE', `design-studio/template/${made._id}`,
                            { token, body: { type: '' } });
    assert.equal(again.status, 404);
});

test('bodies the server refuses', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const create = payload => api(server, 'POST', 'design-studio/template/create',
                                  { token, body: payload });

    assert.equal((await create({ type: 'Invoice' })).status, 400, 'no title');
    assert.equal((await create({ title: 'X', type: 'Letter' })).status, 400, 'unknown type');
    assert.equal((await create({ title: 'X', type: 'KOT', widgetLinesV2: '{"id":1}' })).status,
                 400, 'a tree that is not a list');
    assert.equal((await create({ title: 'X', type: 'KOT', widgetLinesV2: [] })).status, 400,
                 'a tree as a list instead of its text');
    const gallery = (await data(server, token, 'GET', `${DESIGNS}?private=0`))[0];
    const other = await api(server, 'POST', 'design-studio/template/default',
                            { token, body: { _id: gallery._id } });
    assert.equal(other.status, 404, 'another business\'s design is not ours to change');
});
