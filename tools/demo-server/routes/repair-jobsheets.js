'use strict';

// The job-sheet list of the repairs screen: a page of the location's sheets under a status
// tab ("type", the statuses' type; "All" is every one) or the filter panel's keys, newest
// first; deleting a sheet, after which it is gone from the next page; and the entry's save, a
// new sheet (POST, numbered by its "Job Sheet" series, first in the list at once) or an edit of
// one (PATCH, the sheet named by the body's "_id", its number and author kept).

const { ok, created, paginate, badRequest } = require('../lib/reply');
const { ownRows, removeOwn, objectBody, bodyId, createOwn, updateOwn, ownRow, hasPermission, out } =
    require('../lib/helpers');
const { expandAll } = require('../lib/records');
const { newId } = require('../lib/store');
const { seriesNumber } = require('../lib/voucher-series');

// "dd-MM-yyyy" as the first or last millisecond of the day it names; null when empty.
function dayOf(text, endOfDay) {
    const m = /^(\d{2})-(\d{2})-(\d{4})$/.exec(text || '');
    if (!m) return null;
    const day = Date.UTC(Number(m[3]), Number(m[2]) - 1, Number(m[1]));
    return endOfDay ? day + 86400000 - 1 : day;
}

function within(stamp, from, to) {
    if (from === null || to === null) return true;
    const at = Date.parse(stamp && !/Z$|[+-]\d\d:\d\d$/.test(stamp) ? `${stamp}Z` : stamp);
    return Number.isFinite(at) && at >= from && at <= to;
}

// "customFields=<id>:<value>:<type>,…": a text field holds the value (any letter case), a
// number field equals it. The value itself may hold ":" (the type is the last part).
function customFieldTests(text) {
    if (!text) return [];
    return text.split(',').map(part => {
        const first = part.indexOf(':');
        const last = part.lastIndexOf(':');
        if (first < 0 || last <= first) return () => true;
        const id = part.slice(0, first);
        const value = part.slice(first + 1, last);
        const type = part.slice(last + 1);
        return row => (row.dataLines || []).some(line => line.customFieldId === id && (
            type === 'number'
                ? Number(line.value) === Number(value)
                : String(line.value || '').toLowerCase().includes(value.toLowerCase())));
    });
}

function jobSheetFilter(ctx) {
    const q = ctx.query;
    const location = q.get('location');
    const type = q.get('type');
    const typeOf = new Map(ownRows(ctx, 'repairStatuses').map(s => [s.name, s.type]));
    const search = (q.get('search') || '').toLowerCase();
    const equal = key => {
        const wanted = q.get(key);
        return row => !wanted || row[key] === wanted;
    };
    const tests = [
        row => !location || row.location === location,
        row => !type || type === 'All' || typeOf.get(row.status) === type,
        row => !search || [row.jobSheetNo, row.serialNumber]
            .some(text => String(text || '').toLowerCase().includes(search)),
        equal('status'), equal('customer'), equal('servicer'), equal('device'),
        equal('deviceModel'), equal('addedBy'), equal('advisor'),
        row => within(row.updatedAt, dayOf(q.get('from'), false), dayOf(q.get('to'), true)),
        row => within(row.createdAt, dayOf(q.get('createdFrom'), false),
                      dayOf(q.get('createdTo'), true)),
        ...customFieldTests(q.get('customFields')),
    ];
    return row => tests.every(test => test(row));
}

// A customer sent without "_id" (a phone no account had) becomes a new customer of the
// location, kept by its name and phone; one with an id stays that account.
function customerOf(ctx, body, location) {
    const customer = body.customer;
    if (!customer || typeof customer !== 'object') throw badRequest('Customer is required');
    if (typeof customer._id === 'string' && customer._id !== '') {
        ownRow(ctx, 'accounts', customer._id, 'Customer');
        return customer._id;
    }
    if (typeof customer.name !== 'string' || customer.name.trim() === '') {
        throw badRequest('Customer name is required');
    }
    if (!Number.isInteger(customer.phone)) throw badRequest('Phone must be a number');
    const account = ctx.store.insert('accounts', {
        business: ctx.business._id, name: customer.name.trim(), phone: customer.phone,
        type: 'sundry-debtors', isCustomer: true, locations: location ? [location] : [], balance: 0,
    });
    return account._id;
}

