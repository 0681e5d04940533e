#include "app/modules/product_detail/views/product_panels.h"

#include "app/helpers/settings_getters.h"
#include "app/helpers/settings_helper.h"
#include "app/modules/product_detail/controllers/product_detail_controller.h"
#include "app/session/session_state.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/barcode_strip.h"
#include "app/widgets/buttons/icon_button_to.h"
#include "app/widgets/buttons/long_press.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/custom_toggle_button.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/line_data_widget.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/photo_carousel.h"

#include <QFrame>
#include <QMouseEvent>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace product_panels {

namespace {

using Field = DetailPage::Field;

// A text that copies itself on a long press, as the SKU of the product's header does.
class HoldToCopy : public CustomText
{
public:
    HoldToCopy(const QString &shown, QString copied, Style style)
        : CustomText(shown, style)
        , m_hold([copied = std::move(copied)] { copyToClipboard(copied); })
    {
        setObjectName(u"productSku"_s);
    }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        m_hold.start();
        CustomText::mousePressEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        m_hold.finish();
        CustomText::mouseReleaseEvent(event);
    }

private:
    LongPress m_hold;
};

// A panel of the page in the theme's card look, as the field panels beside it are drawn.
QWidget *card(QLayout *content)
{
    auto *frame = new QFrame;
    setThemeRole(frame, u"card"_s);
    ui::setLayout(frame, content, QMargins(12, 12, 12, 12));
    return frame;
}

QString orNa(const std::optional<QString> &text)
{
    return text && !text->isEmpty() ? *text : u"N/A"_s;
}

QString currencySymbol()
{
    const SessionState *session = SessionState::instance();
    const QString symbol = session ? session->currency().symbol.value_or(QString()) : QString();
    return symbol.isEmpty() ? u"N/A"_s : symbol;
}

} // namespace

QWidget *titledButton(const QString &title, const QString &icon, std::function<void()> onTap,
                      const QString &name)
{
    const ThemeRoles roles = ThemeHelper::roles();
    IconButtonTo::Options options;
    options.title = title;
    options.icon = icon;
    auto *button =
        new IconButtonTo(roles.surface, roles.text, roles.primary, std::move(onTap), options);
    button->setObjectName(name);
    return button;
}

CustomText *chip(const QString &text, QColor ThemeRoles::*colour, const QString &name)
{
    CustomText::Style look = CustomText::style(11, 500, Qt::AlignCenter, 1);
    look.color = ThemeHelper::roles().*colour;
    auto *chip = new CustomText(text, look);
    chip->setObjectName(name);
    return chip;
}

QString onOff(bool flag)
{
    return flag ? u"ON"_s : u"OFF"_s;
}

QWidget *headerCard(ProductDetailController &c, bool small)
{
    const ProductModel &p = c.product();
    const QList<QString> &images = p.images;
    auto *carousel =
        new PhotoCarousel(images, c.currentImageIndex(), u":/assets/svg/no Image.svg"_s,
                          images.isEmpty() ? (small ? 300 : 415) : (small ? 350 : 410));
    // The photo in view is the controller's, so that it stays through a reload.
    QObject::connect(carousel, &PhotoCarousel::currentChanged, carousel,
                     [&c](int index) { c.currentImageIndex = index; });
    QObject::connect(&c.currentImageIndex, &RxBase::changed, carousel,
                     [&c, carousel] { carousel->setCurrent(c.currentImageIndex()); });

    const ThemeRoles roles = ThemeHelper::roles();
    QWidget *state =
        DetailPage::badge(p.isEnabled ? u"Active"_s : u"Inactive"_s,
                          p.isEnabled ? roles.success : roles.danger, false, {}, u"activeChip"_s);
    auto *badges = ui::row({state, ui::stretch()});
    for (const QString &badge : p.badges)
        badges->addWidget(chip(badge, &ThemeRoles::primary, u"badge"_s));
    auto *photos = ui::row({ui::Item(carousel).grow(1)});
    if (!images.isEmpty()) {
        auto *thumbnails = new PhotoThumbnails(images, carousel->current());
        thumbnails->setFixedWidth(50);
        QObject::connect(thumbnails, &PhotoThumbnails::picked, carousel,
                         &PhotoCarousel::setCurrent);
        QObject::connect(carousel, &PhotoCarousel::currentChanged, thumbnails,
                         &PhotoThumbnails::setCurrent);
        photos->insertWidget(0, thumbnails);
    }

    auto *name =
        new CustomText(p.name.value_or(QString()), CustomText::style(18, 500, Qt::AlignLeft, 5));
    name->setObjectName(u"productName"_s);
    auto *column = ui::column(
        {ui::Item(badges), ui::Item(photos), ui::divider(),
         ui::aligned(chip(c.getDiscountPercentageRange(), &ThemeRoles::success, u"discountChip"_s),
                     Qt::AlignRight),
         name});
    if (const QString name2 = p.name2.value_or(QString()); isArabicEnabled() && !name2.isEmpty())
        column->addWidget(new CustomText(name2, CustomText::style(18, 500, Qt::AlignRight)));
    auto *price =
        new CustomText(currencySymbol() + u' ' + c.productInfo().salePrice.value_or(u"0.00"_s),
                       CustomText::style(15, 500));
    price->setObjectName(u"priceLine"_s);
    column->addWidget(price);
    column->addWidget(new HoldToCopy(u"Sku: "_s + p.sku.value_or(QString()),
                                     p.sku.value_or(QString()), CustomText::style(14, 400)));
    return card(column);
}

