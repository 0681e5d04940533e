#include "app/modules/add_purchase_return/views/add_purchase_return_mobile_view.h"

#include "app/helpers/entry_screen.h"
#include "app/helpers/location_dropdown.h"
#include "app/helpers/pos_list_tiles.h"
#include "app/helpers/product_search_page.h"
#include "app/helpers/settings_getters.h"
#include "app/modules/add_purchase_return/add_purchase_return_constants.h"
#include "app/modules/add_purchase_return/controllers/add_purchase_return_controller.h"
#include "app/modules/add_purchase_return/views/add_purchase_return_view.h"
#include "app/modules/add_purchase_return/views/add_purhase_return_product_search_view.h"
#include "app/session/session_state.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/bottom_sheet_mobile.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/form_editors.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/tile_grid.h"

#include <QDialog>
#include <QLineEdit>
#include <QTimer>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

constexpr int cartTileHeight = 72;
constexpr int barHeight = 56;

CustomInputFormField *sheetField(const QString &name, const QString &text, const QString &hint,
                                 bool readOnly, std::function<void(const QString &)> onChanged = {})
{
    CustomInputFormFieldOptions o;
    o.initialValue = text;
    o.hintText = hint;
    o.maxLine = 1;
    o.isStatic = readOnly;
    o.required = false;
    o.onChanged = std::move(onChanged);
    if (!readOnly)
        o.inputformatter = new PrefixFilterValidator(EntryTableBase::numberFilter.toString());
    auto *field = new CustomInputFormField(o);
    field->setObjectName(name);
    if (readOnly)
        field->lineEdit()->setFocusPolicy(Qt::NoFocus);
    return field;
}

} // namespace

AddPurchaseReturnMobileViewView::AddPurchaseReturnMobileViewView(
    AddPurchaseReturnController &controller, QWidget *parent)
    : ScreenBase(controller.title(), parent)
    , m_controller(&controller)
    , m_symbol(AddPurchaseReturnController::currencySymbol())
{
    setObjectName(u"addPurchaseReturnMobileView"_s);
    AddPurchaseReturnController *c = &controller;
    setBackHandler([this] { AddPurchaseReturnView::requestLeave(this); });

    // Products come onto the return from the search page, by the strip or the plus beside it.
    QWidget *search =
        ProductSearchPage::searchStrip([] { AddPurhaseReturnProductSearchView::open(); });
    RoundedIconButton::Options add;
    add.icon = u":/assets/icons/plus.svg"_s;
    add.iconColor = ThemeHelper::roles().onPrimary;
    add.bgColor = ThemeHelper::roles().primary;
    add.onTap = [] { AddPurhaseReturnProductSearchView::open(); };
    auto *addButton = new RoundedIconButton(add);
    addButton->setObjectName(u"addProducts"_s);
    addButton->setAccessibleName(u"Add products"_s);

    m_cart = new TileGrid;
    m_cart->setObjectName(u"purchaseReturnCart"_s);
    m_cart->setFrameShape(QFrame::NoFrame);
    m_cart->setRowHeight([](qsizetype) { return cartTileHeight; });
    m_cart->follow<PurchaseLine>(
        c->itemLines, [this](const PurchaseLine &, qsizetype line) { return cartTile(line); },
        TileGrid::Rebuild::onEveryChange);

    m_total = new CustomText(QString(), CustomText::style(20, 700));
    m_total->setObjectName(u"purchaseReturnTotal"_s);
    SaveButtonOptions save;
    save.title = u"Save"_s;
    save.isExpanded = true;
    save.height = barHeight;
    save.onTap = [this] { openConfirmationSheet(); };
    auto *saveButton = new SaveButton(save);
    saveButton->setObjectName(u"purchaseReturnSave"_s);
    m_save = saveButton;
    auto *band = ui::widget(
        ui::row({new CustomText(u"Total: "_s, CustomText::style(13, 500)), m_total, ui::stretch()},
                4),
        {15, 0, 10, 0});
    auto *bottom = ui::widget(ui::row({ui::Item(band).grow(3), ui::Item(saveButton).grow(2)}, 0));
    bottom->setFixedHeight(barHeight);
    rx::observe(this, {&c->itemLines, &c->totalsTrigger},
                &AddPurchaseReturnMobileViewView::showTotal);
    showTotal();
    setBody(ui::widget(
        ui::column({ui::widget(ui::row({ui::Item(search).grow(1), addButton}, 8), {10, 8, 10, 8}),
                    ui::Item(m_cart).grow(1), bottom},
                   0)));
}

