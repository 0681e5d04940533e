'use strict';

// The CRM: pipelines, their stages, leads, contacts, reminders, lead sources and the dashboard.
// The settings screens write pipelines, their stages and forms, and the business's lead sources
// and contact form; the board reads what they saved. The stored rows name users, contacts and stages by id; they go out with those
// records filled in, down into the histories a lead carries, because the client reads a nested
// record only as an object.

const { ok, paginate, badRequest, notFound } = require('../lib/reply');
const { newId } = require('../lib/store');
const { expand } = require('../lib/records');
const {
    ownRows, ownRow, searchText, matchesText, objectBody, bodyId, businessSettingsRow,
} = require('../lib/helpers');

function userOut(ctx, id) {
    if (typeof id !== 'string') return id ?? null;
    const row = ctx.store.find('users', id);
    return row ? expand(ctx.store, 'users', row) : null;
}

function roleOut(ctx, id) {
    if (typeof id !== 'string') return id ?? null;
    return ctx.store.find('roles', id) || null;
}

// "a,b" as its entries; none for an absent or empty value.
function listOf(text) {
    return text ? text.split(',') : [];
}

// One ":" piece of a list entry, escaped by the client so that a typed "," or ":" stays in it.
function decodePiece(text) {
    try {
        return decodeURIComponent(text);
    } catch {
        return text;
    }
}

// "31-12-2026" as "2026-12-31", which compares as text with the stored dates.
function isoDay(text) {
    const [d, m, y] = String(text).split('-');
    return `${y}-${m}-${d}`;
}

// What the leads table shows under a column, which is what its sort and filters go by: names
// for the contact, the stage and the users, the value of a custom field's data line.
function columnText(ctx, lead, field) {
    const userName = id => ctx.store.find('users', id)?.name ?? '';
    switch (field) {
    case 'all': return JSON.stringify(lead);
    case 'tags': return (lead.tags || []).join(', ');
    case 'staff':
    case 'addedBy': return userName(lead[field]);
    case 'parent': return ctx.store.find('crmStages', lead.parent)?.name ?? '';
    case 'contact': {
        const c = ctx.store.find('crmContacts', lead.contact);
        return c ? [c.firstName, c.lastName].filter(Boolean).join(' ') : '';
    }
    default:
        if (field.startsWith('cf.')) {
            const line = (lead.dataLines || []).find(d => d.customFieldId === field.slice(3));
            return String(line?.value ?? '');
        }
        return String(lead[field] ?? '');
    }
}

// A text against one column filter of the grids: "Equals", "Starts with", "Ends with", else
// "Search" (contains), all without regard to case.
function textMatches(shown, type, value) {
    const text = String(shown ?? '').toLowerCase();
    const wanted = String(value ?? '').toLowerCase();
    switch (type) {
    case 'Equals': return text === wanted;
    case 'Starts with': return text.startsWith(wanted);
    case 'Ends with': return text.endsWith(wanted);
    default: return text.includes(wanted);
    }
}

// What the contacts grid shows under a column: the full name, the adder's name, the phone as
// digits.
function contactColumnText(ctx, contact, field) {
    switch (field) {
    case 'all': return JSON.stringify(contact);
    case 'name': return [contact.firstName, contact.lastName].filter(Boolean).join(' ');
    case 'addedBy': return ctx.store.find('users', contact.addedBy)?.name ?? '';
    default: return String(contact[field] ?? '');
    }
}

// The keys of a contact the client edits; the rest are the server's.
function contactIn(body) {
    const text = value => (typeof value === 'string' ? value : null);
    if (!text(body.firstName) || body.firstName.trim() === '') {
        throw badRequest('First name is required');
    }
    if (body.phone !== null && body.phone !== undefined && !Number.isSafeInteger(body.phone)) {
        throw badRequest('Phone must be a whole number');
    }
    return {
        firstName: body.firstName,
        lastName: text(body.lastName),
        email: text(body.email),
        phone: body.phone ?? null,
        dataLines: Array.isArray(body.dataLines) ? body.dataLines : [],
        tags: Array.isArray(body.tags) ? body.tags.filter(t => typeof t === 'string') : [],
    };
}

function columnMatches(ctx, lead, field, type, value) {
    const text = columnText(ctx, lead, field).toLowerCase();
    const wanted = String(value ?? '').toLowerCase();
    switch (type) {
    case 'Equals': return text === wanted;
    case 'Starts with': return text.startsWith(wanted);
    case 'Ends with': return text.endsWith(wanted);
    default: return text.includes(wanted);
    }
}

