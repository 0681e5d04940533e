#pragma once

#include "app/data/models/product_model.h"
#include "app/widgets/barcode_strip.h"
#include "app/widgets/detail_page.h"

#include <QWidget>

#include <functional>
#include <memory>

class CustomText;
class ProductDetailController;
struct ThemeRoles;

namespace pdf {
class Barcode;
}

// The read-only panels of the product's page, made anew from the product after every load.
namespace product_panels {

// The photos (a carousel with its dots and thumbnails) with the "Active" or "Inactive" chip
// and the badges, the discount chip, the names, the sale price and the SKU, which a long press
// copies.
QWidget *headerCard(ProductDetailController &c, bool small);
// "Barcode" over the SKU's bars, with the button that prints its labels.
QWidget *barcodePanel(ProductDetailController &c);
DetailPage::FieldGroup productDetails(const ProductDetailController &c);
// The stock state and quantity; the management mode, opening stock and "Stock Managed".
DetailPage::FieldGroup inStockPanel(const ProductModel &product);
DetailPage::FieldGroup stockModePanel(const ProductModel &product);
DetailPage::FieldGroup additionalInfo(const ProductModel &product);
// "Variation", "Combo" and "Tags", each only when the product has them.
QList<DetailPage::FieldGroup> extras(const ProductModel &product);
// One batch of a small window's list: its variation values, sub-SKU, stock chip and edit
// button, and its figures under them.
QWidget *batchCard(ProductDetailController &c, const ProductVariationModel &line);

// A short text in a theme colour, named for the tests ("Active", a badge, the discount).
CustomText *chip(const QString &text, QColor ThemeRoles::*colour, const QString &name);

// A bordered button of an icon and a title ("Locations", "Cart").
QWidget *titledButton(const QString &title, const QString &icon, std::function<void()> onTap,
                      const QString &name);

// "ON" or "OFF" of a flag.
QString onOff(bool flag);

} // namespace product_panels
