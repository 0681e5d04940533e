'use strict';

// The long paged list the client's grid tests page, sort and filter.

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { api, signIn, sharedServer } = require('../test-support/harness');

async function page(server, token, query) {
    const reply = await api(server, 'GET', `demo/paged?${query}`, { token });
    assert.equal(reply.status, 200, `${query}: ${reply.text}`);
    return reply.body.data;
}

test('the paged list honours page, limit, sort and filter', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const cases = [
        { query: 'pageNo=0&limit=25', docs: 25, totalDocs: 1000, totalPages: 40, pageNo: 0,
          from: 1, to: 25, first: 1 },
        { query: 'pageNo=2&limit=100', docs: 100, totalPages: 10, pageNo: 2, from: 201, to: 300,
          first: 201 },
        { query: 'pageNo=39&limit=25', docs: 25, from: 976, to: 1000, first: 976 },
        { query: 'pageNo=40&limit=25', docs: 0, from: 0, to: 0 },
        { query: 'pageNo=0&limit=0', docs: 1000, totalPages: 1, first: 1 },
        { query: 'pageNo=0&limit=25&sort=number:descending', docs: 25, first: 1000 },
        { query: 'pageNo=0&limit=25&sort=openingBalance:descending', first: 136 },
        // "Contains" and "Equals" on one field, then a second field; the value may hold ":".
        { query: `pageNo=0&limit=25&filter=${encodeURIComponent('number:Contains:99')}`,
          totalDocs: 19 },
        { query: `pageNo=0&limit=25&filter=${encodeURIComponent(
            'number:Greater than:990,number:Less than:995,addedBy:Equals:divya menon')}`,
          totalDocs: 2, first: 992 },
        { query: `pageNo=0&limit=25&filter=${encodeURIComponent('all:Contains:anil')}`,
          totalDocs: 500 },
        { query: `pageNo=0&limit=25&filter=${encodeURIComponent('number:Equals:a:b')}`,
          docs: 0, totalDocs: 0, totalPages: 0 },
    ];
    for (const c of cases) {
        const data = await page(server, token, c.query);
        for (const key of ['totalDocs', 'totalPages', 'pageNo', 'from', 'to']) {
            if (key in c) assert.equal(data[key], c[key], `${c.query}: ${key}`);
        }
        if ('docs' in c) assert.equal(data.docs.length, c.docs, `${c.query}: docs`);
        if ('first' in c) assert.equal(data.docs[0].number, c.first, `${c.query}: first`);
    }
    const open = (await page(server, token, 'pageNo=0&limit=10')).docs[9];
    assert.equal(open.endDate, null, 'every tenth register is still open');
    assert.equal(open.closingBalance, null);
});

test('the paged list needs a signed-in user', async t => {
    const server = await sharedServer();
    const reply = await api(server, 'GET', 'demo/paged?pageNo=0&limit=25');
    assert.equal(reply.status, 401);
});
