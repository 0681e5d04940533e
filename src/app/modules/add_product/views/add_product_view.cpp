#include "app/modules/add_product/views/add_product_view.h"

#include "app/core/provided.h"
#include "app/helpers/picker_sources.h"
#include "app/helpers/product_dropdown_search.h"
#include "app/modules/add_product/controllers/add_product_controller.h"
#include "app/routes/arguments/inventory.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/session_state.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/utils/start_task.h"
#include "app/widgets/arrow_focus.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/category_dropdown_search.h"
#include "app/widgets/confirmation_helper.h"
#include "app/widgets/container_wrapper.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_expansion_tile.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/file_picker.h"
#include "app/widgets/form_child_with_title.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/network_image.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/picker/picker_field.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/tap_area.h"
#include "app/widgets/unit_dropdown_search.h"
#include "app/widgets/variation_dropdown_search.h"
#include "platform/translator.h"

#include <QApplication>
#include <QFrame>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The caption of the prices of a new product, on either layout.
constexpr QStringView priceDetails = u"Price Details";

ContainerWrapper *panel(QWidget *body, const QString &title, const QString &note)
{
    ContainerWrapperOptions options;
    options.title = title;
    options.subTitle = note;
    options.badgeColor = ThemeHelper::roles().success;
    options.showBorder = true;
    return new ContainerWrapper(body, options);
}

RoundedIconButton *iconButton(const QString &icon, std::function<void()> onTap, bool danger = false)
{
    RoundedIconButtonOptions options;
    options.icon = u":/assets/icons/"_s + icon + u".svg"_s;
    options.iconColor = ThemeHelper::roles().onPrimary;
    options.bgColor = danger ? ThemeHelper::roles().danger : ThemeHelper::roles().primary;
    options.onTap = std::move(onTap);
    return new RoundedIconButton(options);
}

void clear(QLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *widget = item->widget())
            widget->deleteLater();
        else if (QLayout *inner = item->layout())
            clear(inner);
        delete item;
    }
}

// A row of a table of `stretch` column shares; texts are added as cells of their own.
QHBoxLayout *tableRow(const QList<QWidget *> &cells, const QList<int> &stretch)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(4, 2, 4, 2);
    for (qsizetype i = 0; i < cells.size(); ++i)
        row->addWidget(cells.at(i), stretch.value(i, 1));
    return row;
}

QWidget *cellText(const QString &text, bool heading = false)
{
    return new CustomText(text, CustomText::style(13, heading ? 600 : 400));
}

// The header of a table: its titles on the tinted band.
QWidget *tableHeader(const QStringList &titles, const QList<int> &stretch)
{
    QList<QWidget *> cells;
    for (const QString &title : titles)
        cells.append(cellText(title, true));
    return ui::tintedBox(tableRow(cells, stretch));
}

// A text of several lines as tall as `lines` from the start.
void showLines(FormView *form, const FieldBase *field, int lines)
{
    if (auto *editor = qobject_cast<CustomInputFormField *>(form->editorOf(field)))
        editor->setShownLines(lines);
}

void showField(FormView *form, const FieldBase *field, bool shown)
{
    if (FormChildWithTitle *frame = form ? form->frameOf(field) : nullptr)
        frame->setVisible(shown);
}

// A chip: the text and a remove button.
QWidget *chip(const QString &text, std::function<void()> remove)
{
    auto *box = new QWidget;
    box->setObjectName(u"chip"_s);
    ui::setLayout(box,
                  ui::row({new CustomText(text), iconButton(u"close"_s, std::move(remove), true)},
                          ui::space::tight));
    return box;
}

// The question with Yes and No; a press beside it counts as No.
QCoro::Task<bool> askYesNo(QString question, QWidget *context)
{
    const std::function<void()> yes = ConfirmationHelper::yesThen([] {});
    const std::function<void()> no = ConfirmationHelper::closeWithNo();
    const std::optional<bool> answer =
        co_await ConfirmationHelper::confirmationPopup(question, yes, no, context);
    co_return answer.value_or(false);
}

} // namespace

AddProductLayout::AddProductLayout(AddProductController *controller, QWidget *parent)
    : QWidget(parent)
    , m_controller(controller)
{
    // Up and Down walk every field of the form, whichever panel holds it.
    ArrowFocus::install(this);
}

