#pragma once

#include "app/widgets/screen_base.h"

#include <QList>
#include <QPointer>

class CustomDialogue;
class CustomFilterBox;
class CustomText;
class QScrollArea;
class QVBoxLayout;
class SalesProfitOldBillRow;
class SalesProfitReportOldController;

// "Sales Profit Report V1": the period's bills, 20 a page, their amounts and each line's margin
// worked out here, and six totals under them. On a large window a bill is a row under the
// header "S/n", "Invoice No", "Amount", "Items", "Margin" (margins on the price before tax); on a
// small one a card (margins on the price with tax). A large window keeps the filter open above
// the bills; a small one's "Filter" opens the panel. Nothing is asked before it is used.
class SalesProfitReportOldView : public ScreenBase
{
    Q_OBJECT
public:
    explicit SalesProfitReportOldView(bool small, QWidget *parent = nullptr);

    CustomDialogue *openFilterMenuHandler();
    // None on a small window.
    CustomFilterBox *filterBox() const { return m_filterBox; }
    QWidget *bills() const { return m_bills; }
    QWidget *totals() const { return m_totals; }
    QWidget *pager() const { return m_pager; }
    CustomText *pageText() const { return m_page; }

private:
    void bindFilters();
    void showBills();
    void showTotals();

    QPointer<SalesProfitReportOldController> m_controller;
    bool m_small;
    QWidget *m_bills = nullptr;
    QVBoxLayout *m_billRows = nullptr;
    QList<SalesProfitOldBillRow *> m_rows;
    QWidget *m_pager = nullptr;
    CustomText *m_page = nullptr;
    QWidget *m_totals = nullptr;
    QList<CustomText *> m_totalValues;
    QScrollArea *m_scroll = nullptr;
    CustomFilterBox *m_filterBox = nullptr;
};
