'use strict';

// The business itself: its list for the business switch, its locations, currencies and
// financial years.

const { ok, fail } = require('../lib/reply');
const { expandAll } = require('../lib/records');
const {
    businessOut, listOut, objectBody, bodyId, updateOwn, requirePermission, ownRow,
    usableBusinesses,
} = require('../lib/helpers');

async function businesses(ctx) {
    const rows = usableBusinesses(ctx.store, ctx.user);
    return ok(rows.map(b => businessOut(ctx.store, b)), 'Businesses fetched');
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
    {
        method: 'GET',
        path: 'location',
        handler: async ctx => ok(listOut(ctx, 'locations'), 'Locations fetched'),
    },
    { method: 'PATCH', path: 'location', handler: updateLocation },
    {
        method: 'GET',
        path: 'currency/all',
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
