'use strict';

// The task board: tasks (a page, or one), the board's stages each with the tasks that stand in
// it in their order, a task made or changed in the task dialog, and the stages saved from the
// stage manager as the complete list in order. Tasks name their staff, project, stage, group and
// parent task by id and go out with those records filled in.

const { ok, paginate, badRequest } = require('../lib/reply');
const { listOut, ownRows, ownRow, out, objectBody, bodyId } = require('../lib/helpers');
const { expandAll, collapse } = require('../lib/records');
const { column } = require('../lib/task-socket');

const STAGE_TYPES = ['InProgress', 'Hold', 'Completed', 'Cancelled'];
const idOf = value => (value && typeof value === 'object' ? value._id : value);

function taskIn(body) {
    const { _id, business, createdAt, updatedAt, sortIndex, ...rest } = // eslint-disable-line no-unused-vars
        collapse('tasks', body);
    return rest;
}

function stageOf(ctx, body) {
    const id = idOf(body.parentStage);
    const stage = typeof id === 'string' && ctx.store.find('taskStages', id);
    return stage && stage.business === ctx.business._id ? stage : null;
}

function requireTitle(body) {
    if (typeof body.title !== 'string' || body.title.trim() === '') {
        throw badRequest('Task name is required');
    }
}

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
                taskLines: expandAll(ctx.store, 'tasks',
                                     column(ctx.store, ctx.business._id, stage._id)),
            })), 'Task stages fetched');
        },
    },
    {
        // A new task joins the foot of its stage; its history starts empty.
        method: 'POST',
        path: 'task/create',
        handler: async ctx => {
            const body = objectBody(ctx);
            requireTitle(body);
            const stage = stageOf(ctx, body);
            if (!stage) throw badRequest('Stage not found');
            const row = ctx.store.insert('tasks', {
                ...taskIn(body),
                parentStage: stage._id,
                sortIndex: column(ctx.store, ctx.business._id, stage._id).length,
                addedBy: idOf(body.addedBy) || ctx.user?._id || null,
                history: [],
                business: ctx.business._id,
            });
            return ok(Boolean(row), 'Task created');
        },
    },
    {
        // The keys sent replace the stored ones; a key left out (the history) stays as stored.
        // A task given another stage goes to its foot.
        method: 'PATCH',
        path: 'task/update',
        handler: async ctx => {
            const body = objectBody(ctx);
            const task = ownRow(ctx, 'tasks', bodyId(body), 'Task');
            requireTitle(body);
            const changes = taskIn(body);
            if ('parentStage' in body) {
                const stage = stageOf(ctx, body);
                if (!stage) throw badRequest('Stage not found');
                changes.parentStage = stage._id;
                if (stage._id !== task.parentStage) {
                    changes.sortIndex = column(ctx.store, ctx.business._id, stage._id).length;
                }
            }
            ctx.store.update('tasks', task._id, changes);
            return ok(true, 'Task updated');
        },
    },
    {
        // The complete list of stages in the board's order: stages sent are kept (new ones
        // made) and numbered in that order, stages left out are deleted and their tasks join the
        // foot of the first stage of the list.
        method: 'PATCH',
        path: 'task/stage/update',
        handler: async ctx => {
            const list = ctx.body;
            if (!Array.isArray(list) || list.length === 0) {
                throw badRequest('The stages must be a list of at least one stage');
            }
            for (const stage of list) {
                if (!stage || typeof stage !== 'object' || typeof stage.name !== 'string' ||
                    stage.name.trim() === '') {
                    throw badRequest('Stage name is required');
                }
                if (!STAGE_TYPES.includes(stage.type)) throw badRequest('Stage type is not known');
                if (stage._id != null) ownRow(ctx, 'taskStages', stage._id, 'Stage');
            }
            const business = ctx.business._id;
            const kept = list.map((stage, index) => {
                const fields = {
                    name: stage.name.trim(), type: stage.type,
                    color: typeof stage.color === 'string' ? stage.color : '0xFF7c5ee9',
                    sortIndex: index,
                };
                if (stage._id != null) {
                    ctx.store.update('taskStages', stage._id, fields);
                    return stage._id;
                }
                return ctx.store.insert('taskStages', { ...fields, business })._id;
            });
            for (const gone of ownRows(ctx, 'taskStages', s => !kept.includes(s._id))) {
                for (const task of column(ctx.store, business, gone._id)) {
                    ctx.store.update('tasks', task._id, {
                        parentStage: kept[0],
                        sortIndex: column(ctx.store, business, kept[0]).length,
                    });
                }
                ctx.store.remove('taskStages', gone._id);
            }
            return ok(true, 'Stages updated');
        },
    },
];
