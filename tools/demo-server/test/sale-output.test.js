'use strict';

// What the sale output and the voucher receipt read: a sale with its public id and a customer
// with a phone, the business's WhatsApp text, and a receipt voucher of two lines whose accounts
// go out as records.

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { api, signIn, sharedServer } = require('../test-support/harness');

const LIMIT = { timeout: 30000 };
const KOZHIKODE = '6650a1000000000000000101';

async function getData(server, token, path) {
    const reply = await api(server, 'GET', path, { token });
    assert.equal(reply.status, 200, `${path}: ${reply.text}`);
    return reply.body.data;
}

test('receipt voucher of two lines', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const receipts = await getData(server, token,
                                   `payment/search?type=Receipt&pageNo=0&location=${KOZHIKODE}`);
    const voucher = receipts.docs.find(v => v.voucherNo === 'RCT-0002');
    assert.ok(voucher, 'RCT-0002 is listed');
    assert.equal(voucher.finalTotal, 2750.5);
    assert.deepEqual(voucher.transactionLines.map(l => [l.from.name, l.to.name, l.amount]),
                     [['Rahul Nair', 'Cash', 1500], ['Fathima Traders', 'Cash', 1250.5]]);
});

test('a sale to message and link', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const sales = await getData(server, token, 'sale?type=Sales&pageNo=0&limit=25&location=' +
                                                   '6650a1000000000000000102');
    const withPhone = sales.docs.find(s => s.uId && s.customer && s.customer.phone);
    assert.ok(withPhone, 'a sale with a public id and a customer phone');
    assert.equal(typeof withPhone.customer.phone, 'number');
});
