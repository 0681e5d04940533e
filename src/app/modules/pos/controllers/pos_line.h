#pragma once

#include "app/data/models/product_model.h"
#include "app/data/models/product_variation_model.h"

#include <QString>
#include <QStringList>

#include <optional>

// One line of the classic POS as the cashier edits it: the product and batch it sells and the
// texts its cells show. The texts are the editing state: the totals add them up and the save
// builds the line's amounts from them, so a line's figures can never drift from what its row
// shows, and a line and its texts can never part when another line is added or removed. The entry
// row under the table is a line of the same kind, not yet in the sale.
// Its members stand in pos_controller.cpp, beside the controller that edits the lines.
struct PosLine
{
    std::optional<ProductModel> product;
    std::optional<ProductVariationModel> variation; // the batch
    QString sku;                                    // typed in the entry row only
    QString productName;
    QString quantity = QStringLiteral("1");
    QString unitPrice = QStringLiteral("0"); // before the line's discount
    QString lineDiscountType = QStringLiteral("fixed");
    QString lineDiscountAmount = QStringLiteral("0"); // per unit
    QString unitMrp = QStringLiteral("0");
    QString itemTax = QStringLiteral("0"); // of the whole line
    QString subTotal = QStringLiteral("0");
    QString sellLineNote;
    bool isHidden = false;
    double unitPurchasePrice = 0;
    std::optional<QString> staff; // a loaded line's staff member, by id
    // True while the line's product cell is the product search (a replacement being chosen).
    bool editMode = false;

    bool operator==(const PosLine &) const = default;

    // "name : value" of each named variation attribute of the batch, for the box under the
    // product's name; none when the first attribute has no name, whatever the other two hold.
    QStringList variationTexts() const;
    // The cost under the price: purchase price and its tax of the product's last batch, or none
    // when the product has no batch.
    std::optional<double> purchaseCost() const;
};
