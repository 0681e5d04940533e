'use strict';

// The CRM lists: every nested record a lead, contact or reminder names goes out as an object.

const assert = require('node:assert/strict');
const { once } = require('node:events');
const { test } = require('node:test');
const { io } = require('socket.io-client');

const {
    tempDataDir, startServer, api, signIn, control, sharedServer,
} = require('../test-support/harness');

const PIPELINE = '6650a1000000000000001901';
const LEAD = '6650a1000000000000001941';

async function getData(server, token, path) {
    const reply = await api(server, 'GET', path, { token });
    assert.equal(reply.status, 200, `${path}: ${reply.text}`);
    assert.equal(reply.body.success, true, path);
    return reply.body.data;
}

test('a lead goes out with its users, contact, pipeline and histories filled in', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const lead = await getData(server, token, `crm/lead/details/${LEAD}`);
    assert.equal(typeof lead.parent, 'string');
    for (const user of [lead.staff, lead.addedBy, lead.callLogs[0].addedBy, lead.notes[0].addedBy,
                        lead.logs[0].user, lead.meetings[0].organizer,
                        lead.meetings[0].participants[0].user]) {
        assert.equal(typeof user, 'object');
        assert.equal(typeof user._id, 'string');
    }
    assert.equal(lead.contact.company.firstName, 'Kerala Prints');
    assert.equal(lead.parentPipeLine._id, PIPELINE);
    assert.equal(lead.parentStage._id, lead.parent);
    assert.deepEqual(lead.pipeLineStages.map(s => s.type), ['Open', 'Closed Won', 'Closed Lost']);

    const page = await getData(server, token, 'crm/lead/search?search=toner');
    assert.deepEqual(page.docs.map(l => l.name), ['Toner supply']);
    const missing = await api(server, 'GET', 'crm/lead/details/6650a1000000000000001949', { token });
    assert.equal(missing.status, 404);
});

test('stages carry their leads; the dashboard counts leads by the type of their stage',
     async t => {
         const server = await sharedServer();
         const { token } = await signIn(server);
         const stages = await getData(server, token, `crm/pipeline/stages/get?parent=${PIPELINE}`);
         assert.deepEqual(stages.map(s => s.stageItemLines.length), [1, 1, 0]);
         const dashboard = await getData(server, token, 'crm/dashboard/get');
         // Two leads in "Service contracts", 38 over the five stages of "Walk-in enquiries".
         assert.equal(dashboard.totalLeads, 40);
         assert.equal(dashboard.totalOpenLeads, 25);
         assert.equal(dashboard.totalClosedWonLeads, 8);
         assert.equal(dashboard.totalClosedLostLeads, 7);
         const reminders = await getData(server, token, 'crm/reminder/get/all');
         assert.equal(typeof reminders.docs[0].toUsers[0]._id, 'string');
         const contact = await getData(server, token, 'crm/contact/get/6650a1000000000000001921');
         assert.equal(contact.stageItems[0]._id, LEAD);
         assert.equal(contact.stageItems.length, 20);
     });