void AddProductLayout::follow()
{
    connect(&m_controller->product, &RxBase::changed, this, [this] {
        rebuildImages();
        rebuildMasters();
    });
    rebuildImages();
    rebuildMasters();
}

void AddProductLayout::chainSwitches(FormView *switches,
                                     QList<std::pair<const CheckField *, const CheckField *>> chain)
{
    for (const auto &[from, to] : chain) {
        // Operated by the user (the switch has the keys), not set by the program.
        connect(from, &FieldBase::valueChanged, switches, [switches, from = from, to = to] {
            QWidget *operated = switches->inputOf(from);
            QWidget *next = switches->inputOf(to);
            if (operated && next && operated->hasFocus())
                next->setFocus(Qt::TabFocusReason);
        });
    }
}

QWidget *AddProductLayout::uploadTile()
{
    AddProductController *c = m_controller;
    auto *upload = new TapArea;
    upload->setObjectName(u"uploadTile"_s);
    upload->setFixedHeight(120);
    upload->setMinimumWidth(120);
    upload->setFocusPolicy(Qt::StrongFocus);
    ui::setLayout(upload, ui::column({new CustomText(u"Click To Upload"_s)}));
    upload->layout()->setAlignment(Qt::AlignCenter);
    connect(upload, &TapArea::tapped, this, [c] { startTask(c->pickProductImages()); });
    return upload;
}

void AddProductLayout::rebuildChips()
{
    AddProductController *c = m_controller;
    const ProductModel &p = c->product();
    clear(m_badgeChips);
    for (qsizetype i = 0; i < p.badges.size(); ++i)
        m_badgeChips->addWidget(chip(p.badges.at(i), [c, i] { c->removeBadgesHandler(i); }));
    m_badgeChips->addStretch(1);
    clear(m_tagChips);
    for (qsizetype i = 0; i < p.tags.size(); ++i)
        m_tagChips->addWidget(chip(p.tags.at(i), [c, i] { c->removeTagsHandler(i); }));
    m_tagChips->addStretch(1);
}

void AddProductLayout::rebuildImages()
{
    AddProductController *c = m_controller;
    // The upload tile stays first; the pictures follow it.
    while (m_pictures->count() > 1) {
        QLayoutItem *item = m_pictures->takeAt(1);
        if (QWidget *widget = item->widget())
            widget->deleteLater();
        else if (QLayout *inner = item->layout())
            clear(inner);
        delete item;
    }
    for (const QString &address : c->product().images) {
        auto *picture = new NetworkImage(address, u":/assets/icons/broken_image.svg"_s);
        picture->setObjectName(u"productPicture"_s);
        picture->setFixedSize(120, 100);
        auto *tile = new QWidget;
        ui::setLayout(
            tile,
            ui::row({picture, iconButton(
                                  u"close"_s,
                                  [c, address] { c->productImageRemoveHandler(address); }, true)},
                    ui::space::tight));
        m_pictures->addWidget(tile);
    }
    if (auto *strip = qobject_cast<QHBoxLayout *>(m_pictures))
        strip->addStretch(1);
    rebuildChips();
}

QWidget *AddProductLayout::variationsBox()
{
    auto *box = new QWidget;
    m_variationList = new QVBoxLayout;
    m_variationList->setContentsMargins(0, 0, 0, 0);
    auto *toggle = new FormView({m_controller->enableVariations});
    toggle->setMaxColumns(1);
    ui::setLayout(box, ui::column({toggle, m_variationList}, ui::space::tight));
    QWidget *framed = ui::bordered(box);
    // Hidden, never shown here: shown while it has no parent it would open as a window.
    if (m_controller->isEdit())
        framed->hide();
    return framed;
}

