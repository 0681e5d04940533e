#pragma once

class CrmBoardController;
class CustomDialogue;
class QWidget;

namespace lead_filter_panel {

// The board's filter panel: "Added On" and a text for each filter-enabled custom field of the
// active pipeline, filled from the board's filters. "Filter" writes them back and reads the first
// page again; "Reset" empties every filter of the board, the top bar's search and the stage tab
// too, and reads it once.
CustomDialogue *open(CrmBoardController *board, QWidget *context);

} // namespace lead_filter_panel
