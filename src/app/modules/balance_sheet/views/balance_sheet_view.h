#pragma once

#include "app/widgets/grid/export_helper.h"
#include "app/widgets/screen_base.h"

#include <QCoroTask>

class CustomDialogue;
class CustomText;
class CustomToggleButton;
class StatementTable;

// "/balance-sheet": the liabilities and the assets side by side over the totals line on a
// large window; on a small one two opening sections, each headed by its side's total. The
// filter sheet (to-date, locations) and the "Expanded View" switch that shows each group's
// accounts without asking the server again.
class BalanceSheetView : public ScreenBase
{
    Q_OBJECT
public:
    explicit BalanceSheetView(bool small, QWidget *parent = nullptr);

    StatementTable *liabilitiesTable() const { return m_liabilities; }
    StatementTable *assetsTable() const { return m_assets; }
    // The totals as shown ("Total Liabilities" and "Total Assets", or the section headings).
    QString totalLiabilitiesText() const;
    QString totalAssetsText() const;
    CustomToggleButton *expandedSwitch() const { return m_expanded; }
    CustomDialogue *openFilterMenuHandler();
    // The A4 print of what the tables show, opened in the PDF preview.
    QCoro::Task<> printPdf();
    // Where the workbook goes and what opens it (tests point them elsewhere).
    grid::ExportHelper exportHelper;

private:
    void showGroups();

    StatementTable *m_liabilities;
    StatementTable *m_assets;
    CustomText *m_totalLiabilities = nullptr;
    CustomText *m_totalAssets = nullptr;
    CustomToggleButton *m_expanded = nullptr;
};