function sheetBody(ctx) {
    const body = objectBody(ctx);
    const idOf = value => (value && typeof value === 'object' ? value._id : value);
    if (!idOf(body.device) || !idOf(body.deviceModel)) {
        throw badRequest('Please select a device and model');
    }
    if (typeof body.status !== 'string' || body.status === '') {
        throw badRequest('Please select jobsheet status');
    }
    const location = body.location || (ctx.locations[0] && ctx.locations[0]._id);
    if (!ctx.locations.some(l => l._id === location)) throw badRequest('Please select a location');
    const { jobSheetNo, addedBy, ...rest } = body; // eslint-disable-line no-unused-vars
    return { ...rest, location, customer: customerOf(ctx, body, location) };
}

function defaultSeries(ctx) {
    const series = ctx.store.where('voucherSeries', s => s.business === ctx.business._id &&
                                   s.type === 'Job Sheet');
    return (series.find(s => s.isDefault) || series[0] || {})._id;
}

async function createJobSheet(ctx) {
    const body = sheetBody(ctx);
    const series = typeof body.voucherSeries === 'string' && body.voucherSeries !== ''
        ? body.voucherSeries : defaultSeries(ctx);
    const number = ctx.store.nextNumber(`jobsheet:${ctx.business._id}`);
    const jobSheetNo = seriesNumber(ctx, series) || `JS-${String(number + 100).padStart(4, '0')}`;
    const sheet = createOwn(ctx, 'jobSheets', body, {
        jobSheetNo,
        entered: ctx.store.nextNumber(`jobsheet-entered:${ctx.business._id}`) + 1,
        voucherSeries: series || null,
        addedBy: ctx.user._id,
        isInvoiced: false,
        invoice: null,
        sparesUsed: [],
    });
    return created(sheet, 'JobSheet Added');
}

async function updateJobSheet(ctx) {
    const id = bodyId(objectBody(ctx));
    const stored = ownRow(ctx, 'jobSheets', id, 'Job sheet');
    const { invoice, isInvoiced, ...changes } = sheetBody(ctx); // eslint-disable-line no-unused-vars
    changes.voucherSeries = stored.voucherSeries ?? changes.voucherSeries ?? null;
    return ok(updateOwn(ctx, 'jobSheets', id, changes, 'Job sheet'), 'JobSheet Updated');
}

// "Change Servicer": the sheet's servicer becomes the user named (none for null); the note is
// kept with the change in the sheet's logs.
async function assignTechnician(ctx) {
    const body = objectBody(ctx);
    const id = ctx.params.id;
    const stored = ownRow(ctx, 'jobSheets', id, 'Job sheet');
    const technician = body.technician ?? null;
    if (technician !== null) {
        const user = ctx.store.find('users', technician);
        if (!user || user.business !== ctx.business._id) throw badRequest('Technician not found');
    }
    const logs = Array.isArray(stored.logs) ? stored.logs : [];
    // The author as the log lists show it (logs are not expanded, and a bare id does not read).
    const log = { type: 'TechnicianChangeLog', technician, comment: String(body.comment || ''),
                  user: { _id: ctx.user._id, name: ctx.user.name },
                  date: new Date().toISOString() };
    return ok(updateOwn(ctx, 'jobSheets', id, { servicer: technician, logs: [...logs, log] },
                        'Job sheet'), 'Technician Assigned');
}