void AddProductLayout::rebuildMasters()
{
    clear(m_variationList);
    AddProductController *c = m_controller;
    const ProductModel &p = c->product();
    if (!p.isVariable || c->isEdit())
        return;
    // "S/n", "Name", "Item Lines", "Fixed" and the row's button.
    const QList<int> stretch{1, 2, 2, 2, 1};
    m_variationList->addWidget(
        tableHeader({u"S/n"_s, u"Name"_s, u"Item Lines"_s, u"Fixed"_s, QString()}, stretch));
    const QList<VariationModel> masters = p.variations.value_or(QList<VariationModel>{});
    for (qsizetype i = 0; i < masters.size(); ++i) {
        const VariationModel &m = masters.at(i);
        auto *remove = iconButton(
            u"delete"_s, [c, i] { c->removeVariationLine(i); }, true);
        remove->setObjectName(u"removeVariation"_s);
        m_variationList->addLayout(
            tableRow({cellText(QString::number(i + 1)), cellText(m.name.value_or(QString())),
                      cellText(m.itemLines.join(u',')),
                      cellText(m.isFixed.value_or(false) ? u"true"_s : u"false"_s), remove},
                     stretch));
    }
    auto *picker = new VariationDropDownSearch;
    picker->setObjectName(u"variationPicker"_s);
    picker->setSource([] {
        const VariationListSource *source = provided::find<VariationListSource>();
        return source ? source->variationList().get() : QList<VariationModel>{};
    });
    picker->onSelected([c](const VariationModel &m) {
        QTimer::singleShot(0, c, [c, m] { c->addVariationItem(m); });
    });
    m_variationList->addLayout(tableRow({cellText(u"#"_s), picker}, {1, 7}));
}

