#pragma once

#include <QList>

class CustomDialogue;
class CustomFilterBox;
class QWidget;
class ReportFrameController;

// The filters of a period report, over its controller's fields.
namespace report_frame {

// The report's filter panel over its fields, with `below` under them: Filter and Reset close
// it, then load the report or reset it while it stands.
CustomDialogue *openFilters(ReportFrameController *report, QWidget *context,
                            const QList<QWidget *> &below = {});
// The report's fields kept open above its rows, Reset and Filter under them at the right, which
// reset or load the report while it stands.
CustomFilterBox *filterBox(ReportFrameController *report, bool expanded);

} // namespace report_frame
