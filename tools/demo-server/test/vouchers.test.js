'use strict';

// The payment and receipt vouchers the entries write: numbered from the series they name (or
// the default of their kind), kept as their kind, listed by kind newest first, moving their
// accounts' balances once, and an edit moving them again from the old lines, not on top.

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { api, signIn, sharedServer } = require('../test-support/harness');

const LIMIT = { timeout: 30000 };
const KOZHIKODE = '6650a1000000000000000101';
const CASH = '6650a1000000000000000f05';
const RICE_MILLS = '6650c1020000000000000001';
const ANJALI = '6650c1020000000000000002';
const PAYMENTS_B = '6650c1010000000000000001';

test('payments and receipts are numbered, kept, listed and move balances', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const account = async id => (await api(server, 'GET', `accounts/detail?id=${id}`, { token }))
        .body.data;
    const cash = await account(CASH);
    const mills = await account(RICE_MILLS);
    const line = (from, to, amount) => ({ name: from.name, amount, from, to, narration: 'rice',
                                          projectLines: [], costCentreLines: [] });
    const voucher = (lines, series) => ({
        _id: null, business: null, location: KOZHIKODE, voucherNo: null, description: 'March',
        type: null, date: '2024-03-01T09:30:00.000', finalTotal: 1000, gstType: null,
        addedBy: null, transactionLines: lines, createdAt: null, updatedAt: null,
        voucherSeries: series,
    });

    const paid = await api(server, 'POST', 'payment',
                           { token, body: voucher([line(cash, mills, 1000)], PAYMENTS_B) });
    assert.equal(paid.status, 201, JSON.stringify(paid.body));
    assert.equal(paid.body.data.voucherNo, 'PB-0001', 'numbered in the series it names');
    assert.equal(paid.body.data.type, 'payment');
    assert.equal((await account(CASH)).balance, cash.balance - 1000);
    assert.equal((await account(RICE_MILLS)).balance, mills.balance + 1000);

    const anjali = await account(ANJALI);
    const received = await api(server, 'POST', 'receipt',
                               { token, body: voucher([line(anjali, cash, 250.5)], '') });
    assert.equal(received.body.data.voucherNo, 'RCT-0001', 'the default receipt series');

    const list = async type => (await api(
        server, 'GET', `payment/search?voucherType=${type}&pageNo=0&limit=100&location=${KOZHIKODE}`,
        { token })).body.data.docs;
    assert.ok((await list('payment')).some(v => v._id === paid.body.data._id));
    assert.ok((await list('receipt')).some(v => v._id === received.body.data._id));
    assert.ok(!(await list('receipt')).some(v => v._id === paid.body.data._id));

    const edited = await api(server, 'PATCH', 'payment', {
        token,
        body: { ...voucher([line(cash, mills, 400)], PAYMENTS_B), _id: paid.body.data._id },
    });
    assert.equal(edited.status, 200);
    assert.equal(edited.body.data.voucherNo, 'PB-0001', 'an edit keeps its number');
    assert.equal((await account(CASH)).balance, cash.balance - 400 + 250.5);
    assert.equal((await account(RICE_MILLS)).balance, mills.balance + 400);

    const refused = await api(server, 'POST', 'payment', { token, body: voucher([], '') });
    assert.equal(refused.status, 400, 'a voucher without lines is refused');
});

test('a journal is kept only when its debits and credits balance', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const account = async id => (await api(server, 'GET', `accounts/detail?id=${id}`, { token }))
        .body.data;
    const mills = await account(RICE_MILLS);
    const anjali = await account(ANJALI);
    const line = (who, type, amount) => ({ name: who.name, type, amount, from: who, to: who,
                                           narration: '', projectLines: [], costCentreLines: [] });
    const journal = lines => ({
        _id: null, business: null, location: KOZHIKODE, voucherNo: null, description: 'Set off',
        type: null, date: '2024-03-01T09:30:00.000', finalTotal: 100, gstType: null,
        addedBy: null, transactionLines: lines, createdAt: null, updatedAt: null,
        voucherSeries: '',
    });

    const unbalanced = await api(server, 'POST', 'journal', {
        token, body: journal([line(mills, 'journalDebit', 100), line(anjali, 'journalCredit', 99.9)]),
    });
    assert.equal(unbalanced.status, 400);
    assert.equal(unbalanced.body.success, false);
    assert.equal((await account(RICE_MILLS)).balance, mills.balance, 'nothing moved');

    const kept = await api(server, 'POST', 'journal', {
        token,
        body: journal([line(mills, 'journalDebit', 100), line(anjali, 'journalCredit', 60),
                       line(anjali, 'journalCredit', 40)]),
    });
    assert.equal(kept.status, 201, JSON.stringify(kept.body));
    assert.equal(kept.body.data.type, 'journal');
    assert.match(kept.body.data.voucherNo, /^JRN-\d{4}$/);
    assert.equal((await account(RICE_MILLS)).balance, mills.balance + 100, 'the debit reaches it');
    assert.equal((await account(ANJALI)).balance, anjali.balance - 100, 'the credits leave it');
    const listed = (await api(server, 'GET',
                              `payment/search?voucherType=journal&location=${KOZHIKODE}`,
                              { token })).body.data.docs;
    assert.ok(listed.some(v => v._id === kept.body.data._id));
});