AddProductLargeScreenView::AddProductLargeScreenView(AddProductController *controller,
                                                     QWidget *parent)
    : AddProductLayout(controller, parent)
{
    AddProductController *c = controller;
    const SessionState *session = SessionState::instance();
    const BusinessSettings settings = session ? session->businessSettings() : BusinessSettings{};
    const bool arabic = settings.generalSettings.isArabicEnabled;
    c->skuInput.setHint(u"SKU"_s);
    c->purchasePriceInput.setLabel(u"Purchase Price (Exc)"_s);
    c->mrpInput.setLabel(u"MRP (Inc)"_s);
    c->salePriceInput.setLabel(u"Sale Price"_s);

    // Only the fields that apply are laid out, so the grid keeps no holes.
    const bool prices = !c->isEdit();
    const bool mrp = prices && !settings.inventorySettings.isMrpDisabled;
    FormGroup information{c->productType, c->nameInput, c->skuInput, c->unit, c->category};
    if (arabic)
        information.add(c->arabicNameInput);
    if (prices)
        information.addSection(priceDetails.toString()).add(c->purchasePriceInput);
    if (mrp)
        information.add(c->mrpInput);
    if (prices)
        information.add(c->salePriceInput).add(c->salePriceTaxType);
    m_information = new FormView(information);
    m_information->setMaxColumns(2);

    const TaxSettings tax = settings.taxSettings;
    c->taxScheme.setLabel(tax.isVATEnabled && !tax.isGSTEnabled ? u"VAT Percentage"_s
                                                                : u"Tax Percentage"_s);
    // The tax code belongs to GST; the scheme is the tax of either regime, named after it.
    FormGroup additionalFields{c->descriptionInput};
    if (tax.isGSTEnabled)
        additionalFields.add(c->taxIdInput);
    if (tax.isGSTEnabled || tax.isVATEnabled)
        additionalFields.add(c->taxScheme);
    if (tax.isGSTEnabled && tax.isVATEnabled)
        additionalFields.add(c->vatScheme);
    additionalFields.add(c->brand);
    m_additional = new FormView(additionalFields);
    m_additional->setMaxColumns(2);
    showLines(m_additional, &c->descriptionInput, 5);

    m_stockSwitch = new FormView({c->manageStock});
    m_stockSwitch->setMaxColumns(1);
    m_stockFields = new FormView({c->managementMode, c->openingStockInput});
    m_stockFields->setMaxColumns(2);
    auto *addLines = iconButton(u"plus"_s, [this] { openOpeningStock(); });
    addLines->setToolTip(u"Opening Stock Entry"_s);
    auto *stockRow = new QWidget;
    stockRow->setObjectName(u"openingStockRow"_s);
    ui::setLayout(stockRow, ui::row({ui::Item(m_stockFields).grow(1), addLines}));
    auto *stockBox = new QWidget;
    ui::setLayout(
        stockBox,
        ui::column({m_stockSwitch, new CustomText(u"Enable Stock Management For This Product"_s),
                    new CustomText(u"Regular / BatchWise / Serial Wise Stock Management"_s),
                    stockRow},
                   ui::space::tight));

    auto *switches =
        new FormView({c->digitalMenu, c->active, c->featured, c->expenseOnly, c->posHidden});
    switches->setMaxColumns(3);
    auto *combo = new QWidget;
    m_comboList = new QVBoxLayout;
    m_comboList->setContentsMargins(0, 0, 0, 0);
    auto *comboSwitch = new FormView({c->enableCombo});
    comboSwitch->setMaxColumns(1);
    ui::setLayout(combo, ui::column({comboSwitch, m_comboList}, ui::space::tight));
    m_expiry = new FormView({c->enableExpiry, c->expiryMandatory});
    m_expiry->setMaxColumns(2);

    auto *additional = new QWidget;
    ui::setLayout(additional,
                  ui::column({m_additional, ui::bordered(stockBox), switches, ui::bordered(combo),
                              variationsBox(), ui::bordered(m_expiry)}));

    auto *imagesBody = new QWidget;
    auto *grid = new QVBoxLayout;
    m_pictures = grid;
    QWidget *upload = uploadTile();
    if (!settings.inventorySettings.isProductImageEnabled)
        upload->hide();
    m_pictures->addWidget(upload);
    auto *badges = new FormView({c->badgeInput});
    badges->setMaxColumns(1);
    auto *tags = new FormView({c->tagInput});
    tags->setMaxColumns(1);
    auto *addBadge = iconButton(u"plus"_s, [c] { c->addBadgesHandler(); });
    addBadge->setObjectName(u"addBadge"_s);
    auto *addTag = iconButton(u"plus"_s, [c] { c->addTagHandler(); });
    addTag->setObjectName(u"addTag"_s);
    m_badgeChips = new QHBoxLayout;
    m_tagChips = new QHBoxLayout;
    ui::setLayout(imagesBody, ui::column({m_pictures, ui::divider(),
                                          ui::row({ui::Item(badges).grow(1), addBadge}),
                                          m_badgeChips, ui::divider(),
                                          ui::row({ui::Item(tags).grow(1), addTag}), m_tagChips}));
    m_images = panel(imagesBody, u"Product Images & Tags"_s, {});

    m_main = ui::column(
        {panel(m_information, u"Product Information"_s,
               u"Please Fill Product Information, Required *"_s),
         panel(additional, u"Additional Informations"_s, u"Optional Informations"_s), m_images},
        ui::space::normal);
    m_main->addStretch(1);
    m_side = ui::column({}, ui::space::normal);
    m_sideDivider = ui::verticalDivider();
    m_sideDivider->hide();
    ui::setLayout(this, ui::row({ui::Item(m_main).grow(4), m_sideDivider, ui::Item(m_side).grow(1)},
                                ui::space::normal));

    // Enter leads from the name and the code to the unit, past a hidden Arabic name to the
    // prices, and from the sale price's tax type on to the description.
    m_information->setNextFocus(&c->nameInput, m_information->inputOf(&c->unit));
    const FieldBase *lastShown = prices   ? static_cast<const FieldBase *>(&c->salePriceTaxType)
                                 : arabic ? static_cast<const FieldBase *>(&c->arabicNameInput)
                                          : &c->category;
    m_information->setNextFocus(lastShown, m_additional->inputOf(&c->descriptionInput));
    m_additional->setNextFocus(&c->brand, m_stockSwitch->inputOf(&c->manageStock));

    chainSwitches(switches, {{&c->active, &c->featured},
                             {&c->featured, &c->expenseOnly},
                             {&c->expenseOnly, &c->posHidden}});
    for (const CheckField *field : {&c->enableExpiry, &c->manageStock})
        connect(field, &FieldBase::valueChanged, this, &AddProductLargeScreenView::followSwitches);
    followSwitches();
    connect(&c->comboLineList, &RxBase::changed, this, &AddProductLargeScreenView::rebuildMasters);
    follow();
}

void AddProductLargeScreenView::resizeEvent(QResizeEvent *event)
{
    AddProductLayout::resizeEvent(event);
    placeImages();
}

void AddProductLargeScreenView::placeImages()
{
    // A wide window keeps the pictures, badges and tags in a column of their own beside the
    // form; a medium one under it.
    const bool beside =
        !ResponsiveWidget::isSmallScreen(this) && !ResponsiveWidget::isMediumScreen(this);
    if (beside == (m_side->indexOf(m_images) >= 0))
        return;
    if (beside) {
        m_main->removeWidget(m_images);
        m_side->addWidget(m_images);
        m_side->addStretch(1);
    } else {
        // The panel and the stretch under it; the panel itself is kept.
        while (QLayoutItem *item = m_side->takeAt(0))
            delete item;
        m_main->insertWidget(m_main->count() - 1, m_images);
    }
    m_sideDivider->setVisible(beside);
}

