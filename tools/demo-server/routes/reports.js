'use strict';

// The reports the server computes, read only: one recorded reply per report (fixtures/reports.json
// holds each as `data` under its name), whatever the query asks for. The employee portal's
// dashboard figures are served here too.

const { ok, notFound } = require('../lib/reply');
const { ownRows } = require('../lib/helpers');

function report(name, message) {
    return async ctx => {
        const [row] = ownRows(ctx, 'reports', r => r.report === name);
        if (!row) throw notFound('Report not found');
        return ok(structuredClone(row.data), message);
    };
}

const route = (path, name, message) => ({ method: 'GET', path, handler: report(name, message) });

module.exports = [
    route('reports/v2/day-book', 'ledgerAio', 'Day book fetched'),
    route('reports/v2/trial-balance/v3', 'trialBalance', 'Trial balance fetched'),
    route('reports/v2/balance-sheet/v3', 'balanceSheet', 'Balance sheet fetched'),
    route('reports/receivable', 'receivable', 'Receivables fetched'),
    route('reports/payable', 'payable', 'Payables fetched'),
    route('reports/pl', 'profitLoss', 'Profit and loss fetched'),
    route('reports/v2/sales-profit-loss', 'salesProfit', 'Sales profit fetched'),
    route('reports/v2/dsep', 'dsep', 'Report fetched'),
    route('reports/v2/product/stock-movement', 'stockMovement', 'Stock movement fetched'),
    route('reports/stock-summary', 'stockSummary', 'Stock summary fetched'),
    route('hrm/app/dashboard/report', 'portalDashboard', 'Dashboard fetched'),
];
