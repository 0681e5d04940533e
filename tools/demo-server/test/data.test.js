'use strict';

// The sample business's lists, the shape of its records, and what happens to writes.

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { test } = require('node:test');

const {
    tempDataDir, startServer, runServer, api, signIn, API_KEY, sharedServer,
} = require('../test-support/harness');
const { Store, DATA_FILE } = require('../lib/store');

const KOZHIKODE = '6650a1000000000000000101';

async function getData(server, token, path) {
    const reply = await api(server, 'GET', path, { token });
    assert.equal(reply.status, 200, `${path}: ${reply.text}`);
    assert.equal(reply.body.success, true, path);
    return reply.body.data;
}

test('every list the start-up checklist and the sign-in loads has rows', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const lists = [
        // The checklist's loaders.
        'category', 'user', 'variation', 'brand', 'repair/status/get/all',
        'repair/checklist/get/all',
        // Shared lists of the settings, masters and sign-in areas.
        'category?isNested=true', 'currency/all', 'financialYear/all', 'location', 'user-role/all',
        'business/app/all', 'tax?country=India', 'product', 'unit?search=',
        `product/search?search=pepper&location=${KOZHIKODE}`,
        'accounts?type=sundry-debtors', 'dayRegister', 'app/devices',
    ];
    for (const path of lists) {
        const data = await getData(server, token, path);
        assert.ok(Array.isArray(data) && data.length > 0, `${path} gives rows`);
    }
    const register = await getData(server, token, 'dayRegister/get');
    assert.equal(register.location, KOZHIKODE, 'an open day register');
    assert.equal(register.endDate, null);

    const empty = ['settings/custom-field/get?ref=jobSheet',
                   `settings/voucherSeries/get/all?location=${KOZHIKODE}`, 'accounts/group',
                   'order?type=All&isPaid=false&isCompleted=false&pageNo=0&limit=25'];
    for (const path of empty) {
        const data = await getData(server, token, path);
        assert.ok(Array.isArray(data) || Array.isArray(data.docs), `${path} answers a list`);
    }
});

// What the client's readers require of these records; one bad record would make a whole list
// unreadable for the client.
const isWhole = v => v === null || v === undefined || Number.isInteger(v);
const isRecordOrNull = v => v === null || v === undefined || (typeof v === 'object' &&
                                                              !Array.isArray(v));

test('the sample records have what the client\'s readers require', async t => {
    const server = await startServer(t, { dataDir: tempDataDir(t) });
    const { token } = await signIn(server);

    for (const p of await getData(server, token, 'product')) {
        for (const flag of ['isStockManaged', 'isEnabled', 'isVariable', 'isPriceFixed']) {
            assert.equal(typeof p[flag], 'boolean', `${p.name}: ${flag}`);
        }
        for (const key of ['category', 'brand', 'unit', 'taxScheme', 'warranty']) {
            assert.ok(isRecordOrNull(p[key]), `${p.name}: ${key} is a record, not an id`);
        }
        assert.ok(p.category && p.unit, `${p.name}: category and unit chosen`);
        assert.ok(isWhole(p.alertQuantity), `${p.name}: alertQuantity`);
        for (const line of p.variationLines) {
            assert.equal(line.product, p._id, `${p.name}: a line names its product by id`);
            assert.ok(['salePriceInc', 'mrpInc', 'purchasePriceExc'].every(
                k => typeof line[k] === 'number'), `${p.name}: prices`);
        }
        for (const l of p.locations) assert.ok(isWhole(l.inStock), `${p.name}: location stock`);
    }
    for (const s of await getData(server, token, 'repair/status/get/all')) {
        for (const key of ['isEnabled', 'isMandatory']) {
            assert.equal(typeof s.attachments[key], 'boolean', `${s.name}: ${key}`);
        }
        assert.ok(Number.isInteger(s.attachments.min) && Number.isInteger(s.attachments.max));
        assert.ok(Number.isInteger(s.sortOrder));
    }
    for (const a of await getData(server, token, 'accounts')) {
        assert.ok(isWhole(a.phone) && isWhole(a.sortIndex), a.name);
        assert.ok(Array.isArray(a.locations), a.name);
        if (a.address) assert.ok(isWhole(a.address.pinCode), a.name);
    }
    for (const u of await getData(server, token, 'user')) {
        assert.ok(Number.isInteger(u.phone), u.name);
        assert.ok(isRecordOrNull(u.role) && u.locations.every(l => typeof l === 'object'), u.name);
    }
    for (const c of await getData(server, token, 'category')) {
        assert.ok(isRecordOrNull(c.parentCategory), c.name);
    }
    const tree = await getData(server, token, 'category?isNested=true');
    const groceries = tree.find(c => c.name === 'Groceries');
    assert.deepEqual(groceries.children.map(c => c.name), ['Spices']);
    assert.ok(!tree.some(c => c.name === 'Spices'), 'a sub-category is not at the top');
    for (const l of await getData(server, token, 'location')) {
        assert.ok(isWhole(l.contactNo) && isWhole(l.invoiceNoSeq) && isWhole(l.__v), l.name);
    }
});

