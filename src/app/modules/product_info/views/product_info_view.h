#pragma once

#include "app/widgets/detail_page.h"

class ProductInfoController;
class CustomText;

// "/product-info": the product's pictures and status, its name, SKU and prices, its unit,
// category and brand, and a tile per batch at the chosen locations, each putting its batch into
// the cart; the title bar reloads and opens the cart, whose count it shows.
class ProductInfoView : public DetailPage
{
    Q_OBJECT
public:
    explicit ProductInfoView(QWidget *parent = nullptr);

    CustomText *cartBadge() const { return m_badge; }

private:
    void build(DetailPage &page);
    void showCount();

    ProductInfoController *m_controller;
    CustomText *m_badge = nullptr;
};
