'use strict';

// The reports the server computes, read only. The accounts reports (day book, payables and
// receivables, the daily summary) are worked out from the stored documents (lib/report-books.js),
// the trial balance, balance sheet and profit and loss by double entry from the same books
// (lib/statement-books.js), the sales report from the stored sales and returns
// (lib/sales-report.js), the product-wise purchases and the product's history from the stored
// documents (lib/product-reports.js), the stock summary and movement from the stock it keeps
// (lib/stock-reports.js), the expense vouchers from the stored vouchers (lib/expense-report.js);
// the others are one recorded reply per report (fixtures/reports.json holds each as `data`
// under its name), whatever the query asks for.

const { ok, notFound, paginate } = require('../lib/reply');
const { ownRows } = require('../lib/helpers');
const books = require('../lib/report-books');
const statements = require('../lib/statement-books');
const { salesReport, sortedForPages } = require('../lib/sales-report');
const { purchaseReport } = require('../lib/purchase-report');
const { productPurchases, productReport } = require('../lib/product-reports');
const { salesProfit } = require('../lib/sales-profit');
const { expenseReport } = require('../lib/expense-report');
const { stockSummary, stockMovement } = require('../lib/stock-reports');

function report(name, message) {
    return async ctx => {
        const [row] = ownRows(ctx, 'reports', r => r.report === name);
        if (!row) throw notFound('Report not found');
        return ok(structuredClone(row.data), message);
    };
}

const route = (path, name, message) => ({ method: 'GET', path, handler: report(name, message) });

module.exports = [
    {
        method: 'GET', path: 'reports/sales',
        // Asked with "pageNo", the sales go out a page at a time with their pagination record.
        handler: async ctx => {
            const sales = salesReport(ctx, ctx.query);
            if (ctx.query.get('pageNo') === null) return ok(sales, 'Sales report fetched');
            return ok(paginate(sortedForPages(sales, ctx.query), ctx.query),
                      'Sales report fetched');
        },
    },
    {
        method: 'GET', path: 'reports/purchase',
        handler: async ctx => ok(productPurchases(ctx, ctx.query), 'Purchase report fetched'),
    },
    {
        method: 'GET', path: 'reports/product',
        handler: async ctx => ok(productReport(ctx, ctx.query), 'Product report fetched'),
    },
    {
        method: 'GET', path: 'reports/v2/purchase',
        handler: async ctx => ok(purchaseReport(ctx, ctx.query), 'Purchase report fetched'),
    },
    {
        method: 'GET', path: 'reports/v2/day-book',
        handler: async ctx => ok(books.dayBook(ctx, ctx.query), 'Day book fetched'),
    },
    {
        method: 'GET', path: 'reports/v2/trial-balance/v3',
        handler: async ctx => ok(statements.trialBalance(ctx, ctx.query), 'Trial balance fetched'),
    },
    {
        method: 'GET', path: 'reports/v2/balance-sheet/v3',
        handler: async ctx => ok(statements.balanceSheet(ctx, ctx.query), 'Balance sheet fetched'),
    },
    {
        method: 'GET', path: 'reports/receivable',
        handler: async ctx => ok(books.billReport(ctx, 'receivable', ctx.query),
                                 'Receivables fetched'),
    },
    {
        method: 'GET', path: 'reports/payable',
        handler: async ctx => ok(books.billReport(ctx, 'payable', ctx.query), 'Payables fetched'),
    },
    {
        method: 'GET', path: 'reports/pl',
        handler: async ctx => ok(statements.profitLoss(ctx, ctx.query), 'Profit and loss fetched'),
    },
    {
        method: 'GET', path: 'reports/expenses',
        handler: async ctx => ok(expenseReport(ctx, ctx.query), 'Expenses fetched'),
    },
    {
        method: 'GET', path: 'reports/v2/sales-profit-loss',
        handler: async ctx => ok(salesProfit(ctx, ctx.query), 'Sales profit fetched'),
    },
    {
        method: 'GET', path: 'reports/v2/dsep',
        handler: async ctx => ok(books.dsep(ctx, ctx.query), 'Report fetched'),
    },
    {
        method: 'GET', path: 'reports/v2/product/stock-movement',
        handler: async ctx => ok(stockMovement(ctx, ctx.query), 'Stock movement fetched'),
    },
    {
        method: 'GET', path: 'reports/stock-summary',
        handler: async ctx => ok(stockSummary(ctx, ctx.query), 'Stock summary fetched'),
    },
];
