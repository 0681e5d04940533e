#include "app/modules/add_purchase/views/add_purchase_mobile_v2_view.h"

#include "app/helpers/pos_list_tiles.h"
#include "app/helpers/product_search_page.h"
#include "app/modules/purchases/shared/add_purchase_search_product_view.h"
#include "app/modules/purchases/shared/purchase_entry.h"
#include "app/modules/purchases/shared/purchase_messages.h"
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
#include <QPainter>
#include <QTimer>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

constexpr int cartTileHeight = 72;
constexpr int barHeight = 56;

// The total's part of the bar at the foot, on the table-header colour.
class TotalBand : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), ThemeHelper::roles().primaryTint20);
        painter.setPen(ThemeHelper::roles().border);
        painter.drawLine(rect().topLeft(), rect().topRight());
    }
};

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

AddPurchaseMobileV2View::AddPurchaseMobileV2View(PurchaseEntry &controller, Options options,
                                                 QWidget *parent)
    : ScreenBase(QString(), parent)
    , m_controller(&controller)
    , m_options(std::move(options))
    , m_symbol(PurchaseEntry::currencySymbol())
{
    setObjectName(u"addPurchaseMobileView"_s);
    PurchaseEntry *c = &controller;
    setBackHandler([this] {
        if (m_options.leave)
            m_options.leave(this);
    });
    // No voucher number here: the narrow bar has no room for it.
    const auto title = [this] {
        if (m_controller)
            setTitle(m_controller->isEdit() ? m_options.editTitle : m_options.addTitle);
    };
    title();
    rx::observe(this, {&c->isEdit}, title);

    QWidget *search = ProductSearchPage::searchStrip([this] { openSearchPage(); });
    m_search = search;

    m_cart = new TileGrid;
    m_cart->setObjectName(u"purchaseCart"_s);
    m_cart->setFrameShape(QFrame::NoFrame);
    m_cart->setRowHeight([](qsizetype) { return cartTileHeight; });
    m_cart->follow<PurchaseLine>(
        c->itemLines, [this](const PurchaseLine &, qsizetype line) { return cartTile(line); },
        TileGrid::Rebuild::onEveryChange);

    RoundedIconButton::Options add;
    add.icon = u":/assets/icons/plus.svg"_s;
    add.iconColor = ThemeHelper::roles().onPrimary;
    add.bgColor = ThemeHelper::roles().primary;
    add.iconSize = 24;
    add.padding = 16;
    add.onTap = [this] { openSearchPage(); };
    m_add = new RoundedIconButton(add);
    m_add->setObjectName(u"addProducts"_s);
    m_add->setAccessibleName(u"Add products"_s);

    m_total = new CustomText(QString(), CustomText::style(22, 700));
    m_total->setObjectName(u"purchaseTotal"_s);
    auto *band = new TotalBand;
    ui::setLayout(
        band,
        ui::column({ui::stretch(), new CustomText(u"Total: "_s, CustomText::style(12, 500)),
                    m_total, ui::stretch()},
                   0),
        {15, 0, 10, 0});
    SaveButtonOptions save;
    save.title = u"Save"_s;
    save.isExpanded = true;
    save.height = barHeight;
    save.onTap = [this] {
        if (m_controller && m_options.save)
            m_options.save();
    };
    auto *saveButton = new SaveButton(save);
    saveButton->setObjectName(u"purchaseSave"_s);
    m_save = saveButton;
    auto *bottom = ui::widget(ui::row({ui::Item(band).grow(3), ui::Item(saveButton).grow(2)}, 0));
    bottom->setFixedHeight(barHeight);
    rx::observe(this, {&c->itemLines, &c->totalsTrigger}, &AddPurchaseMobileV2View::showTotal);
    showTotal();

    auto *body = ui::widget(ui::column(
        {ui::widget(ui::column({search}), {10, 8, 10, 8}), ui::Item(m_cart).grow(1), bottom}, 0));
    setBody(body);
    m_add->setParent(body);
    m_add->raise();
}

void AddPurchaseMobileV2View::resizeEvent(QResizeEvent *event)
{
    ScreenBase::resizeEvent(event);
    placeAddButton();
}

// Floating over the cards' lower right corner, clear of the total bar.
void AddPurchaseMobileV2View::placeAddButton()
{
    QWidget *host = m_add ? m_add->parentWidget() : nullptr;
    if (!host)
        return;
    m_add->adjustSize();
    m_add->move(host->width() - m_add->width() - 16,
                host->height() - barHeight - m_add->height() - 16);
    m_add->raise();
}

void AddPurchaseMobileV2View::showTotal()
{
    if (m_controller)
        m_total->setText(
            m_symbol + u' ' +
            formatting::amount(m_controller->grandTotal(), m_options.totalDecimals < 0
                                                               ? m_controller->decimalPoints
                                                               : m_options.totalDecimals) +
            m_options.totalSuffix);
}

QWidget *AddPurchaseMobileV2View::cartTile(qsizetype line)
{
    if (!m_controller || line >= m_controller->itemLines.size())
        return nullptr;
    const PurchaseLine &l = m_controller->itemLines.at(line);
    QPointer<PurchaseEntry> c = m_controller;
    CartListItemTileOptions o;
    o.title = l.product ? l.product->name.value_or(QString()) : QString();
    o.subtitle = m_symbol + (m_options.tileFigure ? l.*m_options.tileFigure : l.lineTotal);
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
    return new CartListItemTile(o, l.quantity);
}

void AddPurchaseMobileV2View::openSearchPage()
{
    AddPurchaseSearchProductView::open(m_options.searchPage);
}

BottomSheetMobile *AddPurchaseMobileV2View::openLineSheet(qsizetype line)
{
    if (!m_controller || line < 0 || line >= m_controller->itemLines.size())
        return nullptr;
    QPointer<PurchaseEntry> c = m_controller;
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
    QList<QWidget *> rows{ui::formRow(purchase_messages::qtyCaption.toString(), quantity),
                          ui::formRow(purchase_messages::costCaption.toString(), cost),
                          ui::formRow(purchase_messages::costIncCaption.toString(), costInc)};
    if (m_options.prices) {
        CustomInputFormField *mrp =
            sheetField(l.unitMrp, {}, false, writer(&PurchaseLine::unitMrp));
        mrp->setObjectName(u"sheetMrp"_s);
        CustomInputFormField *price =
            sheetField(l.unitPrice, {}, false, writer(&PurchaseLine::unitPrice));
        price->setObjectName(u"sheetPrice"_s);
        rows.append(ui::formRow(purchase_messages::mrpCaption.toString(), mrp));
        rows.append(ui::formRow(u"Sale Price"_s, price));
    }
    rows.append(ui::formRow(purchase_messages::lineTotalCaption.toString(), total));
    rows.append(ui::widget(ui::row({ui::stretch(), cancelButton, saveButton, ui::stretch()})));
    BottomSheetMobile *sheet = BottomSheetMobile::customBottomSheetMobile(this, rows);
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
