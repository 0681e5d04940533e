#pragma once

#include "app/widgets/screen_base.h"

#include <QPointer>
#include <QWidget>

class AddLandedCostVoucherController;
class CustomText;
class EntryTableBase;
class FormView;

// "/add-landed-cost-voucher": the voucher's form on a large window, the switch-to-desktop page
// on a small one.
class AddLandedCostVoucherView : public QWidget
{
    Q_OBJECT
public:
    explicit AddLandedCostVoucherView(QWidget *parent = nullptr);
    QWidget *layoutView() const;

private:
    QWidget *m_responsive = nullptr;
};

// The header (date, series, narration), the purchases taken with their table, the items they
// bought with the charges per unit (typed under "Manual"), the expenses with the method and
// "Calculate Landed Cost", then Cancel and Save.
class AddLandedCostVoucherLargeView : public ScreenBase
{
    Q_OBJECT
public:
    explicit AddLandedCostVoucherLargeView(AddLandedCostVoucherController &controller,
                                           QWidget *parent = nullptr);

    FormView *header() const { return m_header; }
    FormView *purchaseRow() const { return m_purchaseRow; }
    FormView *expenseRow() const { return m_expenseRow; }
    EntryTableBase *purchases() const { return m_purchases; }
    EntryTableBase *items() const { return m_items; }
    EntryTableBase *expenses() const { return m_expenses; }
    QString summaries() const;

private:
    QPointer<AddLandedCostVoucherController> m_controller;
    FormView *m_header = nullptr;
    FormView *m_purchaseRow = nullptr;
    FormView *m_expenseRow = nullptr;
    FormView *m_method = nullptr;
    EntryTableBase *m_purchases = nullptr;
    EntryTableBase *m_items = nullptr;
    EntryTableBase *m_expenses = nullptr;
    CustomText *m_purchaseSummary = nullptr;
    CustomText *m_itemSummary = nullptr;
    CustomText *m_expenseSummary = nullptr;
};
