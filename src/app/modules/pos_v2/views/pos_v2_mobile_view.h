#pragma once

#include "app/data/models/sale_model.h"
#include "app/widgets/screen_base.h"

#include <QPointer>

#include <functional>

class CustomText;
class IconButtonV2;
class PosV2Controller;
class TileGrid;
class ToggleSwitchFace;

// Layout 1 on a window narrower than 768: the bill only. Its search box and its add button open
// the product search page; "Save" leads to the checkout. Layout 2's small screen is this page with
// its own cart tiles, product page and bottom bar.
class PosV2MobileView : public ScreenBase
{
    Q_OBJECT
public:
    explicit PosV2MobileView(PosV2Controller &controller, QWidget *parent = nullptr);

    ToggleSwitchFace *orderModeSwitch() const { return m_orderMode; }
    // The switch's caption; null without one.
    CustomText *orderModeCaption() const { return m_orderModeCaption; }
    QWidget *searchBox() const { return m_searchBox; }
    QWidget *addButton() const { return m_add; }
    TileGrid *cartList() const { return m_cart; }
    CustomText *totalText() const { return m_total; }
    IconButtonV2 *saveButton() const { return m_save; }

    // The product search page over the POS screen.
    static void openSearchPage(PosV2Controller &controller);

protected:
    // What a layout changes of the page.
    struct SmallLook
    {
        bool titleAtStart = false;
        QString switchCaption;
        // The tile of the cart line at an index.
        std::function<QWidget *(QWidget *page, const sale_model::ItemLine &line, qsizetype index)>
            tile;
        // The page the search box and the add button open.
        std::function<void()> openProducts;
        // The bar at the foot; none: the total and "Save".
        QWidget *bottom = nullptr;
    };
    PosV2MobileView(PosV2Controller &controller, SmallLook look, QWidget *parent);

private:
    QWidget *layoutOneBottom();
    static SmallLook layoutOne(PosV2Controller &controller);

    QPointer<PosV2Controller> m_controller;
    QString m_symbol;
    ToggleSwitchFace *m_orderMode = nullptr;
    CustomText *m_orderModeCaption = nullptr;
    QWidget *m_searchBox = nullptr;
    QWidget *m_add = nullptr;
    TileGrid *m_cart = nullptr;
    CustomText *m_total = nullptr;
    IconButtonV2 *m_save = nullptr;
};
