#pragma once

#include "app/widgets/screen_base.h"

#include <QPointer>

class CustomToggleButtons;
class PaginationWidgetV2;
class QVBoxLayout;
class SpareRequestManageController;

// "Spare Orders" on a small window: the status tabs, one card per request of the page (its job,
// date, status, spare, technician and advisor, and its moves), and the pager under them.
class SpareRequestManageSmallView : public ScreenBase
{
    Q_OBJECT
public:
    explicit SpareRequestManageSmallView(QWidget *parent = nullptr);

    PaginationWidgetV2 *pager() const { return m_pager; }
    CustomToggleButtons *tabs() const { return m_tabs; }

private:
    void showCards();

    QPointer<SpareRequestManageController> m_controller;
    CustomToggleButtons *m_tabs;
    QVBoxLayout *m_cards;
    PaginationWidgetV2 *m_pager;
};