test('the settings screens write pipelines, stages, forms and lead sources the board reads',
     async t => {
         const server = await sharedServer();
         const { token } = await signIn(server);
         const all = await getData(server, token, 'crm/pipeline/get');
         assert.deepEqual(all.map(p => p.isActive), [true, true, false]);
         const active = await getData(server, token, 'crm/pipeline/get?isActive=true');
         assert.equal(active.length, 2);
         assert.equal(typeof active[1].allowedRoles[0].name, 'string');

         const made = await api(server, 'POST', 'crm/pipeline/create', { token, body: {
             name: 'Repairs', icon: 'folder', allowedRoles: [{ _id: '6650a1000000000000000202' }],
             stageLines: [] } });
         assert.equal(made.body.success, true, made.text);
         const id = made.body.data._id;
         const edited = await api(server, 'PATCH', 'crm/pipeline/update', { token, body: {
             ...made.body.data, isActive: false } });
         assert.equal(edited.body.data.isActive, false);
         assert.equal(edited.body.data.allowedRoles[0].name, 'Cashier');

         const stages = [{ parent: id, name: 'Open', type: 'Open', color: '0xFF7c5ee9' },
                         { parent: id, name: 'Won', type: 'Closed Won' },
                         { parent: id, name: 'Lost', type: 'Closed Lost' }];
         const saved = await api(server, 'POST', 'crm/pipeline/stages/create', { token,
                                                                                 body: stages });
         assert.equal(saved.body.success, true, saved.text);
         const first = await getData(server, token, `crm/pipeline/stages/get?parent=${id}`);
         assert.deepEqual(first.map(s => s.name), ['Open', 'Won', 'Lost']);
         // Sent again reordered and without "Won": the pipeline holds what was sent, in order.
         await api(server, 'POST', 'crm/pipeline/stages/create',
                   { token, body: [first[2], first[0]] });
         const again = await getData(server, token, `crm/pipeline/stages/get?parent=${id}`);
         assert.deepEqual(again.map(s => [s._id, s.sortIndex]),
                          [[first[2]._id, 0], [first[0]._id, 1]]);
         const badType = await api(server, 'POST', 'crm/pipeline/stages/create',
                                   { token, body: [{ parent: id, name: 'X', type: 'Maybe' }] });
         assert.equal(badType.status, 400);

         const field = { _id: 'f1', title: 'Budget', type: 'number' };
         await api(server, 'PATCH', 'crm/pipeline/field/update', { token, body: {
             parentId: id, generalFormLines: [field], additionalFormLines: [] } });
         const reread = (await getData(server, token, 'crm/pipeline/get')).find(p => p._id === id);
         assert.deepEqual(reread.generalFormLines, [field]);

         const sources = await getData(server, token, 'crm/settings/lead-sources');
         assert.equal(sources.length, 6);
         const chosen = sources.slice(0, 3);
         const update = await api(server, 'PATCH', 'crm/settings/update', { token, body: {
             type: 'leadSources', leadSources: chosen } });
         assert.equal(update.body.success, true, update.text);
         await api(server, 'PATCH', 'crm/settings/update', { token, body: {
             type: 'crmContact', generalFormLines: [field], additionalFormLines: [] } });
         const session = await signIn(server);
         const crm = session.check.businessSettings.crmModuleSettings;
         assert.deepEqual(crm.leadSources.map(s => s._id), chosen.map(s => s._id));
         assert.deepEqual(crm.contactFormLines.general, [field]);
         const unknown = await api(server, 'PATCH', 'crm/settings/update',
                                   { token, body: { type: 'other' } });
         assert.equal(unknown.status, 400);
     });

test('the board searches leads by stage, filters and sort, and moves a lead to another stage',
     async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const NEW = '6650a1000000000000001911';
    const WON = '6650a1000000000000001912';
    const LOST = '6650a1000000000000001913';
    const names = async query =>
        (await getData(server, token, `crm/lead/search?${query}`)).docs.map(l => l.name);

    const all = `isKanbanMode=true&pageNo=0&limit=25&parent=${NEW}%2C${WON}%2C${LOST}`;
    assert.deepEqual(await names(all), ['AMC for 4 printers', 'Toner supply']);
    assert.deepEqual(await names(`${all}&sort=name%3Adescending`),
                     ['Toner supply', 'AMC for 4 printers']);
    assert.deepEqual(await names(`isKanbanMode=true&pageNo=0&limit=25&parent=${WON}`),
                     ['Toner supply']);
    assert.deepEqual(await names(`${all}&filter=name%3ASearch%3Aprinters`), ['AMC for 4 printers']);
    // A typed "," or ":" arrives escaped inside its piece and matches nothing by accident.
    assert.deepEqual(await names(`${all}&filter=name%3ASearch%3Aprinters%252Ctoner`), []);
    assert.deepEqual(await names(`${all}&createdFrom=01-04-2026`), await names(all));
    // The table's columns go by what they show: the staff's and the contact's names, the stage's.
    assert.deepEqual(await names(`${all}&sort=staff%3Adescending`),
                     ['Toner supply', 'AMC for 4 printers']);
    assert.deepEqual(await names(`${all}&filter=staff%3ASearch%3Adivya`), ['Toner supply']);
    assert.deepEqual(await names(`${all}&filter=contact%3AStarts%2520with%3Aanil`),
                     ['AMC for 4 printers']);
    assert.deepEqual(await names(`${all}&filter=parent%3AEquals%3Anew`), ['AMC for 4 printers']);
    assert.deepEqual(await names(`${all}&filter=tags%3ASearch%3Aamc`), ['AMC for 4 printers']);

    const moved = await api(server, 'PATCH', 'crm/lead/stage/update/6650a1000000000000001941',
                            { token, body: { parent: WON } });
    assert.equal(moved.status, 200, moved.text);
    assert.equal(moved.body.success, true);
    const lead = await getData(server, token, 'crm/lead/details/6650a1000000000000001941');
    assert.equal(lead.parent, WON);
    assert.equal(lead.sortIndex, 1);
    assert.equal(lead.stageChangeLogs.at(-1).oldStage, NEW);

    const refused = await api(server, 'PATCH', 'crm/lead/stage/update/6650a1000000000000001941',
                              { token, body: { parent: 'nowhere' } });
    assert.equal(refused.status, 400);
});

