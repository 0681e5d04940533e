#include "app/modules/pos_v2/views/pos_view_support.h"

#include "app/core/event_hub.h"
#include "app/core/form_field.h"
#include "app/core/toast_center.h"
#include "app/helpers/category_events.h"
#include "app/helpers/entry_screen.h"
#include "app/helpers/picker_sources.h"
#include "app/modules/pos_v2/controllers/pos_v2_controller.h"
#include "app/modules/pos_v2/widgets/discount_dialogue.h"
#include "app/modules/pos_v2/widgets/price_edit_dialogue.h"
#include "app/routes/page_stack.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/grid/grid_state_panel.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/network_image.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/skelton.h"
#include "app/widgets/svg_picture.h"
#include "app/widgets/tile_grid.h"

#include <QFrame>
#include <QGridLayout>
#include <QPointer>
#include <QStackedWidget>

using namespace Qt::StringLiterals;

namespace pos_view {

QStringList variationLabels(const sale_model::ItemLine &line)
{
    QStringList labels;
    if (!line.variationId)
        return labels;
    const ProductVariationModel &variation = *line.variationId;
    for (const auto *attribute :
         {&variation.variation1, &variation.variation2, &variation.variation3}) {
        if (!*attribute || !(*attribute)->value)
            continue;
        const QString name =
            (*attribute)->id ? (*attribute)->id->name.value_or(QString()) : QString();
        labels.append(name + u" : "_s + *(*attribute)->value);
    }
    return labels;
}

QString lineSku(const sale_model::ItemLine &line)
{
    return line.variationId ? line.variationId->subSku.value_or(QString()) : QString();
}

qsizetype lineOf(const PosV2Controller &controller, const ProductModel &product)
{
    if (!product.id)
        return -1;
    const QList<sale_model::ItemLine> &lines = controller.cartLines.get();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].product && lines[i].product->id == product.id)
            return i;
    }
    return -1;
}

void followCategories(QObject *context, const PosV2Controller &controller,
                      std::function<void()> then)
{
    // By the event, not the source found now: the inventory's controller may be made after the
    // screen, or made anew for the next session.
    EventHub::subscribe<CategoryListChangedEvent>(
        context, [then](const CategoryListChangedEvent &) { then(); });
    QObject::connect(&controller.selectedCategoryIndex, &RxBase::changed, context, then);
}

QColor neutralFill()
{
    return ThemeHelper::isDark() ? ThemeHelper::getDarkThemeColor(3) : ThemeHelper::roles().subtle;
}

QFrame *posPanel(QLayout *content)
{
    auto *frame = new QFrame;
    setThemeRole(frame, u"card"_s);
    ui::setLayout(frame, content, QMargins(10, 10, 10, 10));
    return frame;
}

void pushPage(QStringView name, std::function<QWidget *()> builder)
{
    PageStack::provide(name, std::move(builder));
    PageStack::push(name);
}

QWidget *pictureBox(const QString &url, const QString &icon, int placeholderHeight, int failedIcon,
                    int noneIcon)
{
    // The grey box a picture stands in, seen around the icon that takes a missing picture's place.
    QWidget *box = ui::roundedFill(&neutralFill, 5);
    auto *cell = new QGridLayout(box);
    cell->setContentsMargins(0, 0, 0, 0);
    if (url.isEmpty()) {
        auto *shown = new SvgPicture(icon, QSize(noneIcon, noneIcon));
        shown->setObjectName(u"pictureIcon"_s);
        shown->setTint([] { return ThemeHelper::roles().muted; });
        cell->addWidget(shown, 0, 0, Qt::AlignCenter);
        return box;
    }
    auto *picture = new NetworkImage(url, icon);
    picture->setObjectName(u"picture"_s);
    picture->setFallbackIconSize(failedIcon);
    picture->setMinimumSize(1, 1);
    cell->addWidget(picture, 0, 0);
    if (picture->state() == NetworkImage::State::loading) {
        auto *shimmer = new Skelton(placeholderHeight, {}, 5);
        shimmer->setObjectName(u"picturePlaceholder"_s);
        cell->addWidget(shimmer, 0, 0, Qt::AlignVCenter);
        QObject::connect(picture, &NetworkImage::stateChanged, shimmer,
                         [shimmer](NetworkImage::State state) {
                             if (state != NetworkImage::State::loading)
                                 shimmer->deleteLater();
                         });
    }
    return box;
}

IconButtonV2 *continueButton(std::function<void()> onTap)
{
    IconButtonV2::Options next;
    next.title = u"Continue"_s;
    next.titleWeight = 600;
    next.icon = u":/assets/icons/arrow_forward.svg"_s;
    next.iconAtEnd = true;
    next.titleColor = ThemeHelper::roles().onPrimary;
    next.iconColor = ThemeHelper::roles().onPrimary;
    next.bgColor = ThemeHelper::roles().primary;
    next.showBorder = false;
    next.radius = 10;
    next.onTap = std::move(onTap);
    auto *button = new IconButtonV2(next);
    button->setFixedHeight(40);
    return button;
}

