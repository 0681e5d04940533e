'use strict';

// The expense purchase lists' side of the demo: the sample purchases and returns, a page asked
// by type, supplier, voucher number, days, sort and column filters, and the deletes of a
// purchase and of a return with their own rights.

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { api, signIn, sharedServer } = require('../test-support/harness');

// A safety net against a hung connection, not a measurement.
const LIMIT = { timeout: 30000 };

const KOZHIKODE = '6650a1000000000000000101';
const MALABAR = '6650a60a0000000000000001';

async function page(server, token, query) {
    const reply = await api(server, 'GET',
                            `expense-purchase/search?${query}&location=${KOZHIKODE}`, { token });
    assert.equal(reply.status, 200, reply.text);
    return reply.body.data;
}

test('the lists page, narrow, sort and filter the expense purchases', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const cases = [
        { query: 'pageNo=0&limit=25&type=Purchase', docs: 25, totalDocs: 30 },
        { query: 'pageNo=1&limit=25&type=Purchase', docs: 5, totalDocs: 30 },
        { query: 'pageNo=0&limit=25&type=Return', docs: 8, totalDocs: 8 },
        { query: `pageNo=0&limit=25&type=Purchase&supplier=${MALABAR}`, docs: 13, totalDocs: 13 },
        { query: 'pageNo=0&limit=25&type=Purchase&search=EXP-0112', docs: 1, totalDocs: 1 },
        { query: 'pageNo=0&limit=25&type=Purchase&from=01-03-2026&to=02-03-2026', docs: 4,
          totalDocs: 4 },
        { query: 'pageNo=0&limit=25&type=Purchase&filter=voucherNo%3ASearch%3A012', docs: 10,
          totalDocs: 10 },
    ];
    for (const { query, docs, totalDocs } of cases) {
        const got = await page(server, token, query);
        assert.equal(got.docs.length, docs, query);
        assert.equal(got.totalDocs, totalDocs, query);
    }
    const sorted = await page(server, token,
                              'pageNo=0&limit=3&type=Purchase&sort=voucherNo%3Aascending');
    assert.deepEqual(sorted.docs.map(p => p.voucherNo), ['EXP-0101', 'EXP-0102', 'EXP-0103']);
    const returns = await page(server, token, 'pageNo=0&limit=25&type=Return');
    assert.equal(returns.docs.filter(r => !r.ogPurchaseId).length, 1);
    const none = (await page(server, token, 'pageNo=0&limit=25&type=Purchase&search=EXP-0107'))
        .docs[0];
    assert.equal(none.supplier, null);
    const named = (await page(server, token, 'pageNo=0&limit=25&type=Purchase&search=EXP-0102'))
        .docs[0];
    assert.equal(named.supplier.name, 'Malabar Agro Suppliers');
});

test('a purchase and a return are deleted, each with its own right', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const [purchase] = (await page(server, token, 'pageNo=0&limit=1&type=Purchase')).docs;
    const [aReturn] = (await page(server, token, 'pageNo=0&limit=1&type=Return')).docs;

    const notAReturn = await api(server, 'DELETE', 'expense-purchase/return',
                                 { token, body: { _id: purchase._id } });
    assert.equal(notAReturn.status, 400, notAReturn.text);
    const removed = await api(server, 'DELETE', 'expense-purchase/return',
                              { token, body: { _id: aReturn._id } });
    assert.equal(removed.status, 200, removed.text);
    assert.equal(removed.body.success, true);
    const gone = await api(server, 'DELETE', `expense-purchase/${purchase._id}`, { token });
    assert.equal(gone.status, 200, gone.text);
    assert.equal((await page(server, token, 'pageNo=0&limit=25&type=Return')).totalDocs, 7);
    assert.equal((await page(server, token, 'pageNo=0&limit=25&type=Purchase')).totalDocs, 29);
    const again = await api(server, 'GET', `expense-purchase/single?id=${aReturn._id}`, { token });
    assert.equal(again.status, 404, again.text);
});
