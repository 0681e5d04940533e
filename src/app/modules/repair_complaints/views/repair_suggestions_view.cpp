#include "app/modules/repair_complaints/views/repair_suggestions_view.h"

#include "app/helpers/master_list.h"
#include "app/modules/repair_complaints/controllers/repair_suggestions_controller.h"
#include "app/utils/start_task.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/form_view.h"
#include "app/widgets/grid/master_grid.h"
#include "app/widgets/list_screen.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

grid::RecordColumns<RepairSuggestionModel> suggestionColumns(const SuggestionWords &words)
{
    using namespace grid::look;
    using M = RepairSuggestionModel;
    return master_grid::columns<M>([&words](grid::RecordColumns<M> &c) {
        c.add(
            words.column, u"name"_s, 35, [](const M &m) { return m.title.value_or(QString()); },
            centre);
    });
}

} // namespace

namespace repair_suggestions {

CustomDialogue *openSuggestionDialog(RepairSuggestionsController *list,
                                     const std::optional<RepairSuggestionModel> &item,
                                     QWidget *context)
{
    auto *draft = new RepairSuggestionForm(list, item);
    auto *form = new FormView(draft->form);
    form->setObjectName(u"suggestionForm"_s);
    form->setMaxColumns(1);
    draft->setParent(form);
    const QPointer<RepairSuggestionForm> guard(draft);
    return DialogFrame::show(
        draft->dialogTitle(), form,
        [guard]() -> QCoro::Task<bool> {
            if (!guard)
                co_return true;
            co_return co_await guard->save();
        },
        {.width = 480, .dismissible = false}, context);
}

} // namespace repair_suggestions

RepairSuggestionsView::RepairSuggestionsView(RepairSuggestionsController *list, QWidget *parent)
    : ScreenBase(list ? list->words.title : QString(), parent)
{
    if (!list)
        return;
    m_grid = new MasterGrid<RepairSuggestionModel>(suggestionColumns(list->words), &list->dataList,
                                                   &list->pageSize);
    m_grid->setObjectName(u"suggestionsGrid"_s);
    const QPointer<RepairSuggestionsController> guarded(list);
    addAction(u"Add New"_s, u"plus"_s, [this, guarded] {
        if (guarded)
            repair_suggestions::openSuggestionDialog(guarded, std::nullopt, this);
    });
    bindList(this, m_grid, &list->dataList, {.exports = false});
    master_list::onRowButtons(
        m_grid, this, &list->dataList,
        [this, guarded](const RepairSuggestionModel &found) {
            if (guarded)
                repair_suggestions::openSuggestionDialog(guarded, found, this);
        },
        [guarded](const QString &id) {
            if (guarded)
                startTask(guarded->removeHandler(id));
        });
    // The list is the session's, shared with job-sheet entry: each opening shows it fresh.
    startTask(list->getData());
}
