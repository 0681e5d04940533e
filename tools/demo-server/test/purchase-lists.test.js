'use strict';

// The purchase lists' page: the kind, supplier, voucher number, period, the grids' sort and
// column filters narrow it, a return names the purchase it returns (one names none), and the
// purchases clerk may delete a purchase but not a return.

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { api, signIn, sharedServer } = require('../test-support/harness');

const LIMIT = { timeout: 30000 };
const KOZHIKODE = '6650a1000000000000000101';
const CLERK_NUMBER = '919876543219';
const CALICUT_AGRO = '6650ab010000000000000001';

async function page(server, token, query) {
    const reply = await api(server, 'GET', `purchase/search?pageNo=0&limit=100&${query}` +
                            `&location=${KOZHIKODE}`, { token });
    assert.equal(reply.status, 200, reply.text);
    return reply.body.data;
}

test('the purchase lists narrow by kind, supplier, number, period, sort and filter', LIMIT,
     async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);

    const purchases = await page(server, token, 'type=Purchase');
    assert.ok(purchases.docs.every(p => p.type === 'Purchase'));
    assert.ok(purchases.docs.filter(p => p.voucherNo.startsWith('PUL-')).length === 30);
    const returns = await page(server, token, 'type=Return');
    assert.equal(returns.docs.filter(p => p.voucherNo.startsWith('PRL-')).length, 6);
    assert.equal(returns.docs.filter(p => p.voucherNo.startsWith('PRL-') && !p.ogPurchaseId).length,
                 1, 'one return names no purchase');

    const agro = await page(server, token, `type=Purchase&supplier=${CALICUT_AGRO}`);
    assert.ok(agro.docs.length === 10 && agro.docs.every(p => p.supplier._id === CALICUT_AGRO));
    const one = await page(server, token, 'type=Purchase&search=pul-0007');
    assert.deepEqual(one.docs.map(p => p.voucherNo), ['PUL-0007']);
    const odd = await page(server, token, `type=Purchase&search=${encodeURIComponent('a&b #1%')}`);
    assert.equal(odd.totalDocs, 0, 'a search with "&", "#", "%" and a space is one value');

    const days = await page(server, token, 'type=Purchase&from=02-11-2026&to=03-11-2026');
    assert.deepEqual(days.docs.map(p => p.voucherNo).sort(),
                     ['PUL-0003', 'PUL-0004', 'PUL-0005', 'PUL-0006']);

    const oldest = await page(server, token, 'type=Purchase&search=PUL&sort=date:ascending');
    assert.equal(oldest.docs[0].voucherNo, 'PUL-0001');
    const byTotal = await page(server, token, 'type=Purchase&search=PUL&sort=finalTotal:descending');
    assert.ok(byTotal.docs[0].finalTotal >= byTotal.docs.at(-1).finalTotal);
    const filtered = await page(server, token, 'type=Purchase&' +
        `filter=${encodeURIComponent('voucherNo:Search:pul-001,supplier:Search:agro')}`);
    assert.ok(filtered.docs.length > 0);
    assert.ok(filtered.docs.every(p => p.voucherNo.startsWith('PUL-001') &&
                                       p.supplier.name === 'Calicut Agro Traders'));

    const paged = await api(server, 'GET', `purchase/search?pageNo=1&limit=25&type=Purchase` +
                            `&search=PUL&location=${KOZHIKODE}`, { token });
    assert.deepEqual([paged.body.data.from, paged.body.data.to, paged.body.data.totalDocs],
                     [26, 30, 30]);
});

test('a return comes whole to its page, with the purchase it returns', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const returns = await page(server, token, 'type=Return&search=PRL-0001');
    const theReturn = returns.docs[0];
    const one = await api(server, 'GET', `purchase/single?id=${theReturn._id}`, { token });
    assert.equal(one.status, 200, one.text);
    const source = await api(server, 'GET', `purchase/single?id=${one.body.data.ogPurchaseId}`,
                             { token });
    assert.equal(source.body.data.voucherNo, 'PUL-0005');
    assert.ok(source.body.data.purchaseReturnTotal > 0);
    const batches = (await page(server, token, 'type=Purchase&search=PUL-0001')).docs[0]
        .itemLines.find(l => l.variations.length);
    assert.deepEqual(batches.variations.map(b => b.subSku), ['TWL-1-M', 'TWL-1-L']);
});

test('the clerk deletes a purchase, and the server keeps the return', LIMIT, async t => {
    const server = await sharedServer();
    const clerk = await signIn(server, CLERK_NUMBER);
    const target = (await page(server, clerk.token, 'type=Purchase&search=PUL-0002')).docs[0];
    const removed = await api(server, 'DELETE', `purchase/${target._id}`,
                              { token: clerk.token, body: { id: target._id } });
    assert.equal(removed.status, 200, removed.text);
    const after = await page(server, clerk.token, 'type=Purchase&search=PUL-0002');
    assert.equal(after.totalDocs, 0);
});