test('records the client writes show up in later lists and outlive a restart', async t => {
    const dataDir = tempDataDir(t);
    let server = await startServer(t, { dataDir });
    const { token } = await signIn(server);

    const brand = await api(server, 'POST', 'brand', { token, body: { name: 'Nila Foods' } });
    assert.equal(brand.status, 201);
    assert.equal(brand.body.data.name, 'Nila Foods');
    const renamed = await api(server, 'PATCH', 'brand',
                              { token, body: { name: 'Nila Foods Ltd', id: brand.body.data._id } });
    assert.equal(renamed.body.data.name, 'Nila Foods Ltd');

    const category = (await getData(server, token, 'category')).find(c => c.name === 'Spices');
    const product = await api(server, 'POST', 'product', { token, body: {
        name: 'Clove 50 g', isStockManaged: true, isEnabled: true, isVariable: false,
        isPriceFixed: true, category, brand: renamed.body.data, type: 'Product',
        variationLines: [{ location: KOZHIKODE, inStock: 12, salePriceInc: 90, mrpInc: 95 }],
    } });
    assert.equal(product.status, 201, product.text);
    assert.equal(product.body.data.sku, '1009', 'the next free code');
    assert.equal(product.body.data.category.name, 'Spices', 'goes out as a record');
    assert.equal(product.body.data.variationLines[0].product, product.body.data._id);

    await server.stop();
    assert.deepEqual(fs.readdirSync(dataDir), ['demo-data.json'], 'no temporary file left');

    server = await startServer(t, { dataDir });
    const brands = await getData(server, token, 'brand');
    assert.ok(brands.some(b => b.name === 'Nila Foods Ltd'), 'the brand, under its new name');
    const clove = (await getData(server, token, 'product')).find(p => p.name === 'Clove 50 g');
    assert.equal(clove.brand.name, 'Nila Foods Ltd', 'the product follows the renamed brand');
});

test('--reset starts again from the fixtures and signs everybody out', async t => {
    const dataDir = tempDataDir(t);
    let server = await startServer(t, { dataDir });
    const { token } = await signIn(server);
    const before = await getData(server, token, 'brand');
    await api(server, 'POST', 'brand', { token, body: { name: 'Temporary Brand' } });
    await server.stop();

    server = await startServer(t, { dataDir, args: ['--reset'] });
    assert.equal((await api(server, 'GET', 'brand', { token })).status, 401, 'old token gone');
    const fresh = await signIn(server);
    assert.deepEqual(await getData(server, fresh.token, 'brand'), before);
});

test('a --reset start that cannot take its port still starts the data file again', async t => {
    const dataDir = tempDataDir(t);
    const server = await startServer(t, { dataDir });
    const { token } = await signIn(server);
    await api(server, 'POST', 'brand', { token, body: { name: 'Temporary Brand' } });
    const brandsIn = () => JSON.parse(fs.readFileSync(path.join(dataDir, 'demo-data.json'), 'utf8'))
        .collections.brands.map(b => b.name);
    assert.ok(brandsIn().includes('Temporary Brand'));

    // The running server holds the port.
    const run = await runServer(['--port', String(server.port), '--data-dir', dataDir, '--reset'],
                                { ORVANE_API_KEY: API_KEY });
    assert.equal(run.code, 1);
    assert.match(run.stderr, /cannot listen/);
    assert.ok(!brandsIn().includes('Temporary Brand'), 'what was written is dropped');
    assert.ok(brandsIn().length > 0, 'the file holds the fixtures');
});

