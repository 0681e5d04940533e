#pragma once

#include "app/modules/dashboard_design/controllers/dashboard_design_controller.h"
#include "app/widgets/screen_base.h"
#include "app/widgets/tap_area.h"

#include <QPointer>

class QVBoxLayout;

// A dotted box with a large "+": an empty container, or the box that adds a row.
class DesignSlot : public TapArea
{
    Q_OBJECT
public:
    enum class Look { container, addRow };
    explicit DesignSlot(Look look, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Look m_look;
};

// The picture of a row layout (green blocks in its shares) or of a block (its colour); a tap
// chooses it.
class DesignPreview : public TapArea
{
    Q_OBJECT
public:
    DesignPreview(const DashboardWidgetModel &entry, QWidget *parent = nullptr);
    const DashboardWidgetModel &entry() const { return m_entry; }
    QSize sizeHint() const override { return {200, 80}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    DashboardWidgetModel m_entry;
};

// "/dashboard-design": the rows on a large or medium window, a notice on a small one.
class DashboardDesignView : public ScreenBase
{
    Q_OBJECT
public:
    explicit DashboardDesignView(QWidget *parent = nullptr);

    // The "Add Layout" dialog, and the library of one empty container.
    void showAddParentRowDialog();
    void showDashboardWidgetLibrary(const DashboardDesignController::Path &container);

private:
    QWidget *largeScreen(QWidget *parent);
    void rebuild();
    QWidget *node(const DashboardWidgetModel &node, const DashboardDesignController::Path &path);

    QPointer<DashboardDesignController> m_controller;
    QPointer<QVBoxLayout> m_rows;
};
