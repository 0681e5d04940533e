'use strict';

// The business itself: its list for the business switch, its own record, its locations,
// currencies and financial years.

const { ok, fail, badRequest } = require('../lib/reply');
const { parseMultipart } = require('../lib/multipart');
const { saveUpload } = require('../lib/files');
const { expandAll } = require('../lib/records');
const {
    businessOut, listOut, objectBody, bodyId, updateOwn, requirePermission, ownRow,
    usableBusinesses,
} = require('../lib/helpers');

async function businesses(ctx) {
    const rows = usableBusinesses(ctx.store, ctx.user);
    return ok(rows.map(b => businessOut(ctx.store, b)), 'Businesses fetched');
}

// The business's own record, from the business settings screen: multipart with the record as
// JSON text in "data" and the logo, when one is chosen, under "theFile".
const OWN_KEYS = ['name', 'mailId', 'contactNo', 'contactNo2', 'website', 'gstin',
                  'showLocationDataOnInvoice'];

async function selfUpdate(ctx) {
    requirePermission(ctx, 'Modify Settings');
    const { fields, files } = parseMultipart(ctx.headers['content-type'], ctx.rawBytes);
    let data;
    try {
        data = JSON.parse(fields.data || '{}');
    } catch {
        throw badRequest('data is not valid JSON');
    }
    if (!data || typeof data !== 'object' || Array.isArray(data)) {
        throw badRequest('data must hold an object');
    }
    const changes = {};
    for (const key of OWN_KEYS) {
        if (key in data) changes[key] = data[key];
    }
    if ('name' in changes && (typeof changes.name !== 'string' || changes.name.trim() === '')) {
        return fail(400, 'Business name is required');
    }
    // The settings screen sends every value as text; the record keeps its main number as a
    // number, as the real server's schema does, so the next sign-in reads it as before.
    if ('contactNo' in changes) {
        const number = String(changes.contactNo).trim();
        if (!/^\d{1,15}$/.test(number)) return fail(400, 'contactNo must be a number');
        changes.contactNo = Number(number);
    }
    const logo = files.find(f => f.field === 'theFile');
    if (logo) {
        const url = ctx.fileUrl(saveUpload(ctx.store, logo).name);
        changes.logo = url;
        changes.logoUrl = url;
    }
    const business = ctx.store.update('businesses', ctx.business._id, changes);
    return ok(businessOut(ctx.store, business), 'Business updated');
}

async function updateLocation(ctx) {
    requirePermission(ctx, 'Manage Locations');
    const body = objectBody(ctx);
    const location = updateOwn(ctx, 'locations', bodyId(body), body, 'Location');
    return ok(location, 'Location updated');
}

async function switchFinancialYear(ctx) {
    const body = objectBody(ctx);
    const year = ownRow(ctx, 'financialYears', bodyId(body), 'Financial year');
    if (typeof body.isCarryForwardEnabled !== 'boolean' &&
        body.isCarryForwardEnabled !== undefined) {
        return fail(400, 'isCarryForwardEnabled must be true or false');
    }
    // The next sign-in check names the year it wants; the session remembers it meanwhile.
    ctx.store.update('sessions', ctx.session._id, { financialYear: year._id });
    return ok(null, `Switched to financial year ${year.name}`);
}

module.exports = [
    { method: 'GET', path: 'business/app/all', handler: businesses },
    { method: 'PATCH', path: 'business/self-update', handler: selfUpdate },
    {
        method: 'GET',
        path: 'location',
        handler: async ctx => ok(listOut(ctx, 'locations'), 'Locations fetched'),
    },
    { method: 'PATCH', path: 'location', handler: updateLocation },
    {
        method: 'GET',
        path: 'currency/all',
        auth: 'user',
        handler: async ctx => ok(expandAll(ctx.store, 'currencies', ctx.store.rows('currencies')),
                                 'Currencies fetched'),
    },
    {
        method: 'GET',
        path: 'financialYear/all',
        handler: async ctx => ok(listOut(ctx, 'financialYears')
                                     .sort((a, b) => (a.sortIndex ?? 0) - (b.sortIndex ?? 0)),
                                 'Financial years fetched'),
    },
    {
        method: 'POST',
        path: 'settings/business-settings/switch-financial-year',
        handler: switchFinancialYear,
    },
];
