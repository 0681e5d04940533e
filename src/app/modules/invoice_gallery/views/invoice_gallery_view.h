#pragma once

#include "app/widgets/screen_base.h"

class InvoiceGalleryController;
class SegmentedControlWithActions;
class TileGrid;
class ViewPills;

// "/invoice-gallery": the title bar with "Offline" / "Online", the strip of template types, the
// grid of cards of the source shown, and the round sync button at the bottom right. The small
// layout puts its title at the start and a slimmer strip over a divider.
class InvoiceGalleryView : public ScreenBase
{
    Q_OBJECT
public:
    explicit InvoiceGalleryView(bool small, QWidget *parent = nullptr);

    TileGrid *grid() const { return m_grid; }
    ViewPills *typeStrip() const { return m_types; }
    SegmentedControlWithActions *sourceControl() const { return m_source; }
    QWidget *syncButton() const { return m_sync; }

    void refresh() override;

private:
    QWidget *makeCard(qsizetype index);
    void showState();

    InvoiceGalleryController *m_c;
    ViewPills *m_types;
    SegmentedControlWithActions *m_source;
    TileGrid *m_grid;
    QWidget *m_sync;
};

class InvoiceGalleryLargeScreenView : public InvoiceGalleryView
{
    Q_OBJECT
public:
    explicit InvoiceGalleryLargeScreenView(QWidget *parent = nullptr)
        : InvoiceGalleryView(false, parent)
    {}
};

class InvoiceGallerySmallScreenView : public InvoiceGalleryView
{
    Q_OBJECT
public:
    explicit InvoiceGallerySmallScreenView(QWidget *parent = nullptr)
        : InvoiceGalleryView(true, parent)
    {}
};
