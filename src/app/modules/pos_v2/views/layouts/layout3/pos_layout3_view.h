#pragma once

#include "app/modules/pos_v2/views/pos_large_screen_frame.h"
#include "app/widgets/responsive_widget.h"

class GridStatePanel;
class PosBillColumn;
class PosProductGrid;
class PosV2Controller;
class TileGrid;

// Layout 3 by the width it is given: the large screen with four product columns from 1366, the
// same screen with three from 768, the single bill page below.
class PosLayout3View : public ResponsiveWidget
{
    Q_OBJECT
public:
    explicit PosLayout3View(PosV2Controller &controller, QWidget *parent = nullptr);
};

// Layout 3 on a large or medium window: the categories as a column of pictures, the product
// cards (`gridColumnCount` columns) and layout 2's bill column with layout 3's tiles and bar.
class PosLayout3LargeScreenView : public PosLargeScreenFrame
{
    Q_OBJECT
public:
    PosLayout3LargeScreenView(PosV2Controller &controller, int gridColumnCount,
                              QWidget *parent = nullptr);

    TileGrid *categoryEntries() const { return m_entries; }
    PosBillColumn *bill() const { return m_bill; }

private:
    TileGrid *m_entries = nullptr;
    PosBillColumn *m_bill = nullptr;
};
