'use strict';

// The trial balance worked out by double entry from the stored books: it balances, narrows to
// the period and the locations asked for, and a saved receipt moves the cash and the party's
// group by its amount while the totals still agree.

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { api, signIn, sharedServer } = require('../test-support/harness');

const KOZHIKODE = '6650a1000000000000000101';
const KOCHI = '6650a1000000000000000102';
const CASH = '6650a1000000000000000f05';
const RAHUL = '6650a1000000000000000f02';

async function getData(server, token, path) {
    const reply = await api(server, 'GET', path, { token });
    assert.equal(reply.status, 200, `${path}: ${reply.text}`);
    return reply.body.data;
}

const day = d => `${String(d.getUTCDate()).padStart(2, '0')}-` +
                 `${String(d.getUTCMonth() + 1).padStart(2, '0')}-${d.getUTCFullYear()}`;
const sum = (rows, key) => Math.round(rows.reduce((s, r) => s + r[key], 0) * 100) / 100;

function assertBalances(groups) {
    assert.ok(groups.length > 0);
    assert.equal(sum(groups, 'debitBalance'), sum(groups, 'creditBalance'));
    for (const g of groups) {
        assert.equal(typeof g.groupName, 'string');
        assert.equal(sum(g.subItems, 'debitBalance'), g.debitBalance, g.groupName);
        assert.equal(sum(g.subItems, 'creditBalance'), g.creditBalance, g.groupName);
    }
}

test('the trial balance balances and follows the books, period and locations', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const today = day(new Date());
    const trial = q => getData(server, token, `reports/v2/trial-balance/v3?${q}`);

    const all = await trial(`location=&from=&to=${today}`);
    assertBalances(all);
    assertBalances(await trial(`location=${KOZHIKODE}&from=01-04-2026&to=${today}`));
    const kochi = await trial(`location=${KOCHI}&from=&to=`);
    assert.equal(sum(kochi, 'debitBalance'), sum(kochi, 'creditBalance'));
    // Before any stored document only the opening balances stand, which may be none.
    assert.equal(sum(await trial('location=&from=&to=01-01-2000'), 'debitBalance'),
                 sum(await trial('location=&from=&to=01-01-2000'), 'creditBalance'));

    const cashOf = groups => groups.flatMap(g => g.subItems).filter(a => a.name === 'Cash')
        .reduce((s, a) => s + a.debitBalance - a.creditBalance, 0);
    const before = await trial(`location=${KOZHIKODE}&from=&to=${today}`);
    const kochiBefore = await trial(`location=${KOCHI}&from=&to=${today}`);
    const received = await api(server, 'POST', 'receipt', { token, body: {
        _id: null, location: KOZHIKODE, voucherNo: 'RCT-TB', description: 'Counter receipt',
        date: new Date().toISOString(), finalTotal: 321,
        transactionLines: [{ name: 'Cash', amount: 321, from: { _id: RAHUL, name: 'Rahul Nair' },
                             to: { _id: CASH, name: 'Cash' }, narration: '' }],
    } });
    assert.equal(received.status, 201, JSON.stringify(received.body));
    const after = await trial(`location=${KOZHIKODE}&from=&to=${today}`);
    assertBalances(after);
    assert.equal(Math.round((cashOf(after) - cashOf(before)) * 100) / 100, 321);
    // Saved at the other location, it leaves this one's cash as it was.
    assert.equal(cashOf(await trial(`location=${KOCHI}&from=&to=${today}`)), cashOf(kochiBefore));
});

// The client's side rule: a group without debit is a liability, one without credit an asset,
// one with both at its net on the side of its sign.
function sides(groups) {
    let liabilities = 0;
    let assets = 0;
    for (const g of groups) {
        const net = g.debitBalance - g.creditBalance;
        if (net > 0) assets += net;
        else liabilities -= net;
    }
    return [Math.round(liabilities * 100) / 100, Math.round(assets * 100) / 100];
}

test('the balance sheet carries the period\'s profit and its two sides agree', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const today = day(new Date());
    for (const location of ['', KOZHIKODE, KOCHI]) {
        const sheet = await getData(server, token,
                                    `reports/v2/balance-sheet/v3?location=${location}&from=01-04-2026&to=${today}`);
        assertBalances(sheet);
        const [liabilities, assets] = sides(sheet);
        assert.equal(liabilities, assets, location);
        assert.ok(!sheet.some(g => ['Sales Accounts', 'Indirect Expenses'].includes(g.groupName)));
    }
    const kochi = await getData(server, token,
                                `reports/v2/balance-sheet/v3?location=${KOCHI}&from=01-04-2026&to=${today}`);
    assert.ok(kochi.some(g => g.groupName === 'Profit & Loss A/c'));
    assert.ok(kochi.some(g => g.debitBalance !== 0 && g.creditBalance !== 0),
              'a group carrying both balances');
});

test('the profit and loss lists each payment and income with its type and an opening balance', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const today = day(new Date());
    const pl = q => getData(server, token, `reports/pl?${q}`);
    const kochi = await pl(`from=01-04-2026&to=${today}&location=${KOCHI}`);
    const paid = Object.fromEntries(kochi.expenses.payments.data.map(p => [p.toAccountName, p]));
    assert.equal(paid['Loading Charges'].type, 'Direct Expenses');
    assert.equal(paid['Godown Rent'].totalPayments, 33000);
    assert.ok(!('type' in paid['Staff Tea']), 'an untyped payment');
    const received = Object.fromEntries(kochi.income.data.map(i => [i.toAccountName, i]));
    assert.equal(received['Interest Received'].type, 'Other Income');
    assert.equal(received['Rent Received'].totalReceipts, 2400);
    // Last year's receipt is this year's opening balance, and the final figure adds it.
    assert.ok(kochi.openingBalance >= 5000);
    assert.equal(kochi.netProfit,
                 Math.round((kochi.netProfitWoOpeningBalance + kochi.openingBalance) * 100) / 100);
    assert.equal(kochi.expenses.total, Math.round((kochi.expenses.payments.totalPayments +
        kochi.expenses.expensePurchases.totalExpensePurchases) * 100) / 100);
    // The period narrows it: none of the samples fall in a far year.
    const empty = await pl(`from=01-04-2001&to=31-03-2002&location=${KOCHI}`);
    assert.equal(empty.expenses.payments.data.length, 0);
    assert.equal(empty.sales.totalSales, 0);
    assert.equal(empty.openingBalance, 0);
});

test('the second business has no GSTIN or logo and statements of its own books', async t => {
    const server = await sharedServer();
    const { token, check } = await signIn(server, '919876500021');
    assert.equal(check.business.name, 'Coastal Provisions');
    assert.equal(check.business.gstin, null);
    assert.equal(check.business.logo, null);
    const shop = check.business.locations[0]._id;
    const pl = await getData(server, token, `reports/pl?from=01-04-2026&to=31-03-2027&location=${shop}`);
    assert.deepEqual(pl.expenses.payments.data.map(p => [p.toAccountName, p.type, p.totalPayments]),
                     [['Boat Hire', 'Direct Expenses', 4200]]);
    assert.deepEqual(pl.income.data.map(i => i.toAccountName), ['Stall Rent Received']);
    const sheet = await getData(server, token,
                                `reports/v2/balance-sheet/v3?location=${shop}&from=01-04-2026&to=31-03-2027`);
    const [liabilities, assets] = sides(sheet);
    assert.equal(liabilities, assets);
    assert.ok(sheet.some(g => g.groupName === 'Profit & Loss A/c'));
});
