'use strict';

// The sales profit statement worked out from the stored sales: August 2025's cardamom bills at
// Kozhikode (the return left out), each bill's profit from its lines' purchase cost, the totals
// the bills' sums, and the customer, staff, added-by and categories narrowing it; an id with "&"
// or "=" kept one value.

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { api, signIn, sharedServer } = require('../test-support/harness');

const KOZHIKODE = '6650a1000000000000000101';

async function statement(server, token, params = {}) {
    const query = new URLSearchParams({ from: '01-08-2025', to: '31-08-2025', item: 'null',
                                        customer: '', type: 'Sales', categories: '',
                                        location: KOZHIKODE, paymentAccounts: '', ...params });
    const reply = await api(server, 'GET', `reports/v2/sales-profit-loss?${query}`, { token });
    assert.equal(reply.status, 200, reply.text);
    return reply.body.data;
}

const near = (a, b) => assert.ok(Math.abs(a - b) < 0.011, `${a} is not ${b}`);

test("the period's bills, their profit and the totals", async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const august = await statement(server, token);
    assert.equal(august.billWise.length, 60);
    assert.ok(!august.billWise.some(b => b.voucherNo === 'PWR-0001'));
    const bill = august.billWise.find(b => b.voucherNo === 'PW-0002');
    // Three 250 g packs at 520 with tax, bought at 470.48 before tax.
    near(bill.purchaseCost, 1411.44);
    near(bill.grossProfit, bill.taxableValue - bill.purchaseCost);
    near(bill.taxPayable, bill.taxValue - bill.taxInput);
    near(bill.netProfit, bill.grossProfit - bill.taxPayable);
    assert.equal(bill.itemWise.length, 1);
    assert.equal(bill.itemWise[0].name, 'Green Cardamom');
    assert.equal(bill.itemWise[0].quantity, 3);
    for (const [total, key] of [['totalSales', 'finalTotal'], ['totalPurchaseCost', 'purchaseCost'],
                                ['totalGrossProfit', 'grossProfit'],
                                ['totalNetProfit', 'netProfit'],
                                ['totalTaxPayable', 'taxPayable']]) {
        near(august[total], august.billWise.reduce((s, b) => s + b[key], 0));
    }
    const empty = await statement(server, token, { from: '01-01-2020', to: '02-01-2020' });
    assert.equal(empty.billWise.length, 0);
    assert.equal(empty.totalSales, 0);
    assert.equal(empty.totalNetProfitInPercentage, 0);
});

test('the filters narrow the statement, each id one value', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const walkIn = await statement(server, token, { customer: '6650a1000000000000000f01' });
    assert.equal(walkIn.billWise.length, 60);
    for (const params of [{ customer: 'A&B=1' }, { staff: 'U&1' }, { addedBy: 'U=2' },
                          { categories: 'C&1' }]) {
        assert.equal((await statement(server, token, params)).billWise.length, 0,
                     JSON.stringify(params));
    }
    const added = await statement(server, token, { addedBy: '6650a1000000000000000301' });
    assert.equal(added.billWise.length, 60);
    assert.ok(added.billWise.every(b => typeof b.addedBy === 'string' && b.addedBy.length > 0));
});

test("one day's forty-five bills: staff names, a bill without, a nameless item, 2.5 units", async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const day = await statement(server, token, { from: '10-09-2025', to: '10-09-2025' });
    assert.equal(day.billWise.length, 45);
    assert.ok(!day.billWise.some(b => b.voucherNo.startsWith('SPFR-')));
    const byNo = no => day.billWise.find(b => b.voucherNo === no);
    assert.equal(byNo('SPF-0003').staff, null);
    assert.ok(day.billWise.filter(b => b.voucherNo !== 'SPF-0003').every(b => b.staff));
    assert.equal(byNo('SPF-0004').staff, 'Suresh Pillai');
    assert.equal(byNo('SPF-0001').itemWise[0].quantity, 2.5);
    near(byNo('SPF-0001').itemWise[0].purchaseCost, 150);
    const [loose, pepper] = byNo('SPF-0002').itemWise;
    assert.equal(loose.name, null);
    assert.equal(loose.sku, 'LOOSE-1');
    assert.equal(pepper.name, 'Black Pepper 250 g');
    const suresh = await statement(server, token, { from: '10-09-2025', to: '10-09-2025',
                                                     staff: '6650a1000000000000000303' });
    assert.equal(suresh.billWise.length, 15);
    // The rice is under Groceries: the even bills from the sixth on, and the fourth's second line.
    const groceries = await statement(server, token, { from: '10-09-2025', to: '10-09-2025',
                                                        categories: '6650a1000000000000000701' });
    assert.equal(groceries.billWise.length, 21);
    assert.ok(groceries.billWise.every(b => b.itemWise.some(i => i.sku === '1005')));
});
