'use strict';

// The lists of sale returns and of drafts as their screens ask for them: returns by number,
// customer and payment at a location, drafts by a search and a page size, and a sale completed
// from a draft taking that draft off the list.

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { api, signIn, sharedServer } = require('../test-support/harness');

const LIMIT = { timeout: 30000 };

const KOZHIKODE = '6650a1000000000000000101';
const KOCHI = '6650a1000000000000000102';
const FATHIMA = '6650a1000000000000000f03';
const ours = s => s._id.startsWith('6650a7');

async function getData(server, token, path) {
    const reply = await api(server, 'GET', path, { token });
    assert.equal(reply.status, 200, `${path}: ${reply.text}`);
    return reply.body.data;
}

const returns = query => `sale?type=Return&pageNo=0&limit=25&${query}`;
const numbers = page => page.docs.filter(ours).map(s => s.invoiceNo);

test('returns by number, customer and payment, where they were made', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const list = async query => numbers(await getData(server, token, returns(query)));

    const here = await list(`location=${KOZHIKODE}`);
    assert.deepEqual(here, ['SR-R0001', 'SR-R0002', 'SR-R0006', 'SR-R0007', 'SR-R0008',
                            'SR-R0009', 'SR-R0010', 'SR-R0011', 'SR-R0012'], 'newest first');
    assert.deepEqual(await list(`location=${KOCHI}`), ['SR-R0003', 'SR-R0004']);
    // The one booked at a location the business does not have shows only unfiltered.
    assert.ok((await list('location=')).includes('SR-R0005'));

    assert.deepEqual(await list(`search=&customer=&payment=Due&location=${KOZHIKODE}`),
                     ['SR-R0002', 'SR-R0007', 'SR-R0010']);
    assert.deepEqual(await list(`search=&customer=&payment=Paid&location=${KOZHIKODE}`),
                     ['SR-R0001', 'SR-R0006', 'SR-R0008', 'SR-R0009', 'SR-R0011', 'SR-R0012']);
    assert.deepEqual(await list(`search=&customer=${FATHIMA}&payment=Due&location=${KOZHIKODE}`),
                     ['SR-R0002']);
    assert.deepEqual(await list(`search=r001&customer=&payment=&location=${KOZHIKODE}`),
                     ['SR-R0010', 'SR-R0011', 'SR-R0012']);

    const page = await getData(server, token, returns(`location=${KOZHIKODE}`));
    const due = page.docs.find(s => s.invoiceNo === 'SR-R0002');
    assert.deepEqual([due.isPaid, due.dueAmount, due.finalTotal, due.customer.name],
                     [false, 300, 420, 'Fathima Traders']);
    assert.equal(page.docs.find(s => s.invoiceNo === 'SR-R0006').customer, null);
});

test('drafts by a search and a page size', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const drafts = query => getData(server, token, `draft/sale?type=Sales&${query}`);

    const all = await drafts(`pageNo=0&limit=25&location=${KOZHIKODE}`);
    assert.ok(all.docs.every(s => s.status === 'draft' && s.location === KOZHIKODE));
    assert.equal(all.docs.filter(ours).length, 7);
    assert.ok(all.docs.some(s => ours(s) && s.invoiceNo === null && s.customer === null),
              'a draft without a number or a customer');

    const two = await drafts(`pageNo=1&limit=2&location=${KOZHIKODE}`);
    assert.deepEqual([two.docs.length, two.pageNo, two.limit, two.totalDocs, two.from],
                     [2, 1, 2, all.totalDocs, 3]);

    const found = await drafts(`pageNo=0&limit=25&search=hold&location=${KOZHIKODE}`);
    assert.deepEqual(found.docs.map(s => s.invoiceNo), ['INV-HOLD-01', 'INV-HOLD-02']);
    const byName = await drafts(`pageNo=0&limit=25&search=fathima&location=${KOZHIKODE}`);
    assert.deepEqual(byName.docs.map(s => s.customer.name), ['Fathima Traders']);
    const none = await drafts(`pageNo=0&limit=25&search=${encodeURIComponent('a&b=%#')}` +
                              `&location=${KOZHIKODE}`);
    assert.deepEqual(none.docs, []);
});

test('a sale made from a draft takes the draft off the list', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const listed = async () => (await getData(server, token,
                                              `draft/sale?pageNo=0&limit=100&location=${KOZHIKODE}`))
        .docs.map(s => s._id);
    const before = await listed();
    const [first, second] = before;

    // The client dates its sales to the minute: one billed just before, in the same minute (this
    // one, later than any sample's).
    const now = new Date();
    const saleDate = new Date(now.getTime() - now.getTimezoneOffset() * 60000).toISOString()
        .slice(0, 16) + ':00.000';
    const earlier = await api(server, 'POST', 'sale', {
        token, body: { location: KOZHIKODE, status: 'final', saleDate, paymentLines: [] },
    });
    assert.equal(earlier.status, 201, earlier.text);
    const sale = await api(server, 'POST', 'sale', {
        token, body: { location: KOZHIKODE, status: 'final', saleDate, draftId: first,
                       paymentLines: [] },
    });
    assert.equal(sale.status, 201, sale.text);
    assert.equal(sale.body.data.draftId, first, 'the saved sale names its draft');
    assert.deepEqual(await listed(), before.slice(1));
    const sales = await getData(server, token,
                                `sale?type=Sales&pageNo=0&limit=25&location=${KOZHIKODE}`);
    assert.deepEqual(sales.docs.slice(0, 2).map(s => s._id),
                     [sale.body.data._id, earlier.body.data._id], 'the one made last leads');

    // A draftId naming a final sale, or nothing known, removes nothing.
    const finalSale = sale.body.data._id;
    await api(server, 'POST', 'sale', { token, body: { location: KOZHIKODE, draftId: finalSale } });
    await api(server, 'POST', 'sale', { token, body: { location: KOZHIKODE, draftId: 'nope' } });
    assert.deepEqual(await listed(), before.slice(1));
    const kept = await api(server, 'GET', `sale/detail?id=${finalSale}`, { token });
    assert.equal(kept.status, 200);
    assert.ok((await listed()).includes(second));
});
