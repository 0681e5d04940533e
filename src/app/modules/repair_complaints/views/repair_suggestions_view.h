#pragma once

#include "app/data/models/repair_suggestion_model.h"
#include "app/widgets/screen_base.h"

#include <optional>

class CustomDialogue;
template<typename R>
class MasterGrid;
class RepairSuggestionsController;

namespace repair_suggestions {

// The suggestion dialog: a box on a large window, a sheet along the foot of a small one.
CustomDialogue *openSuggestionDialog(RepairSuggestionsController *list,
                                     const std::optional<RepairSuggestionModel> &item,
                                     QWidget *context);

} // namespace repair_suggestions

// "/repair-complaints" and "/repair-conditions": the session's list of that kind in the master
// grid, loaded again each time the screen opens.
class RepairSuggestionsView : public ScreenBase
{
    Q_OBJECT
public:
    explicit RepairSuggestionsView(RepairSuggestionsController *list, QWidget *parent = nullptr);

    MasterGrid<RepairSuggestionModel> *grid() const { return m_grid; }

private:
    MasterGrid<RepairSuggestionModel> *m_grid = nullptr;
};
