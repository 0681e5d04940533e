#pragma once

#include "app/widgets/screen_base.h"

class ProductInfoController;
class CustomText;
class QVBoxLayout;

// "/product-info": the product's pictures and status, its name, SKU and prices, its unit,
// category and brand, and a tile per batch at the chosen locations, each putting its batch into
// the cart; the title bar reloads and opens the cart, whose count it shows.
class ProductInfoView : public ScreenBase
{
    Q_OBJECT
public:
    explicit ProductInfoView(QWidget *parent = nullptr);

    CustomText *cartBadge() const { return m_badge; }

private:
    void rebuild();
    void showCount();

    ProductInfoController *m_controller;
    QWidget *m_page = nullptr;
    QVBoxLayout *m_column = nullptr;
    CustomText *m_badge = nullptr;
};
