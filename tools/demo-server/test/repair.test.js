'use strict';

// The repair lists: devices, models, accessories, job sheets and quotations go out with their
// nested records filled in, and a job sheet keeps its invoice as the id it holds.

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { tempDataDir, startServer, api, signIn } = require('../test-support/harness');

const KOZHIKODE = '6650a1000000000000000101';
const isObject = v => v !== null && typeof v === 'object' && !Array.isArray(v);

async function getData(server, token, path) {
    const reply = await api(server, 'GET', path, { token });
    assert.equal(reply.status, 200, `${path}: ${reply.text}`);
    assert.equal(reply.body.success, true, path);
    return reply.body.data;
}

test('repair masters, job sheets and quotations', async t => {
    const server = await startServer(t, { dataDir: tempDataDir(t) });
    const { token } = await signIn(server);

    const conditions = await getData(server, token, 'repair/suggestion/get/all?type=conditions');
    assert.deepEqual(conditions.map(s => s.title),
                     ['Back cover scratched', 'Screen cracked', 'Dents on the frame']);

    const models = await getData(server, token, 'repair/model');
    assert.ok(models.filter(m => m._id.startsWith('6650a1'))
        .every(m => isObject(m.brand) && isObject(m.device) && isObject(m.checkList)));
    const phones = await getData(server, token,
                                 'repair/model/search?search=n&device=6650a1000000000000001531');
    assert.ok(phones.length >= 2 && phones.every(m => m.device._id === '6650a1000000000000001531'));
    assert.ok(phones.some(m => m.brand === null), 'a model without a brand');

    const laptop = await getData(server, token,
                                 'repair/accessories/get/all?device=6650a1000000000000001532');
    assert.deepEqual(laptop.map(a => a.name), ['Charger']);
    assert.ok(laptop[0].devices.every(isObject));

    const sheets = await getData(server, token,
                                 `repair/jobsheet?location=${KOZHIKODE}&search=JS-0042&pageNo=0`);
    assert.equal(sheets.totalDocs, 1);
    const [sheet] = sheets.docs;
    assert.ok(isObject(sheet.customer) && isObject(sheet.servicer) && isObject(sheet.deviceModel));
    assert.ok(isObject(sheet.deviceModel.brand), 'the model inside the job sheet is whole too');
    assert.equal(sheet.invoice._id, '6650a1000000000000003001', 'the invoice goes out whole');

    const detail = await getData(server, token,
                                 'repair/jobsheet/detail?_id=6650a1000000000000001701');
    assert.equal(detail.jobSheetNo, 'JS-0042');
    const missing = await api(server, 'GET', 'repair/jobsheet/detail?_id=nope', { token });
    assert.equal(missing.status, 404);

    const quotations = await getData(server, token,
                                     `quotation/get/all?location=${KOZHIKODE}&search=QT-0009`);
    assert.equal(quotations.docs[0].voucherNo, 'QT-0009');
    assert.ok(isObject(quotations.docs[0].customer) && isObject(quotations.docs[0].staff));
});
