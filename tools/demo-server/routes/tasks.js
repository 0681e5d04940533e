'use strict';

// The task board, read only: tasks (a page, or one) and the board's stages, each with the tasks
// that stand in it. Tasks name their staff, project, stage, group and parent task by id and go
// out with those records filled in.

const { ok, paginate } = require('../lib/reply');
const { listOut, ownRows, ownRow, out } = require('../lib/helpers');
const { expandAll } = require('../lib/records');

module.exports = [
    {
        method: 'GET',
        path: 'task/get/all',
        handler: async ctx => {
            const page = paginate(ownRows(ctx, 'tasks'), ctx.query);
            return ok({ ...page, docs: expandAll(ctx.store, 'tasks', page.docs) }, 'Tasks fetched');
        },
    },
    {
        method: 'GET',
        path: 'task/get/:id',
        handler: async ctx => ok(out(ctx, 'tasks', ownRow(ctx, 'tasks', ctx.params.id, 'Task')),
                                 'Task fetched'),
    },
    {
        method: 'GET',
        path: 'task/stage/get/all',
        handler: async ctx => {
            const stages = listOut(ctx, 'taskStages')
                .sort((a, b) => (a.sortIndex ?? 0) - (b.sortIndex ?? 0));
            return ok(stages.map(stage => ({
                ...stage,
                taskLines: listOut(ctx, 'tasks', t => t.parentStage === stage._id),
            })), 'Task stages fetched');
        },
    },
];