void AddPurchaseReturnMobileViewView::showTotal()
{
    if (m_controller)
        m_total->setText(m_symbol + formatting::amount(m_controller->grandTotal(), 2));
}

QWidget *AddPurchaseReturnMobileViewView::cartTile(qsizetype line)
{
    if (!m_controller || line >= m_controller->itemLines.size())
        return nullptr;
    const PurchaseLine &l = m_controller->itemLines.at(line);
    QPointer<AddPurchaseReturnController> c = m_controller;
    CartListItemTileOptions o;
    o.title = l.product ? l.product->name.value_or(QString()) : QString();
    o.subtitle = m_symbol + l.unitPrice;
    o.index = int(line);
    o.onDecrement = [c, line] {
        if (c)
            c->decrement(line);
    };
    o.onIncrement = [c, line] {
        if (c)
            c->increment(line);
    };
    o.onTap = [this, line] { openLineSheet(line); };
    auto *tile = new CartListItemTile(o, l.quantity);
    // The quantity changes only through minus, plus and the line's sheet.
    for (QLineEdit *edit : tile->findChildren<QLineEdit *>())
        edit->setReadOnly(true);
    return tile;
}

BottomSheetMobile *AddPurchaseReturnMobileViewView::openLineSheet(qsizetype line)
{
    if (!m_controller || line < 0 || line >= m_controller->itemLines.size())
        return nullptr;
    QPointer<AddPurchaseReturnController> c = m_controller;
    const PurchaseLine &l = c->itemLines.at(line);
    const auto writer = [c, line](QString PurchaseLine::*member, bool recompute) {
        return [c, line, member, recompute](const QString &text) {
            if (!c)
                return;
            c->setLineText(false, line, member, text);
            // A quantity typed works the line out at once, once it is not blank.
            if (recompute && !text.isEmpty())
                c->subTotalAmountHandler(false, line);
        };
    };
    CustomInputFormField *quantity =
        sheetField(u"sheetQty"_s, l.quantity, u"1"_s, false, writer(&PurchaseLine::quantity, true));
    CustomInputFormField *cost = sheetField(u"sheetCost"_s, l.unitCostBeforeTax, u"0"_s, false,
                                            writer(&PurchaseLine::unitCostBeforeTax, false));
    CustomInputFormField *costInc = sheetField(u"sheetCostInc"_s, l.unitCostIncTax, u"0"_s, false,
                                               writer(&PurchaseLine::unitCostIncTax, false));
    CustomInputFormField *total = sheetField(u"sheetLineTotal"_s, l.lineTotal, u"0"_s, true);
    CustomInputFormField *mrp =
        sheetField(u"sheetMrp"_s, l.unitMrp, u"0"_s, false, writer(&PurchaseLine::unitMrp, false));
    CustomInputFormField *price = sheetField(u"sheetPrice"_s, l.unitPrice, u"0"_s, false,
                                             writer(&PurchaseLine::unitPrice, false));
    // What the controller works out follows it; the field being typed into keeps its keys.
    connect(&c->itemLines, &RxBase::changed, total, [c, line, total, cost, costInc] {
        if (!c || line >= c->itemLines.size())
            return;
        const PurchaseLine &now = c->itemLines.at(line);
        total->setText(now.lineTotal);
        for (auto [field, text] :
             {std::pair{cost, now.unitCostBeforeTax}, std::pair{costInc, now.unitCostIncTax}})
            if (!field->lineEdit()->hasFocus())
                field->setText(text);
    });
    connect(cost->lineEdit(), &QLineEdit::returnPressed, this, [c, line] {
        if (c)
            c->subTotalAmountHandler(false, line);
    });
    connect(costInc->lineEdit(), &QLineEdit::returnPressed, this, [c, line] {
        if (c)
            c->convertIncExcAmountHandler(false, line);
    });
    CancelButtonOptions cancel;
    auto *cancelButton = new CancelButton(cancel);
    SaveButtonOptions save;
    auto *saveButton = new SaveButton(save);
    saveButton->setObjectName(u"sheetSave"_s);
    BottomSheetMobile *sheet = BottomSheetMobile::customBottomSheetMobile(
        this, {ui::formRow(add_purchase_return::qtyCaption.toString(), quantity),
               ui::formRow(u"Unit Cost(Before Tax)"_s, cost),
               ui::formRow(u"Unit Cost(Inc Tax)"_s, costInc),
               ui::formRow(add_purchase_return::lineTotalCaption.toString(), total),
               ui::formRow(add_purchase_return::mrpCaption.toString(), mrp),
               ui::formRow(u"Unit Selling Price (Inc.tax)"_s, price),
               ui::widget(ui::row({ui::stretch(), cancelButton, saveButton, ui::stretch()}))});
    sheet->setObjectName(u"lineSheet"_s);
    connect(cancelButton, &IconButtonV2::tapped, sheet,
            [sheet] { static_cast<QDialog *>(sheet)->reject(); });
    connect(saveButton, &IconButtonV2::tapped, sheet, [this, c, line, sheet] {
        if (!c)
            return;
        c->subTotalAmountHandler(false, line);
        QPointer<BottomSheetMobile> open = sheet;
        QCoro::connect(c->confirmAddProductHandler(false, line), this, [open](bool) {
            if (open)
                static_cast<QDialog *>(open.data())->accept();
        });
    });
    QTimer::singleShot(0, quantity, [quantity] { quantity->lineEdit()->setFocus(); });
    return sheet;
}

