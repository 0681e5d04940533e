#include "app/modules/product_info/views/product_info_view.h"

#include "app/core/provided.h"
#include "app/helpers/multi_location_helper.h"
#include "app/helpers/product_cart.h"
#include "app/modules/product_detail/controllers/product_summary.h"
#include "app/modules/product_detail/views/product_panels.h"
#include "app/modules/product_info/controllers/product_info_controller.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/session_state.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_expansion_tile.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/line_data_widget.h"
#include "app/widgets/network_image.h"
#include "app/widgets/panel_parts.h"

using namespace Qt::StringLiterals;

namespace {

using product_panels::chip;

QString fixedOrNa(const std::optional<double> &value)
{
    return value ? formatting::twoDecimals(*value) : u"N/A"_s;
}

QString currencySymbol()
{
    const SessionState *session = SessionState::instance();
    return session ? session->currency().symbol.value_or(QString()) : QString();
}

} // namespace

ProductInfoView::ProductInfoView(QWidget *parent)
    : DetailPage(u"Product Info"_s, parent)
    , m_controller(controller<ProductInfoController>())
{
    ProductInfoController *c = m_controller;
    bindRecord(c->product);
    QWidget *cart = product_panels::titledButton(
        u"Cart"_s, u":/assets/icons/cart.svg"_s, [] { PageStack::push(routes::cart); },
        u"cartButton"_s);
    m_badge = chip(QString(), &ThemeRoles::danger, u"cartBadge"_s);
    addTrailing(ui::widget(ui::row({cart, m_badge}, ui::space::tight)));
    if (ProductCart *basket = provided::find<ProductCart>())
        connect(&basket->lineChanges(), &RxBase::changed, this, &ProductInfoView::showCount);
    showCount();

    setBuilder([this](DetailPage &page, bool) { build(page); });
    // The picture shown large is the page's alone; its texts change only with the product.
    connect(&c->selectedImageIndex, &RxBase::changed, this, &DetailPage::rebuild);
}

void ProductInfoView::showCount()
{
    const ProductCart *basket = provided::find<ProductCart>();
    const qsizetype count = basket ? basket->getCartCount() : 0;
    m_badge->setText(QString::number(count));
    m_badge->setVisible(count > 0);
}

