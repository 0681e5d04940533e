'use strict';

// What a sales return books against the sale it returns: the sale's "saleReturnTotal" is the sum
// of the final totals of the returns that name it, worked out again whenever one of them is made,
// changed or removed, so that the sale's card can show that goods came back.

function returnedSaleId(row) {
    const og = row && row.ogSaleId;
    if (og && typeof og === 'object') return typeof og._id === 'string' ? og._id : null;
    return typeof og === 'string' && og !== '' ? og : null;
}

function settleReturned(ctx, ...rows) {
    const ids = new Set(rows.map(returnedSaleId).filter(Boolean));
    for (const saleId of ids) {
        const sale = ctx.store.find('sales', saleId);
        if (!sale || sale.business !== ctx.business._id) continue;
        const total = ctx.store
            .where('sales', s => s.isSaleReturn === true && returnedSaleId(s) === saleId)
            .reduce((sum, s) => sum + (Number(s.finalTotal) || 0), 0);
        ctx.store.update('sales', saleId, { saleReturnTotal: Math.round(total * 100) / 100 });
    }
}

module.exports = { returnedSaleId, settleReturned };