test('a payment settling bills lowers their dues, and its edit gives them back first', LIMIT,
     async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const SUPPLIER = '6650a1000000000000000f04';
    const BILL = '6650a1000000000000005001';
    const account = async id => (await api(server, 'GET', `accounts/detail?id=${id}`, { token }))
        .body.data;
    const open = async () => (await api(
        server, 'GET', `purchase?from=&to=&type=Purchase&supplier=${SUPPLIER}&due=1&location=${KOZHIKODE}`,
        { token })).body.data.docs;
    const before = (await open()).find(p => p._id === BILL);
    assert.ok(before && before.dueAmount > 600, 'the fixture bill is open');
    const cash = await account(CASH);
    const supplier = await account(SUPPLIER);
    const paying = amount => ({
        _id: null, business: null, location: KOZHIKODE, voucherNo: null, description: '',
        type: null, date: '2024-03-01T09:30:00.000', finalTotal: amount, gstType: null,
        addedBy: null, createdAt: null, updatedAt: null, voucherSeries: '',
        transactionLines: [{
            name: cash.name, amount, from: cash, to: supplier, narration: '',
            isBbbmEnabled: true, projectLines: [], costCentreLines: [],
            bbbmLines: [{ voucher_Id: BILL, voucher_No: before.voucherNo, amountDue: before.dueAmount,
                          amountPaid: amount, _id: null, voucherType: 'Purchases',
                          childTransaction: null }],
        }],
    });
    const paid = await api(server, 'POST', 'payment', { token, body: paying(600) });
    assert.equal(paid.status, 201);
    assert.equal((await open()).find(p => p._id === BILL).dueAmount, before.dueAmount - 600);
    await api(server, 'PATCH', 'payment',
              { token, body: { ...paying(before.dueAmount), _id: paid.body.data._id } });
    assert.ok(!(await open()).some(p => p._id === BILL), 'paid in full, no longer open');
});

test('the vouchers\' supplier and customer have open bills, and a receipt lowers a sale\'s due',
     LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const data = async path => (await api(server, 'GET', path, { token })).body.data;
    const purchases = await data(
        `purchase?from=&to=&type=Purchase&supplier=${RICE_MILLS}&due=1&location=${KOZHIKODE}`);
    assert.deepEqual(purchases.docs.map(p => [p.voucherNo, p.dueAmount]),
                     [['PVB-0003', 800.5], ['PVB-0002', 1500], ['PVB-0001', 1000]]);
    const due = async () => (await data(
        `sale?payment=Due&customer=${ANJALI}&type=Sales&location=${KOZHIKODE}`)).docs;
    assert.deepEqual((await due()).map(s => [s.invoiceNo, s.dueAmount]).sort(),
                     [['IVB-0001', 400], ['IVB-0002', 250]]);

    const bank = (await data(`accounts/search/v2?location=${KOZHIKODE}&search=Federal&type=`))
        .docs[0];
    const anjali = await data(`accounts/detail?id=${ANJALI}`);
    const sale = (await due()).find(s => s.invoiceNo === 'IVB-0002');
    const received = await api(server, 'POST', 'receipt', { token, body: {
        _id: null, business: null, location: KOZHIKODE, voucherNo: null, description: '',
        type: null, date: '2026-03-20T10:00:00.000', finalTotal: 250, gstType: null,
        addedBy: null, createdAt: null, updatedAt: null, voucherSeries: '',
        transactionLines: [{
            name: bank.name, amount: 250, from: anjali, to: bank, narration: '',
            isBbbmEnabled: true, projectLines: [], costCentreLines: [],
            bbbmLines: [{ voucher_Id: sale._id, voucher_No: sale.invoiceNo, amountDue: 250,
                          amountPaid: 250, _id: null, voucherType: 'Sales',
                          childTransaction: null }],
        }],
    } });
    assert.equal(received.status, 201, JSON.stringify(received.body));
    assert.deepEqual((await due()).map(s => s.invoiceNo), ['IVB-0001'], 'paid in full, no longer due');

    const centres = await data(`cost-centre/get/all?location=${KOZHIKODE}&search=&parentCategory=` +
                               '6650c1080000000000000002');
    assert.deepEqual(centres.docs.map(c => c.name).sort(), ['Scooter KL-11-C-88', 'Van KL-11-B-204']);
});
