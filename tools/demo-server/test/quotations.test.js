'use strict';

// The quotations list as its screen asks for it (a location's page, a search that may hold
// "&" or "=", a customer), and a quotation saved, changed and deleted as the entry and the list
// send them, each seen by the next list.

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { api, signIn, sharedServer } = require('../test-support/harness');

const LIMIT = { timeout: 30000 };

const KOZHIKODE = '6650a1000000000000000101';
const KOCHI = '6650a1000000000000000102';
const FATHIMA = '6650a1000000000000000f03';
const RAHUL = '6650a1000000000000000f02';
const ours = q => q._id.startsWith('6650b1');

async function call(server, token, method, path, body) {
    const reply = await api(server, method, path, { token, body });
    assert.ok(reply.status === 200 || reply.status === 201, `${path}: ${reply.text}`);
    return reply.body.data;
}

const page = query => `quotation/get/all?location=${KOZHIKODE}&pageNo=0&limit=25&${query}`;

test('a location\'s quotations, newest first, by search and customer', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);

    const first = await call(server, token, 'GET', page(''));
    assert.equal(first.docs.length, 25);
    assert.ok(first.totalDocs >= 27);
    const dates = first.docs.map(q => q.date);
    assert.deepEqual(dates, [...dates].sort().reverse(), 'newest first');
    assert.ok(typeof first.docs[0].customer === 'object', 'the customer goes out whole');
    const kochi = await call(server, token, 'GET',
                             `quotation/get/all?location=${KOCHI}&pageNo=0&limit=25&`);
    assert.deepEqual(kochi.docs.filter(ours).map(q => q.voucherNo), ['QT-0128', 'QT-0129', 'QT-0130']);

    const byNumber = await call(server, token, 'GET', page('search=QT-0107&customer='));
    assert.deepEqual(byNumber.docs.map(q => q.voucherNo), ['QT-0107']);
    const byCustomer = await call(server, token, 'GET', page(`search=&customer=${FATHIMA}`));
    assert.ok(byCustomer.docs.length > 0);
    assert.ok(byCustomer.docs.every(q => q.customer._id === FATHIMA));
    // A search holding the query's own characters is one value, and finds nothing here.
    const odd = await call(server, token, 'GET', page(`search=${encodeURIComponent('a&b=c')}&customer=`));
    assert.equal(odd.totalDocs, 0);
    const noCustomer = first.docs.find(q => q.voucherNo === 'QT-0111');
    assert.equal(noCustomer.customer, null);
});

test('a quotation saved in the default series, changed and deleted', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);

    const body = {
        _id: null, business: null, location: KOZHIKODE, customer: { _id: RAHUL, name: 'Rahul' },
        status: 'final', voucherNo: null, voucherSeries: '6650b1000000000000005801',
        gstType: 'LGST', date: '2026-12-19T10:15:00.000',
        itemLines: [{ product: null, product_Name: 'Site visit', quantity: 1, unit_price: 500 }],
    };
    const made = await call(server, token, 'POST', 'quotation/create', body);
    assert.equal(made.voucherNo, 'QT-0131');
    assert.match(made.uId, /^QT-U/);
    const listed = await call(server, token, 'GET', page('search=QT-0131&customer='));
    assert.equal(listed.docs[0]._id, made._id);

    const changed = await call(server, token, 'PATCH', `quotation/update/${made._id}`,
                               { ...body, _id: made._id, location: KOCHI, staffNote: 'revised' });
    assert.equal(changed.voucherNo, 'QT-0131', 'an edit keeps its number');
    assert.equal(changed.staffNote, 'revised');

    const refused = await api(server, 'POST', 'quotation/create',
                              { token, body: { ...body, customer: null } });
    assert.equal(refused.status, 400);

    await call(server, token, 'DELETE', `quotation/delete/${made._id}`);
    const gone = await api(server, 'DELETE', `quotation/delete/${made._id}`, { token });
    assert.equal(gone.status, 404);
    const after = await call(server, token, 'GET',
                             `quotation/get/all?location=${KOCHI}&pageNo=0&limit=25&search=QT-0131`);
    assert.equal(after.totalDocs, 0);
});