void AddProductLargeScreenView::followSwitches()
{
    AddProductController *c = m_controller;
    showField(m_expiry, &c->expiryMandatory, c->enableExpiry());
    showField(m_stockFields, &c->managementMode, c->manageStock());
    if (QWidget *row = findChild<QWidget *>(u"openingStockRow"_s))
        row->setVisible(c->manageStock());
}

void AddProductLargeScreenView::rebuildMasters()
{
    AddProductLayout::rebuildMasters();
    clear(m_comboList);
    AddProductController *c = m_controller;
    if (!c->product().isCombo.value_or(false))
        return;
    // "S/n", "Item", "Qty", "Purchase", "MRP", "Sale" and the row's button.
    const QList<int> stretch{1, 4, 2, 2, 2, 2, 1};
    m_comboList->addWidget(tableHeader(
        {u"S/n"_s, u"Item"_s, u"Qty"_s, u"Purchase"_s, u"MRP"_s, u"Sale"_s, QString()}, stretch));
    const QList<product_model::ComboLine> &lines = c->comboLineList();
    const auto figure = [](const std::optional<double> &value) {
        return cellText(formatting::twoDecimals(value.value_or(0)));
    };
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const product_model::ComboLine &line = lines.at(i);
        auto *remove = iconButton(
            u"delete"_s, [c, i] { c->removeProduct(i); }, true);
        remove->setObjectName(u"removeComboLine"_s);
        m_comboList->addLayout(tableRow({cellText(QString::number(i + 1)),
                                         cellText(line.productName.value_or(QString())),
                                         figure(line.quantity), figure(line.purchasePriceExc),
                                         figure(line.unitMrp), figure(line.unit_price), remove},
                                        stretch));
    }
    // The entry line: the product, its quantity, and the done button.
    auto *picker = new ProductDropDownSearch;
    picker->setObjectName(u"comboProduct"_s);
    picker->onSelected([c](const ProductModel &picked) { c->selectProductHandler(picked, 1); });
    auto *quantity = new FormView({c->comboQuantity});
    quantity->setMaxColumns(1);
    auto *done =
        iconButton(u"done"_s, [c] { QTimer::singleShot(0, c, [c] { c->addProductHandler(); }); });
    done->setObjectName(u"addComboLine"_s);
    m_comboList->addLayout(
        tableRow({cellText(u"#"_s), picker, quantity, new QWidget, new QWidget, new QWidget, done},
                 stretch));
}

CustomDialogue *AddProductLargeScreenView::openOpeningStock()
{
    const QPointer<AddProductController> c(m_controller);
    auto *body = new OpeningStockEntryView(m_controller);
    CustomDialogue *dialog = DialogFrame::show(u"Opening Stock Entry"_s, ui::scrolling(body),
                                               DialogFrame::atOnce([] { return true; }),
                                               {.width = 520, .dismissible = false}, this);
    // "Back" and "Save" alike filter the lines and write the total. The dialog is being
    // destroyed by then: its cards must not be rebuilt inside it.
    connect(dialog, &QObject::destroyed, m_controller, [c, body] {
        if (!c)
            return;
        QObject::disconnect(c, nullptr, body, nullptr);
        c->openingStockDataSaveHandler();
    });
    return dialog;
}