test('a lead reordered over the socket is stored, acknowledged and announced; refusals and '
     + 'silence as the control endpoint says', { timeout: 30000 }, async t => {
    const server = await startServer(t, { dataDir: tempDataDir(t), args: ['--control'] });
    const { token } = await signIn(server);
    const NEW = '6650a1000000000000001911';
    const AMC = '6650a1000000000000001941';
    const TONER = '6650a1000000000000001942';
    // Toner joins New at its foot, so that New holds AMC (0) and Toner (1).
    const moved = await api(server, 'PATCH', `crm/lead/stage/update/${TONER}`,
                            { token, body: { parent: NEW } });
    assert.equal(moved.status, 200, moved.text);

    const socket = io(server.origin, {
        transports: ['websocket'], reconnection: false, query: { token: `Bearer ${token}` },
    });
    t.after(() => socket.disconnect());
    await once(socket, 'connect');
    const announced = new Promise(resolve => socket.on('onDocumentUpdated', change => {
        if (change.type === 'indexUpdated') resolve(change);
    }));
    const answer = await socket.timeout(5000).emitWithAck('onCRMStageItemIndexUpdated',
                                                          { id: AMC, oldIndex: 0, newIndex: 1 });
    assert.deepEqual(answer, { success: true });
    const change = await announced;
    assert.equal(change.collection, 'CRMStageItem');
    assert.equal(change.doc._id, AMC);
    assert.equal(change.doc.sortIndex, 1);
    assert.equal(typeof change.doc.staff, 'object');
    const order = (await api(server, 'GET', `crm/lead/search?parent=${NEW}`, { token }))
        .body.data.docs.map(l => l._id);
    assert.deepEqual(order, [TONER, AMC]);

    const emits = await control(server, 'GET', 'client-emits');
    assert.deepEqual(emits.body.data.map(e => [e.event, e.acknowledged, e.args]),
                     [['onCRMStageItemIndexUpdated', true, [{ id: AMC, oldIndex: 0, newIndex: 1 }]]]);

    await control(server, 'POST', 'ack', { mode: 'refuse' });
    assert.deepEqual(await socket.timeout(5000).emitWithAck('onCRMStageItemIndexUpdated',
                                                            { id: AMC, oldIndex: 1, newIndex: 0 }),
                     { success: false, response: 'Refused' });
    await control(server, 'POST', 'ack', { mode: 'none' });
    await assert.rejects(socket.timeout(300).emitWithAck('onCRMStageItemIndexUpdated',
                                                         { id: AMC, oldIndex: 1, newIndex: 0 }));
    const after = (await api(server, 'GET', `crm/lead/search?parent=${NEW}`, { token }))
        .body.data.docs.map(l => l._id);
    assert.deepEqual(after, [TONER, AMC]);
    const bad = await control(server, 'POST', 'ack', { mode: 'sometimes' });
    assert.equal(bad.status, 400);
});

