#include "app/modules/pending/cart_controller.h"

void CartController::addProductHandler(const ProductModel &product,
                                       const ProductVariationModel &batch)
{
    QList<CartLine> all = lines();
    for (CartLine &line : all) {
        if (line.batch.id == batch.id && line.product.id == product.id) {
            line.quantity += 1;
            lines.assign(std::move(all));
            return;
        }
    }
    // Taxes and the price by the business's setting are the cart feature's; until it lands a
    // line sells at the batch's sale price.
    CartLine line;
    line.product = product;
    line.batch = batch;
    line.price = batch.salePriceInc.value_or(0);
    lines.append(std::move(line));
}
