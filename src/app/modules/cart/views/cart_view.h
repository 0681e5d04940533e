#pragma once

#include "app/modules/pos_v2/widgets/cart_tile_base.h"
#include "app/widgets/screen_base.h"

#include <QPointer>

class CartController;
class CustomText;
class IconButtonV2;
class NetworkImage;
class TapArea;
class TileGrid;
struct ProductVariationModel;

namespace sale_model {
struct ItemLine;
}

// One line of the cart: the picture (or the item icon), the name with × beside it, the batch's
// variation values in grey, its sale price, and minus, the quantity and plus. The quantity
// follows the line's own text, so plus and minus show without the card being made again.
class CartLineCard : public CartTileBase
{
    Q_OBJECT
public:
    static constexpr int height = 112;

    CartLineCard(CartController &controller, const sale_model::ItemLine &line, qsizetype index,
                 QWidget *parent = nullptr);

    NetworkImage *picture() const { return m_picture; }
    QAbstractButton *removeButton() const { return m_remove; }
    QStringList variationTexts() const;

    // The variation values shown under the name: the first, second and third in that order,
    // each whose kind is present.
    static QStringList variationValues(const ProductVariationModel &variation);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    NetworkImage *m_picture;
    QAbstractButton *m_remove;
    QList<CustomText *> m_variations;
};

// "/cart": the session's cart as cards, its totals with the bill discount, and "Continue" to the
// customer and the checkout. The scan button opens the camera; an empty cart says so above the
// totals.
class CartView : public ScreenBase
{
    Q_OBJECT
public:
    explicit CartView(QWidget *parent = nullptr);

    TileGrid *lines() const { return m_lines; }
    QWidget *scanButton() const { return m_scan; }
    CustomText *subTotalShown() const { return m_subTotal; }
    CustomText *discountBadge() const { return m_badge; }
    TapArea *discountRow() const { return m_discountRow; }
    CustomText *totalShown() const { return m_total; }
    IconButtonV2 *continueButton() const { return m_continue; }

private:
    void showTotals();
    void showState();

    QPointer<CartController> m_controller;
    TileGrid *m_lines;
    QWidget *m_scan;
    CustomText *m_subTotal;
    CustomText *m_badge;
    TapArea *m_discountRow;
    CustomText *m_total;
    IconButtonV2 *m_continue;
};