test('a lead made in the lead dialog joins the foot of its stage with the contact made from its '
     + 'names; an edit keeps its id and place', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const WON = '6650a1000000000000001912';
    const made = await api(server, 'POST', 'crm/lead/create?createContact=true', {
        token,
        body: {
            _id: null, name: 'Cartridge refill', parent: WON, sortIndex: null, tags: ['hot'],
            contact: { firstName: 'Meena', lastName: 'K', email: '', phone: 9876543210 },
            staff: null, parentPipeLine: null, createdAt: null, dataLines: [], notes: [],
            callLogs: [], activityLogs: [], pipeLineStages: [], meetings: [], stageChangeLogs: [],
            logs: [], addedBy: null,
        },
    });
    assert.equal(made.status, 200, made.text);
    assert.equal(made.body.data, true);
    const page = await getData(server, token, `crm/lead/search?parent=${WON}`);
    const lead = page.docs.find(l => l.name === 'Cartridge refill');
    assert.ok(lead);
    assert.equal(lead.sortIndex, 1);
    assert.deepEqual(lead.tags, ['hot']);
    assert.equal(lead.contact.firstName, 'Meena');
    assert.equal(lead.contact.phone, 9876543210);

    const edited = await api(server, 'PATCH', 'crm/lead/update?createContact=false', {
        token, body: { ...lead, name: 'Cartridge refill x2', tags: [] },
    });
    assert.equal(edited.status, 200, edited.text);
    const again = await getData(server, token, `crm/lead/details/${lead._id}`);
    assert.equal(again.name, 'Cartridge refill x2');
    assert.equal(again.parent, WON);
    assert.equal(again.sortIndex, 1);
    assert.equal(again.contact._id, lead.contact._id);

    // A lead-source line goes out with its source; one the business does not have, with none.
    const withSources = await api(server, 'PATCH', 'crm/lead/update?createContact=false', {
        token,
        body: {
            ...lead,
            dataLines: [
                { key: 'Lead Source', value: '6650a10000000000000019a1', group: 'general',
                  template: 'Lead Sources' },
                { key: 'Old source', value: 'gone', group: 'general', template: 'Lead Sources' },
                { key: 'Budget', value: '5000', group: 'general' },
            ],
        },
    });
    assert.equal(withSources.status, 200, withSources.text);
    const sourced = await getData(server, token, `crm/lead/details/${lead._id}`);
    assert.equal(sourced.dataLines[0].leadSource.title, 'Walk-in');
    assert.equal(sourced.dataLines[1].leadSource, null);
    assert.equal('leadSource' in sourced.dataLines[2], false);

    const refused = await api(server, 'POST', 'crm/lead/create?createContact=false',
                              { token, body: { name: 'x', parent: 'nowhere' } });
    assert.equal(refused.status, 400);
});

test('a contact made on its own comes back stored; a lead sent with it by its id keeps it',
     async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const WON = '6650a1000000000000001912';
    const made = await api(server, 'POST', 'crm/contact/create', { token, body: {
        _id: null, uId: null, business: null, firstName: 'Meena', lastName: null, company: null,
        email: null, phone: 9876501234, dataLines: [], addedBy: null, createdAt: null, tags: [],
        notes: [], stageItems: [], logs: [], callLogs: [], meetings: [] } });
    assert.equal(made.body.success, true, made.text);
    const contact = made.body.data;
    assert.equal(typeof contact._id, 'string');
    assert.equal(contact.phone, 9876501234);
    const lead = await api(server, 'POST', 'crm/lead/create?createContact=false', {
        token,
        body: {
            _id: null, name: 'Meena\'s order', parent: WON, sortIndex: null, tags: [],
            contact: { ...contact, company: null }, staff: null, parentPipeLine: null,
            createdAt: null, dataLines: [], notes: [], callLogs: [], activityLogs: [],
            pipeLineStages: [], meetings: [], stageChangeLogs: [], logs: [], addedBy: null,
        },
    });
    assert.equal(lead.status, 200, lead.text);
    const kept = (await getData(server, token, `crm/lead/search?parent=${WON}`)).docs
        .find(l => l.name === "Meena's order");
    assert.equal(kept.contact._id, contact._id);
    assert.equal(kept.contact.firstName, 'Meena');
});