// "Change Status": the sheet takes the status named, and its log gains a "StatusChangeLog" entry
// with the note, the attachments (the stored files, as the log shows them) and the user. A body
// naming an entry's "_id" edits that entry instead; only its author may.
async function changeStatus(ctx) {
    const body = objectBody(ctx);
    const id = ctx.params.id;
    const stored = ownRow(ctx, 'jobSheets', id, 'Job sheet');
    const status = typeof body.status === 'string' ? body.status.trim() : '';
    if (!status) throw badRequest('Status is required');
    const known = ownRows(ctx, 'repairStatuses', s => s.name === status);
    if (known.length === 0) throw badRequest('Status not found');
    const ids = body.attachments ?? [];
    if (!Array.isArray(ids) || ids.some(a => typeof a !== 'string')) {
        throw badRequest('attachments must be a list of file ids');
    }
    const attachments = ids.map(a => {
        const media = ctx.store.find('media', a);
        if (!media || media.business !== ctx.business._id) throw badRequest('Attachment not found');
        return { _id: media._id, path: media.path, originalName: media.originalName,
                 fileSize: media.fileSize };
    });
    const logs = Array.isArray(stored.logs) ? stored.logs : [];
    const entry = { type: 'StatusChangeLog', status, description: String(body.comment || ''),
                    attachments };
    let next;
    if (body._id) {
        const old = logs.find(l => l._id === body._id && l.type === 'StatusChangeLog');
        if (!old) throw badRequest('Status log not found');
        if (!old.user || old.user._id !== ctx.user._id) {
            throw badRequest('This status log belongs to another user');
        }
        next = logs.map(l => (l === old ? { ...old, ...entry } : l));
    } else {
        next = [...logs, { _id: newId(), ...entry,
                           user: { _id: ctx.user._id, name: ctx.user.name },
                           date: new Date().toISOString() }];
    }
    return ok(updateOwn(ctx, 'jobSheets', id, { status, logs: next }, 'Job sheet'),
              'Status Changed');
}

// The quality check's answers, kept on the sheet: a title and true, false or null each.
async function saveQualityCheck(ctx) {
    const body = objectBody(ctx);
    const id = ctx.params.id;
    ownRow(ctx, 'jobSheets', id, 'Job sheet');
    const lines = body.qualityCheckList;
    if (!Array.isArray(lines) || lines.some(l => !l || typeof l.title !== 'string' ||
                                           ![true, false, null, undefined].includes(l.value))) {
        throw badRequest('qualityCheckList must be a list of titles and answers');
    }
    const qualityCheckList = lines.map(l => ({ title: l.title, value: l.value ?? null }));
    return ok(updateOwn(ctx, 'jobSheets', id, { qualityCheckList }, 'Job sheet'),
              'Quality Check Updated');
}

// A note's files as the client sends them (stored file records, or their ids), read back from the
// stored files so a note never names one that was not uploaded.
function noteAttachments(ctx, list) {
    if (list == null) return [];
    if (!Array.isArray(list)) throw badRequest('attachments must be a list of files');
    return list.map(a => {
        const mediaId = typeof a === 'string' ? a : a && a._id;
        const media = mediaId && ctx.store.find('media', mediaId);
        if (!media || media.business !== ctx.business._id) throw badRequest('Attachment not found');
        return { _id: media._id, path: media.path, originalName: media.originalName,
                 fileSize: media.fileSize };
    });
}

function noteFields(ctx, body) {
    const description = typeof body.description === 'string' ? body.description.trim() : '';
    if (!description) throw badRequest('Description is required');
    return { title: String(body.title || ''), description, isPrivate: body.isPrivate === true,
             attachments: noteAttachments(ctx, body.attachments) };
}

