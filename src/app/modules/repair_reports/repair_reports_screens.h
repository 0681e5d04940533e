#pragma once

class QWidget;

void registerRepairReportsScreens();
// The report as a page of another screen (the repairs frame): its gate over the view, the
// controller registered in the screen's scope when it is not there yet.
QWidget *repairReportsPage();