test('a reminder is kept with its users by id and its lead, and edited by id', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const made = await api(server, 'POST', 'crm/reminder/create', {
        token,
        body: {
            _id: null, toUsers: [{ _id: '6650a1000000000000000301', name: 'Owner' }],
            title: 'Call back', description: '', refId: LEAD, refType: 'Lead',
            date: '2027-01-02T07:09:00.000', notifyBefore: 15.0, isRecurring: null,
            recurrence: null, status: null, addedBy: null,
        },
    });
    assert.equal(made.status, 200, made.text);
    assert.equal(made.body.success, true);
    const all = await getData(server, token, 'crm/reminder/get/all?limit=100');
    const kept = all.docs.find(r => r.title === 'Call back');
    assert.ok(kept);
    assert.equal(kept.refId, LEAD);
    assert.equal(kept.toUsers[0]._id, '6650a1000000000000000301');
    assert.equal(kept.notifyBefore, 15);

    const edited = await api(server, 'PATCH', `crm/reminder/update/${kept._id}`,
                             { token, body: { ...kept, title: 'Call back later' } });
    assert.equal(edited.status, 200, edited.text);
    const again = await getData(server, token, 'crm/reminder/get/all?limit=100');
    assert.ok(again.docs.some(r => r.title === 'Call back later' && r._id === kept._id));

    const refused = await api(server, 'POST', 'crm/reminder/create',
                              { token, body: { title: '', date: '' } });
    assert.equal(refused.status, 400);
});

test('a call of a lead is kept on the lead with its author; an edit keeps its id and author',
     async t => {
         const server = await sharedServer();
         const { token } = await signIn(server);
         const before = await getData(server, token, `crm/lead/details/${LEAD}`);
         const made = await api(server, 'POST', 'crm/followups/logs/create', {
             token,
             body: {
                 _id: null, location: null, addedBy: null, customer: null,
                 refType: 'CRMStageItem', refId: LEAD, type: 'call',
                 date: '2027-01-02T07:09:00.000', outcome: 'Answered', direction: 'Incoming',
                 description: 'Wants a quote',
             },
         });
         assert.equal(made.status, 200, made.text);
         const lead = await getData(server, token, `crm/lead/details/${LEAD}`);
         assert.equal(lead.callLogs.length, before.callLogs.length + 1);
         const call = lead.callLogs.at(-1);
         assert.equal(call.outcome, 'Answered');
         assert.equal(typeof call.addedBy._id, 'string');

         const edited = await api(server, 'PATCH', `crm/followups/logs/update/${call._id}`, {
             token, body: { ...call, outcome: 'Busy', addedBy: null },
         });
         assert.equal(edited.status, 200, edited.text);
         const again = (await getData(server, token, `crm/lead/details/${LEAD}`)).callLogs.at(-1);
         assert.equal(again._id, call._id);
         assert.equal(again.outcome, 'Busy');
         assert.equal(again.addedBy._id, call.addedBy._id);
         const refused = await api(server, 'POST', 'crm/followups/logs/create',
                                   { token, body: { refType: 'Invoice', refId: LEAD } });
         assert.equal(refused.status, 400);
         // A job sheet's call names a job sheet: a lead's id is none.
         const noSheet = await api(server, 'POST', 'crm/followups/logs/create',
                                   { token, body: { refType: 'JobSheet', refId: LEAD,
                                                    date: '2026-03-04T09:05:00' } });
         assert.equal(noSheet.status, 404);
     });

test('a note of a lead is kept on the lead; an edit keeps its author and date', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const before = await getData(server, token, `crm/lead/details/${LEAD}`);
    const made = await api(server, 'POST', 'crm/lead/notes/create', {
        token,
        body: {
            _id: null, title: '', parent: LEAD, parentJob: null, isPrivate: null,
            description: 'Wants a quote', addedBy: null,
            attachments: [{ _id: 'm1', path: 'files/voice-note.m4a' }],
            date: '2027-01-02T07:09:00.000', parentContact: null, parentStage: null,
        },
    });
    assert.equal(made.status, 200, made.text);
    const lead = await getData(server, token, `crm/lead/details/${LEAD}`);
    assert.equal(lead.notes.length, before.notes.length + 1);
    const note = lead.notes.at(-1);
    assert.equal(note.description, 'Wants a quote');
    assert.equal(note.attachments.length, 1);
    assert.equal(typeof note.addedBy._id, 'string');

    const edited = await api(server, 'PATCH', `crm/lead/notes/update/${note._id}`, {
        token, body: { ...note, description: 'Wants two', addedBy: null, date: '2030-01-01' },
    });
    assert.equal(edited.status, 200, edited.text);
    const again = (await getData(server, token, `crm/lead/details/${LEAD}`)).notes.at(-1);
    assert.equal(again._id, note._id);
    assert.equal(again.description, 'Wants two');
    assert.equal(again.addedBy._id, note.addedBy._id);
    assert.equal(again.date, note.date);
    const missing = await api(server, 'PATCH', 'crm/lead/notes/update/nope',
                              { token, body: { parent: LEAD } });
    assert.equal(missing.status, 404);
});

