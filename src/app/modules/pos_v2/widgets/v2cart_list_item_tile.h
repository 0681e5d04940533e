#pragma once

#include "app/modules/pos_v2/widgets/cart_tile_base.h"

#include <QString>
#include <QStringList>

struct V2cartListItemTileOptions : CartTileOptions
{
    QString cost;
    bool showCost = false;
    QStringList variationLabels; // the non-empty ones, in attribute order
};

// A cart line of the large and medium POS screens: name, variation labels, price and (on
// request) the purchase cost, with minus, an editable quantity and plus. The quantity is the
// line's own input: every keystroke goes into it before onQuantityChanged runs, and a change made
// elsewhere (plus, minus) shows without calling it again. The tile keeps nothing else: the
// screen sets the price and the cost line when they change, so a tile being typed into is never
// rebuilt under the cursor. On the large screen it has a leading product icon.
class V2cartListItemTile : public CartTileBase
{
    Q_OBJECT
public:
    using Options = V2cartListItemTileOptions;

    V2cartListItemTile(Options options, TextField &quantity, QWidget *parent = nullptr);

    void setPrice(const QString &price);
    void setShowCost(bool show);

    bool showsCost() const;
    QStringList labelTexts() const;

    // The height a tile of this many variation labels takes.
    static int heightFor(qsizetype labels, bool largeScreen);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    CustomText *m_cost;
    QList<CustomText *> m_labels;
};