function stripBusiness(row) {
    const { business, ...rest } = row;
    return rest;
}

function stageRows(ctx, pipeline) {
    return ownRows(ctx, 'crmStages', s => s.parent === pipeline)
        .sort((a, b) => (a.sortIndex ?? 0) - (b.sortIndex ?? 0));
}

function stageOut(ctx, stage, withLeads) {
    const leads = withLeads ? ownRows(ctx, 'crmLeads', l => l.parent === stage._id) : [];
    return { ...stripBusiness(stage), stageItemLines: leads.map(l => leadOut(ctx, l, 1)) };
}

function pipelineOut(ctx, row, withLeads) {
    return {
        ...row,
        allowedRoles: (row.allowedRoles || []).map(id => roleOut(ctx, id)).filter(Boolean),
        allowedUsers: (row.allowedUsers || []).map(id => userOut(ctx, id)).filter(Boolean),
        stageLines: stageRows(ctx, row._id).map(s => stageOut(ctx, s, withLeads)),
    };
}

// `depth` keeps a contact's leads from carrying the contact again, and so on.
function contactOut(ctx, row, depth = 0) {
    if (!row) return null;
    const company = typeof row.company === 'string' && depth < 2
                        ? contactOut(ctx, ctx.store.find('crmContacts', row.company), depth + 1)
                        : null;
    return {
        ...stripBusiness(row),
        business: row.business,
        company,
        dataLines: row.dataLines || [],
        addedBy: userOut(ctx, row.addedBy),
        ...(depth === 0 ? contactHistory(ctx, row) : { stageItems: [] }),
    };
}

// A contact's leads and its history: its own notes and activity, then those of its leads, each
// lead's note naming the lead; the leads' calls and meetings.
function contactHistory(ctx, row) {
    const leads = ownRows(ctx, 'crmLeads', l => l.contact === row._id).map(l => leadOut(ctx, l, 1));
    const own = (row.notes || []).map(n => ({ ...n, addedBy: userOut(ctx, n.addedBy) }));
    return {
        stageItems: leads,
        notes: [...own, ...leads.flatMap(l => (l.notes || []).map(n => ({
            ...n, parentStage: { _id: l._id, name: l.name, parent: l.parent } })))],
        logs: [...(row.logs || []), ...leads.flatMap(l => l.logs || [])],
        callLogs: leads.flatMap(l => l.callLogs || []),
        meetings: leads.flatMap(l => l.meetings || []),
    };
}

// What the lead dialog sends, as a stored lead keeps it: records by id, and the contact the
// server makes when the query asks for one ("createContact=true").
function leadIn(ctx, body) {
    const idOf = value => (value && typeof value === 'object' ? value._id ?? null : value ?? null);
    let contact = idOf(body.contact);
    if (ctx.query.get('createContact') === 'true' && body.contact && typeof body.contact === 'object') {
        const { _id, company, stageItems, ...fields } = body.contact; // eslint-disable-line no-unused-vars
        contact = ctx.store.insert('crmContacts', {
            ...fields, business: ctx.business._id, addedBy: ctx.user?._id ?? null,
            dataLines: fields.dataLines || [], tags: fields.tags || [],
        })._id;
    }
    return {
        name: typeof body.name === 'string' ? body.name : '',
        tags: Array.isArray(body.tags) ? body.tags.filter(t => typeof t === 'string') : [],
        contact,
        staff: idOf(body.staff),
        dataLines: Array.isArray(body.dataLines) ? body.dataLines : [],
    };
}