// A job sheet's note, kept in the sheet's "notes" with its author and date.
async function createNote(ctx) {
    const body = objectBody(ctx);
    const sheetId = typeof body.parentJob === 'string' ? body.parentJob : '';
    if (!sheetId) throw badRequest('parentJob is required');
    const stored = ownRow(ctx, 'jobSheets', sheetId, 'Job sheet');
    const note = { _id: newId(), ...noteFields(ctx, body), parentJob: sheetId,
                   addedBy: { _id: ctx.user._id, name: ctx.user.name },
                   date: typeof body.date === 'string' && body.date ? body.date
                                                              : new Date().toISOString() };
    const notes = Array.isArray(stored.notes) ? stored.notes : [];
    updateOwn(ctx, 'jobSheets', sheetId, { notes: [...notes, note] }, 'Job sheet');
    return ok(note, 'Success');
}

async function updateNote(ctx) {
    const body = objectBody(ctx);
    const noteId = ctx.params.id;
    const sheet = ownRows(ctx, 'jobSheets',
                          s => (s.notes || []).some(n => n._id === noteId))[0];
    if (!sheet) throw badRequest('Note not found');
    const notes = sheet.notes.map(n => (n._id === noteId ? { ...n, ...noteFields(ctx, body) } : n));
    updateOwn(ctx, 'jobSheets', sheet._id, { notes }, 'Job sheet');
    return ok(notes.find(n => n._id === noteId), 'Update Success');
}

// A spare request: each line joins the sheet's parts used as sent, with an id of its own, the
// requester and a first log entry. The product must be the business's, the quantity whole and
// above nothing, and the status one of the flow's.
const SPARE_STATUSES = ['Requested', 'Approved', 'Rejected', 'Allotted', 'Received By Technician',
                        'Used', 'Returned By Technician', 'Return Received'];
async function requestSpares(ctx) {
    const lines = ctx.body;
    if (!Array.isArray(lines)) throw badRequest('Request body must be a list of spare lines');
    const id = ctx.params.id;
    const stored = ownRow(ctx, 'jobSheets', id, 'Job sheet');
    if (stored.isInvoiced) throw badRequest('Already Invoiced, Cannot Edit');
    const user = { _id: ctx.user._id, name: ctx.user.name };
    const added = lines.map(line => {
        if (!line || typeof line !== 'object') throw badRequest('A spare line must be an object');
        const productId = line.item && typeof line.item === 'object' ? line.item._id : line.item;
        const product = ctx.store.find('products', productId);
        if (!product || product.business !== ctx.business._id) throw badRequest('Item not found');
        if (!Number.isInteger(line.qty) || line.qty <= 0) throw badRequest('Invalid quantity');
        if (!SPARE_STATUSES.includes(line.currentStatus)) throw badRequest('Invalid spare status');
        const at = new Date().toISOString();
        return { ...line, _id: newId(), item: line.item, requestedBy: user,
                 logs: [{ action: line.currentStatus, performedBy: user, quantity: line.qty,
                          timestamp: at, comments: '' }] };
    });
    const sparesUsed = [...(stored.sparesUsed || []), ...added];
    updateOwn(ctx, 'jobSheets', id, { sparesUsed }, 'Job sheet');
    return ok(true, 'Spares Requested');
}

// The moves of the spare flow and who may make each: an approver ("SpareParts Approval") moves a
// line through approval, allotment and the return's receipt; the sheet's servicer takes it in and
// uses or returns it; a validator ("SpareParts Validation") may reject a line at any point short of
// a rejection. "Used", "Rejected" and "Return Received" end the flow.
const SPARE_MOVES = [
    { from: 'Requested', to: 'Approved', by: 'approver' },
    { from: 'Requested', to: 'Rejected', by: 'approver' },
    { from: 'Approved', to: 'Allotted', by: 'approver' },
    { from: 'Approved', to: 'Rejected', by: 'approver' },
    { from: 'Allotted', to: 'Received By Technician', by: 'servicer' },
    { from: 'Received By Technician', to: 'Used', by: 'servicer' },
    { from: 'Received By Technician', to: 'Returned By Technician', by: 'servicer' },
    { from: 'Returned By Technician', to: 'Return Received', by: 'approver' },
];

function idOf(value) {
    return value && typeof value === 'object' ? value._id : value;
}

