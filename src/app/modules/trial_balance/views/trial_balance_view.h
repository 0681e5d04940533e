#pragma once

#include "app/widgets/grid/export_helper.h"
#include "app/widgets/screen_base.h"

#include <QCoroTask>

class CustomDialogue;
class CustomText;
class CustomToggleButton;
class StatementTable;

// "/trial-balance": the groups with their debit and credit over the total line, in one
// bordered, scrolling table; the filter sheet (to-date, locations) and the "Expanded View"
// switch that shows each group's accounts without asking the server again.
class TrialBalanceView : public ScreenBase
{
    Q_OBJECT
public:
    explicit TrialBalanceView(QWidget *parent = nullptr);

    StatementTable *table() const { return m_table; }
    CustomToggleButton *expandedSwitch() const { return m_expanded; }
    CustomDialogue *openFilterMenuHandler();
    // The A4 print of what the table shows, opened in the PDF preview.
    QCoro::Task<> printPdf();
    // Where the workbook goes and what opens it (tests point them elsewhere).
    grid::ExportHelper exportHelper;

private:
    void showGroups();

    StatementTable *m_table;
    CustomToggleButton *m_expanded;
};