function leadOut(ctx, row, depth = 0) {
    const pipeline = ctx.store.find('crmPipelines', row.parentPipeLine);
    const stage = ctx.store.find('crmStages', row.parent);
    const withUser = (entry, ...keys) => {
        const out = { ...entry };
        for (const key of keys) if (key in out) out[key] = userOut(ctx, out[key]);
        return out;
    };
    return {
        ...stripBusiness(row),
        contact: depth === 0 ? contactOut(ctx, ctx.store.find('crmContacts', row.contact), 1)
                             : null,
        staff: userOut(ctx, row.staff),
        addedBy: userOut(ctx, row.addedBy),
        parentPipeLine: depth === 0 && pipeline ? pipelineOut(ctx, pipeline, false) : null,
        pipeLineStages: depth === 0 && pipeline
                            ? stageRows(ctx, pipeline._id).map(s => stageOut(ctx, s, false))
                            : [],
        parentStage: stage ? stageOut(ctx, stage, false) : null,
        // A "Lead Sources" line names its source by id; the source goes out with it, or null
        // when the business no longer has it.
        dataLines: (row.dataLines || []).map(line => line?.template === 'Lead Sources'
            ? { ...line, leadSource: leadSourceOut(ctx, line.value) } : line),
        callLogs: (row.callLogs || []).map(c => withUser(c, 'addedBy')),
        notes: (row.notes || []).map(n => withUser(n, 'addedBy')),
        logs: (row.logs || []).map(l => withUser(l, 'user')),
        meetings: (row.meetings || []).map(m => ({
            ...withUser(m, 'addedBy', 'organizer'),
            participants: (m.participants || []).map(p => withUser(p, 'user')),
        })),
    };
}

function leadSourceOut(ctx, id) {
    const source = typeof id === 'string' ? ctx.store.find('crmLeadSources', id) : null;
    return source && source.business === ctx.business._id ? stripBusiness(source) : null;
}

function meetingIn(body) {
    if (typeof body.subject !== 'string' || body.subject === '') {
        throw badRequest('Agenda is required');
    }
    if (!Array.isArray(body.participants) || body.participants.length === 0) {
        throw badRequest('Participants are required');
    }
    const idOf = v => (v && typeof v === 'object' ? v._id ?? null : v ?? null);
    const { _id, addedBy, business, ...rest } = body;
    return {
        ...rest,
        organizer: idOf(body.organizer),
        participants: body.participants.map(p => ({
            type: p.type, status: p.status ?? null, user: idOf(p.user),
            customer: idOf(p.customer), crmContact: idOf(p.crmContact),
        })),
    };
}

function noteIn(body) {
    return {
        title: body.title ?? '', description: body.description ?? '', parent: body.parent ?? null,
        isPrivate: body.isPrivate ?? null,
        attachments: Array.isArray(body.attachments) ? body.attachments : [],
        date: body.date ?? null,
    };
}

function callLogIn(body) {
    if (typeof body.date !== 'string' || body.date === '') throw badRequest('Date is required');
    const { _id, addedBy, business, customer, ...rest } = body;
    return { ...rest, customer: customer && typeof customer === 'object' ? customer._id ?? null
                                                                         : customer ?? null };
}

function reminderIn(body) {
    if (typeof body.title !== 'string' || body.title === '') throw badRequest('Title is required');
    if (typeof body.date !== 'string' || body.date === '') throw badRequest('Date is required');
    const ids = Array.isArray(body.toUsers)
        ? body.toUsers.map(u => (u && typeof u === 'object' ? u._id : u))
            .filter(v => typeof v === 'string' && v !== '')
        : [];
    const { _id, business, addedBy, status, ...rest } = body;
    return {
        ...rest,
        toUsers: ids,
        refId: typeof body.refId === 'string' && body.refId !== '' ? body.refId : null,
        notifyBefore: typeof body.notifyBefore === 'number' ? body.notifyBefore : 0,
    };
}

function reminderOut(ctx, row) {
    return {
        ...stripBusiness(row),
        toUsers: (row.toUsers || []).map(id => userOut(ctx, id)).filter(Boolean),
        addedBy: userOut(ctx, row.addedBy),
    };
}

// What a pipeline is stored as: its roles and users by id; its stages live as stage rows.
function pipelineIn(body) {
    const { _id, business, createdAt, updatedAt, __v, stageLines, ...rest } = body; // eslint-disable-line
    const ids = list => (Array.isArray(list) ? list : [])
                            .map(v => (v && typeof v === 'object' ? v._id : v))
                            .filter(v => typeof v === 'string' && v !== '');
    return { ...rest, allowedRoles: ids(rest.allowedRoles), allowedUsers: ids(rest.allowedUsers) };
}

function formLines(value, what) {
    if (!Array.isArray(value)) throw badRequest(`${what} must be a list`);
    return value;
}

function crmSettings(ctx) {
    const row = businessSettingsRow(ctx.store, ctx.business._id);
    return { row, crm: structuredClone(row.crmModuleSettings || {}) };
}

const STAGE_TYPES = ['Open', 'Closed Won', 'Closed Lost'];

