#pragma once

#include "app/helpers/product_search_page.h"

#include <QPointer>
#include <QStringView>

#include <functional>

class PurchaseEntryCore;
class BottomSheetMobile;

// The small-layout product search of a purchase or an expense purchase. "Add" of a product not on
// the purchase opens a sheet for its quantity and prices; of a variable product on it, its batches
// are entered again.
class AddPurchaseSearchProductView : public ProductSearchPage
{
    Q_OBJECT
public:
    // The purchase's page, and the expense purchase's.
    static constexpr QStringView pageName = u"AddPurchaseSearchProductView";
    static constexpr QStringView expensePageName = u"AddExpensePurchaseProductSearchView";

    // `prices`: the add-product sheet also asks for the MRP and the selling price the stock is
    // to carry (a purchase of stock does, an expense purchase does not).
    AddPurchaseSearchProductView(PurchaseEntryCore &controller, bool prices,
                                 QWidget *parent = nullptr);

    // Makes the page `name` known to the page stack, over the entry `controller` finds for the
    // visit.
    static void provide(QStringView name, std::function<PurchaseEntryCore *()> controller,
                        bool prices);
    static bool open(QStringView name);

    // The add-product sheet: the product in the entry row, its quantity and prices typed, and
    // Confirm puts the line on the purchase as the entry row's add button does. A product the
    // entry refuses opens none.
    BottomSheetMobile *getConfirmBottomSheet(const ProductModel &product, qsizetype index);

private:
    QPointer<PurchaseEntryCore> m_controller;
    bool m_prices = true;
};
