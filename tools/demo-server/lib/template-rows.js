'use strict';

// The pieces the generated template fixtures build their rows from: ids under a prefix of their
// own, text and table nodes, and a template row with the fields every sample template shares.

const BUSINESS = '6650a1000000000000000001';

// Ids `<prefix><kind><n in 14 hex digits>`: a fixture's own prefix keeps its ids apart.
const idsUnder = prefix => (kind, n) => `${prefix}${kind}${n.toString(16).padStart(14, '0')}`;

const text = (nodeId, title, value, more = {}) => ({ id: nodeId, type: 'text', title, value, ...more });

// A table node of `[value, title, width]` columns with the given styles and other keys.
const table = (prefix, columns, tableStyles, more = {}) => ({
    id: `${prefix}t`, type: 'table', ...more,
    children: columns.map(([value, title, width], i) => ({ id: `${prefix}c${i}`, type: 'tbHead', title, value, width })),
    tableStyles,
});

// A private template of one location, paged at 10 lines and 10 summary rows; `fields` holds
// the row's own fields (id, business, title, page format, type, location, margin, dates,
// version and its nodes' key), `more` what a sample sets besides.
function templateRow(fields, more = {}) {
    const { _id, title, pageFormat, type, location, margin, at, version, widgets } = fields;
    return {
        _id,
        business: BUSINESS,
        title,
        pageFormat,
        type,
        locations: [location],
        location,
        thumbnail: null,
        margin,
        isDefault: false,
        isPrivate: true,
        isHsnSummary: false,
        isHeightInfinity: false,
        itemLinePerPage: 10,
        hsnLinePerPage: 10,
        horizontalPadding: 0,
        verticalPadding: 0,
        externalImages: [],
        createdAt: at,
        updatedAt: at,
        subType: '',
        version,
        ...widgets,
        ...more,
    };
}

module.exports = { BUSINESS, idsUnder, text, table, templateRow };
