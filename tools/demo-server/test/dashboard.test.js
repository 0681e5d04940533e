'use strict';

// The dashboard's day report as the client asks for it, following what the store holds (a sale
// saved today raises the day's sales), and the global search.

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { api, signIn, sharedServer } = require('../test-support/harness');

const LIMIT = { timeout: 30000 };
const KOZHIKODE = '6650a1000000000000000101';
const NUMBER = '919876543217';

async function call(server, token, method, path, body) {
    const reply = await api(server, method, path, { token, body });
    assert.ok(reply.status === 200 || reply.status === 201, `${path}: ${reply.text}`);
    return reply.body.data;
}

const ddmmyyyy = iso => `${iso.slice(8, 10)}-${iso.slice(5, 7)}-${iso.slice(0, 4)}`;

test('the day report follows the stored sales of the day and location', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const day = '2024-06-01';
    const path = `app/dashboard/report?from=${ddmmyyyy(day)}&to=${ddmmyyyy(day)}&location=${KOZHIKODE}`;
    const before = await call(server, token, 'GET', path);
    assert.equal(before.sevenDaysSalesReport.length, 7);
    assert.equal(before.sevenDaysSalesReport[6].date, day);
    assert.equal(before.revenueFlow.expenseLines.length, 3);
    assert.ok(Array.isArray(before.sevenDaysTopData.topCustomers));

    const sale = await call(server, token, 'POST', 'sale', {
        location: KOZHIKODE, saleType: 'Sales', status: 'final', finalTotal: 500, dueAmount: 200,
        saleDate: `${day}T10:00:00.000`, itemLines: [],
    });
    assert.ok(sale);
    const after = await call(server, token, 'GET', path);
    assert.equal(after.totalSales.sales, before.totalSales.sales + 500);
    assert.equal(after.totalSales.dues, before.totalSales.dues + sale.dueAmount);
    assert.equal(after.sevenDaysSalesReport[6].sales, before.sevenDaysSalesReport[6].sales + 500);
});

test('a fresh demo\'s dashboard shows the seven days ending today and its top lists', LIMIT,
     async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const now = new Date();
    const pad = n => String(n).padStart(2, '0');
    const today = `${now.getFullYear()}-${pad(now.getMonth() + 1)}-${pad(now.getDate())}`;
    const report = await call(server, token, 'GET',
                              `app/dashboard/report?from=${ddmmyyyy(today)}&to=${ddmmyyyy(today)}` +
                              `&location=${KOZHIKODE}`);
    const week = report.sevenDaysSalesReport;
    assert.equal(week.length, 7);
    assert.equal(week[6].date, today);
    assert.ok(week[6].sales > 0, 'today has sales');
    assert.ok(week.filter(d => d.sales > 0).length >= 5, JSON.stringify(week));
    assert.ok(report.totalSales.sales > 0);
    const { topCustomers, topProducts } = report.sevenDaysTopData;
    assert.ok(topCustomers.length >= 3, JSON.stringify(topCustomers));
    assert.ok(topCustomers.every(c => c.name && c.totalAmount > 0));
    assert.ok(topProducts.length >= 4, JSON.stringify(topProducts));
    assert.ok(topProducts.every(p => p.productName && p.quantity > 0));
    // The week's sales were made before the start: a sale made now is the newest of the list.
    const made = await call(server, token, 'POST', 'sale', {
        location: KOZHIKODE, saleType: 'Sales', status: 'final', finalTotal: 10, itemLines: [],
        saleDate: new Date(now.getTime() - now.getTimezoneOffset() * 60000).toISOString()
            .replace('Z', '') });
    const first = await call(server, token, 'GET', `sale?type=Sales&pageNo=0&limit=1&location=${KOZHIKODE}`);
    assert.equal(first.docs[0]._id, made._id);
});

test('the search finds a sale by its number and answers null for nothing', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const sales = await call(server, token, 'GET', `sale?type=Sales&pageNo=0&limit=5&location=${KOZHIKODE}`);
    const number = sales.docs[0].invoiceNo;
    const found = await call(server, token, 'POST', 'search', { type: 'Sales', query: ` ${number} ` });
    assert.equal(found.type, 'sale');
    assert.equal(found._id, sales.docs[0]._id);
    const none = await api(server, 'POST', 'search', { token, body: { type: '', query: 'no such & "#" 😀' } });
    assert.equal(none.status, 200);
    assert.equal(none.body.data, null);
});

test('the stock keeper signs in without the dashboard\'s right', LIMIT, async t => {
    const server = await sharedServer();
    const { token, check } = await signIn(server, NUMBER);
    assert.ok(token);
    const role = check.user && check.user.role;
    assert.equal(role.name, 'Stock Keeper');
    assert.ok(!role.permissions.includes('View Dashboard'));
});

test('the activity log holds sixty entries over three days, one without its user', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const all = await call(server, token, 'GET', 'activitylog?pageNo=0&limit=100');
    assert.equal(all.totalDocs, 60);
    const days = new Set(all.docs.map(d => d.date.slice(0, 10)));
    assert.equal(days.size, 3);
    assert.equal(all.docs.filter(d => !d.addedBy).length, 1);
    const second = await call(server, token, 'GET', 'activitylog?pageNo=1&limit=50');
    assert.equal(second.docs.length, 10);
});

test('the search finds a voucher as a transaction and a number typed whole first', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const voucher = await call(server, token, 'POST', 'search', { type: 'Vouchers', query: 'PAY-0001' });
    assert.equal(voucher.type, 'transaction');
    assert.equal(voucher.voucherNo, 'PAY-0001');
    assert.equal(voucher.amount, 2000);
    const sales = await call(server, token, 'GET', `sale?type=Sales&pageNo=0&limit=100&location=${KOZHIKODE}`);
    for (const sale of sales.docs.slice(0, 5)) {
        const found = await call(server, token, 'POST', 'search', { type: 'Sales', query: sale.invoiceNo });
        assert.equal(found.voucherNo, sale.invoiceNo);
    }
});
