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
    TileGrid *productRows() const { return m_rows; }
    GridStatePanel *states() const { return m_states; }
    QWidget *summaryBar() const { return m_summary; }
    CustomText *summaryQuantity() const { return m_quantity; }
    CustomText *summaryTotal() const { return m_total; }

    // The row height: the price section open shows the purchase price and the MRP.
    static int rowHeight(bool open);

private:
    void showState();
    void showSummary();
    void fillCategories();
    QWidget *productRow(const ProductModel &product);

    QPointer<PosV2Controller> m_controller;
    QString m_symbol;
    CustomInputFormField *m_search = nullptr;
    CustomDropDownListMobile *m_category = nullptr;
    TileGrid *m_rows = nullptr;
    GridStatePanel *m_states = nullptr;
    GridStatePanel *m_loading = nullptr;
    QStackedWidget *m_stack = nullptr;
    QWidget *m_summary = nullptr;
    CustomText *m_quantity = nullptr;
    CustomText *m_total = nullptr;
};
