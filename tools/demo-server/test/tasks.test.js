'use strict';

// The task board's writes: a task made and changed from the task dialog, the stages saved as the
// complete list in order, and the moves and reorders over the socket with their acknowledgements.

const assert = require('node:assert/strict');
const { once } = require('node:events');
const { test } = require('node:test');
const { io } = require('socket.io-client');

const {
    tempDataDir, startServer, api, signIn, control, sharedServer,
} = require('../test-support/harness');

const TODO = '6650a1000000000000002b01';
const DOING = '6650a1000000000000002b02';
const DONE = '6650a1000000000000002b03';

async function board(server, token) {
    const reply = await api(server, 'GET', 'task/stage/get/all', { token });
    assert.equal(reply.status, 200, reply.text);
    return reply.body.data;
}

const titles = stage => stage.taskLines.map(t => t.title);

// A body as the task dialog sends it: every key, nested records as objects.
function taskBody(fields) {
    return {
        _id: null, business: null, location: null, title: 'Hang the lights', isChild: null,
        isCompleted: null, parentTask: null, percentage: 12.5, assignedStaffs: [],
        assignedTeam: null, deadline: '2025-03-05T14:30:00.000', priority: 'High', comments: [],
        history: [], project: null, lead: null, description: 'Both gates', tags: ['Fast'],
        parentStage: { _id: DOING, name: 'In progress' }, taskGroup: null, addedBy: null,
        checkLists: [{ title: 'Ladder', isCompleted: false }], createdAt: null, updatedAt: null,
        ...fields,
    };
}

test('a task made in the dialog joins the foot of its stage; an update keeps the history it '
     + 'leaves out', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const made = await api(server, 'POST', 'task/create', { token, body: taskBody({}) });
    assert.equal(made.status, 200, made.text);
    assert.equal(made.body.success, true);
    const doing = (await board(server, token)).find(s => s._id === DOING);
    assert.equal(doing.taskLines.length, 5);
    const task = doing.taskLines.at(-1);
    assert.equal(task.title, 'Hang the lights');
    assert.equal(task.parentStage._id, DOING);
    assert.equal(task.deadline, '2025-03-05T14:30:00.000');
    assert.equal(typeof task.addedBy, 'object');

    for (const bad of [{ title: '  ' }, { parentStage: { _id: 'nowhere' } }, { parentStage: null }]) {
        const refused = await api(server, 'POST', 'task/create', { token, body: taskBody(bad) });
        assert.equal(refused.status, 400, Object.keys(bad).join());
    }

    // The first task of Done has a history; an update without the key keeps it.
    const kept = (await board(server, token)).find(s => s._id === DONE).taskLines[0];
    assert.equal(kept.history.length, 1);
    const { history, ...withoutHistory } = kept; // eslint-disable-line no-unused-vars
    const updated = await api(server, 'PATCH', 'task/update',
                              { token, body: { ...withoutHistory, title: 'Renamed', parentStage: kept.parentStage } });
    assert.equal(updated.status, 200, updated.text);
    const after = (await api(server, 'GET', `task/get/${kept._id}`, { token })).body.data;
    assert.equal(after.title, 'Renamed');
    assert.equal(after.history.length, 1);
    // Moved to another stage by the dialog: at its foot.
    await api(server, 'PATCH', 'task/update',
              { token, body: { ...withoutHistory, parentStage: { _id: TODO } } });
    assert.equal((await board(server, token))[0].taskLines.at(-1)._id, kept._id);
    const missing = await api(server, 'PATCH', 'task/update', { token, body: taskBody({}) });
    assert.equal(missing.status, 400);
});

