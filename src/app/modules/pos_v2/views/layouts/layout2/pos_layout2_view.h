#pragma once

#include "app/modules/pos_v2/views/pos_large_screen_frame.h"
#include "app/modules/pos_v2/views/pos_v2_mobile_view.h"
#include "app/widgets/responsive_widget.h"

class BottomTotalAea;
class GridStatePanel;
class PosBillColumn;
class PosProductGrid;
class PosV2Controller;
class TileGrid;

// Layout 2 by the width it is given: the large screen with four product columns from 1366, the
// same screen with three from 768, the small page below.
class PosLayout2View : public ResponsiveWidget
{
    Q_OBJECT
public:
    explicit PosLayout2View(PosV2Controller &controller, QWidget *parent = nullptr);
};

// Layout 2 on a large or medium window: the categories as text tiles, the product cards
// (`gridColumnCount` columns) and the bill column, which turns into the order panel in order mode.
class PosLayout2LargeScreenView : public PosLargeScreenFrame
{
    Q_OBJECT
public:
    PosLayout2LargeScreenView(PosV2Controller &controller, int gridColumnCount,
                              QWidget *parent = nullptr);

    PosBillColumn *bill() const { return m_bill; }

private:
    PosBillColumn *m_bill = nullptr;
};

// Layout 2 on a small window: layout 1's bill page with the order switch captioned, the title at
// the start, layout 2's cart tiles, its product panel and its small totals bar.
class PosLayout2SmallScreenView : public PosV2MobileView
{
    Q_OBJECT
public:
    explicit PosLayout2SmallScreenView(PosV2Controller &controller, QWidget *parent = nullptr);

    BottomTotalAea *totalsBar() const { return m_totals; }
    // The product panel over the POS screen.
    static void openProductPanel(PosV2Controller &controller);

private:
    PosLayout2SmallScreenView(PosV2Controller &controller, BottomTotalAea *totals, QWidget *parent);

    BottomTotalAea *m_totals;
};
