'use strict';

// The next number of a document's voucher series ("INV-0003", "PUR-0002"), moved on by one; none
// when the document names no series of the business.
function seriesNumber(ctx, seriesId) {
    const series = typeof seriesId === 'string' ? ctx.store.find('voucherSeries', seriesId) : null;
    if (!series || series.business !== ctx.business._id) return null;
    const current = Number.isInteger(series.currentNumber) ? series.currentNumber : 1;
    ctx.store.update('voucherSeries', series._id, { currentNumber: current + 1 });
    const digits = String(current).padStart(series.padding || 0, '0');
    return `${series.prefix || ''}${series.separator || ''}${digits}${series.suffix || ''}`;
}

module.exports = { seriesNumber };
