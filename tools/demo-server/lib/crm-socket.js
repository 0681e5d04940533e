'use strict';

// The CRM board's reorder over the socket: "onCRMStageItemIndexUpdated" {id, oldIndex, newIndex}
// puts the lead at newIndex of its stage, numbers the stage's leads again from 0, and announces
// the lead to the business as "onDocumentUpdated" of "CRMStageItem" ("indexUpdated").
function reorderLead(store, business, move) {
    const lead = move && typeof move.id === 'string' ? store.find('crmLeads', move.id) : null;
    if (!lead || lead.business !== business || !Number.isInteger(move.newIndex) ||
        move.newIndex < 0) {
        return { result: { success: false, response: 'Lead not found' } };
    }
    const column = store.rows('crmLeads')
        .filter(l => l.business === business && l.parent === lead.parent && l._id !== lead._id)
        .sort((a, b) => (a.sortIndex ?? 0) - (b.sortIndex ?? 0));
    column.splice(Math.min(move.newIndex, column.length), 0, lead);
    column.forEach((row, index) => store.update('crmLeads', row._id, { sortIndex: index }));
    const { leadOut } = require('../routes/crm');
    const doc = leadOut({ store, business: { _id: business } }, store.find('crmLeads', lead._id));
    return {
        result: { success: true },
        broadcast: { type: 'indexUpdated', doc, collection: 'CRMStageItem' },
    };
}

module.exports = { reorderLead };