AddProductMobileView::AddProductMobileView(AddProductController *controller, QWidget *parent)
    : AddProductLayout(controller, parent)
{
    AddProductController *c = controller;
    const SessionState *session = SessionState::instance();
    const BusinessSettings settings = session ? session->businessSettings() : BusinessSettings{};
    const TaxSettings tax = settings.taxSettings;
    // The small layout's own captions; the mark stands for the asterisk of each.
    c->skuInput.setHint({});
    c->purchasePriceInput.setLabel(u"Purchase Price (Exc)"_s);
    c->mrpInput.setLabel(u"MRP (Inc)"_s);
    c->salePriceInput.setLabel(u"Sale Price (Inc)"_s);
    c->taxScheme.setLabel(u"Tax Percentage"_s);

    const bool prices = !c->isEdit();
    FormGroup information{c->productType, c->nameInput};
    if (settings.generalSettings.isArabicEnabled)
        information.add(c->arabicNameInput);
    information.add(c->skuInput).add(c->unit).add(c->category);
    if (prices)
        information.addSection(priceDetails.toString()).add(c->purchasePriceInput);
    if (prices && !settings.inventorySettings.isMrpDisabled)
        information.add(c->mrpInput);
    if (prices)
        information.add(c->salePriceInput);
    m_information = new FormView(information);
    m_information->setMaxColumns(1);
    m_information->setSmallScreenLook(true);

    FormGroup additionalFields{c->descriptionInput, c->brand};
    if (tax.isGSTEnabled)
        additionalFields.add(c->taxIdInput);
    if (tax.isGSTEnabled || tax.isVATEnabled)
        additionalFields.add(c->taxScheme);
    m_additional = new FormView(additionalFields);
    m_additional->setMaxColumns(1);
    m_additional->setSmallScreenLook(true);
    showLines(m_additional, &c->descriptionInput, 3);

    m_stockSwitch = new FormView({c->manageStock});
    m_stockSwitch->setMaxColumns(1);
    m_stockFields = new FormView({c->managementMode});
    m_stockFields->setMaxColumns(1);
    m_stockFields->setSmallScreenLook(true);
    auto *stockBox = new QWidget;
    ui::setLayout(
        stockBox,
        ui::column({m_stockSwitch, ui::divider(),
                    new CustomText(u"Enable Stock Management For This Product"_s),
                    new CustomText(u"Regular / BatchWise / Serial Wise Stock Management"_s),
                    m_stockFields},
                   ui::space::tight));
    auto *switches =
        new FormView({c->digitalMenu, c->active, c->featured, c->expenseOnly, c->posHidden});
    switches->setMaxColumns(1);

    QList<QWidget *> sections;
    auto *strip = new QHBoxLayout;
    m_pictures = strip;
    m_pictures->addWidget(uploadTile());
    if (settings.inventorySettings.isProductImageEnabled) {
        auto *pictures = new QWidget;
        pictures->setFixedHeight(120);
        pictures->setLayout(strip);
        strip->setContentsMargins(0, 0, 0, 0);
        auto *scroller = new QScrollArea;
        scroller->setWidget(pictures);
        scroller->setWidgetResizable(true);
        scroller->setFrameShape(QFrame::NoFrame);
        scroller->setFixedHeight(136);
        scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        sections.append(new CustomExpansionTile(u"Product Images"_s, {scroller}));
    } else {
        // Kept out of sight: the pictures already on the product stay on it.
        auto *hidden = new QWidget;
        hidden->setLayout(strip);
        hidden->hide();
        sections.append(hidden);
    }
    const auto section = [](const QString &title, TextField &input, QHBoxLayout *chips,
                            std::function<void()> add, const QString &name) {
        auto *field = new FormView({input});
        field->setMaxColumns(1);
        field->setSmallScreenLook(true);
        auto *button = iconButton(u"plus"_s, std::move(add));
        button->setObjectName(name);
        auto *body = new QWidget;
        ui::setLayout(body, ui::column({ui::row({ui::Item(field).grow(1), button}), chips},
                                       ui::space::tight));
        return new CustomExpansionTile(title, {body});
    };
    m_badgeChips = new QHBoxLayout;
    m_tagChips = new QHBoxLayout;
    sections.append(section(
        u"Badges"_s, c->badgeInput, m_badgeChips, [c] { c->addBadgesHandler(); }, u"addBadge"_s));
    sections.append(section(
        u"Tags"_s, c->tagInput, m_tagChips, [c] { c->addTagHandler(); }, u"addTag"_s));
    auto *imagesBody = new QWidget;
    auto *column = ui::column({}, ui::space::tight);
    for (QWidget *part : sections)
        column->addWidget(part);
    ui::setLayout(imagesBody, column);
    m_images = imagesBody;

    auto *additional = new QWidget;
    ui::setLayout(additional, ui::column({m_additional, ui::bordered(stockBox), switches,
                                          variationsBox(), m_images}));
    ui::setLayout(this, ui::column({panel(m_information, u"Product Information"_s,
                                          u"Please Fill Product Information, Required *"_s),
                                    panel(additional, u"Additional Informations"_s,
                                          u"Optional Informations"_s)},
                                   ui::space::normal));

    // Enter in the sale price and in the description goes back to the unit; a category on to
    // the brand; a tax scheme on to the management mode.
    QWidget *unitInput = m_information->inputOf(&c->unit);
    m_information->setNextFocus(&c->salePriceInput, unitInput);
    m_additional->setNextFocus(&c->descriptionInput, unitInput);
    m_information->setNextFocus(&c->category, m_additional->inputOf(&c->brand));
    m_additional->setNextFocus(&c->taxScheme, m_stockFields->inputOf(&c->managementMode));
    chainSwitches(switches, {{&c->active, &c->featured}, {&c->expenseOnly, &c->posHidden}});
    follow();
}

