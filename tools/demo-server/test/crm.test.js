'use strict';

// The CRM lists: every nested record a lead, contact or reminder names goes out as an object.

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { tempDataDir, startServer, api, signIn } = require('../test-support/harness');

const PIPELINE = '6650a1000000000000001901';
const LEAD = '6650a1000000000000001941';

async function getData(server, token, path) {
    const reply = await api(server, 'GET', path, { token });
    assert.equal(reply.status, 200, `${path}: ${reply.text}`);
    assert.equal(reply.body.success, true, path);
    return reply.body.data;
}

test('a lead goes out with its users, contact, pipeline and histories filled in', async t => {
    const server = await startServer(t, { dataDir: tempDataDir(t) });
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
         const server = await startServer(t, { dataDir: tempDataDir(t) });
         const { token } = await signIn(server);
         const stages = await getData(server, token, `crm/pipeline/stages/get?parent=${PIPELINE}`);
         assert.deepEqual(stages.map(s => s.stageItemLines.length), [1, 1, 0]);
         const dashboard = await getData(server, token, 'crm/dashboard/get');
         assert.equal(dashboard.totalLeads, 2);
         assert.equal(dashboard.totalOpenLeads, 1);
         assert.equal(dashboard.totalClosedWonLeads, 1);
         assert.equal(dashboard.totalClosedLostLeads, 0);
         const reminders = await getData(server, token, 'crm/reminder/get/all');
         assert.equal(typeof reminders.docs[0].toUsers[0]._id, 'string');
         const contact = await getData(server, token, 'crm/contact/get/6650a1000000000000001921');
         assert.deepEqual(contact.stageItems.map(l => l._id), [LEAD]);
     });