void ProductInfoView::build(DetailPage &page)
{
    ProductInfoController *c = m_controller;
    const ProductModel &p = c->product();
    const QList<QString> images = c->images();
    const ThemeRoles roles = ThemeHelper::roles();

    // The picture card.
    const int shown = std::clamp(c->selectedImageIndex(), 0, std::max(0, int(images.size()) - 1));
    auto *picture = new NetworkImage(images.isEmpty() ? QString() : images[shown],
                                     u":/assets/svg/no Image.svg"_s);
    picture->setObjectName(u"largePicture"_s);
    picture->setFixedHeight(210);
    auto *status = ui::column({}, ui::space::tight);
    status->addWidget(DetailPage::badge(p.isEnabled ? u"Active"_s : u"Inactive"_s,
                                        p.isEnabled ? roles.success : roles.danger, false, {},
                                        u"statusBadge"_s),
                      0, Qt::AlignLeft);
    if (p.isFeatured.value_or(false))
        status->addWidget(
            DetailPage::badge(u"Featured"_s, roles.primary, false, {}, u"featuredBadge"_s), 0,
            Qt::AlignLeft);
    auto *card = ui::column({ui::Item(status), picture});
    if (!images.isEmpty()) {
        auto *strip = ui::row({});
        // The stored order, left to right; `images` holds them last first.
        for (int stored = 0; stored < int(images.size()); ++stored) {
            const int index = int(images.size()) - 1 - stored;
            auto *thumb = new NetworkImage(images[index], u":/assets/svg/no Image.svg"_s);
            thumb->setObjectName(index == shown ? u"thumbnailShown"_s : u"thumbnail"_s);
            thumb->setFixedSize(50, 60);
            auto *tap = RoundedIconButton::lineAction(
                u":/assets/icons/image.svg"_s, index == shown ? roles.primary : roles.muted,
                u"Show picture "_s + QString::number(stored + 1),
                [c, index] { c->selectedImageIndex = index; });
            strip->addLayout(ui::column({thumb, tap}, ui::space::tight));
        }
        strip->addStretch();
        card->addLayout(strip);
    }
    page.addBlock(ui::bordered(ui::widget(card, QMargins(10, 10, 10, 10))));

    // The details card.
    const ProductInfo &info = c->productInfo();
    CustomText::Style struck = CustomText::style(13, 400);
    struck.color = roles.muted;
    auto *mrp = new CustomText(c->getMaxMrp(), struck);
    QFont strike = mrp->font();
    strike.setStrikeOut(true);
    mrp->setFont(strike);
    mrp->setObjectName(u"maxMrp"_s);
    auto *price = new CustomText(currencySymbol() + u' ' + info.salePrice.value_or(QString()),
                                 CustomText::style(16, 600));
    price->setObjectName(u"salePrice"_s);
    auto *details = ui::column(
        {new CustomText(p.name.value_or(QString()), CustomText::style(16, 500, Qt::AlignLeft, 2)),
         new CustomText(u"SKU: "_s + p.sku.value_or(QString()), CustomText::style(13, 400)),
         ui::divider(),
         ui::row({price, mrp,
                  chip(c->getMaxDiscountPercentage() + u" %"_s, &ThemeRoles::success,
                       u"discountPill"_s),
                  ui::stretch()}),
         new CustomText(u"Inclusive all texes"_s, CustomText::style(12, 400)),
         new LineDataWidget(u"Unit"_s, p.unit ? p.unit->name.value_or(u"N/A"_s) : u"N/A"_s),
         new LineDataWidget(u"Purchase price (Exc)"_s, c->canViewPurchaseCost
                                                           ? info.purchasePrice.value_or(u"N/A"_s)
                                                           : u"N/A"_s),
         new LineDataWidget(u"Category"_s,
                            p.category ? p.category->name.value_or(u"N/A"_s) : u"N/A"_s),
         new LineDataWidget(u"Brand"_s, p.brand && !p.brand->name.value_or(QString()).isEmpty()
                                            ? *p.brand->name
                                            : u"N/A"_s)},
        ui::space::tight);
    page.addBlock(ui::bordered(ui::widget(details, QMargins(10, 10, 10, 10))));

    // The batches at the chosen locations.
    QWidget *locations = product_panels::titledButton(
        u"Locations"_s, u":/assets/icons/location_on.svg"_s,
        [c] { showMultiLocationFilter(c->selectedLocations, [c] { c->reload(); }); },
        u"locationsButton"_s);
    page.addBlock(ui::widget(ui::row(
        {ui::Item(new CustomText(u"In Stock"_s, CustomText::style(15, 500))).grow(1), locations})));
    for (const ProductVariationModel &batch : c->batches()) {
        QStringList title;
        for (const auto *slot : {&batch.variation1, &batch.variation2, &batch.variation3}) {
            const QString part = product_summary::variationPart(*slot);
            if (!part.isEmpty())
                title.append(part);
        }
        title.append(u"Sub Sku: "_s + batch.subSku.value_or(QString()));
        const ProductModel product = p;
        auto *add = RoundedIconButton::lineAction(
            u":/assets/icons/cart.svg"_s, roles.primary, u"Add to cart"_s, [product, batch] {
                if (ProductCart *basket = provided::find<ProductCart>())
                    basket->addProductHandler(product, batch);
            });
        add->setObjectName(u"addToCart"_s);
        auto *tile = new CustomExpansionTile(
            title.join(u'\n'),
            {new LineDataWidget(u"Batch"_s, batch.batchId.value_or(u"N/A"_s)),
             new LineDataWidget(u"Stock Qty"_s, fixedOrNa(batch.inStock)),
             new LineDataWidget(u"Unit Cost"_s, c->canViewPurchaseCost
                                                    ? fixedOrNa(batch.purchasePriceExc)
                                                    : u"N/A"_s),
             new LineDataWidget(u"MRP"_s, fixedOrNa(batch.mrpInc)),
             new LineDataWidget(u"Sale Price"_s, fixedOrNa(batch.salePriceInc)),
             new LineDataWidget(u"Location"_s, ProductInfoController::getLocationName(
                                                   batch.location.value_or(QString())))});
        tile->setObjectName(u"batchTile"_s);
        page.addBlock(
            ui::widget(ui::row({ui::Item(tile).grow(1), ui::aligned(add, Qt::AlignTop)})));
    }
}
