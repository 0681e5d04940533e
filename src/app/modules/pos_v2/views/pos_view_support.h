#pragma once

#include "app/data/models/sale_model.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <QCoroTask>

#include <functional>
#include <optional>

class GridStatePanel;
class IconButtonV2;
class QColor;
class PosV2Controller;
class QFrame;
class QLayout;
class QStackedWidget;
class RoundedIconButton;
class QWidget;
class TextField;
class TileGrid;
struct ProductModel;

// What the POS layouts show of a bill, worked out once for all of them.
namespace pos_view {

// "Colour : Red" for each of the line's variation attributes that has a value, in order.
QStringList variationLabels(const sale_model::ItemLine &line);
// The sub-SKU of the line's variation; empty when the line has no variation or it has none.
QString lineSku(const sale_model::ItemLine &line);
// The purchase cost of a line's product (its last variation line's cost and tax; missing counts 0).
double purchaseCost(const sale_model::ItemLine &line);

// The inputs a cart line's tile shows and edits; none once the controller is gone or the line
// has no inputs (yet).
struct LineInputs
{
    TextField *quantity;
    TextField *price;
};
std::optional<LineInputs> lineInputs(const PosV2Controller *controller, qsizetype line);
// Keeps the text named "price" of a line's tile on the currency symbol and the line's unit price
// as the price editor changes it, so that the tile need not be made anew.
void followPrice(QWidget *tile, TextField *price);

// The first line of the bill that sells the product, compared by `_id`; -1 when there is none. A
// record without an id is in no line, rather than in every line whose product lacks one too.
qsizetype lineOf(const PosV2Controller &controller, const ProductModel &product);

// Runs `then` (with `context` as its receiver) whenever the inventory's categories change, and
// whenever the chosen one does.
void followCategories(QObject *context, const PosV2Controller &controller,
                      std::function<void()> then);

// The grey behind a picture, an icon or a circle: the theme's neutral fill, which is light in
// both modes, gives way to a dark panel colour in the dark one.
QColor neutralFill();

// The rounded card the columns of the large layouts stand on.
QFrame *posPanel(QLayout *content);
// A page over the POS screen that is no route of its own (the product pages, the scan view): made
// by `builder` each time it is pushed under `name`, and gone when it is left.
void pushPage(QStringView name, std::function<QWidget *()> builder);
// A product's or a category's picture, filling the box it is placed in: loaded through the
// image cache with a shimmering placeholder `placeholderHeight` high while it loads, and `icon`
// at `failedIcon` pixels when it cannot be loaded; `icon` at `noneIcon` pixels without an
// address. The picture is named "picture", the icon alone "pictureIcon".
QWidget *pictureBox(const QString &url, const QString &icon, int placeholderHeight, int failedIcon,
                    int noneIcon);
// "Continue" with a forward arrow on the primary colour, 40 high: the way back to the bill.
IconButtonV2 *continueButton(std::function<void()> onTap);
// A product page's body: `content`, or in its place the loading box while a search or a lookup
// runs.
QWidget *busyBody(const PosV2Controller &controller, QWidget *content);
// What a list of cards shows while it loads: `count` placeholder boxes `height` high, `columns`
// to a row, `spacing` apart.
TileGrid *placeholders(int count, int height, int columns, int spacing);

// The states of a product list: skeleton rows while a category loads, "No Products Found" with
// its picture when nothing is found.
GridStatePanel *productStatePanel();
// Brings up in the stack what the product list is at: the state panel while a category loads or
// when no product is found, the list otherwise.
void showProductState(const PosV2Controller &controller, QStackedWidget *stack, QWidget *list,
                      GridStatePanel *states);

// The scan button of the POS bars: the camera scanner, whose code is looked up as a typed SKU.
RoundedIconButton *scanButton(QWidget *context, PosV2Controller &controller);

// The price editor of a cart line: a dialog on large windows, a bottom sheet on small ones.
void openPriceEditor(QWidget *context, PosV2Controller &controller, qsizetype line, bool asSheet);
// What touching a cart line's tile does: edit its price, step or retype its quantity. Each does
// nothing once the controller is gone, since a tile can outlive the bill it was made for.
struct LineActions
{
    std::function<void()> onTap;
    std::function<void()> onIncrement;
    std::function<void()> onDecrement;
    std::function<void()> onQuantityChanged;
};
LineActions lineActions(QWidget *context, PosV2Controller *controller, qsizetype line,
                        bool priceAsSheet);
// Gives a tile's options (each layout has its own tile) the line's actions.
template<typename Options>
void setLineActions(Options &options, LineActions actions)
{
    options.onTap = std::move(actions.onTap);
    options.onIncrement = std::move(actions.onIncrement);
    options.onDecrement = std::move(actions.onDecrement);
    options.onQuantityChanged = std::move(actions.onQuantityChanged);
}
// The bill discount dialog.
void openDiscountDialog(QWidget *context, PosV2Controller &controller);
// "Save Order" / "Update Order": refused with "Already Invoiced" while a sale is edited.
void saveOrderButton(PosV2Controller &controller);

} // namespace pos_view
