#pragma once

#include "app/core/rx.h"
#include "app/data/models/product_model.h"
#include "app/widgets/screen_base.h"

#include <QPointer>

class AddPurchaseController;
class BottomSheetMobile;
class CustomDropDownListMobile;
class CustomInputFormField;
class CustomText;
class GridStatePanel;
class QLineEdit;
class QStackedWidget;
class QTimer;
class TileGrid;

// The small layout's product search: a search box, the camera, a category filter, the results a
// page at a time as cards with an add button or a quantity stepper, and a bar with the
// purchase's quantity and amount. The results, the page and the lines are the purchase
// controller's, so the page and the entry screen always show the same purchase. Leaving it (back,
// the bar, the system's back) clears the search, so the page opens next time on the unfiltered
// result.
class AddPurchaseSearchProductView : public ScreenBase
{
    Q_OBJECT
public:
    static constexpr QStringView pageName = u"AddPurchaseSearchProductView";

    explicit AddPurchaseSearchProductView(AddPurchaseController &controller,
                                          QWidget *parent = nullptr);

    // Makes the page known to the page stack, over the return's controller of the visit.
    static void provide();
    static bool open();

    QLineEdit *searchEdit() const;
    CustomDropDownListMobile *categoryList() const { return m_category; }
    TileGrid *productTiles() const { return m_tiles; }
    GridStatePanel *states() const { return m_states; }
    QWidget *pager() const { return m_pager; }
    CustomText *pageNumber() const { return m_pageNumber; }
    QWidget *summaryBar() const { return m_summary; }
    CustomText *summaryQuantity() const { return m_quantity; }
    CustomText *summaryTotal() const { return m_total; }
    const RxList<ProductModel> &shownProducts() const { return m_page; }

    // Clears the search and closes the page.
    void leave();
    // The add-product sheet: the product in the entry row, its quantity and prices typed, and
    // Confirm puts the line on the purchase as the entry row's add button does.
    BottomSheetMobile *getConfirmBottomSheet(const ProductModel &product, qsizetype index);

private:
    void showPage();
    void showState();
    void showSummary();
    QWidget *productTile(const ProductModel &product);

    QPointer<AddPurchaseController> m_controller;
    QString m_symbol;
    RxList<ProductModel> m_page;
    qsizetype m_lineCount = 0;
    CustomInputFormField *m_search = nullptr;
    QTimer *m_searchPause = nullptr;
    CustomDropDownListMobile *m_category = nullptr;
    QStackedWidget *m_stack = nullptr;
    TileGrid *m_tiles = nullptr;
    GridStatePanel *m_states = nullptr;
    GridStatePanel *m_loading = nullptr;
    QWidget *m_pager = nullptr;
    CustomText *m_pageNumber = nullptr;
    QWidget *m_summary = nullptr;
    CustomText *m_quantity = nullptr;
    CustomText *m_total = nullptr;
};
