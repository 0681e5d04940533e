'use strict';

// The GST reports' September at Kozhikode read through "reports/sales": type "Sales" only, the
// customer's tax treatment narrowing it, and every sale's tax lines adding up to its stored tax
// and its lines' tax, so the GSTR-1 and the HSN reports agree.

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { api, signIn, sharedServer } = require('../test-support/harness');

const KOZHIKODE = '6650a1000000000000000101';

async function september(server, token, params = {}) {
    const query = new URLSearchParams({
        from: '01-09-2026', to: '30-09-2026', customer: '', type: 'Sales', categories: '',
        location: KOZHIKODE, paymentAccounts: '', customerTaxTreatment: '', ...params,
    });
    const reply = await api(server, 'GET', `reports/sales?${query}`, { token });
    assert.equal(reply.status, 200, reply.text);
    return reply.body.data.filter(s => /^GS-/.test(s.invoiceNo));
}

const sum = values => Math.round(values.reduce((s, v) => s + v, 0) * 100) / 100;

test('the GST month, narrowed by the customer tax treatment', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);

    const month = await september(server, token);
    assert.equal(month.length, 7);
    assert.deepEqual((await september(server, token, { customerTaxTreatment: 'B2B' }))
        .map(s => s.invoiceNo), ['GS-001', 'GS-002', 'GS-006', 'GS-007']);
    assert.deepEqual((await september(server, token, { customerTaxTreatment: 'B2C' }))
        .map(s => s.invoiceNo), ['GS-003', 'GS-004', 'GS-005']);
    const chennai = month.find(s => s.invoiceNo === 'GS-002').customer;
    assert.deepEqual((await september(server, token, { customer: chennai._id }))
        .map(s => s.invoiceNo), ['GS-002', 'GS-006']);

    for (const sale of month) {
        const lines = sum(sale.itemLines.map(l => l.item_tax));
        assert.equal(sale.taxValue, lines, sale.invoiceNo);
        assert.equal(sale.taxData.totalTaxAmount, lines, sale.invoiceNo);
        if (sale.taxData.taxTreatment === 'Exempted') {
            assert.equal(sale.taxValue, 0);
            assert.deepEqual(sale.taxData.taxLines, []);
        } else {
            assert.equal(sum(sale.taxData.taxLines.map(l => l.amount)), lines, sale.invoiceNo);
        }
    }
    // The samples the reports' own rules are shown with.
    assert.equal(month.find(s => s.invoiceNo === 'GS-004').customer.address, null);
    const mismatched = month.find(s => s.invoiceNo === 'GS-006');
    assert.equal(mismatched.gstType, 'LGST');
    assert.equal(mismatched.taxData.taxTreatment, 'IGST');
    const gift = month.flatMap(s => s.itemLines).find(l => l.product.sku === 'GST-GFT');
    assert.equal(gift.product.taxId, undefined);
    const rates = new Set(month.flatMap(s => s.itemLines)
        .filter(l => l.product.taxId === '8471').map(l => l.product.taxScheme.value));
    assert.deepEqual([...rates].sort((a, b) => a - b), [12, 18]);
});

test('the month of type "All" holds the return the GSTR-3B takes off the sales', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const ofType = async type => {
        const query = new URLSearchParams({
            from: '01-09-2026', to: '30-09-2026', customer: '', type, categories: '',
            location: KOZHIKODE, paymentAccounts: '',
        });
        const reply = await api(server, 'GET', `reports/sales?${query}`, { token });
        assert.equal(reply.status, 200, reply.text);
        return reply.body.data.filter(s => /^GSR?-/.test(s.invoiceNo));
    };
    const month = await ofType('All');
    assert.equal(month.length, 8);
    const back = month.filter(s => s.isSaleReturn);
    assert.deepEqual(back.map(s => s.invoiceNo), ['GSR-008']);
    assert.equal(back[0].taxData.taxTreatment, 'LGST');
    assert.equal(back[0].itemLines[0].item_tax, 96);
    assert.equal(back[0].customer.name, 'Malabar Systems');
    assert.ok(!(await ofType('Sales')).some(s => s.isSaleReturn));
    assert.deepEqual((await ofType('Return')).map(s => s.invoiceNo), ['GSR-008']);
});

test('the profit of every document and line when asked for', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const plain = await september(server, token);
    assert.ok(plain.every(s => s.profitData === undefined || s.profitData === null));
    const withProfit = await september(server, token, { profitReport: 'true' });
    for (const sale of withProfit) {
        const net = sum(sale.itemLines.map(l => l.profitData.netProfit));
        assert.equal(sale.profitData.totalNetProfit, net, sale.invoiceNo);
        assert.ok(sale.itemLines.every(l => typeof l.profitData.purchaseCost === 'number'));
    }
});
