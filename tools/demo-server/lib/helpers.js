'use strict';

const { expand, expandAll, collapse } = require('./records');
const { badRequest, notFound, forbidden } = require('./reply');

// Helpers shared by the route files. Every list and lookup is limited to the request's business.

function ownRows(ctx, collection, predicate = () => true) {
    const business = ctx.business._id;
    return ctx.store.where(collection, r => r.business === business && predicate(r));
}

function listOut(ctx, collection, predicate) {
    return expandAll(ctx.store, collection, ownRows(ctx, collection, predicate));
}

function out(ctx, collection, row) {
    return expand(ctx.store, collection, row);
}

function ownRow(ctx, collection, id, what) {
    const row = ctx.store.find(collection, id);
    if (!row || row.business !== ctx.business._id) throw notFound(`${what} not found`);
    return row;
}

function objectBody(ctx) {
    const body = ctx.body;
    if (!body || typeof body !== 'object' || Array.isArray(body)) {
        throw badRequest('Request body must be a JSON object');
    }
    return body;
}

function requiredText(body, key, what) {
    const value = body[key];
    if (typeof value !== 'string' || value.trim() === '') throw badRequest(`${what} is required`);
    return value.trim();
}

// The id of a record the client sends back for a change: "_id", or "id" where the client uses it.
function bodyId(body) {
    const id = body._id ?? body.id;
    if (typeof id !== 'string' || id === '') throw badRequest('Id is required');
    return id;
}

// Keys the client may not set on a stored row.
function clean(body) {
    const { _id, id, business, createdAt, updatedAt, __v, ...rest } = body; // eslint-disable-line
    return rest;
}

function createOwn(ctx, collection, body, extra = {}) {
    const row = ctx.store.insert(collection, {
        ...collapse(collection, clean(body)),
        ...extra,
        business: ctx.business._id,
    });
    return out(ctx, collection, row);
}

function updateOwn(ctx, collection, id, body, what) {
    ownRow(ctx, collection, id, what);
    const row = ctx.store.update(collection, id, collapse(collection, clean(body)));
    return out(ctx, collection, row);
}

function removeOwn(ctx, collection, id, what) {
    ownRow(ctx, collection, id, what);
    return ctx.store.remove(collection, id);
}

// Administrators hold every permission; others need the name in their role's list.
function hasPermission(ctx, name) {
    if (ctx.user.admin === true) return true;
    const role = ctx.store.find('roles', ctx.user.role);
    return !!role && Array.isArray(role.permissions) && role.permissions.includes(name);
}

function requirePermission(ctx, name) {
    if (!hasPermission(ctx, name)) throw forbidden();
}

function searchText(ctx, name = 'search') {
    return (ctx.query.get(name) || '').trim().toLowerCase();
}

function matchesText(search, ...values) {
    if (search === '') return true;
    return values.some(v => v !== null && v !== undefined &&
                            String(v).toLowerCase().includes(search));
}

// A user works in the business of their account and in the playgrounds made under it.
function canUseBusiness(store, user, business) {
    if (!business) return false;
    if (business._id === user.business) return true;
    const playground = business.playground;
    return !!playground && playground.isForPlayground === true &&
           playground.parentBusiness === user.business;
}

function usableBusinesses(store, user) {
    return store.where('businesses', b => canUseBusiness(store, user, b));
}

// The business as the sign-in replies and the business list send it: with its locations.
function businessOut(store, business) {
    const locations = store.where('locations', l => l.business === business._id);
    return { ...expand(store, 'businesses', business),
             locations: expandAll(store, 'locations', locations) };
}

function settingsBody(row) {
    const { _id, business, user, createdAt, updatedAt, ...rest } = row; // eslint-disable-line
    return rest;
}

const DEFAULT_USER_SETTINGS = {
    posSettings: {
        isProductImageEnabled: false,
        isCustomerDialogEnabled: false,
        posLayout: null,
        taxTreatment: 'Inclusive',
        defualtCustomer: null,
        defaultBankAcc: null,
        defaultCashAcc: null,
    },
    appTheme: null,
    security: { isMPINEnabled: false, isBiometricEnabled: false, mpin: null },
};

// The settings rows of a business and of one of its users; a user without a row gets one made
// from the defaults, so every sign-in reply carries a complete record.
function businessSettingsRow(store, businessId) {
    const row = store.rows('businessSettings').find(r => r.business === businessId);
    if (!row) throw new Error(`business ${businessId} has no settings row in the fixtures`);
    return row;
}

function userSettingsRow(store, businessId, userId) {
    return store.rows('userSettings').find(r => r.business === businessId && r.user === userId) ||
           store.insert('userSettings', { business: businessId, user: userId,
                                          ...structuredClone(DEFAULT_USER_SETTINGS) });
}

// The paged grids send "sort=<field>:ascending|descending" and
// "filter=<field>:<condition>:<value>,..." ("all" as the field looks at every given field).
// Values of nested records compare by their name.
const FILTER_TESTS = {
    'Search': (v, x) => v.includes(x),
    'Contains': (v, x) => v.includes(x),
    'Equals': (v, x) => v === x,
    'Starts with': (v, x) => v.startsWith(x),
    'Ends with': (v, x) => v.endsWith(x),
    'Greater than': (v, x) => Number(v) > Number(x),
    'Greater than or equal to': (v, x) => Number(v) >= Number(x),
    'Less than': (v, x) => Number(v) < Number(x),
    'Less than or equal to': (v, x) => Number(v) <= Number(x),
};

function fieldText(row, field) {
    const value = row[field];
    if (value && typeof value === 'object') return String(value.name ?? '').toLowerCase();
    return value === null || value === undefined ? '' : String(value).toLowerCase();
}

// `options.encodedValues`: each entry's value is percent-encoded within it (a "," or ":" typed
// into a filter stays in its value); `options.fieldOf` names the row's key of a grid's column.
function applyGridQuery(rows, query, allFields, options = {}) {
    let result = rows;
    const fieldOf = f => (options.fieldOf && options.fieldOf[f]) || f;
    const valueOf = text => {
        if (!options.encodedValues) return text;
        try { return decodeURIComponent(text); } catch { return text; }
    };
    const filter = query.get('filter');
    if (filter) {
        for (const entry of filter.split(',')) {
            const [field, condition, ...rest] = entry.split(':');
            const test = FILTER_TESTS[condition];
            if (!field || !test) continue;
            const wanted = valueOf(rest.join(':')).toLowerCase();
            const fields = field === 'all' ? allFields : [fieldOf(field)];
            result = result.filter(r => fields.some(f => test(fieldText(r, f), wanted)));
        }
    }
    const sort = query.get('sort');
    if (sort) {
        const [column, direction] = sort.split(':');
        const field = fieldOf(column);
        const sign = direction === 'descending' ? -1 : 1;
        result = [...result].sort((a, b) => {
            const x = a[field];
            const y = b[field];
            if (typeof x === 'number' && typeof y === 'number') return sign * (x - y);
            return sign * fieldText(a, field).localeCompare(fieldText(b, field));
        });
    }
    return result;
}

module.exports = {
    applyGridQuery,
    canUseBusiness,
    usableBusinesses,
    businessOut,
    settingsBody,
    businessSettingsRow,
    userSettingsRow,
    ownRows,
    listOut,
    out,
    ownRow,
    objectBody,
    requiredText,
    bodyId,
    createOwn,
    updateOwn,
    removeOwn,
    hasPermission,
    requirePermission,
    searchText,
    matchesText,
};