function mayMove(ctx, sheet, from, to) {
    const isServicer = !!sheet.servicer && idOf(sheet.servicer) === ctx.user._id;
    const move = SPARE_MOVES.some(m => m.from === from && m.to === to &&
        (m.by === 'approver' ? hasPermission(ctx, 'SpareParts Approval') : isServicer));
    const validation = to === 'Rejected' && from !== 'Rejected' &&
        hasPermission(ctx, 'SpareParts Validation');
    return move || validation;
}

function spareLineOf(ctx, body) {
    const sheet = ownRow(ctx, 'jobSheets', ctx.params.id, 'Job sheet');
    const lines = Array.isArray(sheet.sparesUsed) ? sheet.sparesUsed : [];
    const line = lines.find(l => l._id === body._id);
    if (!line) throw badRequest('Spare line not found');
    if (body.spareId && idOf(line.item) !== body.spareId) throw badRequest('Spare not found');
    return { sheet, lines, line };
}

function spareLog(ctx, line, action, comments) {
    return { action, performedBy: { _id: ctx.user._id, name: ctx.user.name },
             quantity: line.qty ?? null, timestamp: new Date().toISOString(),
             comments: comments || '' };
}

// One move of a spare line along the flow, by a user it is offered to, with a log entry. The
// part taken out of the device is kept when the body names it (its check starts afresh).
async function approveSpare(ctx) {
    const body = objectBody(ctx);
    const { sheet, lines, line } = spareLineOf(ctx, body);
    const to = body.currentStatus;
    if (!SPARE_STATUSES.includes(to)) throw badRequest('Invalid spare status');
    if (!mayMove(ctx, sheet, line.currentStatus, to)) {
        throw badRequest(`A spare ${line.currentStatus || 'without a status'} cannot be moved to ${to}`);
    }
    const comments = typeof body.comments === 'string' ? body.comments : '';
    const next = { ...line, currentStatus: to,
                   logs: [...(line.logs || []), spareLog(ctx, line, to, comments)] };
    const me = { _id: ctx.user._id, name: ctx.user.name };
    if (to === 'Approved') next.approvedBy = me;
    if (to === 'Allotted') next.allottedBy = me;
    const og = body.originalSpare;
    if (og && typeof og === 'object' && typeof og.partName === 'string' && og.partName !== '') {
        const quantity = Number(og.quantity ?? 0);
        if (!Number.isFinite(quantity) || quantity < 0) throw badRequest('Invalid part quantity');
        next.originalSpare = { note: String(og.note ?? ''), partNumber: String(og.partNumber ?? ''),
                               partName: og.partName, quantity,
                               condition: String(og.condition ?? ''),
                               disposalStatus: String(og.disposalStatus ?? ''),
                               isVerified: false, verifiedBy: null, verifiedOn: null,
                               isRejected: false, rejectedBy: null };
    }
    updateOwn(ctx, 'jobSheets', sheet._id,
              { sparesUsed: lines.map(l => (l === line ? next : l)) }, 'Job sheet');
    return ok(true, 'Spare Request Status Updated');
}

// The check of the part a used spare replaced: verified or rejected by an approver, logged.
async function verifyOriginalSpare(ctx) {
    const body = objectBody(ctx);
    if (!hasPermission(ctx, 'SpareParts Approval')) throw badRequest('You Are Not Authorized For This');
    const result = body.currentStatus;
    if (result !== 'Verified' && result !== 'Rejected') throw badRequest('Invalid verification');
    const { sheet, lines, line } = spareLineOf(ctx, body);
    if (line.currentStatus !== 'Used') throw badRequest('Only a used spare has a part to verify');
    if (!line.originalSpare) throw badRequest('This spare has no original part');
    const me = { _id: ctx.user._id, name: ctx.user.name };
    const verified = result === 'Verified';
    const originalSpare = { ...line.originalSpare, isVerified: verified, isRejected: !verified,
                            verifiedBy: verified ? me : null, rejectedBy: verified ? null : me,
                            verifiedOn: new Date().toISOString() };
    const next = { ...line, originalSpare,
                   logs: [...(line.logs || []),
                          spareLog(ctx, line, `Original Spare ${result}`, '')] };
    updateOwn(ctx, 'jobSheets', sheet._id,
              { sparesUsed: lines.map(l => (l === line ? next : l)) }, 'Job sheet');
    return ok(true, 'Original Spare Updated');
}