test('the stages are saved as the complete list in order: renamed, added, reordered and '
     + 'deleted, the tasks of a deleted stage kept', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const stages = await board(server, token);
    const [todo, doing, done] = stages;
    const body = [
        { ...done, name: 'Finished' },
        todo,
        { _id: null, name: 'Review', type: 'Hold', color: '0xFF7c5ee9', sortIndex: null, taskLines: [] },
    ];
    const saved = await api(server, 'PATCH', 'task/stage/update', { token, body });
    assert.equal(saved.status, 200, saved.text);
    assert.equal(saved.body.success, true);
    const after = await board(server, token);
    assert.deepEqual(after.map(s => s.name), ['Finished', 'To do', 'Review']);
    assert.deepEqual(after.map(s => s.sortIndex), [0, 1, 2]);
    assert.equal(after[2].color, '0xFF7c5ee9');
    assert.ok(typeof after[2]._id === 'string' && after[2]._id !== '');
    // In progress went; its four tasks joined the foot of the first stage.
    assert.deepEqual(titles(after[0]).slice(4), titles(doing));

    const refusals = [
        ['no stage', [], 400], ['a name of blanks', [{ ...todo, name: '   ' }], 400],
        ['an unknown type', [{ ...todo, type: 'Open' }], 400],
        ['a stage not stored', [{ ...todo, _id: 'nowhere' }], 404],
        ['no list', { name: 'not a list' }, 400],
    ];
    for (const [what, bad, status] of refusals) {
        const refused = await api(server, 'PATCH', 'task/stage/update', { token, body: bad });
        assert.equal(refused.status, status, what);
    }
    assert.deepEqual((await board(server, token)).map(s => s.name), ['Finished', 'To do', 'Review']);
});

test('a task moved and reordered over the socket is stored and acknowledged; refusals and '
     + 'silence as the control endpoint says', { timeout: 30000 }, async t => {
    const server = await startServer(t, { dataDir: tempDataDir(t), args: ['--control'] });
    const { token } = await signIn(server);
    const socket = io(server.origin, {
        transports: ['websocket'], reconnection: false, query: { token: `Bearer ${token}` },
    });
    t.after(() => socket.disconnect());
    await once(socket, 'connect');
    const [todo, doing] = await board(server, token);
    const moving = todo.taskLines[1];

    const move = { itemId: moving._id, oldStageId: TODO, newStageId: DOING };
    assert.deepEqual(await socket.timeout(5000).emitWithAck('onTaskStageItemParentUpdated', move),
                     { success: true });
    let now = await board(server, token);
    assert.deepEqual(titles(now[0]), titles(todo).filter(title => title !== moving.title));
    assert.deepEqual(titles(now[1]), [...titles(doing), moving.title]);
    assert.deepEqual(now[0].taskLines.map(t => t.sortIndex), [0, 1, 2]);
    // The same move again: the task is no longer in the old stage.
    assert.equal((await socket.timeout(5000).emitWithAck('onTaskStageItemParentUpdated', move))
        .success, false);

    // The first of three dropped between the others: (0, 2) lands it second.
    const three = now[0].taskLines;
    const reorder = { parentStageId: TODO, itemId: three[0]._id, oldIndex: 0, newIndex: 2 };
    assert.deepEqual(await socket.timeout(5000).emitWithAck('onTaskStageItemIndexUpdated', reorder),
                     { success: true });
    now = await board(server, token);
    assert.deepEqual(now[0].taskLines.map(t => t._id), [three[1]._id, three[0]._id, three[2]._id]);
    // The last to the top: (2, 0).
    await socket.timeout(5000).emitWithAck('onTaskStageItemIndexUpdated',
                                           { ...reorder, itemId: three[2]._id, oldIndex: 2, newIndex: 0 });
    now = await board(server, token);
    assert.deepEqual(now[0].taskLines.map(t => t._id), [three[2]._id, three[1]._id, three[0]._id]);

    const emits = await control(server, 'GET', 'client-emits');
    assert.deepEqual(emits.body.data.slice(0, 1).map(e => [e.event, e.acknowledged, e.args]),
                     [['onTaskStageItemParentUpdated', true, [move]]]);

    await control(server, 'POST', 'ack', { mode: 'refuse' });
    assert.deepEqual(await socket.timeout(5000).emitWithAck('onTaskStageItemParentUpdated',
        { itemId: three[0]._id, oldStageId: TODO, newStageId: DOING }),
                     { success: false, response: 'Refused' });
    await control(server, 'POST', 'ack', { mode: 'none' });
    await assert.rejects(socket.timeout(300).emitWithAck('onTaskStageItemIndexUpdated',
                                                         { ...reorder, itemId: three[0]._id }));
    assert.deepEqual((await board(server, token))[0].taskLines.map(t => t._id),
                     [three[2]._id, three[1]._id, three[0]._id]);
});
