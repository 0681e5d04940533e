#pragma once

#include "app/data/models/product_model.h"
#include "app/widgets/screen_base.h"

#include <QFrame>
#include <QPointer>

class CustomDropDownListMobile;
class CustomInputFormField;
class CustomText;
class GridStatePanel;
class IconButtonV2;
class PosProductRows;
class PosSearchBar;
class PosSummaryBar;
class PosV2Controller;
class QLineEdit;
class QStackedWidget;
class TileGrid;

// The product picker of the small POS screen: search by text, category or scanned code, add a
// product or change the quantity of one already in the bill, and back to the bill. Every way of
// leaving clears the search text; the last result stays for the next visit and the large screen.
class Posv2SearchProductView : public ScreenBase
{
    Q_OBJECT
public:
    explicit Posv2SearchProductView(PosV2Controller &controller, QWidget *parent = nullptr);
    ~Posv2SearchProductView() override;

    QLineEdit *searchEdit() const;
    CustomDropDownListMobile *categoryList() const { return m_category; }
    TileGrid *productRows() const;
    GridStatePanel *states() const;
    PosSummaryBar *summaryBar() const { return m_summary; }
    CustomText *summaryQuantity() const;
    CustomText *summaryTotal() const;

    // The row height: the price section open shows the purchase price and the MRP.
    static int rowHeight(bool open);

private:
    void fillCategories();
    QWidget *productRow(const ProductModel &product);

    QPointer<PosV2Controller> m_controller;
    QString m_symbol;
    PosSearchBar *m_searchBar = nullptr;
    CustomDropDownListMobile *m_category = nullptr;
    PosProductRows *m_rows = nullptr;
    PosSummaryBar *m_summary = nullptr;
};
