'use strict';

// The task board's moves over the socket, each answered through its acknowledgement:
// "onTaskStageItemParentUpdated" {itemId, oldStageId, newStageId} puts the task at the foot of
// its new stage; "onTaskStageItemIndexUpdated" {parentStageId, itemId, oldIndex, newIndex} puts
// it before place newIndex of its stage, counted with the task still in its place (so (0, 2) of
// three lands it second). Both number the stages' tasks again from 0.

function column(store, business, stageId, without) {
    return store.rows('tasks')
        .filter(t => t.business === business && t.parentStage === stageId && t._id !== without)
        .sort((a, b) => (a.sortIndex ?? 0) - (b.sortIndex ?? 0));
}

function number(store, tasks) {
    tasks.forEach((task, index) => store.update('tasks', task._id, { sortIndex: index }));
}

function refused(response) {
    return { success: false, response };
}

function ownTask(store, business, id) {
    const task = typeof id === 'string' ? store.find('tasks', id) : null;
    return task && task.business === business ? task : null;
}

function ownStage(store, business, id) {
    const stage = typeof id === 'string' ? store.find('taskStages', id) : null;
    return stage && stage.business === business ? stage : null;
}

function moveTask(store, business, move) {
    const task = ownTask(store, business, move && move.itemId);
    if (!task) return refused('Task not found');
    if (task.parentStage !== move.oldStageId) return refused('The task is no longer in that stage');
    const target = ownStage(store, business, move.newStageId);
    if (!target) return refused('Stage not found');
    if (target._id === task.parentStage) return { success: true };
    const old = task.parentStage;
    const foot = column(store, business, target._id, task._id).length;
    store.update('tasks', task._id, { parentStage: target._id, sortIndex: foot });
    number(store, column(store, business, old));
    return { success: true };
}

function reorderTask(store, business, move) {
    const task = ownTask(store, business, move && move.itemId);
    if (!task || task.parentStage !== move.parentStageId) return refused('Task not found');
    const { oldIndex, newIndex } = move;
    if (!Number.isInteger(oldIndex) || !Number.isInteger(newIndex) || oldIndex < 0 || newIndex < 0) {
        return refused('Bad index');
    }
    const rest = column(store, business, task.parentStage, task._id);
    const landed = Math.min(newIndex > oldIndex ? newIndex - 1 : newIndex, rest.length);
    rest.splice(landed, 0, task);
    number(store, rest);
    return { success: true };
}

const taskEvents = {
    onTaskStageItemParentUpdated: moveTask,
    onTaskStageItemIndexUpdated: reorderTask,
};

module.exports = { taskEvents, moveTask, reorderTask, column };
