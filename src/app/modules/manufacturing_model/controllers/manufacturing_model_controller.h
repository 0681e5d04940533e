#pragma once

#include "app/core/rx.h"

#include <QObject>

class BomController;
class ProductionVouchersController;

// "/manufacturing-model": the tab shown (0 the production vouchers, 1 the bills of materials).
// The route makes both lists' controllers with it, so both first pages are asked at once, and a
// switch of tab keeps each list's page, size and rows.
class ManufacturingModelController : public QObject
{
    Q_OBJECT
public:
    enum Tab { vouchersTab = 0, bomTab = 1 };

    explicit ManufacturingModelController(QObject *parent = nullptr);

    Rx<int> selectedIndex{vouchersTab};

    static ProductionVouchersController *vouchers();
    static BomController *boms();

    // The small window's "+": a new record of the tab shown; its list loads page 0 when the entry
    // closes.
    void addNew();

    // The top bar: "Sale" the point of sale, "POS" (and the small window's cart) the till; the
    // search is not a search yet; the logo opens the main side menu where it is hidden (windows
    // below the large class).
    static void openSale();
    static void openPos();
    static void searchTapped();
    static void logoTapped(bool largeWindow);
};
