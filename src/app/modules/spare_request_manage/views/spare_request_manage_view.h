#pragma once

#include "app/data/models/spare_request_model.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/screen_base.h"

#include <QPointer>

class CustomToggleButtons;
class ListScreenBinding;
class QScrollArea;
class SpareRequestManageController;

// The nine status tabs, scrolled sideways where the window is too narrow for them, kept on the
// controller's tab; `tabs` receives the tabs themselves.
QWidget *spareStatusTabs(SpareRequestManageController *controller, QWidget *owner,
                         CustomToggleButtons **tabs);

// The filter panel's pickers: every active user as servicer, the service advisors as advisor.
void bindSpareFilters(SpareRequestManageController *controller);

// "Spare Orders": the nine status tabs over the grid of the tab's requests, with the filter
// panel (spare, period, servicer, advisor) and each row's moves of the spare flow.
class SpareRequestManageView : public ScreenBase
{
    Q_OBJECT
public:
    explicit SpareRequestManageView(QWidget *parent = nullptr);

    RecordGrid<SpareRequestModel> *grid() const { return m_grid; }
    CustomToggleButtons *tabs() const { return m_tabs; }
    ListScreenBinding *binding() const { return m_binding; }

private:
    QPointer<SpareRequestManageController> m_controller;
    RecordGrid<SpareRequestModel> *m_grid;
    CustomToggleButtons *m_tabs = nullptr;
    ListScreenBinding *m_binding = nullptr;
};