QWidget *busyBody(const PosV2Controller &controller, QWidget *content)
{
    auto *loading = new GridStatePanel(GridStatePanel::LoadingLook::spinner);
    loading->setObjectName(u"pageLoading"_s);
    auto *body = new QStackedWidget;
    body->addWidget(content);
    body->addWidget(loading);
    const QPointer<const PosV2Controller> owner(&controller);
    const auto follow = [owner, body, content, loading] {
        if (owner)
            body->setCurrentWidget(owner->isLoading() ? static_cast<QWidget *>(loading) : content);
    };
    rx::observe(body, {&controller.isLoading}, follow);
    follow();
    return body;
}

TileGrid *placeholders(int count, int height, int columns, int spacing)
{
    auto *grid = new TileGrid;
    grid->setObjectName(u"placeholders"_s);
    grid->setColumns(columns);
    grid->setSpacing(spacing);
    grid->setRowHeight([height](qsizetype) { return height; });
    grid->setFactory([height](qsizetype) -> QWidget * { return new Skelton(height, {}, 5); });
    grid->setCount(count);
    return grid;
}

double purchaseCost(const sale_model::ItemLine &line)
{
    if (!line.product || !line.product->variationLines || line.product->variationLines->isEmpty())
        return 0;
    const ProductVariationModel &last = line.product->variationLines->last();
    return last.purchasePriceExc.value_or(0) + last.purchasePriceTax.value_or(0);
}

GridStatePanel *productStatePanel()
{
    auto *states = new GridStatePanel(GridStatePanel::LoadingLook::skeleton);
    states->setEmptyLook(u":/assets/svg/no_products_available.svg"_s, u"No Products Found"_s);
    return states;
}

void showProductState(const PosV2Controller &controller, QStackedWidget *stack, QWidget *list,
                      GridStatePanel *states)
{
    if (controller.isCategoryLoading()) {
        states->showKind(GridStatePanel::Kind::loading);
        stack->setCurrentWidget(states);
    } else if (controller.productList.isEmpty()) {
        states->showKind(GridStatePanel::Kind::empty);
        stack->setCurrentWidget(states);
    } else {
        stack->setCurrentWidget(list);
    }
}

RoundedIconButton *scanButton(QWidget *context, PosV2Controller &controller)
{
    RoundedIconButton::Options options;
    options.bgColor = ThemeHelper::roles().subtle;
    options.icon = u":/assets/icons/qr.svg"_s;
    options.iconColor = ThemeHelper::roles().primary;
    options.onTap = [context, owner = QPointer<PosV2Controller>(&controller)] {
        if (owner)
            startTask(owner->scanBarcodeSku(context));
    };
    auto *scan = new RoundedIconButton(options);
    scan->setAccessibleName(u"Scan"_s);
    return scan;
}

std::optional<LineInputs> lineInputs(const PosV2Controller *controller, qsizetype line)
{
    if (!controller)
        return std::nullopt;
    TextField *quantity = controller->dependencyField(u"quantity", line);
    TextField *price = controller->dependencyField(u"unitPrice", line);
    if (!quantity || !price)
        return std::nullopt;
    return LineInputs{quantity, price};
}

void followPrice(QWidget *tile, TextField *price)
{
    QObject::connect(price, &FieldBase::valueChanged, tile, [tile, price] {
        if (auto *shown = tile->findChild<CustomText *>(u"price"_s))
            shown->setText(entry_screen::currencySymbol() + price->value());
    });
}

LineActions lineActions(QWidget *context, PosV2Controller *controller, qsizetype line,
                        bool priceAsSheet)
{
    QPointer<PosV2Controller> guard = controller;
    LineActions actions;
    actions.onTap = [context, guard, line, priceAsSheet] {
        if (guard)
            openPriceEditor(context, *guard, line, priceAsSheet);
    };
    actions.onIncrement = [guard, line] {
        if (guard)
            guard->increment(line);
    };
    actions.onDecrement = [guard, line] {
        if (guard)
            guard->decrement(line);
    };
    actions.onQuantityChanged = [guard, line] {
        if (guard)
            guard->subTotalAmountHandler(line);
    };
    return actions;
}

void openPriceEditor(QWidget *context, PosV2Controller &controller, qsizetype line, bool asSheet)
{
    if (asSheet)
        priceEditingBottomSheet(controller, line, context);
    else
        showPriceEditDialogue(controller, line, context);
}

void openDiscountDialog(QWidget *context, PosV2Controller &controller)
{
    showDiscountDialogue(controller, context);
}

void saveOrderButton(PosV2Controller &controller)
{
    if (controller.isEditMode()) {
        snackbarV2(AlertType::error, u"Already Invoiced"_s);
        return;
    }
    controller.saveOrderButtonHandler();
}

} // namespace pos_view