BottomSheetMobile *AddPurchaseReturnMobileViewView::openConfirmationSheet()
{
    QPointer<AddPurchaseReturnController> c = m_controller;
    if (!c)
        return nullptr;
    entry_screen::bindAccountPicker(c->supplier, this, {}, {});
    FormGroup fields{c->supplier, c->purchaseDateController, c->refNoController};
    if (isGSTEnabled())
        fields.add(c->gstChoice);
    if (isVATEnabled())
        fields.add(c->vatChoice);
    auto *form = new FormView(fields);
    form->setColumns(1);
    auto *location = new LocationDropDown(
        [c](const LocationModel &at) {
            if (c && at.id)
                c->location = at;
        },
        {[] { return ThemeHelper::roles().raised; }, [] { return ThemeHelper::roles().text; },
         [] { return ThemeHelper::roles().text; }},
        true);
    location->setObjectName(u"confirmLocation"_s);
    if (const SessionState *session = SessionState::instance())
        location->setLocations(session->locations.get());
    const LocationModel &at = c->location();
    location->setSelected(at.id ? std::optional<LocationModel>(at) : std::nullopt);
    SaveButtonOptions confirm;
    confirm.title = u"Confirm"_s;
    confirm.isExpanded = true;
    auto *confirmButton = new SaveButton(confirm);
    confirmButton->setObjectName(u"confirmReturn"_s);
    BottomSheetMobile *sheet = BottomSheetMobile::customBottomSheetMobile(
        this, {form, ui::formRow(u"Location"_s, location), confirmButton});
    sheet->setObjectName(u"confirmationSheet"_s);
    // A saved return leaves the screen (and this sheet with it); a refused one keeps both.
    connect(confirmButton, &IconButtonV2::tapped, this, [this, c] {
        if (c)
            QCoro::connect(c->saveSaleHandler(), this, [](bool) {});
    });
    return sheet;
}
