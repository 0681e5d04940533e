#pragma once

#include "app/helpers/product_search_page.h"

#include <QPointer>

class AddPurchaseController;
class BottomSheetMobile;

// The purchase's small-layout product search. "Add" of a product not on the purchase opens a
// sheet for its quantity and prices; of a variable product on it, its batches are entered again.
class AddPurchaseSearchProductView : public ProductSearchPage
{
    Q_OBJECT
public:
    static constexpr QStringView pageName = u"AddPurchaseSearchProductView";

    explicit AddPurchaseSearchProductView(AddPurchaseController &controller,
                                          QWidget *parent = nullptr);

    // Makes the page known to the page stack, over the purchase's controller of the visit.
    static void provide();
    static bool open();

    // The add-product sheet: the product in the entry row, its quantity and prices typed, and
    // Confirm puts the line on the purchase as the entry row's add button does.
    BottomSheetMobile *getConfirmBottomSheet(const ProductModel &product, qsizetype index);

private:
    QPointer<AddPurchaseController> m_controller;
};
