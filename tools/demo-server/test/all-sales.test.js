'use strict';

// What the all-sales grid and the sales import ask of the server: several locations, the staff,
// the user who added a sale, categories and payment accounts, the grid's sort and column filters,
// profit figures only when asked; a customer search by the customer's own code, which finds every
// code holding the text; and the customer whose sales are refused.

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { api, signIn, sharedServer } = require('../test-support/harness');

const LIMIT = { timeout: 30000 };
const KOZHIKODE = '6650a1000000000000000101';
const KOCHI = '6650a1000000000000000102';
const DIVYA = '6650a1000000000000000302';
const BANK = '6650a1000000000000000f06';
const SPICES = '6650a1000000000000000702';

async function page(server, token, query) {
    const reply = await api(server, 'GET', `sale?pageNo=0&limit=200&${query}`, { token });
    assert.equal(reply.status, 200, reply.text);
    return reply.body.data;
}

// The fixtures' own sales at Kochi are numbered "KB-" and "KR-"; the branch holds others too.
const OURS = encodeURIComponent('invoiceNo:Starts with:K');
const numbers = data => data.docs.map(s => s.invoiceNo);

test('the grid narrows sales by location, people, categories and accounts', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);

    const kochi = await page(server, token, `type=Sales&location=${KOCHI}`);
    assert.ok(kochi.docs.every(s => s.location === KOCHI && s.saleType === 'Sales'));
    const both = await page(server, token, `type=Sales&location=${KOZHIKODE},${KOCHI}`);
    assert.ok(both.totalDocs > kochi.totalDocs);
    assert.ok(both.docs.some(s => s.location === KOZHIKODE));
    const everyKind = await page(server, token, `filter=${OURS}&location=${KOCHI}`);
    assert.deepEqual(numbers(everyKind), ['KB-A101', 'KB-A102', 'KR-A001', 'KB-0103']);

    const ours = async query =>
        numbers(await page(server, token, `type=Sales&${query}&filter=${OURS}&location=${KOCHI}`));
    assert.deepEqual(await ours(`staff=${DIVYA}`), ['KB-A101']);
    assert.deepEqual(await ours(`addedBy=${DIVYA}`), ['KB-A102']);
    assert.deepEqual(await ours(`category=${SPICES}`), ['KB-A101', 'KB-0103']);
    assert.deepEqual(await ours(`paymentAccount=${BANK}`), ['KB-A102']);
});

test('the grid sorts and filters by its column fields', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const at = `location=${KOCHI}`;

    const byTotal = await page(server, token, `type=Sales&filter=${OURS}` +
                               `&sort=${encodeURIComponent('totalAmount:descending')}&${at}`);
    assert.deepEqual(byTotal.docs.map(s => s.finalTotal), [1260, 615, 390]);
    const all = await page(server, token, `sort=${encodeURIComponent('totalAmount:ascending')}&${at}`);
    const totals = all.docs.map(s => s.finalTotal);
    assert.deepEqual(totals, [...totals].sort((a, b) => a - b));
    const contains = await page(server, token,
                                `filter=${encodeURIComponent('invoiceNo:Contains:A1')}&${at}`);
    assert.deepEqual(numbers(contains), ['KB-A101', 'KB-A102']);
    const two = await page(server, token, `filter=${encodeURIComponent(
        'invoiceNo:Starts with:kb,qty:Greater than:2')}&${at}`);
    assert.deepEqual(numbers(two), ['KB-A102']);
    const odd = await page(server, token,
                           `filter=${encodeURIComponent('invoiceNo:Contains:a&b=c#')}&${at}`);
    assert.equal(odd.totalDocs, 0, 'a filter value with "&", "=" and "#" is one value');
});

test('profit figures come only when asked for', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const plain = await page(server, token, `type=Sales&location=${KOCHI}`);
    assert.ok(plain.docs.every(s => s.profitData === null || s.profitData === undefined));
    const withProfit = await page(server, token, `type=Sales&profitReport=true&location=${KOCHI}`);
    const rice = withProfit.docs.find(s => s.invoiceNo === 'KB-A102');
    assert.deepEqual(Object.keys(rice.profitData).sort(),
                     ['taxPayable', 'totalGrossProfit', 'totalNetProfit', 'totalPurchaseCostInc',
                      'totalTaxInput']);
    assert.equal(rice.profitData.taxPayable, rice.taxValue);
    assert.ok(rice.profitData.totalGrossProfit > 0);
});

test('a customer found by its own code, and one whose sales are refused', LIMIT, async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const search = async code => {
        const reply = await api(server, 'GET', `accounts/search/v2?location=${KOZHIKODE}` +
                                `&customId=${encodeURIComponent(code)}` +
                                '&type=sundry-debtors,sundry-creditors', { token });
        assert.equal(reply.status, 200, reply.text);
        return reply.body.data.docs.map(a => a.customId).sort();
    };
    assert.deepEqual(await search('C1'), ['C1', 'C10']);
    assert.deepEqual(await search('C10'), ['C10']);
    assert.deepEqual(await search('C1&x=1'), []);

    const accounts = await api(server, 'GET', 'accounts?type=sundry-debtors', { token });
    const held = accounts.body.data.find(a => a.customId === 'C20');
    const arjun = accounts.body.data.find(a => a.customId === 'C1');
    const refused = await api(server, 'POST', 'sale',
                              { token, body: { customer: held, location: KOZHIKODE, itemLines: [] } });
    assert.equal(refused.status, 400);
    assert.match(refused.body.response, /on hold/);
    const taken = await api(server, 'POST', 'sale',
                            { token, body: { customer: arjun, location: KOZHIKODE, itemLines: [],
                                             saleType: 'Sales', finalTotal: 236 } });
    assert.equal(taken.status, 201, taken.text);
    const first = await page(server, token, `type=Sales&location=${KOZHIKODE}&limit=1`);
    assert.equal(first.docs[0]._id, taken.body.data._id, 'a new sale is first on the list');
});
