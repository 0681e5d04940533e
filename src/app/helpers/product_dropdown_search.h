#pragma once

#include "app/data/models/product_model.h"
#include "app/widgets/picker/search_picker.h"

// The product field of the entry screens: searched on the server (the session's selected
// location) 300 ms after the last keystroke, the previous results staying on offer meanwhile,
// shown as simple or modern tiles as the device's POS settings say
// (posSettings.productDropdownSearchDesign, read once when the picker is made; "simple" gives the
// simple tiles, anything else the modern ones). A choice hands the product, as the reply gave
// it, to onSelected and moves to the next field when there is one.
class ProductDropDownSearch : public SearchPicker<ProductModel>
{
public:
    enum class Design { simple, modern };
    // The markers of a modern tile, left to right.
    enum class Marker { variations, inStock, outOfStock };

    explicit ProductDropDownSearch(PickerOptions options = {}, QWidget *parent = nullptr);

    Design design() const { return m_design; }

    // The device's design now.
    static Design storedDesign();
    // The currency symbol, the last variation line's price with tax in its shortest form and a
    // blank ("₹120.0 "); empty without variation lines.
    static QString priceText(const ProductModel &product, const QString &symbol);
    // The stock with two decimals and the unit's short name ("12.00 pcs"); empty for a product
    // whose stock is not managed (simple tiles) or "Vast" (modern tiles).
    static QString stockText(const ProductModel &product, Design design);
    static QList<Marker> markers(const ProductModel &product);
    // What a tile shows, as texts: the name, the line under it and the stock at its end.
    static PickerTile productTile(const ProductModel &product, Design design,
                                  const QString &symbol);

private:
    Design m_design;
};