QWidget *barcodePanel(ProductDetailController &c)
{
    auto *print =
        RoundedIconButton::lineAction(u":/assets/icons/print.svg"_s, ThemeHelper::roles().primary,
                                      u"Print Label"_s, [&c] { c.labelPrintHandler(); });
    print->setObjectName(u"printLabel"_s);
    auto *bars = new BarcodeStrip(c.product().sku.value_or(QString()));
    bars->setObjectName(u"skuBarcode"_s);
    auto *column = ui::column(
        {ui::row(
             {ui::Item(new CustomText(u"Barcode"_s, CustomText::style(15, 500))).grow(1), print}),
         ui::divider(), bars});
    return card(column);
}

DetailPage::FieldGroup productDetails(const ProductDetailController &c)
{
    const ProductModel &p = c.product();
    const ProductInfo &info = c.productInfo();
    const QString tax = p.salePriceTaxType == u"Exclusive"_s ? u"Exc"_s : u"Inc"_s;
    const QString purchase =
        c.canViewPurchaseCost ? info.purchasePrice.value_or(u"0.00"_s) : u"N/A"_s;
    return {u"Product details"_s,
            {{{u"Mrp (Inc)"_s, info.mrp.value_or(u"0.00"_s)},
              {u"Sale Price ("_s + tax + u')', info.salePrice.value_or(u"0.00"_s)}},
             {{u"Purchase Price (Exc)"_s, purchase},
              {u"Category"_s, p.category ? p.category->name.value_or(u"N/A"_s) : u"N/A"_s}},
             {{u"Brand"_s, p.brand ? orNa(p.brand->name) : u"N/A"_s},
              {u"Unit"_s, p.unit ? p.unit->name.value_or(u"N/A"_s) : u"N/A"_s}},
             {{u"HSN/SAC"_s, orNa(p.taxId)},
              {u"Tax Scheme"_s, p.taxScheme ? orNa(p.taxScheme->name) : u"N/A"_s}},
             {{u"Price Type"_s, orNa(p.salePriceTaxType)}, {u"Sku"_s, orNa(p.sku)}}},
            3};
}

DetailPage::FieldGroup inStockPanel(const ProductModel &p)
{
    const bool inStock = p.inStock.value_or(0) > 0 || !p.isStockManaged;
    const QString unit = p.unit ? p.unit->shortName.value_or(QString()) : QString();
    const QString quantity = p.isStockManaged ? (formatting::plainNumber(p.inStock.value_or(0)) +
                                                 (unit.isEmpty() ? QString() : u' ' + unit))
                                              : u"Unlimited "_s + unit;
    return {u"Stock"_s,
            {{{inStock ? u"In Stock"_s : u"Out Of Stock"_s, quantity,
               inStock ? &ThemeRoles::success : &ThemeRoles::danger}}},
            1};
}

DetailPage::FieldGroup stockModePanel(const ProductModel &p)
{
    return {
        u"Stock Mode"_s,
        {{{u"Management Mode"_s, p.stockManagementMethod.value_or(u"Normal"_s)}},
         {{u"Open Stock"_s, p.openingStock ? formatting::twoDecimals(*p.openingStock) : u"N/A"_s}},
         {{u"Stock Managed"_s, onOff(p.isStockManaged),
           p.isStockManaged ? &ThemeRoles::success : &ThemeRoles::danger}}},
        1};
}