AddProductView::AddProductView(QWidget *parent)
    : FormScreen({}, parent)
{
    auto *c = controller<AddProductController>();
    m_controller = c;
    if (!c)
        return;
    const QPointer<AddProductController> guarded(c);
    setTitle(c->title());
    onSave(c, &AddProductController::saveHandler);
    bindBusy(m_covered);
    bindPicker<UnitDropDownSearch>(c->unit);
    c->category.setEditorFactory([](PickerField<CategoryModel> &field) {
        auto *picker = new CategoryDropDownSearch;
        attachPicker<CategoryModel>(field, *picker);
        picker->setSource([] {
            const CategoryListSource *source = provided::find<CategoryListSource>();
            return source ? source->categoryList().get() : QList<CategoryModel>{};
        });
        return picker;
    });
    c->pickImage = [this] {
        return pickFile(u"Pictures"_s, {u"png"_s, u"jpg"_s, u"jpeg"_s, u"webp"_s, u"gif"_s}, this);
    };
    c->confirm = [this](QString question) { return askYesNo(std::move(question), this); };

    addAction(u"Scan SKU"_s, u"qr"_s, [guarded] {
        if (guarded)
            startTask(guarded->scanBarcodeSku());
    });
    const SessionState *session = SessionState::instance();
    if (session && session->businessSettings().generalSettings.isArabicEnabled) {
        // Without a service the button says so, and pressing it changes nothing.
        const bool service = Translator::current().isAvailable();
        addAction(service ? u"Translate"_s : u"No Translation Service"_s, u"ai"_s, [guarded] {
            if (guarded)
                startTask(guarded->translate());
        });
    }
    addAction(u"Add Category"_s, u"plus"_s, [] {
        PageStack::push(routes::addCategory,
                        {[] {
                             if (CategoryListSource *source = provided::find<CategoryListSource>())
                                 source->reloadCategoryList();
                         },
                         false, QString()});
    });

    rx::observe(this, {&c->isLoading},
                [this] { m_covered = m_controller->isLoading() && !isSmall(); });
    connect(this, &ScreenBase::smallChanged, this, &AddProductView::arrangeLayout);
    arrangeLayout(isSmall());
}

void AddProductView::arrangeLayout(bool small)
{
    AddProductController *c = m_controller;
    if (!c || (m_layout && m_layout->isSmallLayout() == small))
        return;
    const bool hadFocus = m_layout && m_layout->isAncestorOf(QApplication::focusWidget());
    c->typeSetsStock = !small;
    AddProductLayout *layout = small ? static_cast<AddProductLayout *>(new AddProductMobileView(c))
                                     : new AddProductLargeScreenView(c);
    if (m_layout)
        m_layout->hide();
    setForm(layout);
    m_layout = layout;
    m_covered = c->isLoading() && !small;
    QWidget *name = layout->informationView()->inputOf(&c->nameInput);
    setDefaultFocus(name);
    if (!name)
        return;
    if (hadFocus)
        name->setFocus(Qt::OtherFocusReason);
    // The other arrangement's scroll position means nothing here: back to the top.
    ensureShown(name);
}

FormView *AddProductView::informationView() const
{
    return m_layout ? m_layout->informationView() : nullptr;
}

FormView *AddProductView::additionalView() const
{
    return m_layout ? m_layout->additionalView() : nullptr;
}

QWidget *AddProductView::imagesPanel() const
{
    return m_layout ? m_layout->imagesPanel() : nullptr;
}

CustomDialogue *AddProductView::openOpeningStock()
{
    auto *large = qobject_cast<AddProductLargeScreenView *>(m_layout.data());
    return large && !isSmall() ? large->openOpeningStock() : nullptr;
}

