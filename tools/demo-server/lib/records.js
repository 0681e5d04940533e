'use strict';

// Records point at each other by id in the store, as in the real server's database, and go out
// with the referenced records filled in: the client's readers take a nested record only as an
// object (an id text fails the read), and a renamed brand then shows in every product at once.
//
// REFS[collection][key] names the collection the key points into; a one-element array marks a
// list of ids.
const REFS = {
    accounts: { group: 'accountGroups', inventoryPriceGroup: 'priceGroups' },
    accountGroups: { parant: 'accountGroups' },
    activityLogs: { addedBy: 'users' },
    businesses: { currency: 'currencies', financialYear: 'financialYears' },
    categories: { parentCategory: 'categories' },
    costCentres: { parentCategory: 'costCategories' },
    dayRegisters: { addedBy: 'users' },
    devices: { user: 'users' },
    locations: { currency: 'currencies' },
    orders: { customer: 'accounts', addedBy: 'users', staff: 'users', table: ['tables'] },
    tables: { parentGroup: 'tableGroups' },
    kots: { order: 'orders' },
    bookings: { customer: 'accounts' },
    sales: { customer: 'accounts', order: 'orders', ogSaleId: 'sales', staff: 'users',
             projectId: 'projects' },
    projectGroups: { parant: 'projectGroups' },
    projects: { customer: 'accounts', group: 'projectGroups', assignedStaff: 'users' },
    products: {
        category: 'categories',
        brand: 'brands',
        unit: 'units',
        taxScheme: 'taxSchemes',
        variations: ['variations'],
    },
    users: { role: 'roles', locations: ['locations'] },
    purchases: { supplier: 'accounts' },
    expensePurchases: { supplier: 'accounts' },
    vouchers: { addedBy: 'users' },
    stockTransfers: { location: 'locations', toLocation: 'locations', addedBy: 'accounts' },
    landedCostVouchers: { addedBy: 'users' },
    billsOfMaterial: { outUnit: 'units', outProduct: 'products' },
    productionVouchers: {
        sourceLocation: 'locations',
        targetLocation: 'locations',
        staff: 'users',
        bom: 'billsOfMaterial',
    },
    repairModels: { brand: 'brands', device: 'repairDevices', checkList: 'repairChecklists' },
    repairAccessories: { devices: ['repairDevices'] },
    jobSheets: {
        customer: 'accounts',
        servicer: 'users',
        addedBy: 'users',
        advisor: 'users',
        device: 'repairDevices',
        deviceModel: 'repairModels',
    },
    quotations: { customer: 'accounts', staff: 'users' },
    tasks: {
        parentTask: 'tasks',
        assignedStaffs: ['users'],
        project: 'projects',
        parentStage: 'taskStages',
        taskGroup: 'taskGroups',
        addedBy: 'users',
    },
    hrmUsers: { shift: 'hrmShifts', department: 'hrmDepartments', salaryAccount: 'accounts' },
    hrmPunches: { userData: 'hrmUsers' },
    hrmAttendances: { user: 'hrmUsers', shift: 'hrmShifts', punchLines: ['hrmPunches'] },
};

// Keys that stay in the store and never go out.
const PRIVATE_KEYS = {
    users: ['countryCode'],
    costCentres: ['location'],
    projectStages: ['business'],
    taxSchemes: ['country'],
    taskStages: ['business'],
    hrmDepartments: ['business'],
    hrmShifts: ['business'],
};

// Deep enough for a category's parent's parent; stops reference loops in hand-edited data.
const MAX_DEPTH = 4;

// Documents whose lines hold their products whole. A line's product goes out with its tax
// scheme, as the server nests it: a return started from the document is taxed by it. A product
// stored without one (or with only its id) takes the stored product's, and its HSN code too
// when it has none.
const LINE_PRODUCTS = { sales: 'itemLines', purchases: 'itemLines', expensePurchases: 'itemLines' };

function withTaxSchemes(store, lines) {
    if (!Array.isArray(lines)) return lines;
    return lines.map(line => {
        const product = line && line.product;
        if (!product || typeof product !== 'object' ||
            (product.taxScheme && typeof product.taxScheme === 'object')) {
            return line;
        }
        const stored = store.find('products', product._id);
        const id = typeof product.taxScheme === 'string' ? product.taxScheme
            : stored && stored.taxScheme;
        const scheme = typeof id === 'string' ? store.find('taxSchemes', id) : null;
        if (!scheme) return line;
        const taxId = product.taxId ?? (stored && stored.taxId);
        return { ...line, product: { ...product, taxScheme: expand(store, 'taxSchemes', scheme),
                                     ...(taxId !== undefined ? { taxId } : {}) } };
    });
}

function expand(store, collection, row, depth = 0) {
    if (row === null || row === undefined) return row;
    const out = { ...row };
    for (const key of PRIVATE_KEYS[collection] || []) delete out[key];
    const linesKey = LINE_PRODUCTS[collection];
    if (linesKey && linesKey in out) out[linesKey] = withTaxSchemes(store, out[linesKey]);
    const refs = REFS[collection] || {};
    for (const [key, target] of Object.entries(refs)) {
        if (!(key in out)) continue;
        const one = id => {
            if (typeof id !== 'string') return id;
            if (depth >= MAX_DEPTH) return null;
            const found = store.find(Array.isArray(target) ? target[0] : target, id);
            return found ? expand(store, Array.isArray(target) ? target[0] : target, found,
                                  depth + 1)
                         : null;
        };
        if (Array.isArray(target)) {
            out[key] = Array.isArray(out[key]) ? out[key].map(one).filter(v => v !== null)
                                               : out[key];
        } else {
            out[key] = one(out[key]);
        }
    }
    return out;
}

function expandAll(store, collection, rows) {
    return rows.map(row => expand(store, collection, row));
}

// The client sends nested records whole; the store keeps their ids. A nested record without an
// id (the empty placeholder records of the entry screens) becomes null.
function collapse(collection, body) {
    const out = { ...body };
    for (const [key, target] of Object.entries(REFS[collection] || {})) {
        if (!(key in out)) continue;
        const one = value => {
            if (value && typeof value === 'object') {
                return typeof value._id === 'string' && value._id !== '' ? value._id : null;
            }
            return value;
        };
        if (Array.isArray(target)) {
            out[key] = Array.isArray(out[key]) ? out[key].map(one).filter(v => v) : out[key];
        } else {
            out[key] = one(out[key]);
        }
    }
    return out;
}

module.exports = { REFS, expand, expandAll, collapse };
