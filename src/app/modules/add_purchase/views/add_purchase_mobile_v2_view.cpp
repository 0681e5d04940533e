#include "app/modules/add_purchase/views/add_purchase_mobile_v2_view.h"

#include "app/helpers/line_card_list.h"
#include "app/modules/add_purchase/add_purchase_constants.h"
#include "app/modules/add_purchase/controllers/add_purchase_controller.h"
#include "app/modules/add_purchase/views/add_purchase_payment_view.h"
#include "app/modules/add_purchase/views/add_purchase_search_product_view.h"
#include "app/modules/add_purchase/views/add_purchase_view.h"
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
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/tile_grid.h"

#include <QDialog>
#include <QLineEdit>
#include <QTimer>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

// One figure of the line sheet under its caption; a read-only one never takes the focus.
CustomInputFormField *sheetField(const QString &text, const QString &hint, bool readOnly,
                                 std::function<void(const QString &)> onChanged = {})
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
    if (readOnly)
        field->lineEdit()->setFocusPolicy(Qt::NoFocus);
    return field;
}

} // namespace

AddPurchaseMobileV2View::AddPurchaseMobileV2View(AddPurchaseController &controller, QWidget *parent)
    : ScreenBase(QString(), parent)
    , m_controller(&controller)
    , m_symbol(AddPurchaseController::currencySymbol())
{
    setObjectName(u"addPurchaseMobileView"_s);
    AddPurchaseController *c = &controller;
    setBackHandler([this] { AddPurchaseView::requestLeave(this); });
    // No voucher number here: the narrow bar has no room for it.
    const auto title = [this] {
        if (m_controller)
            setTitle(m_controller->isEdit() ? add_purchase::smallEditTitle.toString()
                                            : add_purchase::addTitle.toString());
    };
    title();
    rx::observe(this, {&c->isEdit}, title);

    // The payment page holds the supplier, so none is asked for here.
    m_list =
        new LineCardList(c->itemLines,
                         std::function<LineCardList::Card(const PurchaseLine &, qsizetype)>(
                             [this](const PurchaseLine &l, qsizetype) { return card(l); }),
                         {.cartName = u"purchaseCart"_s,
                          .totalName = u"purchaseTotal"_s,
                          .saveName = u"purchaseSave"_s,
                          .onSearch = [this] { openSearchPage(); },
                          .onSave =
                              [this] {
                                  if (m_controller && m_controller->saveButtonHandler(true))
                                      AddPurchasePaymentView::open();
                              },
                          .onMinus = LineCardList::minusOf(m_controller),
                          .onPlus = LineCardList::plusOf(m_controller),
                          .onOpen = [this](qsizetype line) { openLineSheet(line); },
                          .total =
                              [this] {
                                  return m_controller
                                             ? m_symbol + u' ' +
                                                   formatting::amount(m_controller->grandTotal(),
                                                                      m_controller->decimalPoints) +
                                                   u"/-"_s
                                             : QString();
                              }});
    rx::observe(m_list, {&c->itemLines, &c->totalsTrigger}, [list = m_list] { list->showTotal(); });
    setBody(m_list);
}

LineCardList::Card AddPurchaseMobileV2View::card(const PurchaseLine &l) const
{
    return {.title = l.product ? l.product->name.value_or(QString()) : QString(),
            .subtitle = m_symbol + l.lineTotal,
            .quantity = l.quantity};
}

void AddPurchaseMobileV2View::openSearchPage()
{
    AddPurchaseSearchProductView::open();
}

BottomSheetMobile *AddPurchaseMobileV2View::openLineSheet(qsizetype line)
{
    if (!m_controller || line < 0 || line >= m_controller->itemLines.size())
        return nullptr;
    QPointer<AddPurchaseController> c = m_controller;
    const PurchaseLine &l = c->itemLines.at(line);
    // Typing goes into the line at once, as the line table's cells write it.
    const auto writer = [c, line](QString PurchaseLine::*member) {
        return [c, line, member](const QString &text) {
            if (c)
                c->setLineText(false, line, member, text);
        };
    };
    CustomInputFormField *quantity =
        sheetField(l.quantity, u"1"_s, false, writer(&PurchaseLine::quantity));
    quantity->setObjectName(u"sheetQty"_s);
    CustomInputFormField *cost =
        sheetField(l.unitCostBeforeTax, u"0"_s, false, writer(&PurchaseLine::unitCostBeforeTax));
    cost->setObjectName(u"sheetCost"_s);
    CustomInputFormField *costInc =
        sheetField(l.unitCostIncTax, u"0"_s, false, writer(&PurchaseLine::unitCostIncTax));
    costInc->setObjectName(u"sheetCostInc"_s);
    CustomInputFormField *mrp = sheetField(l.unitMrp, {}, false, writer(&PurchaseLine::unitMrp));
    mrp->setObjectName(u"sheetMrp"_s);
    CustomInputFormField *price =
        sheetField(l.unitPrice, {}, false, writer(&PurchaseLine::unitPrice));
    price->setObjectName(u"sheetPrice"_s);
    CustomInputFormField *total = sheetField(l.lineTotal, u"0"_s, true);
    total->setObjectName(u"sheetLineTotal"_s);
    // The figures the controller works out follow it; the one being typed into keeps its keys.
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
    CancelButtonOptions cancel;
    auto *cancelButton = new CancelButton(cancel);
    SaveButtonOptions save;
    auto *saveButton = new SaveButton(save);
    saveButton->setObjectName(u"sheetSave"_s);
    BottomSheetMobile *sheet = BottomSheetMobile::customBottomSheetMobile(
        this,
        {ui::formRow(add_purchase::qtyCaption.toString(), quantity),
         ui::formRow(add_purchase::costCaption.toString(), cost),
         ui::formRow(add_purchase::costIncCaption.toString(), costInc),
         ui::formRow(add_purchase::mrpCaption.toString(), mrp), ui::formRow(u"Sale Price"_s, price),
         ui::formRow(add_purchase::lineTotalCaption.toString(), total),
         ui::widget(ui::row({ui::stretch(), cancelButton, saveButton, ui::stretch()}))});
    sheet->setObjectName(u"lineSheet"_s);
    // Cancel undoes nothing: what was typed is already the line's.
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
