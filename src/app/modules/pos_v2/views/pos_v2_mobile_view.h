#pragma once

#include "app/widgets/screen_base.h"

#include <QPointer>

class CustomText;
class IconButtonV2;
class PosV2Controller;
class TileGrid;
class ToggleSwitchFace;

// Layout 1 on a window narrower than 768: the bill only. Its search box and its add button open
// the product search page; "Save" leads to the checkout.
class PosV2MobileView : public ScreenBase
{
    Q_OBJECT
public:
    explicit PosV2MobileView(PosV2Controller &controller, QWidget *parent = nullptr);

    ToggleSwitchFace *orderModeSwitch() const { return m_orderMode; }
    QWidget *searchBox() const { return m_searchBox; }
    QWidget *addButton() const { return m_add; }
    TileGrid *cartList() const { return m_cart; }
    CustomText *totalText() const { return m_total; }
    IconButtonV2 *saveButton() const { return m_save; }

    // The product search page over the POS screen.
    static void openSearchPage(PosV2Controller &controller);

private:
    QPointer<PosV2Controller> m_controller;
    QString m_symbol;
    ToggleSwitchFace *m_orderMode = nullptr;
    QWidget *m_searchBox = nullptr;
    QWidget *m_add = nullptr;
    TileGrid *m_cart = nullptr;
    CustomText *m_total = nullptr;
    IconButtonV2 *m_save = nullptr;
};
