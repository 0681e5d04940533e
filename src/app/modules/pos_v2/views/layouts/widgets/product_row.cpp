#include "app/modules/pos_v2/views/layouts/widgets/product_row.h"

#include "app/core/form_field.h"
#include "app/modules/pos_v2/controllers/pos_v2_controller.h"
#include "app/modules/pos_v2/views/layouts/widgets/product_card.h"
#include "app/modules/pos_v2/views/pos_view_support.h"
#include "app/modules/pos_v2/widgets/number_entry.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"

#include <QBoxLayout>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

const QString rowBoxIcon = u":/assets/icons/products.svg"_s;

RoundedIconButton *stepButton(const QString &icon, const QString &name, std::function<void()> tap)
{
    RoundedIconButton::Options options;
    options.icon = icon;
    options.iconColor = ThemeHelper::roles().onPrimary;
    options.bgColor = ThemeHelper::roles().primary;
    options.onTap = std::move(tap);
    auto *button = new RoundedIconButton(options);
    button->setObjectName(name);
    return button;
}

} // namespace

ProductRowAction::ProductRowAction(PosV2Controller &controller, const ProductModel &product,
                                   AddLook look, QWidget *parent)
    : QWidget(parent)
{
    QPointer<PosV2Controller> owner(&controller);
    const qsizetype line = pos_view::lineOf(controller, product);
    TextField *quantity = line >= 0 ? controller.dependencyField(u"quantity", line) : nullptr;
    if (!quantity || product.isVariable) {
        IconButtonV2::Options options;
        options.title = u"Add"_s;
        options.icon = u":/assets/icons/plus.svg"_s;
        options.titleWeight = 500;
        options.horizontalPadding = 12;
        const ThemeRoles roles = ThemeHelper::roles();
        if (look == AddLook::filled) {
            options.bgColor = roles.primary;
            options.titleColor = roles.onPrimary;
            options.iconColor = roles.onPrimary;
            options.borderColor = roles.primary;
        } else {
            const QColor colour = ThemeHelper::isDark() ? roles.onPrimary : roles.primary;
            options.titleColor = colour;
            options.iconColor = colour;
            options.borderColor = colour;
        }
        options.onTap = [owner, product] {
            if (owner)
                owner->selectProductHandler(product);
        };
        auto *add = new IconButtonV2(options, this);
        add->setObjectName(u"rowAdd"_s);
        m_add = add;
        ui::setLayout(this, ui::row({add}, 0));
        return;
    }
    m_minus = stepButton(u":/assets/icons/minus.svg"_s, u"rowMinus"_s, [owner, line] {
        if (owner)
            owner->decrement(line);
    });
    m_plus = stepButton(u":/assets/icons/plus.svg"_s, u"rowPlus"_s, [owner, line] {
        if (owner)
            owner->increment(line);
    });
    m_quantity = new QLineEdit(quantity->value(), this);
    m_quantity->setObjectName(u"rowQuantity"_s);
    m_quantity->setAccessibleName(u"Quantity"_s);
    m_quantity->setFrame(false);
    m_quantity->setAlignment(Qt::AlignCenter);
    m_quantity->setFixedSize(40, 30);
    pos_entry::numberEntry(m_quantity);
    // The line's input is the receiver: a line removed before the row is rebuilt takes the
    // binding with it.
    QPointer<TextField> field(quantity);
    connect(m_quantity, &QLineEdit::textEdited, quantity,
            [owner, field, line](const QString &text) {
                if (!field || !owner)
                    return;
                field->setValue(text);
                owner->subTotalAmountHandler(line);
            });
    connect(quantity, &FieldBase::valueChanged, m_quantity, [edit = m_quantity, field] {
        if (field && edit->text() != field->value())
            edit->setText(field->value());
    });
    ui::setLayout(this, ui::row({m_minus, m_quantity, m_plus}, 0));
}

QString ProductRow::priceFor(const ProductModel &product, Look look)
{
    if (!product.variationLines || product.variationLines->isEmpty())
        return u"N/A"_s;
    const ProductVariationModel &priced =
        look == Look::layout2 ? product.variationLines->last() : product.variationLines->first();
    return pos_view::currencySymbol() + formatting::plainNumber(priced.salePriceInc.value_or(0));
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
