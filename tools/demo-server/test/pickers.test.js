'use strict';

// The searches behind the searchable pickers: accounts by location, text and kinds; contacts;
// cost categories; cost centres of one category. Each answers one page of the matching rows.

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { api, signIn, sharedServer } = require('../test-support/harness');

const KOZHIKODE = '6650a1000000000000000101';

async function page(server, token, path) {
    const reply = await api(server, 'GET', path, { token });
    assert.equal(reply.status, 200, `${path}: ${reply.text}`);
    assert.equal(reply.body.success, true, path);
    return reply.body.data;
}

test('the account search filters by text, kinds and location, a page at a time', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);

    const parties = await page(server, token, `accounts/search/v2?location=${KOZHIKODE}` +
                                              '&search=%20RAVI%20&type=sundry-debtors%2Csundry-creditors');
    assert.ok(parties.totalDocs > 0);
    assert.ok(parties.docs.every(a => a.name.toLowerCase().includes('ravi') &&
                                      ['sundry-debtors', 'sundry-creditors'].includes(a.type)));

    const all = await page(server, token, `accounts/search/v2?location=${KOZHIKODE}&search=&type=`);
    assert.ok(all.totalDocs > 250, 'a few hundred accounts');
    assert.equal(all.docs.length, 25);
    assert.ok(all.totalPages > 10);
    const every = await page(server, token, `accounts/search/v2?location=&search=&type=&limit=1000`);
    assert.deepEqual(new Set(every.docs.map(a => a.type)),
                     new Set(['sundry-debtors', 'sundry-creditors', 'Bank Accounts', 'Cash-in-hand',
                              'Indirect Expenses', 'Expenses (Direct/Mfg.)',
                              'Expenses (Indirect/Admin.)', 'Indirect Income', 'Direct Expenses',
                              'Direct Income', 'Misc. Expenses', 'Fixed Assets', 'Other Income',
                              null]));
    assert.ok(every.docs.some(a => a.balance < 0), 'accounts that owe');
    assert.ok(every.docs.some(a => a.balance === null), 'accounts without a balance');
    assert.ok(every.docs.some(a => a.type === 'sundry-debtors' && a.phone === null),
              'parties without a phone');

    const amp = await page(server, token, 'accounts/search/v2?location=&search=A%26B&type=');
    assert.equal(amp.totalDocs, 0, 'an ampersand is searched for, not a parameter break');
});

test('contacts, cost categories and the cost centres of a category', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);

    const ravi = await page(server, token, 'crm/contact/search?search=ravi&limit=100');
    assert.ok(ravi.docs.length > 5);
    assert.ok(ravi.docs.every(c => c.firstName.toLowerCase().includes('ravi')));
    assert.ok(ravi.docs.some(c => c.lastName === null), 'contacts without a last name');
    const full = await page(server, token, 'crm/contact/search?search=ravi%20pillai&limit=100');
    assert.ok(full.docs.length > 0 && full.docs.every(c => c.lastName === 'Pillai'));

    const categories = await page(server, token,
                                  'cost-centre/category/get/all?search=transport&location=');
    assert.ok(categories.docs.length >= 3);
    const category = categories.docs[0];
    const centres = await page(server, token, 'cost-centre/get/all?search=&parentCategory=' +
                                              `${category._id}&location=&limit=100`);
    assert.ok(centres.docs.length > 0);
    assert.ok(centres.docs.every(c => c.parentCategory._id === category._id));
    const everyCentre = await page(server, token,
                                   'cost-centre/get/all?search=&parentCategory=&location=&limit=1');
    assert.ok(everyCentre.totalDocs > 100);
});

test('the product search: both locations, every kind of product, and the staff users', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const KOCHI = '6650a1000000000000000102';

    const all = await page(server, token, `product/search?search=&location=${KOZHIKODE}`);
    assert.ok(Array.isArray(all), 'a list, not a page');
    assert.ok(all.length >= 60);
    const atKochi = await page(server, token, `product/search?search=&location=${KOCHI}`);
    const generated = list => list.filter(p => /^A2\d{3}$/.test(p.sku)).length;
    assert.equal(generated(all), 60);
    assert.equal(generated(atKochi), 60, 'the sixty are stocked at both locations');
    assert.ok(all.some(p => !p.isStockManaged), 'not stock-managed');
    assert.ok(all.some(p => p.isStockManaged && p.inStock < 0), 'below zero');
    assert.ok(all.some(p => p.isStockManaged && p.inStock === 0), 'out of stock');
    assert.ok(all.some(p => p.variationLines.length === 2), 'two variation lines');
    assert.ok(all.some(p => p.brand === null), 'no brand');
    assert.ok(all.every(p => typeof p.unit === 'object' && p.unit.shortName !== undefined));

    const dal = await page(server, token, `product/search?search=%20toor%20&location=${KOZHIKODE}`);
    assert.ok(dal.length > 0 && dal.every(p => p.name.toLowerCase().includes('toor')));
    const bySku = await page(server, token, `product/search?search=&sku=A2001&location=${KOZHIKODE}`);
    assert.deepEqual(bySku.map(p => p.sku), ['A2001']);

    const users = await page(server, token, 'user');
    assert.ok(users.length >= 14, 'the two who sign in and twelve staff');
    assert.ok(users.some(u => u.balance === null) && users.some(u => u.balance > 0));
});
