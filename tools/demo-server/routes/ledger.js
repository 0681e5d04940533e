'use strict';

// An account's ledger and its all-in-one ledger, worked out from the stored documents and
// vouchers (lib/ledger-books.js): "ledger/<id>?from=&to=&location=&expanded=" answers the
// entries of the period as {"docs"} with the running balance, "ledger/aio/<id>?from=&to=" the
// documents themselves with their item lines, newest first. Days are "dd-MM-yyyy"; an empty one leaves that
// end of the period open.

const { ok } = require('../lib/reply');
const { ownRow } = require('../lib/helpers');
const { ledgerOf, transactionOf, aioItemOf } = require('../lib/ledger-books');

module.exports = [
    {
        method: 'GET',
        path: 'ledger/aio/:id',
        handler: async ctx => {
            const account = ownRow(ctx, 'accounts', ctx.params.id, 'Account');
            const { entries } = ledgerOf(ctx, account, ctx.query);
            // Newest first, as the client walks the balance from the last entry up.
            return ok(entries.map(aioItemOf).reverse(), 'Ledger fetched');
        },
    },
    {
        method: 'GET',
        path: 'ledger/:id',
        handler: async ctx => {
            const account = ownRow(ctx, 'accounts', ctx.params.id, 'Account');
            const { entries } = ledgerOf(ctx, account, ctx.query);
            const docs = entries.map(transactionOf);
            return ok({ docs, totalDocs: docs.length }, 'Ledger fetched');
        },
    },
];