test('writes that would break the client\'s readers are refused and change nothing',
     async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const productsBefore = await getData(server, token, 'product');
    const settingsBefore = (await signIn(server)).check.businessSettings;

    const cases = [
        { name: 'product without its flags', method: 'POST', path: 'product',
          body: { name: 'Loose Tea', isEnabled: true } },
        { name: 'product without a name', method: 'POST', path: 'product',
          body: { isStockManaged: true, isEnabled: true, isVariable: false, isPriceFixed: true } },
        { name: 'sub-category without a parent', method: 'POST', path: 'category',
          body: { name: 'Pickles', isChild: true, parentCategory: null } },
        { name: 'repair settings without form fields', method: 'PATCH',
          path: 'settings/business-settings/update',
          body: { repairModuleSettings: { features: {}, formFieldLines: null } } },
        { name: 'variation values that are not texts', method: 'POST', path: 'variation',
          body: { name: 'Weight', itemLines: [250, 500] } },
        { name: 'account phone as text', method: 'POST', path: 'accounts',
          body: { name: 'Suresh', type: 'sundry-debtors', phone: '98470' } },
        { name: 'user with a taken phone number', method: 'POST', path: 'user',
          body: { name: 'Second Anil', phone: 9876543210 } },
    ];
    for (const c of cases) {
        const reply = await api(server, c.method, c.path, { token, body: c.body });
        assert.ok(reply.status >= 400 && reply.status < 500, `${c.name}: ${reply.status}`);
        assert.equal(reply.body.success, false, c.name);
    }
    assert.deepEqual(await getData(server, token, 'product'), productsBefore);
    assert.deepEqual((await signIn(server)).check.businessSettings, settingsBefore);
});

test('settings sections replace the stored ones and come back at the next sign-in', async t => {
    const server = await sharedServer();
    const { token, check } = await signIn(server);
    const general = { ...check.businessSettings.generalSettings, decimalPoints: 3 };

    const saved = await api(server, 'PATCH', 'settings/business-settings/update',
                            { token, body: { generalSettings: general } });
    assert.equal(saved.body.data.generalSettings.decimalPoints, 3);
    assert.deepEqual(saved.body.data.taxSettings, check.businessSettings.taxSettings,
                     'other sections stay');
    const unchanged = await api(server, 'PATCH', 'settings/business-settings/update',
                                { token, body: {} });
    assert.deepEqual(unchanged.body.data, saved.body.data, '{} changes nothing');

    const security = { isMPINEnabled: true, isBiometricEnabled: false, mpin: '2468' };
    const user = await api(server, 'PATCH', 'settings/user-settings/update',
                           { token, body: { security } });
    assert.deepEqual(user.body.data.security, security);

    const next = (await signIn(server)).check;
    assert.equal(next.businessSettings.generalSettings.decimalPoints, 3);
    assert.deepEqual(next.userSettings.security, security);
});