test('a meeting of a lead is kept on the lead with its participants', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const before = await getData(server, token, `crm/lead/details/${LEAD}`);
    const made = await api(server, 'POST', 'crm/meeting/create', {
        token,
        body: {
            _id: null, location: null, business: null, refType: 'CRM', refId: LEAD,
            date: '2027-01-02T23:30:00.000', addedBy: null, meetingType: 'Video Call', tags: [],
            subject: 'Demo', description: '', meetingLink: 'https://meet.example/abc',
            meetingId: 'abc-123', meetingPassword: '', meetingStartTime: '2027-01-02T23:30:00.000',
            meetingEndTime: '2027-01-03T00:30:00.000', meetingDuration: 60, meetingStatus: null,
            organizer: null,
            participants: [{ type: 'user', user: { _id: '6650a1000000000000000301' } }],
            attachments: [],
        },
    });
    assert.equal(made.status, 200, made.text);
    const lead = await getData(server, token, `crm/lead/details/${LEAD}`);
    assert.equal(lead.meetings.length, before.meetings.length + 1);
    const meeting = lead.meetings.at(-1);
    assert.equal(meeting.subject, 'Demo');
    assert.equal(meeting.participants[0].user._id, '6650a1000000000000000301');
    const refused = await api(server, 'POST', 'crm/meeting/create',
                              { token, body: { refId: LEAD, subject: 'x', participants: [] } });
    assert.equal(refused.status, 400);
});

test('contacts page, sort and filter on the server; a new or edited contact shows in the next '
     + 'page and the counts', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const page = async query => getData(server, token, `crm/contact/search?${query}`);
    const first = await page('pageNo=0&limit=25');
    assert.equal(first.docs.length, 25);
    assert.equal(first.totalDocs, 202);
    assert.ok(first.docs.some(c => c.email === null), 'contacts without e-mail');
    assert.ok(first.docs.some(c => c.phone === null), 'contacts without phone');
    assert.ok(first.docs.some(c => c.dataLines.some(d => d.key === 'GSTIN')));
    assert.equal(typeof first.docs[0].addedBy.name, 'string');

    const sorted = await page('pageNo=0&limit=5&sort=firstName%3Aascending');
    assert.deepEqual(sorted.docs.map(c => c.firstName), ['Abdul', 'Abdul', 'Abdul', 'Abdul', 'Abdul']);
    const byName = await page('pageNo=0&limit=300&sort=name%3Adescending');
    const names = byName.docs.map(c => [c.firstName, c.lastName].filter(Boolean).join(' '));
    assert.deepEqual(names, [...names].sort((a, b) => b.localeCompare(a)));

    // Pieces escaped by the client: a ":" or "," typed in a value stays in it.
    const ra = await page('pageNo=0&limit=300&filter=firstName%3ASearch%3Ara');
    assert.ok(ra.docs.length > 0);
    assert.ok(ra.docs.every(c => c.firstName.toLowerCase().includes('ra')));
    const grouped = await page(`pageNo=0&limit=300&filter=${encodeURIComponent(
        'firstName:Search:a,firstName:Equals:Ravi,phone:Search:95')}`);
    assert.ok(grouped.docs.length > 0);
    assert.ok(grouped.docs.every(c => c.firstName === 'Ravi' && String(c.phone).includes('95')));
    const odd = await page(`pageNo=0&limit=25&filter=${encodeURIComponent(
        `email:Search:${encodeURIComponent('a,b:c&d')}`)}`);
    assert.equal(odd.totalDocs, 0);

    const before = await getData(server, token, 'crm/dashboard/get');
    const made = await api(server, 'POST', 'crm/contact/create', { token, body: {
        _id: null, uId: null, business: null, firstName: 'Zara', lastName: 'Khan', company: null,
        email: null, phone: 9876543210, dataLines: [], addedBy: null, createdAt: null, tags: [],
        notes: [], stageItems: [], logs: [], callLogs: [], meetings: [] } });
    assert.equal(made.body.success, true, made.text);
    const zara = (await page('pageNo=0&limit=25&filter=firstName%3AEquals%3AZara')).docs[0];
    assert.equal(made.body.data._id, zara._id);
    assert.equal(made.body.data.firstName, 'Zara');
    assert.equal(zara.phone, 9876543210);
    assert.equal(zara.addedBy._id, '6650a1000000000000000301');
    const after = await getData(server, token, 'crm/dashboard/get');
    assert.equal(after.totalContacts, before.totalContacts + 1);

    const edited = await api(server, 'PATCH', 'crm/contact/update', { token, body: {
        ...zara, phone: null, email: 'zara@example.in' } });
    assert.equal(edited.body.success, true, edited.text);
    const again = await getData(server, token, `crm/contact/get/${zara._id}`);
    assert.equal(again.phone, null);
    assert.equal(again.email, 'zara@example.in');
    assert.equal(again.uId, zara.uId);
    const nameless = await api(server, 'POST', 'crm/contact/create', { token, body: {
        firstName: '' } });
    assert.equal(nameless.status, 400);
});

