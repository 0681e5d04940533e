'use strict';

// A party's open vouchers for a settlement, by the screen's type labels; the settlement kept
// and paying dues off against each other; the expense categories kept; the quick receipt's
// customer with a sale due 100 and a project, the receipt paying that sale off.

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { api, signIn, sharedServer } = require('../test-support/harness');

const BEYPORE = '6650bc010000000000000001';
const CHALIYAM = '6650bc010000000000000002';
const KOCHI = '6650a1000000000000000102';
const CASH = '6650a1000000000000000f05';
const E_RENT = '6650a1000000000000000f05';

test('a party\'s open vouchers are settled against each other', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const listed = async type => {
        const reply = await api(server, 'GET',
                                `accounts/zoz/get-vouchers/${BEYPORE}?type=${encodeURIComponent(type)}`,
                                { token });
        assert.equal(reply.status, 200, reply.text);
        return reply.body.data;
    };
    const sales = await listed('Sales');
    assert.deepEqual(sales.map(v => [v.type, v.voucherNo, v.amount, v.byDue]),
                     [['sale', 'INV-Z001', 1180, 500], ['sale', 'INV-Z002', 300, 300]]);
    assert.equal(sales[0].to.name, 'Beypore Timber Co');
    const purchases = await listed('Purchases');
    assert.deepEqual(purchases.map(v => [v.type, v.voucherNo, v.byDue]), [['purchase', 'PUR-Z001', 700]]);
    const expenses = await listed('Expense Purchases');
    assert.deepEqual(expenses.map(v => [v.type, v.voucherNo]), [['expensePurchase', 'EXP-Z001']]);

    const refused = await api(server, 'POST', 'accounts/zoz/create-voucher',
                              { token, body: { account: { _id: BEYPORE }, voucherLines: [] } });
    assert.equal(refused.status, 400);

    const line = v => ({ voucherType: v.type, voucherId: v._id, voucherNo: v.voucherNo, amount: v.amount });
    const made = await api(server, 'POST', 'accounts/zoz/create-voucher', {
        token,
        body: { business: null, location: '', addedBy: null, narration: '', account: { _id: BEYPORE },
                voucherNo: null, voucherLines: [line(sales[0]), line(sales[1]), line(purchases[0])] },
    });
    assert.equal(made.status, 201, made.text);
    assert.equal(made.body.success, true);
    // 800 owed by the party against 700 owed to it: 700 settled, the first sale first.
    assert.deepEqual((await listed('Sales')).map(v => [v.voucherNo, v.byDue]), [['INV-Z002', 100]]);
    assert.deepEqual(await listed('Purchases'), []);
});

test('an expense category is kept', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const made = await api(server, 'POST', 'expenseCategory', {
        token,
        body: { _id: null, title: 'Rent', description: 'Shop rent', isChild: false,
                parentAccount: { _id: E_RENT, name: 'Cash' }, parentCategory: null },
    });
    assert.equal(made.status, 201, made.text);
    assert.equal(made.body.data.title, 'Rent');
    const refused = await api(server, 'POST', 'expenseCategory',
                              { token, body: { title: 'Rent', parentAccount: null } });
    assert.equal(refused.status, 400);
});

test('a customer with a sale due 100 and a project is paid off by a receipt for the project',
     async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const data = async path => {
        const reply = await api(server, 'GET', path, { token });
        assert.equal(reply.status, 200, reply.text);
        return reply.body.data;
    };
    const due = async () => (await data(
        `sale?payment=Due&customer=${CHALIYAM}&type=Sales&location=${KOCHI}`)).docs;
    const [sale] = await due();
    assert.deepEqual([sale.invoiceNo, sale.finalTotal, sale.dueAmount], ['INV-Z003', 236, 100]);
    const projects = await data(`project?search=&location=${KOCHI}`);
    const project = (projects.docs || projects).find(p => p.name === 'Chaliyam shop fit-out');
    assert.ok(project, JSON.stringify(projects).slice(0, 300));
    const customer = project.customer;
    assert.equal(customer && typeof customer === 'object' ? customer._id : customer, CHALIYAM);

    const cash = await data(`accounts/detail?id=${CASH}`);
    const chaliyam = await data(`accounts/detail?id=${CHALIYAM}`);
    const received = await api(server, 'POST', 'receipt', { token, body: {
        _id: null, business: null, location: KOCHI, voucherNo: null, description: '',
        type: null, date: '2026-04-10T10:00:00.000', finalTotal: 100, gstType: null,
        addedBy: null, createdAt: null, updatedAt: null, voucherSeries: '',
        transactionLines: [{
            name: cash.name, amount: 100, from: chaliyam, to: cash, narration: '',
            isBbbmEnabled: true, isProjectWiseEnabled: true,
            projectLines: [{ project: { _id: project._id, name: project.name }, amount: 100 }],
            costCentreLines: [],
            bbbmLines: [{ voucher_Id: sale._id, voucher_No: sale.invoiceNo, amountDue: 100,
                          amountPaid: 100, _id: null, voucherType: 'Sales',
                          childTransaction: null }],
        }],
    } });
    assert.equal(received.status, 201, JSON.stringify(received.body));
    assert.deepEqual(await due(), [], 'paid in full, no longer due');
});
