'use strict';

// The sales report worked out from the stored sales and returns: October's 123 sales and eight
// returns at both locations, each filter narrowing them (period, location, type, customer,
// staff, added by, category, payment account), several ids of one filter joined by ",", an id
// with "&" and "#" kept one value.

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { api, signIn, sharedServer } = require('../test-support/harness');

const KOZHIKODE = '6650a1000000000000000101';
const KOCHI = '6650a1000000000000000102';
const CASH = '6650a1000000000000000f05';
const BANK = '6650a1000000000000000f06';
const RAHUL = '6650a1000000000000000f02';
const DIVYA = '6650a1000000000000000302';
const SPICES = '6650a1000000000000000702';

async function report(server, token, params) {
    const query = new URLSearchParams({
        from: '01-10-2026', to: '31-10-2026', customer: '', type: 'All', staff: '', categories: '',
        location: `${KOZHIKODE},${KOCHI}`, paymentAccounts: '', addedBy: '', ...params,
    });
    const reply = await api(server, 'GET', `reports/sales?${query}`, { token });
    assert.equal(reply.status, 200, reply.text);
    return reply.body.data.filter(s => /^D[SR]-/.test(s.invoiceNo));
}

test('the month of sales and returns, narrowed by every filter', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);

    const month = await report(server, token, {});
    assert.equal(month.filter(s => !s.isSaleReturn).length, 123);
    assert.equal(month.filter(s => s.isSaleReturn).length, 8);
    const dates = month.map(s => Date.parse(s.saleDate));
    assert.deepEqual(dates, [...dates].sort((a, b) => a - b), 'in date order');
    // Documents go out whole: the customer as a record, the lines' products with their names.
    assert.equal(typeof month[0].customer, 'object');
    assert.ok(month[0].itemLines[0].product.sku);
    // The samples the report's own rules are shown with.
    const split = month.find(s => s.invoiceNo === 'DS-005');
    assert.equal(split.paymentLines[0].to, undefined);
    assert.equal(split.paymentLines[1].to._id, CASH);
    assert.equal(month.find(s => s.invoiceNo === 'DS-018').itemLines[1].product, null);
    const dishWash = month.flatMap(s => s.itemLines).filter(l => l.product && l.product.sku === '1006');
    assert.ok(dishWash.length > 0);
    assert.ok(month.filter(s => s.itemLines.some(l => l.product && l.product.sku === '1006'))
                   .every(s => s.isSaleReturn));

    const oneDay = await report(server, token, { from: '05-10-2026', to: '05-10-2026' });
    assert.ok(oneDay.length > 0 && oneDay.every(s => s.saleDate.startsWith('2026-10-05')));
    const kochi = await report(server, token, { location: KOCHI });
    assert.ok(kochi.length > 0 && kochi.every(s => s.location === KOCHI));
    assert.ok(kochi.length < month.length);
    const returns = await report(server, token, { type: 'Return' });
    assert.equal(returns.length, 8);
    assert.equal((await report(server, token, { type: 'Sales' })).length, 123);
    const rahul = await report(server, token, { customer: RAHUL });
    assert.ok(rahul.length > 0 && rahul.every(s => s.customer._id === RAHUL));
    const staff = await report(server, token, { staff: DIVYA });
    assert.ok(staff.length > 0 && staff.every(s => s.staff && s.staff._id === DIVYA));
    const added = await report(server, token, { addedBy: DIVYA });
    assert.ok(added.length > 0 && added.every(s => s.addedBy === DIVYA));
    const spices = await report(server, token, { categories: SPICES });
    assert.ok(spices.length > 0 && spices.length < month.length);
    const bank = await report(server, token, { paymentAccounts: BANK });
    assert.ok(bank.length > 0 && bank.every(s => s.paymentLines.some(p => p.to && p.to._id === BANK)));
    const either = await report(server, token, { paymentAccounts: `${BANK},${CASH}` });
    assert.ok(either.length > bank.length);
    assert.equal((await report(server, token, { customer: 'C&1#' })).length, 0);
    assert.equal((await report(server, token, { location: 'nowhere' })).length, 0);
});

test('asked with "pageNo", one product\'s sales go out a page at a time, sorted by its quantity', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const month = await report(server, token, {});
    const item = month.flatMap(s => s.itemLines).find(l => l.product && l.product.sku).product._id;
    const withItem = month.filter(s => s.itemLines.some(l => l.product && l.product._id === item));
    const ask = async params => {
        const query = new URLSearchParams({
            from: '01-10-2026', to: '31-10-2026', customer: '', type: 'All', item, categories: '',
            location: `${KOZHIKODE},${KOCHI}`, paymentAccounts: '', ...params,
        });
        const reply = await api(server, 'GET', `reports/sales?${query}`, { token });
        assert.equal(reply.status, 200, reply.text);
        return reply.body.data;
    };
    // The unpaged reply stays a plain list for the sales report.
    assert.ok(Array.isArray(await ask({})));

    const first = await ask({ pageNo: 0, limit: 2 });
    assert.ok(first.totalDocs >= withItem.length && first.totalDocs > 2, 'enough sales to page');
    assert.equal(first.totalPages, Math.ceil(first.totalDocs / 2));
    assert.deepEqual([first.pageNo, first.limit, first.from, first.to, first.docs.length],
                     [0, 2, 1, 2, 2]);
    const second = await ask({ pageNo: 1, limit: 2 });
    assert.equal(second.from, 3);
    assert.notEqual(second.docs[0]._id, first.docs[0]._id);

    const qtyOf = s => s.itemLines.filter(l => l.product && l.product._id === item)
        .reduce((sum, l) => sum + l.quantity, 0);
    const sorted = await ask({ pageNo: 0, limit: first.totalDocs, sort: 'qty:descending' });
    const quantities = sorted.docs.map(qtyOf);
    assert.deepEqual(quantities, [...quantities].sort((a, b) => b - a));

    // An id of the query's own signs is one value, and matches nothing: an empty page.
    const none = await ask({ pageNo: 0, limit: 25, item: 'P&1=#%' });
    assert.deepEqual([none.docs.length, none.totalDocs, none.totalPages, none.from, none.to],
                     [0, 0, 0, 0, 0]);
});