// A call with a job sheet's customer, kept in the sheet's follow-up logs: a new one (`id` null)
// or a correction of the log of `id`; the customer is kept by id.
function jobSheetCall(ctx, body, id) {
    const sheet = ownRow(ctx, 'jobSheets', body.refId, 'Job sheet');
    const logs = sheet.followUpLogs || [];
    const entry = callLogIn(body);
    if (id === null) {
        const made = { ...entry, _id: newId(), addedBy: ctx.user?._id ?? null };
        ctx.store.update('jobSheets', sheet._id, { followUpLogs: [...logs, made] });
        return ok(true, 'Call log created');
    }
    const at = logs.findIndex(l => l._id === id);
    if (at < 0) throw notFound('Call log not found');
    const kept = { ...logs[at], ...entry, _id: logs[at]._id, addedBy: logs[at].addedBy };
    ctx.store.update('jobSheets', sheet._id, { followUpLogs: logs.map((l, i) => (i === at ? kept : l)) });
    return ok(true, 'Call log updated');
}

module.exports = [
    {
        method: 'GET',
        path: 'crm/pipeline/get',
        handler: async ctx => {
            const active = ctx.query.get('isActive');
            const rows = ownRows(ctx, 'crmPipelines',
                                 p => active === null || String(p.isActive === true) === active);
            return ok(rows.map(p => pipelineOut(ctx, p, false)), 'Pipelines fetched');
        },
    },
    {
        method: 'POST',
        path: 'crm/pipeline/create',
        handler: async ctx => {
            const body = objectBody(ctx);
            if (typeof body.name !== 'string') throw badRequest('Pipeline name is required');
            const row = ctx.store.insert('crmPipelines', {
                ...pipelineIn(body),
                isActive: body.isActive ?? true,
                business: ctx.business._id,
                __v: 0,
            });
            return ok(pipelineOut(ctx, row, false), 'Pipeline created');
        },
    },
    {
        method: 'PATCH',
        path: 'crm/pipeline/update',
        handler: async ctx => {
            const body = objectBody(ctx);
            const id = bodyId(body);
            ownRow(ctx, 'crmPipelines', id, 'Pipeline');
            const row = ctx.store.update('crmPipelines', id, pipelineIn(body));
            return ok(pipelineOut(ctx, row, false), 'Pipeline updated');
        },
    },
    {
        method: 'PATCH',
        path: 'crm/pipeline/field/update',
        handler: async ctx => {
            const body = objectBody(ctx);
            const id = body.parentId;
            if (typeof id !== 'string' || id === '') throw badRequest('parentId is required');
            ownRow(ctx, 'crmPipelines', id, 'Pipeline');
            const row = ctx.store.update('crmPipelines', id, {
                generalFormLines: formLines(body.generalFormLines, 'generalFormLines'),
                additionalFormLines: formLines(body.additionalFormLines, 'additionalFormLines'),
            });
            return ok(pipelineOut(ctx, row, false), 'Pipeline fields updated');
        },
    },
    {
        // The list sent is the pipeline's stages from now on, in its order: stages it leaves
        // out are gone, new ones are made.
        method: 'POST',
        path: 'crm/pipeline/stages/create',
        handler: async ctx => {
            const stages = ctx.body;
            if (!Array.isArray(stages) || stages.length === 0) {
                throw badRequest('A list of stages is required');
            }
            const parent = stages[0]?.parent;
            if (typeof parent !== 'string' || stages.some(s => s?.parent !== parent)) {
                throw badRequest('Every stage needs the same parent');
            }
            ownRow(ctx, 'crmPipelines', parent, 'Pipeline');
            for (const stage of stages) {
                if (typeof stage.name !== 'string' || stage.name.trim() === '') {
                    throw badRequest('Stage name is required');
                }
                if (!STAGE_TYPES.includes(stage.type)) throw badRequest('Stage type is invalid');
            }
            const kept = new Set(stages.map(s => s._id).filter(Boolean));
            for (const old of stageRows(ctx, parent)) {
                if (!kept.has(old._id)) ctx.store.remove('crmStages', old._id);
            }
            stages.forEach((stage, index) => {
                const { _id, stageItemLines, business, ...fields } = stage; // eslint-disable-line
                const row = { ...fields, sortIndex: index };
                if (_id && ctx.store.find('crmStages', _id)) ctx.store.update('crmStages', _id, row);
                else ctx.store.insert('crmStages', { ...row, business: ctx.business._id });
            });
            return ok(stageRows(ctx, parent).map(s => stageOut(ctx, s, false)), 'Stages updated');
        },
    },
    {
        method: 'GET',
        path: 'crm/pipeline/stages/get',
        handler: async ctx => ok(stageRows(ctx, ctx.query.get('parent'))
                                     .map(s => stageOut(ctx, s, true)),
                                 'Stages fetched'),
    },
    {
        // Every key the board sends: the stages (a "," list), the text, the users and contact,
        // the two date ranges ("dd-MM-yyyy", both ends), the column filters and custom-field
        // values (entries of ":" pieces, each piece escaped by the client), and the sort.
        method: 'GET',
        path: 'crm/lead/search',
        handler: async ctx => {
            const q = ctx.query;
            const search = searchText(ctx);
            const pipeline = q.get('pipeline');
            const parents = listOf(q.get('parent'));
            const inRange = (iso, fromText, toText) => {
                if (!fromText || !toText) return true;
                const day = String(iso || '').slice(0, 10);
                return day >= isoDay(fromText) && day <= isoDay(toText);
            };
            const columnFilters = listOf(q.get('filter')).map(e => e.split(':').map(decodePiece));
            const customFilters = listOf(q.get('customFields')).map(e => e.split(':').map(decodePiece));
            const lastStageChange = l => (l.stageChangeLogs || []).map(c => c.date).filter(Boolean)
                                             .sort().pop();
            let rows = ownRows(ctx, 'crmLeads', l =>
                (!pipeline || l.parentPipeLine === pipeline) &&
                (!parents.length || parents.includes(l.parent)) &&
                matchesText(search, l.name) &&
                (!q.get('addedBy') || l.addedBy === q.get('addedBy')) &&
                (!q.get('staff') || l.staff === q.get('staff')) &&
                (!q.get('contact') || l.contact === q.get('contact')) &&
                inRange(l.createdAt, q.get('createdFrom'), q.get('createdTo')) &&
                (!q.get('stageActivityFrom') ||
                 inRange(lastStageChange(l), q.get('stageActivityFrom'), q.get('stageActivityTo'))) &&
                columnFilters.every(([field, type, value]) =>
                    columnMatches(ctx, l, field, type, value)) &&
                customFilters.every(([id, value]) => (l.dataLines || []).some(
                    d => d.customFieldId === id &&
                         String(d.value ?? '').toLowerCase().includes(String(value).toLowerCase()))));
            const sort = q.get('sort');
            if (sort) {
                const [field, direction] = sort.split(':').map(decodePiece);
                const sign = direction === 'descending' ? -1 : 1;
                rows = [...rows].sort((a, b) => sign * columnText(ctx, a, field).localeCompare(
                    columnText(ctx, b, field)));
            } else {
                rows = [...rows].sort((a, b) => (a.sortIndex ?? 0) - (b.sortIndex ?? 0));
            }
            return ok(paginate(rows.map(l => leadOut(ctx, l)), q), 'Leads fetched');
        },
    },
    {
        // A lead made in the lead dialog: at the foot of its stage, with the contact the server
        // makes from the names sent when asked to.
        method: 'POST',
        path: 'crm/lead/create',
        handler: async ctx => {
            const body = objectBody(ctx);
            const stage = typeof body.parent === 'string' && ctx.store.find('crmStages', body.parent);
            if (!stage || stage.business !== ctx.business._id) throw badRequest('Stage not found');
            if (typeof body.name !== 'string' || body.name.trim() === '') {
                throw badRequest('Lead name is required');
            }
            const sortIndex = ownRows(ctx, 'crmLeads', l => l.parent === stage._id).length;
            const row = ctx.store.insert('crmLeads', {
                ...leadIn(ctx, body),
                parent: stage._id,
                parentPipeLine: stage.parent,
                sortIndex,
                addedBy: ctx.user?._id ?? null,
                notes: [], callLogs: [], activityLogs: [], logs: [], meetings: [],
                stageChangeLogs: [],
                business: ctx.business._id,
            });
            return ok(Boolean(row), 'Lead created');
        },
    },
    {
        method: 'PATCH',
        path: 'crm/lead/update',
        handler: async ctx => {
            const body = objectBody(ctx);
            const id = bodyId(body);
            const lead = ownRow(ctx, 'crmLeads', id, 'Lead');
            const stage = typeof body.parent === 'string' && ctx.store.find('crmStages', body.parent);
            ctx.store.update('crmLeads', lead._id, {
                ...leadIn(ctx, body),
                ...(stage && stage.business === ctx.business._id ? { parent: stage._id } : {}),
            });
            return ok(true, 'Lead updated');
        },
    },
    {
        // A lead moved to another stage goes to the foot of it; the board hears of it live.
        method: 'PATCH',
        path: 'crm/lead/stage/update/:id',
        handler: async ctx => {
            const lead = ownRow(ctx, 'crmLeads', ctx.params.id, 'Lead');
            const body = objectBody(ctx);
            const stage = typeof body.parent === 'string' && ctx.store.find('crmStages', body.parent);
            if (!stage) throw badRequest('Stage not found');
            const sortIndex = ownRows(ctx, 'crmLeads', l => l.parent === stage._id).length;
            const saved = ctx.store.update('crmLeads', lead._id, {
                parent: stage._id,
                sortIndex,
                stageChangeLogs: [...(lead.stageChangeLogs || []), {
                    oldStage: lead.parent, newStage: stage._id, user: ctx.user?._id ?? null,
                    date: new Date().toISOString().replace('Z', ''), comment: '',
                }],
            });
            ctx.emit('onDocumentUpdated',
                     { type: 'docUpdated', doc: leadOut(ctx, saved), collection: 'CRMStageItem' });
            return ok(true, 'Lead stage updated');
        },
    },
    {
        method: 'GET',
        path: 'crm/lead/details/:id',
        handler: async ctx => ok(leadOut(ctx, ownRow(ctx, 'crmLeads', ctx.params.id, 'Lead')),
                                 'Lead fetched'),
    },
    {
        // The contacts list: the picker's text search, the grid's column filters (entries of
        // ":" pieces, each piece escaped by the client) and its sort, then the page.
        method: 'GET',
        path: 'crm/contact/search',
        handler: async ctx => {
            const q = ctx.query;
            const search = searchText(ctx);
            const columnFilters = listOf(q.get('filter')).map(e => e.split(':').map(decodePiece));
            let rows = ownRows(ctx, 'crmContacts',
                               c => matchesText(search, c.firstName, c.lastName, c.email,
                                                c.phone,
                                                [c.firstName, c.lastName].filter(Boolean)
                                                    .join(' ')) &&
                                    columnFilters.every(([field, type, value]) => textMatches(
                                        contactColumnText(ctx, c, field), type, value)));
            const sort = q.get('sort');
            if (sort) {
                const [field, direction] = sort.split(':').map(decodePiece);
                const sign = direction === 'descending' ? -1 : 1;
                rows = [...rows].sort((a, b) => sign * contactColumnText(ctx, a, field)
                    .localeCompare(contactColumnText(ctx, b, field)));
            }
            return ok(paginate(rows.map(c => contactOut(ctx, c)), q), 'Contacts fetched');
        },
    },
    {
        // A new contact of the business, added by the signed-in user; what the client sends
        // for the server's own keys is not taken. The reply carries the stored contact, so that
        // a lead made with it can name it by its id.
        method: 'POST',
        path: 'crm/contact/create',
        handler: async ctx => {
            const fields = contactIn(objectBody(ctx));
            const row = ctx.store.insert('crmContacts', {
                ...fields,
                uId: `CON-${String(ownRows(ctx, 'crmContacts').length + 1).padStart(3, '0')}`,
                addedBy: ctx.user?._id ?? null,
                createdAt: new Date().toISOString(),
                business: ctx.business._id,
            });
            return ok(contactOut(ctx, row), 'Contact created');
        },
    },
    {
        // The contact named by the body's "_id", its editable keys replaced.
        method: 'PATCH',
        path: 'crm/contact/update',
        handler: async ctx => {
            const body = objectBody(ctx);
            const contact = ownRow(ctx, 'crmContacts', bodyId(body), 'Contact');
            ctx.store.update('crmContacts', contact._id, contactIn(body));
            return ok(true, 'Contact updated');
        },
    },
    {
        method: 'GET',
        path: 'crm/contact/get/:id',
        handler: async ctx => ok(contactOut(ctx, ownRow(ctx, 'crmContacts', ctx.params.id,
                                                        'Contact')),
                                 'Contact fetched'),
    },
    {
        // The business's reminders, newest first unless the grid sorts them, filtered by its
        // columns as the contacts are, a page at a time.
        method: 'GET',
        path: 'crm/reminder/get/all',
        handler: async ctx => {
            const q = ctx.query;
            const column = (r, field) => {
                switch (field) {
                case 'type': return r.refType;
                case 'comments': return r.description;
                case 'all': return JSON.stringify(r);
                default: return r[field];
                }
            };
            const columnFilters = listOf(q.get('filter')).map(e => e.split(':').map(decodePiece));
            let rows = ownRows(ctx, 'crmReminders', r => columnFilters.every(
                ([field, type, value]) => textMatches(column(r, field), type, value)));
            const [field, direction] = (q.get('sort') || 'date:descending').split(':')
                .map(decodePiece);
            const sign = direction === 'descending' ? -1 : 1;
            rows = [...rows].sort((a, b) => sign * String(column(a, field) ?? '')
                .localeCompare(String(column(b, field) ?? ''), undefined, { numeric: true }));
            return ok(paginate(rows.map(r => reminderOut(ctx, r)), q), 'Reminders fetched');
        },
    },
    {
        method: 'DELETE',
        path: 'crm/reminder/delete/:id',
        handler: async ctx => {
            const reminder = ownRow(ctx, 'crmReminders', ctx.params.id, 'Reminder');
            ctx.store.remove('crmReminders', reminder._id);
            return ok(true, 'Reminder deleted');
        },
    },
    {
        // A meeting of a lead ("refType" "CRM"), kept in the lead's meetings; its participants
        // keep their records by id.
        method: 'POST',
        path: 'crm/meeting/create',
        handler: async ctx => {
            const body = objectBody(ctx);
            const lead = ownRow(ctx, 'crmLeads', body.refId, 'Lead');
            const entry = { ...meetingIn(body), _id: newId(), addedBy: ctx.user?._id ?? null,
                            meetingStatus: 'Scheduled' };
            ctx.store.update('crmLeads', lead._id, { meetings: [...(lead.meetings || []), entry] });
            return ok(true, 'Meeting created');
        },
    },
    {
        method: 'PATCH',
        path: 'crm/meeting/update/:id',
        handler: async ctx => {
            const body = objectBody(ctx);
            const lead = ownRow(ctx, 'crmLeads', body.refId, 'Lead');
            const meetings = lead.meetings || [];
            const at = meetings.findIndex(m => m._id === ctx.params.id);
            if (at < 0) throw notFound('Meeting not found');
            const kept = { ...meetings[at], ...meetingIn(body), _id: meetings[at]._id,
                           addedBy: meetings[at].addedBy };
            ctx.store.update('crmLeads', lead._id,
                             { meetings: meetings.map((m, i) => (i === at ? kept : m)) });
            return ok(true, 'Meeting updated');
        },
    },
    {
        // A note of a lead, kept in the lead's notes with its attachments as sent; its author is
        // the signed-in user.
        method: 'POST',
        path: 'crm/lead/notes/create',
        handler: async ctx => {
            const body = objectBody(ctx);
            const note = { ...noteIn(body), _id: newId(), addedBy: ctx.user?._id ?? null };
            // A contact's own note names the contact and no lead.
            if (!body.parent && typeof body.parentContact === 'string') {
                const contact = ownRow(ctx, 'crmContacts', body.parentContact, 'Contact');
                ctx.store.update('crmContacts', contact._id, {
                    notes: [...(contact.notes || []), { ...note, parentContact: contact._id }] });
                return ok(true, 'Note created');
            }
            const lead = ownRow(ctx, 'crmLeads', body.parent, 'Lead');
            ctx.store.update('crmLeads', lead._id, { notes: [...(lead.notes || []), note] });
            return ok(true, 'Note created');
        },
    },
    {
        method: 'PATCH',
        path: 'crm/lead/notes/update/:id',
        handler: async ctx => {
            const body = objectBody(ctx);
            const lead = ownRow(ctx, 'crmLeads', body.parent, 'Lead');
            const notes = lead.notes || [];
            const at = notes.findIndex(n => n._id === ctx.params.id);
            if (at < 0) throw notFound('Note not found');
            const kept = { ...notes[at], ...noteIn(body), _id: notes[at]._id,
                           addedBy: notes[at].addedBy, date: notes[at].date };
            ctx.store.update('crmLeads', lead._id,
                             { notes: notes.map((n, i) => (i === at ? kept : n)) });
            return ok(true, 'Note updated');
        },
    },
    {
        // A call of a lead, kept in the lead's call logs; its author is the signed-in user.
        method: 'POST',
        path: 'crm/followups/logs/create',
        handler: async ctx => {
            const body = objectBody(ctx);
            if (body.refType === 'JobSheet') return jobSheetCall(ctx, body, null);
            if (body.refType !== 'CRMStageItem') throw badRequest('Unknown reference type');
            const lead = ownRow(ctx, 'crmLeads', body.refId, 'Lead');
            const entry = {
                ...callLogIn(body),
                _id: newId(),
                addedBy: ctx.user?._id ?? null,
            };
            ctx.store.update('crmLeads', lead._id, { callLogs: [...(lead.callLogs || []), entry] });
            return ok(true, 'Call log created');
        },
    },
    {
        method: 'PATCH',
        path: 'crm/followups/logs/update/:id',
        handler: async ctx => {
            const body = objectBody(ctx);
            if (body.refType === 'JobSheet') return jobSheetCall(ctx, body, ctx.params.id);
            const lead = ownRow(ctx, 'crmLeads', body.refId, 'Lead');
            const logs = lead.callLogs || [];
            const at = logs.findIndex(l => l._id === ctx.params.id);
            if (at < 0) throw notFound('Call log not found');
            const kept = { ...logs[at], ...callLogIn(body), _id: logs[at]._id,
                           addedBy: logs[at].addedBy };
            ctx.store.update('crmLeads', lead._id,
                             { callLogs: logs.map((l, i) => (i === at ? kept : l)) });
            return ok(true, 'Call log updated');
        },
    },
    {
        // A reminder: its users kept by id, its date as sent; a lead's names the lead by refId.
        method: 'POST',
        path: 'crm/reminder/create',
        handler: async ctx => {
            const row = ctx.store.insert('crmReminders', {
                ...reminderIn(objectBody(ctx)),
                status: 'pending',
                addedBy: ctx.user?._id ?? null,
                business: ctx.business._id,
            });
            return ok(Boolean(row), 'Reminder created');
        },
    },
    {
        method: 'PATCH',
        path: 'crm/reminder/update/:id',
        handler: async ctx => {
            const reminder = ownRow(ctx, 'crmReminders', ctx.params.id, 'Reminder');
            ctx.store.update('crmReminders', reminder._id, reminderIn(objectBody(ctx)));
            return ok(true, 'Reminder updated');
        },
    },
    {
        method: 'GET',
        path: 'crm/settings/lead-sources',
        handler: async ctx => ok(ownRows(ctx, 'crmLeadSources').map(stripBusiness),
                                 'Lead sources fetched'),
    },
    {
        // The business's lead sources, or its contact form, replaced whole.
        method: 'PATCH',
        path: 'crm/settings/update',
        handler: async ctx => {
            const body = objectBody(ctx);
            const { row, crm } = crmSettings(ctx);
            if (body.type === 'leadSources') {
                crm.leadSources = formLines(body.leadSources, 'leadSources');
            } else if (body.type === 'crmContact') {
                crm.contactFormLines = {
                    general: formLines(body.generalFormLines, 'generalFormLines'),
                    additional: formLines(body.additionalFormLines, 'additionalFormLines'),
                };
            } else {
                throw badRequest('Unknown settings type');
            }
            const saved = ctx.store.update('businessSettings', row._id, { crmModuleSettings: crm });
            return ok(saved.crmModuleSettings, 'CRM settings updated');
        },
    },
    {
        method: 'GET',
        path: 'crm/dashboard/get',
        handler: async ctx => {
            const leads = ownRows(ctx, 'crmLeads');
            const typeOf = l => ctx.store.find('crmStages', l.parent)?.type;
            const contacts = ownRows(ctx, 'crmContacts');
            return ok({
                totalContacts: contacts.length,
                totalPipeLines: ownRows(ctx, 'crmPipelines').length,
                totalLeads: leads.length,
                totalClosedWonLeads: leads.filter(l => typeOf(l) === 'Closed Won').length,
                recentLeads: leads.slice(-5).reverse().map(l => leadOut(ctx, l, 1)),
                recentContacts: contacts.slice(-5).reverse().map(c => contactOut(ctx, c, 1)),
                totalClosedLostLeads: leads.filter(l => typeOf(l) === 'Closed Lost').length,
                totalOpenLeads: leads.filter(l => typeOf(l) === 'Open').length,
            }, 'Dashboard fetched');
        },
    },
];

// The socket's reorder announces the lead as the REST replies give it.
module.exports.leadOut = leadOut;
