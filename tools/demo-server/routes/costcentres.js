'use strict';

// Price groups and cost centres: the masters that accounts and payment lines point to. Read only
// here; the demo's sample rows cover the pickers.

const { ok, paginate } = require('../lib/reply');
const { listOut, searchText, matchesText } = require('../lib/helpers');

// "search=<name>", "location=<id>" (a cost centre kept for another location is left out),
// "parentCategory=<id>" (empty: every category).
function costCentreFilter(ctx) {
    const search = searchText(ctx);
    const location = ctx.query.get('location') || '';
    const category = ctx.query.get('parentCategory') || '';
    return c => (location === '' || !c.location || c.location === location) &&
                (category === '' || c.parentCategory === category) &&
                matchesText(search, c.name, c.description);
}

function categoryFilter(ctx) {
    const search = searchText(ctx);
    return c => matchesText(search, c.name, c.description);
}

module.exports = [
    {
        method: 'GET',
        path: 'inventory/price-groups/get/all',
        handler: async ctx => ok(listOut(ctx, 'priceGroups'), 'Price groups fetched'),
    },
    {
        method: 'GET',
        path: 'cost-centre/get/all',
        handler: async ctx => ok(paginate(listOut(ctx, 'costCentres', costCentreFilter(ctx)),
                                          ctx.query),
                                 'Cost centres fetched'),
    },
    {
        method: 'GET',
        path: 'cost-centre/category/get/all',
        handler: async ctx => ok(paginate(listOut(ctx, 'costCategories', categoryFilter(ctx)),
                                          ctx.query),
                                 'Cost categories fetched'),
    },
];
