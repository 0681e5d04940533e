'use strict';

// The attendance QR codes the business shows at its locations ("Get QR" of the HRM landing).
// Each request makes a new code for a location, and only the newest code of a location proves a
// punch there: a photo of yesterday's screen does not. Kept in memory only, as the sign-in codes
// are; after a restart the business shows a new code.

const crypto = require('node:crypto');

const served = new WeakMap();
function codes(store) {
    if (!served.has(store)) served.set(store, new Map());
    return served.get(store);
}

function newCode(store, businessId, locationId) {
    const code = `orvane-attendance:${businessId}:${locationId}:` +
        crypto.randomBytes(8).toString('hex');
    codes(store).set(`${businessId}:${locationId}`, code);
    return code;
}

// What a scanned text proves: { location } for the newest code of one of the business's
// locations, else { refusal } in the words the employee is shown.
function checkCode(store, businessId, text) {
    const m = /^orvane-attendance:([^:]*):([^:]*):[0-9a-f]+$/.exec(typeof text === 'string' ? text : '');
    if (!m) return { refusal: 'This is not an attendance QR code' };
    const [, business, location] = m;
    if (business !== businessId) return { refusal: 'This QR code belongs to another business' };
    if (codes(store).get(`${business}:${location}`) !== text) {
        return { refusal: 'This QR code has expired, please scan the code shown now' };
    }
    return { location };
}

module.exports = { newCode, checkCode };
