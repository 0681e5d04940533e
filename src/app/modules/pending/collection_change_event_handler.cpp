#include "app/modules/pending/collection_change_event_handler.h"

#include "app/core/container.h"
#include "app/modules/pending/crm_landing_controller.h"
#include "app/session/session_state.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Whether the signed-in user may see this lead: every lead with "Manage CRM All Leads", only
// those assigned to or created by them with "Manage CRM Own Leads".
bool maySeeLead(const StageItemModel &item)
{
    const auto *session = SessionState::instance();
    if (!session)
        return false;
    if (SessionState::granted({u"Manage CRM All Leads"_s}))
        return true;
    if (!SessionState::granted({u"Manage CRM Own Leads"_s}))
        return false;
    const std::optional<QString> &userId = session->user().id;
    if (!userId || userId->isEmpty())
        return false;
    return (item.staff && item.staff->id == userId) || (item.addedBy && item.addedBy->id == userId);
}

// Records are the same document when they carry the same id; a record without one matches
// nothing.
template<typename R>
bool sameDocument(const R &a, const R &b)
{
    return a.id && a.id == b.id;
}

qsizetype indexOfItem(const QList<StageItemModel> &items, const StageItemModel &item)
{
    const auto it = std::find_if(items.cbegin(), items.cend(), [&](const StageItemModel &line) {
        return sameDocument(line, item);
    });
    return it == items.cend() ? -1 : qsizetype(it - items.cbegin());
}

// Puts the received copy of a lead into the stage its `parent` names; the lead leaves every
// other stage of the board. Returns whether the board must be published again.
//
// The lead goes to its sortIndex in the stage (unset or below 0 is the top). One past the end of
// what the page shows, which the server sends for a lead dropped at the foot of a longer stage
// or new to it, is the foot: the lead stays in view where the user expects it. When it already
// stands at that position, the stage keeps its copy as it is. A stage that is not on the board
// (another pipeline's) takes nothing.
bool placeLead(QList<StageModel> &stages, const StageItemModel &item)
{
    bool removedElsewhere = false;
    qsizetype target = -1;
    qsizetype oldPosition = -1;
    for (qsizetype i = 0; i < stages.size(); ++i) {
        QList<StageItemModel> &lines = stages[i].stageItemLines;
        if (target < 0 && stages[i].id && *stages[i].id == item.parent) {
            target = i;
            oldPosition = indexOfItem(lines, item);
        } else if (lines.removeIf([&](const StageItemModel &l) { return sameDocument(l, item); }) >
                   0) {
            removedElsewhere = true;
        }
    }
    // The board is published only for a change; a lead that left for a stage not shown here is
    // gone from the board all the same, or it would stay in a stage it has left.
    if (target < 0)
        return removedElsewhere;

    QList<StageItemModel> &lines = stages[target].stageItemLines;
    const qint64 sortIndex = item.sortIndex.value_or(0);
    if (oldPosition >= 0) {
        if (oldPosition == sortIndex)
            return removedElsewhere;
        lines.removeAt(oldPosition);
    }
    if (sortIndex < 0)
        lines.prepend(item);
    else if (sortIndex >= lines.size())
        lines.append(item);
    else
        lines.insert(qsizetype(sortIndex), item);
    return true;
}

} // namespace

// Applies a lead's change to the board of the CRM screen when it is open and the user may see
// the lead.
void CollectionChangeEventHandler::onCRMStageItemEvent(StageItemChangeEvent::Type type,
                                                       const StageItemModel &item)
{
    if (!maySeeLead(item) || !Container::isPrepared<CrmLandingController>())
        return;
    auto *board = Container::find<CrmLandingController>();

    QList<StageModel> stages = board->stages();
    bool changed = false;
    switch (type) {
    case StageItemChangeEvent::Type::indexUpdated:
    case StageItemChangeEvent::Type::docUpdated: changed = placeLead(stages, item); break;
    case StageItemChangeEvent::Type::docDeleted:
        // From the stage the deleted lead belonged to; the board is published again when that
        // stage is on it, whether or not it still showed the lead.
        for (StageModel &stage : stages) {
            if (stage.id && *stage.id == item.parent) {
                stage.stageItemLines.removeIf(
                    [&](const StageItemModel &l) { return sameDocument(l, item); });
                changed = true;
                break;
            }
        }
        break;
    }
    if (changed)
        board->stages.assign(std::move(stages));
}
