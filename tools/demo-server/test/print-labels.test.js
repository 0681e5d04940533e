'use strict';

// What the label screens read: the version-1 label template among the version-2 ones, the
// sized product whose batches carry sub-SKUs, the purchase whose batches become label lines at
// their bought quantities, and the business's cost code word.

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { tempDataDir, startServer, api, signIn } = require('../test-support/harness');

const KOZHIKODE = '6650a1000000000000000101';
const PURCHASE = '6650af070000000000000001';

test('the label template, the sized product, the purchase and the cost code word', async t => {
    const server = await startServer(t, { dataDir: tempDataDir(t) });
    const { token, check } = await signIn(server);

    const designs = await api(server, 'GET', `design-studio/template/designs?private=1&type=Barcode` +
                              `&location=${KOZHIKODE}`, { token });
    assert.equal(designs.status, 200, designs.text);
    const v1 = designs.body.data.filter(r => !(r.version >= 2));
    assert.deepEqual(v1.map(r => [r.title, r.pageFormat, r.noOfItemPerPage, r.noOfItemPerRow]),
                     [['Barcode', 'A4', 4, 2]]);
    assert.ok(designs.body.data.some(r => r.version >= 2), 'beside the version-2 labels');
    assert.ok(JSON.parse(v1[0].widgetLines).some(n => n.type === 'barcode'));

    const found = await api(server, 'GET', `product/search?search=Silk%20Kurta&location=${KOZHIKODE}`,
                            { token });
    assert.equal(found.status, 200, found.text);
    const [kurta] = found.body.data;
    assert.equal(kurta.isVariable, true);
    assert.deepEqual(kurta.variationLines.map(l => [l.subSku, l.variation1.value, l.inStock]),
                     [['LBL-KURTA-S', 'S', 4], ['LBL-KURTA-M', 'M', 3], ['LBL-KURTA-L', 'L', 0]]);

    const one = await api(server, 'GET', `purchase/single?id=${PURCHASE}`, { token });
    assert.equal(one.status, 200, one.text);
    assert.deepEqual(one.body.data.itemLines.map(l => l.variations.map(v => v.purchaseQty)),
                     [[4, 2.9, 1], [3, 2]]);

    const word = check.businessSettings.barcodeLableSettings.itemCostSecretCode;
    assert.equal(new Set(word).size, 10, 'ten distinct letters');
});
