'use strict';

// The print templates of the designers and the gallery: the business's own designs and the ones
// shared with every business (not private), created, updated, deleted and made the default of
// their type. A design's tree travels as the JSON text of its node list, under "widgetLinesV2"
// for version 2 and above and "widgetLines" before, and is kept as it came.

const { ok, created, fail } = require('../lib/reply');
const { objectBody, bodyId, ownRow, ownRows } = require('../lib/helpers');

const TYPES = ['Invoice', 'JobSheet', 'Barcode', 'PurchaseVoucher', 'Voucher', 'InvoicePos',
               'KOT', 'KotPos', 'JobSheetLabel'];

// The keys a design keeps; anything else in a body is dropped.
const KEPT = ['title', 'version', 'locations', 'pageFormat', 'location', 'type', 'subType',
              'thumbnail', 'margin', 'isDefault', 'isPrivate', 'isHsnSummary', 'isHeightInfinity',
              'itemLinePerPage', 'hsnLinePerPage', 'noOfItemPerPage', 'noOfItemPerRow', 'height',
              'width', 'horizontalPadding', 'verticalPadding', 'pageHeight', 'pageWidth',
              'aspectRatio', 'widgetLines', 'widgetLinesV2', 'externalImages'];

const isVersion2 = row => typeof row.version === 'number' && row.version >= 2;

// The listing's filters: "version=2" is version 2 and above, "version=1" everything older
// (no version counts as 1); a location keeps the designs meant for it and those meant for all.
function listingFilter(query) {
    const type = query.get('type');
    const version = query.get('version');
    const location = query.get('location');
    return row => (!type || row.type === type) &&
                  (!version || (version === '2') === isVersion2(row)) &&
                  (!location || !Array.isArray(row.locations) || row.locations.length === 0 ||
                   row.locations.includes(location));
}

// A picture written relative to this server ("/files/...") is listed at its own origin, which is
// known only once it listens (port 0 in tests).
function atOrigin(ctx, url) {
    return typeof url === 'string' && url.startsWith('/files/')
        ? ctx.fileUrl(url.slice('/files/'.length)) : url;
}

function listed(ctx, row) {
    const out = { ...row, thumbnail: atOrigin(ctx, row.thumbnail) };
    if (Array.isArray(row.externalImages)) {
        out.externalImages = row.externalImages.map(image => ({ ...image, url: atOrigin(ctx, image.url) }));
    }
    return out;
}

function listTemplates(ctx) {
    const filter = listingFilter(ctx.query);
    const rows = ctx.query.get('private') === '1'
        ? ownRows(ctx, 'templates', filter)
        : ctx.store.where('templates', r => r.isPrivate === false && filter(r));
    rows.sort((a, b) => String(a.createdAt).localeCompare(String(b.createdAt)));
    return ok(rows.map(row => listed(ctx, row)), 'Templates fetched');
}

// What a create or update body may set, checked the way the designers send it.
function templateChanges(body, creating) {
    const changes = {};
    for (const key of KEPT) {
        if (key in body) changes[key] = body[key];
    }
    if (creating && (typeof changes.title !== 'string' || changes.title.trim() === '')) {
        return { error: 'Title is required' };
    }
    if ('type' in changes && !TYPES.includes(changes.type)) return { error: 'Unknown template type' };
    if ('locations' in changes && !(Array.isArray(changes.locations) &&
                                    changes.locations.every(l => typeof l === 'string'))) {
        return { error: 'locations must be a list of ids' };
    }
    for (const key of ['widgetLines', 'widgetLinesV2']) {
        const tree = changes[key];
        if (tree === undefined || tree === null) continue;
        let nodes;
        try {
            nodes = typeof tree === 'string' ? JSON.parse(tree) : null;
        } catch {
            nodes = null;
        }
        if (!Array.isArray(nodes)) return { error: `${key} must be the JSON text of a list` };
    }
    return { changes };
}

// One default per type in the business: setting one clears the others.
function makeDefault(ctx, row) {
    for (const other of ownRows(ctx, 'templates', r => r.type === row.type && r._id !== row._id &&
                                                       r.isDefault === true)) {
        ctx.store.update('templates', other._id, { isDefault: false });
    }
    return ctx.store.update('templates', row._id, { isDefault: true });
}

async function createTemplate(ctx) {
    const { changes, error } = templateChanges(objectBody(ctx), true);
    if (error) return fail(400, error);
    if (!changes.type) return fail(400, 'Template type is required');
    let row = ctx.store.insert('templates', {
        isPrivate: true,
        locations: [],
        externalImages: [],
        ...changes,
        business: ctx.business._id,
    });
    if (row.isDefault === true) row = makeDefault(ctx, row);
    return created(row, 'Template Created');
}

async function updateTemplate(ctx) {
    const body = objectBody(ctx);
    const row = ownRow(ctx, 'templates', bodyId(body), 'Template');
    const { changes, error } = templateChanges(body, false);
    if (error) return fail(400, error);
    let updated = ctx.store.update('templates', row._id, changes);
    if (updated.isDefault === true) updated = makeDefault(ctx, updated);
    return ok(updated, 'Template Updated');
}

async function deleteTemplate(ctx) {
    const row = ownRow(ctx, 'templates', ctx.params.id, 'Template');
    ctx.store.remove('templates', row._id);
    return ok(null, 'Template Deleted');
}

async function defaultTemplate(ctx) {
    const row = ownRow(ctx, 'templates', bodyId(objectBody(ctx)), 'Template');
    return ok(makeDefault(ctx, row), 'Default Template Updated');
}

module.exports = [
    { method: 'GET', path: 'design-studio/template/designs', handler: listTemplates },
    { method: 'POST', path: 'design-studio/template/create', handler: createTemplate },
    { method: 'PATCH', path: 'design-studio/template/update', handler: updateTemplate },
    { method: 'POST', path: 'design-studio/template/default', handler: defaultTemplate },
    { method: 'DELETE', path: 'design-studio/template/:id', handler: deleteTemplate },
];

