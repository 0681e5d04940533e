'use strict';

// Catalogue masters: categories, brands, variation types, units and tax schemes.

const { ok, created, fail } = require('../lib/reply');
const { expandAll } = require('../lib/records');
const {
    listOut, out, ownRow, ownRows, objectBody, bodyId, requiredText, createOwn, updateOwn,
    removeOwn, searchText, matchesText,
} = require('../lib/helpers');

const byName = (a, b) => String(a.name).localeCompare(String(b.name));

// Top-level categories with their sub-categories under "children", to any depth.
function categoryTree(ctx) {
    const rows = ownRows(ctx, 'categories');
    const build = (parentId, seen) => rows
        .filter(c => (c.parentCategory || null) === parentId && !seen.has(c._id))
        .sort(byName)
        .map(c => ({ ...out(ctx, 'categories', c),
                     children: build(c._id, new Set([...seen, c._id])) }));
    return build(null, new Set());
}

// The category form sends "children" back; the tree is worked out from the parents instead.
function categoryFields(ctx, body) {
    const { children, ...rest } = body; // eslint-disable-line no-unused-vars
    const parent = rest.parentCategory;
    if (rest.isChild === true) {
        const parentId = parent && typeof parent === 'object' ? parent._id : parent;
        if (typeof parentId !== 'string' || parentId === '') {
            return { error: 'Please choose a parent category since child mode is enabled' };
        }
        ownRow(ctx, 'categories', parentId, 'Parent category');
        if (parentId === rest._id) return { error: 'A category cannot be its own parent' };
    } else {
        rest.parentCategory = null;
    }
    return { fields: rest };
}

async function addCategory(ctx) {
    const body = objectBody(ctx);
    requiredText(body, 'name', 'Category name');
    const { fields, error } = categoryFields(ctx, body);
    if (error) return fail(400, error);
    return created(createOwn(ctx, 'categories', fields), 'Category created');
}

async function updateCategory(ctx) {
    const body = objectBody(ctx);
    const id = bodyId(body);
    const { fields, error } = categoryFields(ctx, { ...body, _id: id });
    if (error) return fail(400, error);
    return ok(updateOwn(ctx, 'categories', id, fields, 'Category'), 'Category updated');
}

async function deleteCategory(ctx) {
    const id = bodyId(objectBody(ctx));
    ownRow(ctx, 'categories', id, 'Category');
    if (ownRows(ctx, 'categories', c => c.parentCategory === id).length) {
        return fail(409, 'This category has sub-categories; move or delete them first');
    }
    if (ownRows(ctx, 'products', p => p.category === id).length) {
        return fail(409, 'This category has products; move them to another category first');
    }
    removeOwn(ctx, 'categories', id, 'Category');
    return ok(null, 'Category deleted');
}

async function addBrand(ctx) {
    const body = objectBody(ctx);
    const name = requiredText(body, 'name', 'Brand name');
    return created(createOwn(ctx, 'brands', { name, image: body.image ?? null }),
                   'Brand created');
}

async function updateBrand(ctx) {
    const body = objectBody(ctx);
    const name = requiredText(body, 'name', 'Brand name');
    return ok(updateOwn(ctx, 'brands', bodyId(body), { name }, 'Brand'), 'Brand updated');
}

function variationFields(body) {
    const fields = { ...body };
    if (fields.itemLines !== undefined && fields.itemLines !== null &&
        (!Array.isArray(fields.itemLines) || fields.itemLines.some(v => typeof v !== 'string'))) {
        return { error: 'itemLines must be a list of texts' };
    }
    return { fields };
}

async function addVariation(ctx) {
    const body = objectBody(ctx);
    requiredText(body, 'name', 'Variation name');
    const { fields, error } = variationFields(body);
    if (error) return fail(400, error);
    return created(createOwn(ctx, 'variations', fields), 'Variation created');
}

async function updateVariation(ctx) {
    const body = objectBody(ctx);
    const { fields, error } = variationFields(body);
    if (error) return fail(400, error);
    return ok(updateOwn(ctx, 'variations', bodyId(body), fields, 'Variation'),
              'Variation updated');
}

module.exports = [
    {
        method: 'GET',
        path: 'category',
        handler: async ctx => ok(ctx.query.get('isNested') === 'true'
                                     ? categoryTree(ctx)
                                     : listOut(ctx, 'categories').sort(byName),
                                 'Categories fetched'),
    },
    {
        method: 'GET',
        path: 'category/:id',
        handler: async ctx => ok(out(ctx, 'categories', ownRow(ctx, 'categories', ctx.params.id,
                                                               'Category')),
                                 'Category fetched'),
    },
    { method: 'POST', path: 'category', handler: addCategory },
    { method: 'PATCH', path: 'category', handler: updateCategory },
    { method: 'DELETE', path: 'category', handler: deleteCategory },

    {
        method: 'GET',
        path: 'brand',
        handler: async ctx => ok(listOut(ctx, 'brands').sort(byName), 'Brands fetched'),
    },
    { method: 'POST', path: 'brand', handler: addBrand },
    { method: 'PATCH', path: 'brand', handler: updateBrand },

    {
        method: 'GET',
        path: 'variation',
        handler: async ctx => ok(listOut(ctx, 'variations'), 'Variations fetched'),
    },
    { method: 'POST', path: 'variation', handler: addVariation },
    { method: 'PATCH', path: 'variation', handler: updateVariation },

    {
        method: 'GET',
        path: 'unit',
        handler: async ctx => {
            const search = searchText(ctx);
            return ok(listOut(ctx, 'units', u => matchesText(search, u.name, u.shortName)),
                      'Units fetched');
        },
    },
    {
        method: 'GET',
        path: 'tax',
        handler: async ctx => {
            const country = (ctx.query.get('country') || '').trim().toLowerCase();
            const rows = ctx.store.where('taxSchemes',
                                         t => String(t.country || '').toLowerCase() === country);
            return ok(expandAll(ctx.store, 'taxSchemes', rows), 'Tax schemes fetched');
        },
    },
];
