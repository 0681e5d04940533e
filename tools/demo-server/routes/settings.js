'use strict';

// Server-side settings of the business and of the user, custom fields and voucher series.

const { ok, created, fail } = require('../lib/reply');
const {
    settingsBody, businessSettingsRow, userSettingsRow, listOut, objectBody, requirePermission,
    createOwn, updateOwn, removeOwn, ownRow, ownRows,
} = require('../lib/helpers');

const BUSINESS_SECTIONS = [
    'repairModuleSettings', 'crmModuleSettings', 'inventorySettings', 'voucherSettings',
    'generalSettings', 'barcodeLableSettings', 'posSettings', 'purchaseSettings', 'taxSettings',
    'accountingSettings', 'notificationSettings',
];
const USER_SECTIONS = ['posSettings', 'appTheme', 'security'];

const isObject = v => v !== null && typeof v === 'object' && !Array.isArray(v);

// Sections the client sends replace the stored ones whole, save the repair section, whose keys
// are merged into the stored ones (the form settings send all but the form lines, the field
// editor the form lines alone); other keys are ignored, and {} changes nothing. A repair section
// left without its form fields or features would make every later sign-in reply unreadable for
// the client, so it is refused instead of stored.
function pickSections(body, names, stored = {}) {
    const changes = {};
    for (const name of names) {
        if (!(name in body)) continue;
        if (name !== 'appTheme' && !isObject(body[name])) return { error: `${name} must be an object` };
        changes[name] = body[name];
    }
    if (changes.repairModuleSettings) {
        const kept = isObject(stored.repairModuleSettings) ? stored.repairModuleSettings : {};
        changes.repairModuleSettings = { ...kept, ...changes.repairModuleSettings };
    }
    const repair = changes.repairModuleSettings;
    if (repair && (!isObject(repair.formFieldLines) ||
                   !Array.isArray(repair.formFieldLines.additional) ||
                   !Array.isArray(repair.formFieldLines.general) || !isObject(repair.features))) {
        return { error: 'repairModuleSettings needs formFieldLines (additional, general) and features' };
    }
    return { changes };
}

async function updateBusinessSettings(ctx) {
    requirePermission(ctx, 'Modify Settings');
    const row = businessSettingsRow(ctx.store, ctx.business._id);
    const { changes, error } = pickSections(objectBody(ctx), BUSINESS_SECTIONS, row);
    if (error) return fail(400, error);
    const saved = ctx.store.update('businessSettings', row._id, changes);
    return ok(settingsBody(saved), 'Business Settings Updated');
}

async function updateUserSettings(ctx) {
    const { changes, error } = pickSections(objectBody(ctx), USER_SECTIONS);
    if (error) return fail(400, error);
    const row = userSettingsRow(ctx.store, ctx.business._id, ctx.user._id);
    const saved = ctx.store.update('userSettings', row._id, changes);
    return ok(settingsBody(saved), 'User Settings Updated');
}

// Only one series of a kind is the default at a location.
async function makeDefaultSeries(ctx) {
    const series = ownRow(ctx, 'voucherSeries', ctx.params.id, 'Voucher series');
    for (const other of ownRows(ctx, 'voucherSeries', s => s.type === series.type &&
                                                           s.location === series.location)) {
        if (other._id !== series._id && other.isDefault) {
            ctx.store.update('voucherSeries', other._id, { isDefault: false });
        }
    }
    ctx.store.update('voucherSeries', series._id, { isDefault: true });
    return ok(null, 'Voucher Series Updating Successful');
}

module.exports = [
    { method: 'PATCH', path: 'settings/business-settings/update', handler: updateBusinessSettings },
    { method: 'PATCH', path: 'settings/user-settings/update', handler: updateUserSettings },

    {
        method: 'GET',
        path: 'settings/custom-field/get',
        handler: async ctx => {
            const ref = ctx.query.get('ref') || '';
            const rows = listOut(ctx, 'customFields', f => ref === '' || f.ref === ref);
            return ok(rows.sort((a, b) => (a.sortIndex ?? 0) - (b.sortIndex ?? 0)),
                      'Custom fields fetched');
        },
    },
    {
        method: 'POST',
        path: 'settings/custom-field/create/:ref',
        handler: async ctx => created(createOwn(ctx, 'customFields', objectBody(ctx),
                                                { ref: ctx.params.ref }),
                                      'Custom field created'),
    },
    {
        method: 'PATCH',
        path: 'settings/custom-field/update/:id',
        handler: async ctx => ok(updateOwn(ctx, 'customFields', ctx.params.id, objectBody(ctx),
                                           'Custom field'),
                                 'Custom field updated'),
    },
    {
        method: 'DELETE',
        path: 'settings/custom-field/delete/:id',
        handler: async ctx => {
            removeOwn(ctx, 'customFields', ctx.params.id, 'Custom field');
            return ok(null, 'Custom field deleted');
        },
    },

    {
        method: 'GET',
        path: 'settings/voucherSeries/get/all',
        handler: async ctx => {
            const location = ctx.query.get('location') || '';
            return ok(listOut(ctx, 'voucherSeries', s => location === '' || s.location === location),
                      'Voucher series fetched');
        },
    },
    {
        method: 'POST',
        path: 'settings/voucherSeries/create',
        handler: async ctx => created(createOwn(ctx, 'voucherSeries', objectBody(ctx)),
                                      'Voucher Series Creating Successful'),
    },
    {
        method: 'PATCH',
        path: 'settings/voucherSeries/update/:id',
        handler: async ctx => ok(updateOwn(ctx, 'voucherSeries', ctx.params.id, objectBody(ctx),
                                           'Voucher series'),
                                 'Voucher Series Updating Successful'),
    },
    { method: 'POST', path: 'settings/voucherSeries/default/:id', handler: makeDefaultSeries },
];
