#pragma once

#include "app/widgets/screen_base.h"

#include <QList>
#include <QPointer>

class CustomDialogue;
class CustomText;
class QScrollArea;
class QVBoxLayout;
class SalesProfitBillRow;
class SalesProfitReportController;

// "Sales Profit Report V2": the period's bills as the server worked out their profit, 20 a
// page ("Prev Page", the page, "Next Page" on a large window), and the nine totals under them.
// On a large window a bill is a row of five cells (its number, which opens the sale, with its
// date, staff and user; its amounts and profit; its items, each opening its product; each
// item's margin); on a small one a card. "Refresh" asks again, "Filter" opens the panel.
class SalesProfitReportView : public ScreenBase
{
    Q_OBJECT
public:
    explicit SalesProfitReportView(bool small, QWidget *parent = nullptr);

    CustomDialogue *openFilterMenuHandler();
    QWidget *bills() const { return m_bills; }
    QWidget *totals() const { return m_totals; }
    // The page number between "Prev Page" and "Next Page"; none on a small window.
    CustomText *pageText() const { return m_page; }
    QScrollArea *scrollArea() const { return m_scroll; }

    // "12.50": every figure with two places, a missing one 0.
    static QString figure(const std::optional<double> &value);

private:
    void showReport();

    QPointer<SalesProfitReportController> m_controller;
    bool m_small;
    QWidget *m_bills = nullptr;
    QVBoxLayout *m_billRows = nullptr;
    // Made as a page needs them and kept: a page step gives them other bills.
    QList<SalesProfitBillRow *> m_rows;
    QWidget *m_totals = nullptr;
    QVBoxLayout *m_totalRows = nullptr;
    CustomText *m_page = nullptr;
    QScrollArea *m_scroll = nullptr;
};
