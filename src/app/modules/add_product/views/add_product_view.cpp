#include "app/modules/add_product/views/add_product_view.h"

#include "app/core/provided.h"
#include "app/helpers/picker_sources.h"
#include "app/helpers/product_dropdown_search.h"
#include "app/modules/add_product/controllers/add_product_controller.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_arguments.h"
#include "app/routes/route_names.h"
#include "app/session/session_state.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/category_dropdown_search.h"
#include "app/widgets/confirmation_helper.h"
#include "app/widgets/container_wrapper.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/file_picker.h"
#include "app/widgets/form_child_with_title.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/network_image.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/picker/picker_field.h"
#include "app/widgets/tap_area.h"
#include "app/widgets/unit_dropdown_search.h"
#include "app/widgets/variation_dropdown_search.h"
#include "platform/translator.h"

#include <QTimer>

#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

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

AddProductView::AddProductView(QWidget *parent)
    : FormScreen({}, parent)
{
    auto *c = controller<AddProductController>();
    m_controller = c;
    if (!c)
        return;
    const QPointer<AddProductController> guarded(c);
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

    FormView *information = build(c, c->information, &AddProductController::saveHandler,
                                  {.title = c->title(),
                                   .focus = &c->nameInput,
                                   .panelTitle = u"Product Information"_s,
                                   .panelNote = u"Please Fill Product Information, Required *"_s});
    const SessionState *session = SessionState::instance();
    const bool arabic = session && session->businessSettings().generalSettings.isArabicEnabled;
    const bool noMrp = session && session->businessSettings().inventorySettings.isMrpDisabled;
    showField(information, &c->arabicNameInput, arabic);
    showField(information, &c->mrpInput, !c->isEdit() && !noMrp);
    for (const FieldBase *price : {static_cast<const FieldBase *>(&c->purchasePriceInput),
                                   static_cast<const FieldBase *>(&c->salePriceInput),
                                   static_cast<const FieldBase *>(&c->salePriceTaxType)})
        showField(information, price, !c->isEdit());

    addAction(u"Scan SKU"_s, u"qr"_s, [guarded] {
        if (guarded)
            QCoro::connect(guarded->scanBarcodeSku(), guarded.data(), [] {});
    });
    if (arabic) {
        // Without a service the button says so, and pressing it changes nothing.
        const bool service = Translator::current().isAvailable();
        addAction(service ? u"Translate"_s : u"No Translation Service"_s, u"ai"_s, [guarded] {
            if (guarded)
                QCoro::connect(guarded->translate(), guarded.data(), [] {});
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

    const TaxSettings tax = session ? session->businessSettings().taxSettings : TaxSettings{};
    if (tax.isVATEnabled && !tax.isGSTEnabled)
        c->taxScheme.setLabel(u"VAT Percentage"_s);
    m_additional = new FormView(c->additional);
    m_additional->setMaxColumns(2);
    m_additional->setSmallScreenLook(true);
    m_additional->setSubmitAction(saveAction());
    // The tax code belongs to GST; the scheme is the tax of either regime, named after it.
    showField(m_additional, &c->taxIdInput, tax.isGSTEnabled);
    showField(m_additional, &c->taxScheme, tax.isGSTEnabled || tax.isVATEnabled);
    auto *openingRow = new QWidget;
    ui::setLayout(openingRow,
                  ui::row({new CustomText(u"Opening Stock Entry"_s),
                           iconButton(u"plus"_s, [this] { openOpeningStock(); }), ui::stretch()}));
    openingRow->setObjectName(u"openingStockRow"_s);
    auto *additional = new QWidget;
    ui::setLayout(additional, ui::column({m_additional, openingRow, mastersPanel()}));
    addBelowForm(panel(additional, u"Additional Informations"_s, u"Optional Informations"_s));
    m_images = imagesAndTags();
    addBelowForm(m_images);

    for (const CheckField *field : {&c->enableExpiry, &c->enableVariations, &c->manageStock})
        connect(field, &FieldBase::valueChanged, this, &AddProductView::followSwitches);
    followSwitches();
    connect(&c->product, &RxBase::changed, this, [this] {
        rebuildImages();
        rebuildMasters();
    });
    connect(&c->comboLineList, &RxBase::changed, this, &AddProductView::rebuildMasters);
    rebuildImages();
    rebuildMasters();
}

void AddProductView::followSwitches()
{
    AddProductController *c = m_controller;
    showField(m_additional, &c->expiryMandatory, c->enableExpiry());
    showField(m_additional, &c->enableVariations, !c->isEdit());
    showField(m_additional, &c->managementMode, c->manageStock());
    showField(m_additional, &c->openingStockInput, c->manageStock());
}

QWidget *AddProductView::imagesAndTags()
{
    AddProductController *c = m_controller;
    auto *body = new QWidget;
    m_imageList = new QVBoxLayout;
    const SessionState *session = SessionState::instance();
    auto *upload = new TapArea;
    upload->setObjectName(u"uploadTile"_s);
    upload->setFixedHeight(120);
    upload->setFocusPolicy(Qt::StrongFocus);
    ui::setLayout(upload, ui::column({new CustomText(u"Click To Upload"_s)}));
    upload->layout()->setAlignment(Qt::AlignCenter);
    connect(upload, &TapArea::tapped, this,
            [c] { QCoro::connect(c->pickProductImages(), c, [] {}); });
    upload->setVisible(session &&
                       session->businessSettings().inventorySettings.isProductImageEnabled);
    auto *badges = new FormView({c->badgeInput});
    badges->setMaxColumns(1);
    auto *tags = new FormView({c->tagInput});
    tags->setMaxColumns(1);
    auto *addBadge = iconButton(u"plus"_s, [c] { c->addBadgesHandler(); });
    addBadge->setObjectName(u"addBadge"_s);
    auto *addTag = iconButton(u"plus"_s, [c] { c->addTagHandler(); });
    addTag->setObjectName(u"addTag"_s);
    ui::setLayout(body, ui::column({upload, m_imageList, ui::divider(), ui::row({badges, addBadge}),
                                    ui::divider(), ui::row({tags, addTag})}));
    return panel(body, u"Product Images & Tags"_s, {});
}

void AddProductView::rebuildImages()
{
    clear(m_imageList);
    AddProductController *c = m_controller;
    const ProductModel &p = c->product();
    for (const QString &address : p.images) {
        auto *picture = new NetworkImage(address, u":/assets/icons/broken_image.svg"_s);
        picture->setObjectName(u"productPicture"_s);
        picture->setFixedHeight(100);
        m_imageList->addLayout(
            ui::row({picture, iconButton(
                                  u"close"_s,
                                  [c, address] { c->productImageRemoveHandler(address); }, true)}));
    }
    auto *badgeRow = new QHBoxLayout;
    for (qsizetype i = 0; i < p.badges.size(); ++i)
        badgeRow->addWidget(chip(p.badges.at(i), [c, i] { c->removeBadgesHandler(i); }));
    badgeRow->addStretch(1);
    m_imageList->addWidget(new CustomText(u"Badges"_s));
    m_imageList->addLayout(badgeRow);
    auto *tagRow = new QHBoxLayout;
    for (qsizetype i = 0; i < p.tags.size(); ++i)
        tagRow->addWidget(chip(p.tags.at(i), [c, i] { c->removeTagsHandler(i); }));
    tagRow->addStretch(1);
    m_imageList->addWidget(new CustomText(u"Tags"_s));
    m_imageList->addLayout(tagRow);
}

QWidget *AddProductView::mastersPanel()
{
    auto *box = new QWidget;
    m_masterList = new QVBoxLayout(box);
    m_masterList->setContentsMargins(0, 0, 0, 0);
    return box;
}

void AddProductView::rebuildMasters()
{
    clear(m_masterList);
    AddProductController *c = m_controller;
    const ProductModel &p = c->product();
    if (p.isVariable && !c->isEdit()) {
        const QList<VariationModel> masters = p.variations.value_or(QList<VariationModel>{});
        for (qsizetype i = 0; i < masters.size(); ++i) {
            const VariationModel &m = masters.at(i);
            m_masterList->addLayout(ui::row(
                {new CustomText(QString::number(i + 1) + u". "_s + m.name.value_or(QString()) +
                                u"  "_s + m.itemLines.join(u',') + u"  "_s +
                                (m.isFixed.value_or(false) ? u"true"_s : u"false"_s)),
                 ui::stretch(),
                 iconButton(
                     u"delete"_s, [c, i] { c->removeVariationLine(i); }, true)}));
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
        m_masterList->addWidget(picker);
    }
    if (p.isCombo.value_or(false)) {
        auto *picker = new ProductDropDownSearch;
        picker->setObjectName(u"comboProduct"_s);
        picker->onSelected([c](const ProductModel &picked) { c->selectProductHandler(picked, 1); });
        auto *quantity = new FormView({c->comboQuantity});
        quantity->setMaxColumns(1);
        auto *done = iconButton(u"done"_s,
                                [c] { QTimer::singleShot(0, c, [c] { c->addProductHandler(); }); });
        done->setObjectName(u"addComboLine"_s);
        m_masterList->addLayout(ui::row({picker, quantity, done}));
        const QList<product_model::ComboLine> &lines = c->comboLineList();
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const product_model::ComboLine &line = lines.at(i);
            m_masterList->addLayout(
                ui::row({new CustomText(QString::number(i + 1) + u". "_s +
                                        line.productName.value_or(QString()) + u"  "_s +
                                        formatting::twoDecimals(line.quantity.value_or(0))),
                         ui::stretch(),
                         iconButton(
                             u"delete"_s, [c, i] { c->removeProduct(i); }, true)}));
        }
    }
}

CustomDialogue *AddProductView::openOpeningStock()
{
    if (isSmall())
        return nullptr;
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
                    [c, i, field, key] { c->setLineValue(i, key, field->value()); });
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