test('paged lists count pages from 0 and apply the grid\'s search, filter and sort',
     async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const spices = '6650a1000000000000000702';
    // The nine written products (the loose turmeric in batches of every kind the stock report
    // shows), the sixty generated for the pickers
    // (fixtures/picker-samples.js), the eight for the till (fixtures/pos-products.js), the
    // one sold below cost (fixtures/pos-screen.js), the seven of the sales return's cases
    // (fixtures/sales-return-samples.js), the twelve of the inventory screens
    // (fixtures/inventry-samples.js), the five of the POS layouts (fixtures/pos-layouts-samples.js),
    // the eight of the purchase entry (fixtures/purchase-samples.js), the two of the classic till
    // (fixtures/classic-pos-samples.js), the one the sample sales import sells
    // (fixtures/all-sales-samples.js), the product form's batch without opening stock
    // (fixtures/add-product-samples.js), the three of the stock movements
    // (fixtures/stock-movement-samples.js), the two of the label screens
    // (fixtures/print-labels-samples.js), the two bought batch by batch
    // (fixtures/purchase-batch-samples.js), the product page's rice in three batches
    // (fixtures/product-detail-samples.js) and the bottle the purchase return sends back
    // (fixtures/purchase-return-samples.js), the seven the stock transfer order entry takes or
    // refuses (fixtures/stock-transfer-order-samples.js), the one the cart finds sold out here
    // and stocked at Kochi (fixtures/cart-samples.js), and the three the expense purchase buys
    // (fixtures/expense-purchase-samples.js).
    const cases = [
        { query: 'pageNo=0&limit=5', docs: 5, totalDocs: 134, totalPages: 27, from: 1, to: 5 },
        { query: 'pageNo=24&limit=5', docs: 5, totalDocs: 134, totalPages: 27, from: 121, to: 125 },
        { query: 'pageNo=25&limit=5', docs: 5, totalDocs: 134, totalPages: 27, from: 126, to: 130 },
        { query: 'pageNo=26&limit=5', docs: 4, totalDocs: 134, totalPages: 27, from: 131, to: 134 },
        { query: `pageNo=0&limit=25&category=${spices}`, docs: 19, totalDocs: 19 },
        { query: 'pageNo=0&limit=25&search=RICE', docs: 5, totalDocs: 5 },
        { query: 'pageNo=0&limit=25&filter=name:Starts%20with:virgin', docs: 1, totalDocs: 1 },
        { query: 'pageNo=0&limit=25&filter=all:Search:1006', docs: 1, totalDocs: 1 },
        { query: 'pageNo=0&limit=25&filter=inStock:Greater%20than:80', docs: 2, totalDocs: 2 },
    ];
    for (const c of cases) {
        const page = await getData(server, token, `product/search/v2?${c.query}`);
        assert.equal(page.docs.length, c.docs, c.query);
        for (const key of ['totalDocs', 'totalPages', 'from', 'to']) {
            if (key in c) assert.equal(page[key], c[key], `${c.query}: ${key}`);
        }
    }
    const sorted = await getData(server, token,
                                 'product/search/v2?pageNo=0&limit=25&sort=name:descending');
    const names = sorted.docs.map(p => p.name);
    assert.deepEqual(names, [...names].sort().reverse());
});

// A request's changes are written to the data file once, when it ends and before its reply (it
// may change many rows, and each write is the whole file); a change made outside a request is
// written at once, and what a request changed before it failed is written too.
test('the data file is written once for all that a request changed, before its reply',
     async t => {
    const fixturesDir = tempDataDir(t);
    fs.writeFileSync(path.join(fixturesDir, 'brands.json'), '[]');
    const dataDir = tempDataDir(t);
    const store = Store.open({ dataDir, fixturesDir, reset: true });
    let writes = 0;
    const write = store.write.bind(store);
    store.write = () => {
        writes += 1;
        write();
    };
    const brands = () => JSON.parse(fs.readFileSync(path.join(dataDir, DATA_FILE), 'utf8'))
        .collections.brands.map(b => b.name);

    await store.writeAfter(async () => {
        const row = store.insert('brands', { name: 'A' });
        await null;
        store.update('brands', row._id, { name: 'B' });
        store.nextNumber('orderNo');
        assert.equal(writes, 0, 'nothing written while the request is answered');
    });
    assert.equal(writes, 1, 'one write for the request');
    assert.deepEqual(brands(), ['B']);

    store.insert('brands', { name: 'C' });
    assert.equal(writes, 2, 'a change outside a request is written at once');

    // Two requests at once: the first to end writes what both changed so far.
    let endSecond;
    const second = store.writeAfter(() => new Promise(resolve => {
        store.insert('brands', { name: 'D' });
        endSecond = resolve;
    }));
    await store.writeAfter(async () => store.insert('brands', { name: 'E' }));
    assert.equal(writes, 3);
    assert.deepEqual(brands(), ['B', 'C', 'D', 'E']);
    endSecond();
    await second;
    assert.equal(writes, 3, 'nothing left to write');

    await assert.rejects(store.writeAfter(async () => {
        store.insert('brands', { name: 'F' });
        throw new Error('refused');
    }), /refused/);
    assert.equal(writes, 4);
    assert.deepEqual(brands(), ['B', 'C', 'D', 'E', 'F']);
});