// The spare orders: every spare line of the location's sheets as one request, with its sheet's
// number, customer, servicer and advisor, under a status ("All" is every one) and the filters
// the screen sends (a period of the line's request, servicer, advisor, spare). Every match goes
// out at once; the screen pages them itself.
function spareRequests(ctx) {
    const q = ctx.query;
    const status = q.get('status') || 'All';
    const from = dayOf(q.get('from'), false);
    const to = dayOf(q.get('to'), true);
    const users = id => {
        const user = id && ctx.store.find('users', idOf(id));
        return user ? { _id: user._id, name: user.name } : null;
    };
    const rows = [];
    const sheets = ownRows(ctx, 'jobSheets', s => !q.get('location') || s.location === q.get('location'));
    for (const sheet of sheets) {
        if (q.get('servicer') && idOf(sheet.servicer) !== q.get('servicer')) continue;
        if (q.get('advisor') && idOf(sheet.advisor) !== q.get('advisor')) continue;
        const customer = sheet.customer && ctx.store.find('accounts', idOf(sheet.customer));
        for (const line of sheet.sparesUsed || []) {
            const lineStatus = line.currentStatus || null;
            if (status !== 'All' && lineStatus !== status) continue;
            const item = line.item && typeof line.item === 'object' ? line.item
                : ctx.store.find('products', line.item) || { _id: line.item };
            if (q.get('item') && item._id !== q.get('item')) continue;
            const date = (line.logs && line.logs[0] && line.logs[0].timestamp) ||
                         sheet.createdAt || null;
            if ((from !== null || to !== null) && !within(date, from, to)) continue;
            rows.push({
                _id: line._id, date, jobSheetNo: sheet.jobSheetNo, jobSheetId: sheet._id,
                item: { _id: item._id, sku: item.sku || null, name: item.name || '',
                        images: item.images || [] },
                variation: idOf(line.variation) || null, quantity: line.qty ?? null,
                customer: customer ? { _id: customer._id, name: customer.name,
                                       phone: customer.phone ?? null } : null,
                servicer: users(sheet.servicer), advisor: users(sheet.advisor),
                originalSpare: line.originalSpare || null, jobSheetStatus: sheet.status || null,
                status: lineStatus, logs: line.logs || [],
            });
        }
    }
    rows.sort((a, b) => String(b.date || '').localeCompare(String(a.date || '')));
    return ok(rows, 'Spare Orders Fetched');
}

