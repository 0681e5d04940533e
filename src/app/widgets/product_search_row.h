#pragma once

#include <QFrame>
#include <QString>
#include <QWidget>

#include <functional>

class CustomText;

// What one product shows on a small screen's product search page (the POS's, the sales
// return's): its name (in the primary colour once it is in the cart) and code, its price with
// the toggle of the price details and its stock, and at the right "Add" or the stepper of the
// cart line that holds it.
struct ProductSearchRowOptions
{
    QString title;
    bool inCart = false;
    QString sku;
    QString price; // the price section's heading: the currency symbol and the price
    QString stock;
    // Shown in the warning colour in place of the price section (a product without batches).
    QString unavailable = {};
    bool detailsOpen = false;
    std::function<void()> onToggleDetails = {};
    QString purchasePrice = {}; // the open details
    QString mrp = {};
    std::function<void()> onAdd = {};
    // The stepper in place of "Add": the line's quantity as typed, minus and plus.
    bool stepper = false;
    QString quantity = {};
    std::function<void()> onMinus = {};
    std::function<void()> onPlus = {};
    std::function<void(const QString &)> onQuantityTyped = {};
    // "Add" filled with the primary colour rather than outlined with it.
    bool filledAdd = false;
    // The caller's own widget in place of "Add" or the stepper (the row takes it).
    QWidget *action = nullptr;
};

// The row as a card. Its parts are named for tests and bindings: "rowTitle", "rowPrice",
// "rowStock", "rowPurchasePrice", "rowMrp", "rowAdd", "rowMinus", "rowQuantity", "rowPlus".
QWidget *productSearchRow(const ProductSearchRowOptions &options);
// "Add" or the stepper alone, as the row shows them, for rows of other looks.
QWidget *productSearchRowAction(const ProductSearchRowOptions &options);
// The height of a row, with its price details open or closed.
int productSearchRowHeight(bool detailsOpen);

// The bar at the foot of a search page: the cart's quantity at the left, its amount and an arrow
// at the right; a tap anywhere on it leads back to the cart.
class SearchSummaryBar : public QFrame
{
    Q_OBJECT
public:
    explicit SearchSummaryBar(QWidget *parent = nullptr);

    CustomText *quantity() const { return m_quantity; }
    CustomText *total() const { return m_total; }

Q_SIGNALS:
    void tapped();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    CustomText *m_quantity;
    CustomText *m_total;
};
