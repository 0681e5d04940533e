'use strict';

// The trial balance worked out by double entry from the stored books: it balances, narrows to
// the period and the locations asked for, and a saved receipt moves the cash and the party's
// group by its amount while the totals still agree.

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { tempDataDir, startServer, api, signIn } = require('../test-support/harness');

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
    const server = await startServer(t, { dataDir: tempDataDir(t) });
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