DetailPage::FieldGroup additionalInfo(const ProductModel &p)
{
    // Indicators only: a tap reports the negation, which nobody takes, so nothing changes.
    const auto flag = [](const QString &label, bool on) {
        Field field{label, onOff(on)};
        field.make = [on] { return new CustomSwitch(on, [](bool) {}); };
        return field;
    };
    return {u"Additional Info"_s,
            {{flag(u"Stock Managed"_s, p.isStockManaged), flag(u"Fixed Price"_s, p.isPriceFixed)},
             {flag(u"Digital Menu"_s, p.isDigitalMenu.value_or(false)),
              flag(u"Variation"_s, p.isVariable)},
             {flag(u"Combo"_s, p.isCombo.value_or(false)), flag(u"Active"_s, p.isEnabled)},
             {flag(u"Featured"_s, p.isFeatured.value_or(false)),
              flag(u"Pos Hidden"_s, p.isPosHidden.value_or(false))}},
            2};
}

QList<DetailPage::FieldGroup> extras(const ProductModel &p)
{
    QList<DetailPage::FieldGroup> out;
    if (p.isVariable) {
        DetailPage::FieldGroup variations{u"Variation"_s, {}, 1};
        for (const VariationModel &master : p.variations.value_or(QList<VariationModel>())) {
            QString values;
            for (const QString &value : master.itemLines)
                values += (value.isEmpty() ? u"Dynamic"_s : value + u", "_s);
            if (values.isEmpty())
                values = u"Dynamic"_s;
            Field field{master.name.value_or(QString()) + u" :"_s, values.trimmed()};
            field.maxLines = 3;
            variations.rows.append({field});
        }
        out.append(variations);
    }
    if (!p.comboLines.isEmpty()) {
        DetailPage::FieldGroup combo{u"Combo"_s, {}, 1};
        for (const product_model::ComboLine &line : p.comboLines)
            combo.rows.append({Field{formatting::plainNumber(line.quantity.value_or(0)) + u" x "_s +
                                         line.productName.value_or(QString()),
                                     QString()}});
        out.append(combo);
    }
    if (!p.tags.isEmpty())
        out.append(
            {u"Tags"_s, {{Field{p.tags.join(u", "_s), QString(), &ThemeRoles::primary}}}, 1});
    return out;
}

QWidget *batchCard(ProductDetailController &c, const ProductVariationModel &line)
{
    const ProductModel &p = c.product();
    auto *column = ui::column({}, ui::space::tight);
    for (const auto *slot : {&line.variation1, &line.variation2, &line.variation3}) {
        const QString part = product_summary::variationPart(*slot);
        if (!part.isEmpty())
            column->addWidget(new CustomText(part, CustomText::style(13, 500)));
    }
    const bool stocked = line.inStock.value_or(0) > 0;
    auto *stock = chip((p.unit ? p.unit->shortName.value_or(QString()) : QString()) + u" : "_s +
                           formatting::plainNumber(line.inStock.value_or(0)),
                       stocked ? &ThemeRoles::success : &ThemeRoles::danger, u"batchStock"_s);
    auto *edit =
        RoundedIconButton::lineAction(u":/assets/icons/edit.svg"_s, ThemeHelper::roles().warning,
                                      u"Edit"_s, [&c, line] { c.itemEditHandler(line); });
    column->addLayout(ui::row(
        {ui::Item(new CustomText(line.subSku.value_or(QString()), CustomText::style(13, 400)))
             .grow(1),
         edit, stock}));
    const auto fixed = [](const std::optional<double> &v) {
        return v ? formatting::twoDecimals(*v) : u"N/A"_s;
    };
    column->addWidget(new LineDataWidget(u"Batch"_s, orNa(line.batchId)));
    column->addWidget(new LineDataWidget(u"Stock Qty"_s, fixed(line.inStock)));
    column->addWidget(new LineDataWidget(
        u"Unit Cost"_s, c.canViewPurchaseCost ? fixed(line.purchasePriceExc) : u"N/A"_s));
    column->addWidget(new LineDataWidget(u"MRP"_s, fixed(line.mrpInc)));
    column->addWidget(new LineDataWidget(u"Sale Price"_s, fixed(line.salePriceInc)));
    column->addWidget(new LineDataWidget(u"Location"_s, ProductDetailController::getLocationName(
                                                            line.location.value_or(QString()))));
    QWidget *card = ui::tintedBox(column);
    card->setObjectName(u"batchCard"_s);
    return card;
}

} // namespace product_panels