OpeningStockEntryView::OpeningStockEntryView(AddProductController *controller, QWidget *parent)
    : QWidget(parent)
    , m_controller(controller)
    , m_cards(new QVBoxLayout)
{
    auto *add = iconButton(u"plus"_s, [this] {
        if (m_controller)
            m_controller->addOpeningStockLine();
    });
    add->setObjectName(u"addLine"_s);
    ui::setLayout(this, ui::column({m_cards, ui::row({ui::stretch(), add}), ui::stretch()}));
    connect(controller, &AddProductController::openingLinesChanged, this,
            &OpeningStockEntryView::rebuild);
    rebuild();
}

QStringList OpeningStockEntryView::cardTitles() const
{
    QStringList titles;
    for (const CustomText *title : findChildren<CustomText *>(u"cardTitle"_s)) {
        if (!title->property("gone").toBool())
            titles.append(title->text());
    }
    return titles;
}

void OpeningStockEntryView::rebuild()
{
    for (CustomText *title : findChildren<CustomText *>(u"cardTitle"_s))
        title->setProperty("gone", true);
    clear(m_cards);
    if (!m_controller)
        return;
    AddProductController *c = m_controller;
    const QList<ProductVariationModel> lines =
        c->product().variationLines.value_or(QList<ProductVariationModel>{});
    const SessionState *session = SessionState::instance();
    ChoiceField::Choices places;
    for (const LocationModel &location :
         session ? session->business().locations.value_or(QList<LocationModel>{})
                 : QList<LocationModel>{})
        places.append({location.id.value_or(QString()), location.name.value_or(QString())});
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const ProductVariationModel &line = lines.at(i);
        auto *card = new QWidget;
        auto *title = new CustomText(c->lineTitle(i));
        title->setObjectName(u"cardTitle"_s);
        // The card's fields live as long as its card.
        auto *stock = new TextField(u"In Stock"_s, rule::filter(u"^\\d*\\.?\\d*"_s),
                                    formatting::plainNumber(line.openingStock));
        auto *purchase = new TextField(u"Purchase Price (Exc)"_s,
                                       formatting::plainNumber(line.purchasePriceExc));
        auto *mrp = new TextField(u"MRP"_s, rule::filter(u"^\\d*\\.?\\d*"_s),
                                  formatting::plainNumber(line.mrpInc));
        auto *sale = new TextField(u"Sale Price"_s, rule::filter(u"^\\d*\\.?\\d*"_s),
                                   formatting::plainNumber(line.salePriceInc));
        const std::pair<TextField *, std::optional<double> ProductVariationModel::*> typed[] = {
            {stock, &ProductVariationModel::openingStock},
            {purchase, &ProductVariationModel::purchasePriceExc},
            {mrp, &ProductVariationModel::mrpInc},
            {sale, &ProductVariationModel::salePriceInc}};
        FormGroup group{*stock, *purchase, *mrp, *sale};
        for (const auto &[field, key] : typed) {
            field->setParent(card);
            connect(field, &FieldBase::valueChanged, card,
                    [c, i, field = field, key = key] { c->setLineValue(i, key, field->value()); });
        }
        auto *form = new FormView(group);
        form->setColumns(2);
        auto *column = new QVBoxLayout(card);
        column->addWidget(title);
        column->addWidget(form);
        if (!line.id || line.id->isEmpty()) {
            auto *place = new ChoiceField(u"Location"_s, rule::hint(u"Select Location"_s),
                                          rule::choices(places), line.location.value_or(QString()));
            place->setParent(card);
            connect(place, &FieldBase::valueChanged, card, [c, i, place] {
                QTimer::singleShot(0, c,
                                   [c, i, id = place->value()] { c->setLineLocation(i, id); });
            });
            auto *where = new FormView({*place});
            where->setMaxColumns(1);
            CancelButtonOptions removeOptions;
            removeOptions.title = u"Remove"_s;
            removeOptions.width = 90;
            auto *remove = new CancelButton(removeOptions);
            remove->setObjectName(u"removeLine"_s);
            connect(remove, &QAbstractButton::clicked, card,
                    [c, i] { QTimer::singleShot(0, c, [c, i] { c->removeOpeningStockLine(i); }); });
            column->addLayout(ui::row({where, remove}));
        }
        m_cards->addWidget(ui::bordered(card));
    }
}
