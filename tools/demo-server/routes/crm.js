'use strict';

// The CRM: pipelines, their stages, leads, contacts, reminders, lead sources and the dashboard.
// Read only here. The stored rows name users, contacts and stages by id; they go out with those
// records filled in, down into the histories a lead carries, because the client reads a nested
// record only as an object.

const { ok, paginate } = require('../lib/reply');
const { expand } = require('../lib/records');
const { ownRows, ownRow, searchText, matchesText } = require('../lib/helpers');

function userOut(ctx, id) {
    if (typeof id !== 'string') return id ?? null;
    const row = ctx.store.find('users', id);
    return row ? expand(ctx.store, 'users', row) : null;
}

function roleOut(ctx, id) {
    if (typeof id !== 'string') return id ?? null;
    return ctx.store.find('roles', id) || null;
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
        addedBy: userOut(ctx, row.addedBy),
        stageItems: depth === 0
                        ? ownRows(ctx, 'crmLeads', l => l.contact === row._id)
                              .map(l => leadOut(ctx, l, 1))
                        : [],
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
        callLogs: (row.callLogs || []).map(c => withUser(c, 'addedBy')),
        notes: (row.notes || []).map(n => withUser(n, 'addedBy')),
        logs: (row.logs || []).map(l => withUser(l, 'user')),
        meetings: (row.meetings || []).map(m => ({
            ...withUser(m, 'addedBy', 'organizer'),
            participants: (m.participants || []).map(p => withUser(p, 'user')),
        })),
    };
}

function reminderOut(ctx, row) {
    return {
        ...stripBusiness(row),
        toUsers: (row.toUsers || []).map(id => userOut(ctx, id)).filter(Boolean),
        addedBy: userOut(ctx, row.addedBy),
    };
}

module.exports = [
    {
        method: 'GET',
        path: 'crm/pipeline/get',
        handler: async ctx => ok(ownRows(ctx, 'crmPipelines').map(p => pipelineOut(ctx, p, false)),
                                 'Pipelines fetched'),
    },
    {
        method: 'GET',
        path: 'crm/pipeline/stages/get',
        handler: async ctx => ok(stageRows(ctx, ctx.query.get('parent'))
                                     .map(s => stageOut(ctx, s, true)),
                                 'Stages fetched'),
    },
    {
        method: 'GET',
        path: 'crm/lead/search',
        handler: async ctx => {
            const search = searchText(ctx);
            const pipeline = ctx.query.get('pipeline');
            const rows = ownRows(ctx, 'crmLeads', l => (!pipeline || l.parentPipeLine === pipeline) &&
                                                       matchesText(search, l.name));
            return ok(paginate(rows.map(l => leadOut(ctx, l)), ctx.query), 'Leads fetched');
        },
    },
    {
        method: 'GET',
        path: 'crm/lead/details/:id',
        handler: async ctx => ok(leadOut(ctx, ownRow(ctx, 'crmLeads', ctx.params.id, 'Lead')),
                                 'Lead fetched'),
    },
    {
        method: 'GET',
        path: 'crm/contact/search',
        handler: async ctx => {
            const search = searchText(ctx);
            const rows = ownRows(ctx, 'crmContacts',
                                 c => matchesText(search, c.firstName, c.lastName, c.email,
                                                  c.phone,
                                                  [c.firstName, c.lastName].filter(Boolean)
                                                      .join(' ')));
            return ok(paginate(rows.map(c => contactOut(ctx, c)), ctx.query), 'Contacts fetched');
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
        method: 'GET',
        path: 'crm/reminder/get/all',
        handler: async ctx => ok(paginate(ownRows(ctx, 'crmReminders').map(r => reminderOut(ctx, r)),
                                          ctx.query),
                                 'Reminders fetched'),
    },
    {
        method: 'GET',
        path: 'crm/settings/lead-sources',
        handler: async ctx => ok(ownRows(ctx, 'crmLeadSources').map(stripBusiness),
                                 'Lead sources fetched'),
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