test('reminders page by pageNo and limit; a deleted one is gone from the next page', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const first = await getData(server, token, 'crm/reminder/get/all?pageNo=0&limit=25');
    assert.equal(first.totalDocs, 40);
    assert.equal(first.docs.length, 25);
    const second = await getData(server, token, 'crm/reminder/get/all?pageNo=1&limit=25');
    assert.equal(second.docs.length, 15);
    assert.equal(second.from, 26);
    const gone = first.docs[0]._id;
    const removed = await api(server, 'DELETE', `crm/reminder/delete/${gone}`, { token });
    assert.equal(removed.body.success, true, removed.text);
    const after = await getData(server, token, 'crm/reminder/get/all?pageNo=0&limit=25');
    assert.equal(after.totalDocs, 39);
    assert.ok(!after.docs.some(r => r._id === gone));
    const missing = await api(server, 'DELETE', `crm/reminder/delete/${gone}`, { token });
    assert.equal(missing.status, 404);
    const meetings = await getData(server, token,
                                   'crm/reminder/get/all?pageNo=0&limit=50&filter=type%3AEquals%3Ameeting');
    assert.ok(meetings.docs.length > 0);
    assert.ok(meetings.docs.every(r => r.refType.toLowerCase() === 'meeting'));
    const byTitle = await getData(server, token,
                                  'crm/reminder/get/all?pageNo=0&limit=50&sort=title%3Aascending');
    const titles = byTitle.docs.map(r => r.title);
    assert.deepEqual(titles, [...titles].sort((a, b) => a.localeCompare(b, undefined,
                                                                        { numeric: true })));
});

test('a contact carries its leads and their history; a note of the contact is kept on it',
     async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const CONTACT = '6650a1000000000000001921';
    const contact = await getData(server, token, `crm/contact/get/${CONTACT}`);
    const types = new Set(contact.stageItems.map(l => l.parentStage?.type));
    assert.ok(types.has('Open') && types.has('Closed Won') && types.has('Closed Lost'));
    const leadNotes = contact.notes.filter(n => n.parentStage);
    assert.ok(leadNotes.length > 0);
    assert.equal(typeof leadNotes[0].parentStage.name, 'string');
    assert.equal(typeof leadNotes[0].addedBy.name, 'string');
    assert.ok(contact.callLogs.length > 0);
    const made = await api(server, 'POST', 'crm/lead/notes/create', { token, body: {
        _id: null, title: 'Visit', parent: null, parentContact: CONTACT, description: 'Met at shop',
        isPrivate: null, attachments: [], date: '2026-05-01T10:00:00' } });
    assert.equal(made.body.success, true, made.text);
    const again = await getData(server, token, `crm/contact/get/${CONTACT}`);
    const own = again.notes.find(n => n.title === 'Visit');
    assert.equal(own.parentStage, undefined);
    assert.equal(own.addedBy._id, '6650a1000000000000000301');
});
