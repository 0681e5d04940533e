'use strict';

// Business onboarding: registering a business (or a playground, a test business under the
// user's own) and looking a playground up by name for the switch to it.

const { ok, fail, badRequest } = require('../lib/reply');
const { newId } = require('../lib/store');
const { businessOut, objectBody, usableBusinesses } = require('../lib/helpers');

const isObject = v => v !== null && typeof v === 'object' && !Array.isArray(v);

// Each member of the registration body is JSON text holding a record, not a nested object.
function memberRecord(body, key) {
    const text = body[key];
    if (typeof text !== 'string') throw badRequest(`${key} must be JSON text`);
    let value;
    try {
        value = JSON.parse(text);
    } catch {
        throw badRequest(`${key} is not valid JSON`);
    }
    if (!isObject(value)) throw badRequest(`${key} must hold an object`);
    return value;
}

const text = v => (typeof v === 'string' && v.trim() !== '' ? v.trim() : null);
const whole = v => (Number.isInteger(v) ? v : null);

function idOf(record) {
    if (typeof record === 'string') return record;
    if (isObject(record)) return text(record._id) || text(record.id);
    return null;
}

function playgroundName(business) {
    return (business.playground && business.playground.name) || business.name || '';
}

// The financial year that holds today, April to March as in India; `yearsBack` 1 gives the one
// before it, closed.
function currentFinancialYear(businessId, yearsBack = 0) {
    const now = new Date();
    const start = (now.getUTCMonth() >= 3 ? now.getUTCFullYear() : now.getUTCFullYear() - 1) -
                  yearsBack;
    const name = `${start}-${String((start + 1) % 100).padStart(2, '0')}`;
    const current = yearsBack === 0;
    return {
        _id: newId(),
        business: businessId,
        name,
        uId: `FY-${name}`,
        sortIndex: 1 - yearsBack,
        description: `April ${start} to March ${start + 1}`,
        isFreezed: !current,
        // 1 April, 00:00 in India.
        startDate: new Date(Date.UTC(start, 2, 31, 18, 30)).toISOString(),
        endDate: new Date(Date.UTC(start + 1, 2, 31, 18, 29, 59, 999)).toISOString(),
        isActive: current,
        status: current ? 'Open' : 'Closed',
        auditStatus: null,
        auditDate: null,
        auditUser: null,
    };
}

// A new business starts with the settings of the business it is registered from (for a
// playground, its parent), or of the first business of the demo, so that every section the
// client needs is there.
function settingsTemplate(store, fromBusiness) {
    const rows = store.rows('businessSettings');
    const row = rows.find(r => r.business === fromBusiness) || rows[0];
    if (!row) throw new Error('the fixtures hold no business settings to start a business from');
    const { _id, business, createdAt, updatedAt, ...sections } = row; // eslint-disable-line
    return structuredClone(sections);
}

async function register(ctx) {
    const { store, user } = ctx;
    const body = objectBody(ctx);
    const businessData = memberRecord(body, 'businessData');
    const locationData = memberRecord(body, 'locationData');
    const userData = memberRecord(body, 'userData');
    const playgroundData = body.playgroundData === undefined || body.playgroundData === null
        ? {}
        : memberRecord(body, 'playgroundData');

    const name = text(businessData.name);
    if (!name) return fail(400, 'Business name is required');
    const currency = store.find('currencies', idOf(businessData.currency));
    if (!currency) return fail(400, 'Please select a currency');

    const isPlayground = playgroundData.isForPlayground === true;
    if (isPlayground) {
        // A playground belongs to the user's own business, whichever business is open now.
        const taken = usableBusinesses(store, user).some(
            b => b.playground && b.playground.isForPlayground === true &&
                 playgroundName(b).toLowerCase() === (text(playgroundData.name) || name).toLowerCase());
        if (taken) return fail(409, 'A playground with this name already exists');
    } else if (store.find('businesses', user.business)) {
        return fail(409, 'This account already has a business');
    }

    const businessId = newId();
    const year = currentFinancialYear(businessId);
    store.insert('financialYears', year);
    // A playground copies its parent's books for trying things out, so it gets a closed year
    // before the current one too, as the sample business has; a year switch can be tried there.
    if (isPlayground) store.insert('financialYears', currentFinancialYear(businessId, 1));
    store.insert('businesses', {
        _id: businessId,
        name,
        contactNo: whole(businessData.contactNo),
        branches: 1,
        contactNo2: null,
        mailId: text(businessData.mailId),
        gstin: text(businessData.gstin),
        country: text(businessData.country),
        logo: null,
        website: null,
        logoUrl: null,
        showLocationDataOnInvoice: false,
        isActive: true,
        parentResellerPartner: null,
        currency: currency._id,
        financialYear: year._id,
        ...(isPlayground ? {
            playground: {
                isForPlayground: true,
                parentBusiness: user.business,
                name: text(playgroundData.name) || name,
            },
        } : {}),
    });
    store.insert('locations', {
        uId: 'LOC-001',
        name: text(locationData.name) || name,
        business: businessId,
        address: isObject(locationData.address) ? locationData.address : null,
        taxNo: text(locationData.taxNo),
        contactNo: whole(locationData.contactNo),
        contactNo2: null,
        mailId: text(locationData.mailId),
        website: null,
        currency: currency._id,
        invoiceNoSeq: 1,
        skuSeq: 1,
        rInvoiceNoSeq: 1,
        purchaseNoSeq: 1,
        rPurchaseNoSeq: 1,
        transactionNoSeq: 1,
        paymentNoSeq: 1,
        receiptNoSeq: 1,
        journalNoSeq: 1,
        jobSheetSeq: 1,
    });
    store.insert('businessSettings', {
        business: businessId,
        ...settingsTemplate(store, isPlayground ? user.business : null),
    });
    if (!isPlayground) {
        store.update('users', user._id, {
            business: businessId,
            isProfileCompleted: true,
            ...(text(userData.name) ? { name: text(userData.name) } : {}),
            ...(text(userData.mailId) ? { mailId: text(userData.mailId) } : {}),
        });
    }
    return ok({ businessId, isPlayground }, 'Your Registration Has Been Approved');
}

// "data" is {"businessDoc": business} when the user has a playground of that name, else
// {"isSignUpRequired": true}.
async function findPlayground(ctx) {
    const wanted = (ctx.query.get('name') || '').trim().toLowerCase();
    if (wanted === '') return fail(400, 'Please Enter Playground Name First');
    const found = usableBusinesses(ctx.store, ctx.user).find(
        b => b.playground && b.playground.isForPlayground === true &&
             playgroundName(b).toLowerCase() === wanted);
    if (!found) return ok({ isSignUpRequired: true }, 'No playground with this name');
    return ok({ businessDoc: businessOut(ctx.store, found) }, 'Playground found');
}

module.exports = [
    { method: 'POST', path: 'app/register', auth: 'user', handler: register },
    { method: 'GET', path: 'settings/playground/get', handler: findPlayground },
];
