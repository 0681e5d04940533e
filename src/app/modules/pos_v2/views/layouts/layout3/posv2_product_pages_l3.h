#pragma once

#include "app/widgets/screen_base.h"

#include <QPointer>

class CustomText;
class IconButtonV2;
class PosProductRows;
class PosSearchBar;
class PosSummaryBar;
class PosV2Controller;
class QLineEdit;
class TapArea;
class TileGrid;

// Layout 3's category browser over its bill page: a search bar that opens the search page (after
// starting a search with no text), "Add new product", the categories as pictures beside the
// chosen one's products, and a bar with the bill's total and "Continue" back to it. Every way of
// leaving clears the search text.
class Posv2ProductCategoryViewL3 : public ScreenBase
{
    Q_OBJECT
public:
    explicit Posv2ProductCategoryViewL3(PosV2Controller &controller, QWidget *parent = nullptr);
    ~Posv2ProductCategoryViewL3() override;

    TapArea *searchBar() const { return m_searchBar; }
    QWidget *addProductLink() const { return m_addProduct; }
    TileGrid *categoryEntries() const { return m_entries; }
    PosProductRows *products() const { return m_rows; }
    CustomText *totalText() const { return m_total; }
    IconButtonV2 *continueButton() const { return m_continue; }

    // The category browser, and the search page it opens, over the POS screen.
    static void open(PosV2Controller &controller);
    static void openSearch(PosV2Controller &controller);

private:
    void showTotal();

    QPointer<PosV2Controller> m_controller;
    TapArea *m_searchBar;
    QWidget *m_addProduct;
    TileGrid *m_entries;
    PosProductRows *m_rows;
    CustomText *m_total;
    IconButtonV2 *m_continue;
};

// Layout 3's product search page: the search (focused as the page opens) with its clear and
// scan buttons, the product rows with "Add" or the line's stepper, and while the bill has lines
// the summary bar back to it. Leaving clears the search text and redraws the totals behind.
class Posv2SearchProductViewL3 : public ScreenBase
{
    Q_OBJECT
public:
    explicit Posv2SearchProductViewL3(PosV2Controller &controller, QWidget *parent = nullptr);
    ~Posv2SearchProductViewL3() override;

    PosSearchBar *searchBar() const { return m_searchBar; }
    QLineEdit *searchEdit() const;
    PosProductRows *products() const { return m_rows; }
    PosSummaryBar *summaryBar() const { return m_summary; }

private:
    QPointer<PosV2Controller> m_controller;
    PosSearchBar *m_searchBar;
    PosProductRows *m_rows;
    PosSummaryBar *m_summary;
};
