#include "app/modules/pos_v2/views/layouts/widgets/product_row.h"

#include "app/core/form_field.h"
#include "app/helpers/entry_screen.h"
#include "app/modules/pos_v2/controllers/pos_v2_controller.h"
#include "app/modules/pos_v2/views/layouts/widgets/product_card.h"
#include "app/modules/pos_v2/views/pos_view_support.h"
#include "app/modules/pos_v2/widgets/number_entry.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/product_search_row.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

const QString rowBoxIcon = u":/assets/icons/products.svg"_s;

} // namespace

ProductRowAction::ProductRowAction(PosV2Controller &controller, const ProductModel &product,
                                   AddLook look, QWidget *parent)
    : QWidget(parent)
{
    QPointer<PosV2Controller> owner(&controller);
    const qsizetype line = pos_view::lineOf(controller, product);
    TextField *quantity = line >= 0 ? controller.dependencyField(u"quantity", line) : nullptr;
    // The line's input is the receiver of the typed text: a line removed before the row is
    // rebuilt takes the binding with it.
    QPointer<TextField> field(quantity);

    ProductSearchRowOptions o;
    o.filledAdd = look == AddLook::filled;
    o.onAdd = [owner, product] {
        if (owner)
            owner->selectProductHandler(product);
    };
    o.stepper = quantity && !product.isVariable;
    o.quantity = quantity ? quantity->value() : QString();
    o.onMinus = [owner, line] {
        if (owner)
            owner->decrement(line);
    };
    o.onPlus = [owner, line] {
        if (owner)
            owner->increment(line);
    };
    o.onQuantityTyped = [owner, field, line](const QString &text) {
        if (!field || !owner)
            return;
        field->setValue(text);
        owner->subTotalAmountHandler(line);
    };
    QWidget *action = productSearchRowAction(o);
    action->setParent(this);
    ui::setLayout(this, ui::row({action}, 0));
    if (!o.stepper) {
        m_add = qobject_cast<QAbstractButton *>(action);
        return;
    }
    m_minus = action->findChild<QAbstractButton *>(u"rowMinus"_s);
    m_plus = action->findChild<QAbstractButton *>(u"rowPlus"_s);
    m_quantity = action->findChild<QLineEdit *>(u"rowQuantity"_s);
    pos_entry::numberEntry(m_quantity);
    connect(quantity, &FieldBase::valueChanged, m_quantity, [edit = m_quantity, field] {
        if (field && edit->text() != field->value())
            edit->setText(field->value());
    });
}

QString ProductRow::priceFor(const ProductModel &product, Look look)
{
    if (!product.variationLines || product.variationLines->isEmpty())
        return u"N/A"_s;
    const ProductVariationModel &priced =
        look == Look::layout2 ? product.variationLines->last() : product.variationLines->first();
    return entry_screen::currencySymbol() +
           formatting::plainNumber(priced.salePriceInc.value_or(0));
}

ProductRow::ProductRow(PosV2Controller &controller, const ProductModel &product, Look look,
                       QWidget *parent)
    : QFrame(parent)
    , m_inBill(pos_view::lineOf(controller, product) >= 0)
{
    setObjectName(u"productRow"_s);
    setThemeRole(this, u"card"_s);
    QWidget *picture = pos_view::pictureBox(product.images.value(0), rowBoxIcon, 60, 40, 30);
    auto *pictureArea = new QFrame(this);
    setSurface(pictureArea, 3, 5);
    ui::setLayout(pictureArea, ui::column({picture}));
    pictureArea->setFixedSize(75, 80);

    CustomText::Style nameLook = CustomText::style(15, 500, Qt::AlignLeft, 1);
    if (m_inBill)
        nameLook.color = ThemeHelper::roles().primary;
    m_name = new CustomText(product.name.value_or(QString()), nameLook, this);
    m_name->setObjectName(u"rowTitle"_s);
    m_price = new CustomText(priceFor(product, look), CustomText::style(14, 500), this);
    m_price->setObjectName(u"rowPrice"_s);
    m_action = new ProductRowAction(controller, product,
                                    look == Look::layout2 ? ProductRowAction::AddLook::outlined
                                                          : ProductRowAction::AddLook::filled,
                                    this);
    auto *texts = ui::column(
        {m_name, ui::row({ui::aligned(m_price, Qt::AlignVCenter), ui::stretch(), m_action})},
        ui::space::tight);
    if (look == Look::layout2 && !product.badges.isEmpty()) {
        ui::addItems(texts, {new ProductBadges(product.badges, Qt::Horizontal)});
    }
    ui::addItems(texts, {ui::stretch()});
    ui::setLayout(this,
                  ui::row({ui::aligned(pictureArea, Qt::AlignVCenter), ui::Item(texts).grow(1)}),
                  QMargins(5, 5, 8, 5));
}

QString ProductRow::nameText() const
{
    return m_name->text();
}

QString ProductRow::priceText() const
{
    return m_price->text();
}
