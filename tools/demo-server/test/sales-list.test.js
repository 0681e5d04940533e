'use strict';

// The sales list's filters and the sale detail's record: a search stays one value, the payment
// and period filters narrow the page, a return names its sale and a sale its receipts, and the
// manager who may delete sales works behind the MPIN.

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { api, signIn, CASHIER_NUMBER, sharedServer } = require('../test-support/harness');

const LIMIT = { timeout: 30000 };
const KOZHIKODE = '6650a1000000000000000101';
const MANAGER_NUMBER = '919876543212';

async function page(server, token, query) {
    const reply = await api(server, 'GET', `sale?type=Sales&pageNo=0&limit=100&${query}` +
                            `&location=${KOZHIKODE}`, { token });
    assert.equal(reply.status, 200, reply.text);
    return reply.body.data;
}

test('the sales list filters by number, payment and period', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);

    const all = await page(server, token, 'search=&customer=&payment=&from=&to=');
    const dates = all.docs.map(s => String(s.saleDate));
    assert.deepEqual(dates, [...dates].sort().reverse(), 'the newest first');
    assert.equal(all.docs.find(s => /^INV-D/.test(s.invoiceNo)).invoiceNo, 'INV-D0001');
    assert.ok(all.totalDocs >= 30);

    const one = await page(server, token, 'search=d0008');
    assert.deepEqual(one.docs.map(s => s.invoiceNo), ['INV-D0008']);
    const odd = await page(server, token, `search=${encodeURIComponent('a&b=c#%')}&customer=`);
    assert.equal(odd.totalDocs, 0, 'a search with "&", "=", "#" and "%" is one value');

    const due = await page(server, token, 'payment=Due');
    assert.ok(due.docs.length > 0 && due.docs.every(s => s.dueAmount > 0));
    const paid = await page(server, token, 'payment=Paid');
    assert.ok(paid.docs.length > 0 && paid.docs.every(s => s.dueAmount <= 0));
    assert.equal(due.totalDocs + paid.totalDocs, all.totalDocs);

    const week = await page(server, token, 'from=03-12-2026&to=07-12-2026');
    assert.deepEqual(week.docs.map(s => s.invoiceNo),
                     ['INV-D0006', 'INV-D0007', 'INV-D0008', 'INV-D0009', 'INV-D0010']);
    const customer = await page(server, token, 'customer=6650a1000000000000000f03');
    assert.ok(customer.docs.every(s => s.customer._id === '6650a1000000000000000f03'));
});

test('a sale comes whole to its detail page', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const detail = async saleId => {
        const reply = await api(server, 'GET', `sale/detail?id=${saleId}`, { token });
        assert.equal(reply.status, 200, reply.text);
        return reply.body.data;
    };
    const returns = await api(server, 'GET', `sale?type=Return&pageNo=0&location=${KOZHIKODE}`,
                              { token });
    const sr = returns.body.data.docs.find(s => s.invoiceNo === 'SR-D0001');
    const theReturn = await detail(sr._id);
    assert.equal(theReturn.ogSaleId.invoiceNo, 'INV-D0006');
    assert.equal(theReturn.ogSaleId.saleReturnTotal, 236);

    const all = await page(server, token, '');
    const received = await detail(all.docs.find(s => s.invoiceNo === 'INV-D0008')._id);
    assert.deepEqual(received.paymentLines.map(p => [p.amount, p.transactionNo || null]),
                     [[200, null], [300, 'RCT-0001']]);
    const staffed = await detail(all.docs.find(s => s.invoiceNo === 'INV-D0007')._id);
    assert.equal(staffed.staff.name, 'Divya Menon');
    assert.equal(staffed.itemLines[0].variation_id.variation1.id.name, 'Size');
    const project = await detail(all.docs.find(s => s.invoiceNo === 'INV-D0005')._id);
    assert.equal(project.projectId.name, 'Nair wedding supplies');
});

test('the manager may delete sales, the cashier may not', LIMIT, async t => {
    const server = await sharedServer();
    const manager = await signIn(server, MANAGER_NUMBER);
    assert.equal(manager.check.userSettings.security.isMPINEnabled, true);
    const all = await page(server, manager.token, '');
    const target = all.docs.find(s => s.invoiceNo === 'INV-D0012');
    const cashier = await signIn(server, CASHIER_NUMBER);
    const refused = await api(server, 'DELETE', 'sale', { token: cashier.token,
                                                          body: { _id: target._id } });
    assert.equal(refused.status, 403);
    const removed = await api(server, 'DELETE', 'sale', { token: manager.token,
                                                          body: { _id: target._id } });
    assert.equal(removed.status, 200);
    assert.equal(removed.body.success, true);
    const after = await page(server, manager.token, 'search=D0012');
    assert.equal(after.totalDocs, 0);
});
