#pragma once

#include "app/widgets/detail_page.h"

#include <QPointer>

class RepairDetailsController;

// "/repair-details": one job sheet, titled "<label> Details", in one of three layouts. The large
// one (from 1366) puts the sheet's panels in a column twice as wide as the column of quick
// actions, customer, status steps, notes and attachments; the medium one (768 to 1365) is one
// column with a strip of quick actions; the small one a column whose actions sit in the title
// bar's sheet. Every action that changes the sheet loads it again when it reports completion.
class RepairDetailsView : public DetailPage
{
    Q_OBJECT
public:
    enum class Layout { large, medium, small };
    explicit RepairDetailsView(Layout layout, QWidget *parent = nullptr);

    Layout layout() const { return m_layout; }
    // The quick actions of this layout, in order.
    QStringList quickActionTitles() const;

private:
    void build(DetailPage &page);
    QWidget *quickActions(bool grid);

    QPointer<RepairDetailsController> m_controller;
    // The first reply's first-time work, prepared while it is awaited; none once it came.
    QPointer<QObject> m_warmUp;
    Layout m_layout;
};

// The route's page: the three layouts by the window's width.
QWidget *repairDetailsPage();
// The attachments of the sheet shown, opened on the one at `index`.
void showGalleryView(const QStringList &urls, int index, QWidget *context);