// The repairs dashboard of a period (both days, "dd-MM-yyyy"; today when not given), computed
// from the location's stored sheets entered in it: each status's share of them in percent, the
// sheets entered on each of the seven days that end the period, the count under each status after
// "Newly Created" (all of them), and per servicer the count under each status.
function repairDashboard(ctx) {
    const q = ctx.query;
    const today = new Date();
    const todayText = `${String(today.getUTCDate()).padStart(2, '0')}-` +
                      `${String(today.getUTCMonth() + 1).padStart(2, '0')}-${today.getUTCFullYear()}`;
    const from = dayOf(q.get('from') || todayText, false);
    const to = dayOf(q.get('to') || todayText, true);
    if (from === null || to === null || from > to) throw badRequest('Invalid period');
    const sheets = ownRows(ctx, 'jobSheets',
                           s => (!q.get('location') || s.location === q.get('location')));
    const entered = sheets.filter(s => within(s.createdAt, from, to));
    const statusWise = { 'Newly Created': entered.length };
    for (const s of ownRows(ctx, 'repairStatuses').sort((a, b) => (a.sortOrder ?? 0) - (b.sortOrder ?? 0))) {
        statusWise[s.name] = entered.filter(j => j.status === s.name).length;
    }
    const percentageWise = {};
    const withStatus = entered.filter(j => j.status);
    for (const [name, count] of Object.entries(statusWise)) {
        if (name === 'Newly Created' || count === 0) continue;
        percentageWise[name] = Math.round((count * 1000) / withStatus.length) / 10;
    }
    const dateWise = [];
    const lastDay = to - 86400000 + 1;
    for (let i = 6; i >= 0; i--) {
        const start = lastDay - i * 86400000;
        const date = new Date(start).toISOString().slice(0, 10);
        dateWise.push({ date, count: sheets.filter(j => within(j.createdAt, start,
                                                                start + 86400000 - 1)).length });
    }
    const staff = new Map();
    for (const j of entered) {
        const id = idOf(j.servicer);
        if (!id) continue;
        if (!staff.has(id)) {
            const user = ctx.store.find('users', id);
            staff.set(id, { servicer: user ? user.name : '', servicerId: id });
        }
        const row = staff.get(id);
        if (j.status) row[j.status] = (row[j.status] || 0) + 1;
    }
    return ok({ percentageWise, dateWise, statusWise, staffWise: [...staff.values()] },
              'Dashboard Fetched');
}

module.exports = [
    { method: 'POST', path: 'repair/jobsheet/spares/request/:id', handler: requestSpares },
    { method: 'POST', path: 'repair/jobsheet/spares/approve/:id', handler: approveSpare },
    { method: 'POST', path: 'repair/jobsheet/spares/og-verify/:id', handler: verifyOriginalSpare },
    { method: 'GET', path: 'repair/dashboard', handler: async ctx => repairDashboard(ctx) },
    { method: 'GET', path: 'repair/jobsheet/spares/requests/get/all',
      handler: async ctx => spareRequests(ctx) },
    { method: 'POST', path: 'repair/jobsheet/notes/create', handler: createNote },
    { method: 'PATCH', path: 'repair/jobsheet/notes/update/:id', handler: updateNote },
    { method: 'POST', path: 'repair/jobsheet/quality-check/:id', handler: saveQualityCheck },
    { method: 'PATCH', path: 'repair/jobsheet/technician/:id', handler: assignTechnician },
    { method: 'PATCH', path: 'repair/jobsheet/status/update/:id', handler: changeStatus },
    { method: 'POST', path: 'repair/jobsheet', handler: createJobSheet },
    { method: 'PATCH', path: 'repair/jobsheet', handler: updateJobSheet },
    {
        method: 'GET',
        path: 'repair/jobsheet',
        handler: async ctx => {
            // Sheets entered here come first, the latest first: the fixtures' days may lie after
            // the machine's clock, and a sheet just saved must head the list.
            const rows = ownRows(ctx, 'jobSheets', jobSheetFilter(ctx))
                .sort((a, b) => (b.entered || 0) - (a.entered || 0) ||
                                String(b.createdAt || '').localeCompare(String(a.createdAt || '')));
            const page = paginate(rows, ctx.query);
            // The invoice goes out whole, as the repair report reads its number, date, total and
            // item lines from the list.
            const docs = expandAll(ctx.store, 'jobSheets', page.docs).map(sheet => {
                if (typeof sheet.invoice !== 'string') return sheet;
                const sale = ctx.store.find('sales', sheet.invoice);
                return sale ? { ...sheet, invoice: out(ctx, 'sales', sale) } : sheet;
            });
            return ok({ ...page, docs }, 'Job sheets fetched');
        },
    },
    {
        method: 'DELETE',
        path: 'repair/jobsheet/delete/:id',
        handler: async ctx => {
            removeOwn(ctx, 'jobSheets', ctx.params.id, 'Job sheet');
            return ok(null, 'JobSheet Deleted Successfully');
        },
    },
];
