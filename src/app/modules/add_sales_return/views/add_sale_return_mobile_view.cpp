#include "app/modules/add_sales_return/views/add_sale_return_mobile_view.h"

#include "app/helpers/entry_screen.h"
#include "app/helpers/line_card_list.h"
#include "app/modules/add_sales_return/add_sales_return_constants.h"
#include "app/modules/add_sales_return/controllers/add_sales_return_controller.h"
#include "app/modules/add_sales_return/views/add_sale_return_product_search_view.h"
#include "app/routes/page_stack.h"
#include "app/utils/formatting.h"
#include "app/utils/start_task.h"
#include "app/widgets/bottom_sheet_mobile.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/customer_dropdown_search.h"
#include "app/widgets/date_time_pickers.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/picker/picker_text.h"

#include <QPointer>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

constexpr QStringView shownMinute = u"dd-MM-yyyy HH:mm";

} // namespace

AddSaleReturnMobileViewView::AddSaleReturnMobileViewView(AddSalesReturnController &controller,
                                                         QWidget *parent)
    : LineCardScreen(QString(), parent)
    , m_controller(&controller)
    , m_symbol(entry_screen::currencySymbol())
{
    setObjectName(u"addSaleReturnMobileView"_s);
    AddSalesReturnController *c = &controller;
    const auto title = [this] {
        if (m_controller)
            setTitle(m_controller->isEdit() ? sales_return::smallEditTitle.toString()
                                            : sales_return::addTitle.toString());
    };
    title();
    rx::observe(this, {&c->isEdit}, title);

    m_list = new LineCardList(
        c->itemLines,
        std::function<LineCardList::Card(const ReturnLine &, qsizetype)>(
            [this](const ReturnLine &l, qsizetype) { return card(l); }),
        {.cartName = u"returnCart"_s,
         .totalName = u"returnTotal"_s,
         .saveName = u"returnSave"_s,
         .onSearch = [this] { openSearchPage(); },
         .onSave = [this] { openConfirmSheet(); },
         .onMinus = LineCardList::minusOf(m_controller),
         .onPlus = LineCardList::plusOf(m_controller),
         .onOpen = [this](qsizetype line) { openLineSheet(line); },
         .total =
             [this] {
                 return m_controller ? m_symbol + formatting::amount(m_controller->grandTotal(),
                                                                     m_controller->decimalPoints)
                                     : QString();
             }});
    rx::observe(m_list, {&c->itemLines, &c->totalsRefresh}, [list = m_list] { list->showTotal(); });
    setBody(m_list);
    bindBusy(c->isLoading);
}

LineCardList::Card AddSaleReturnMobileViewView::card(const ReturnLine &l) const
{
    return {.title = l.productName,
            .subtitle = m_symbol + l.unitPrice.text,
            .quantity = l.quantity.text};
}

void AddSaleReturnMobileViewView::openSearchPage()
{
    PageStack::push(AddSaleReturnProductSearchView::pageName);
}

BottomSheetMobile *AddSaleReturnMobileViewView::openLineSheet(qsizetype line)
{
    if (!m_controller || line < 0 || line >= m_controller->itemLines.size())
        return nullptr;
    QPointer<AddSalesReturnController> c = m_controller;
    using Figure = LineCardList::SheetFigure<ReturnLine>;
    // Typing goes into the line at once, and its tax and sub-total follow each keystroke.
    const auto typed = [c, line](const QString &caption, const QString &name,
                                 EntryFigure ReturnLine::*member) {
        return Figure{caption, name, [member](const ReturnLine &l) { return (l.*member).text; },
                      [c, line, member](const QString &text) {
                          if (c)
                              c->setLineText(line, member, text);
                      }};
    };
    const auto worked = [c](const QString &caption, const QString &name,
                            QString (AddSalesReturnController::*text)(const ReturnLine &) const) {
        return Figure{caption,
                      name,
                      [c, text](const ReturnLine &l) { return c ? ((*c).*text)(l) : QString(); },
                      {},
                      true};
    };
    return LineCardList::figureSheet<ReturnLine>(
        this, c->itemLines, line,
        {typed(sales_return::qtyCaption.toString(), u"sheetQty"_s, &ReturnLine::quantity),
         typed(u"Sale Price"_s, u"sheetPrice"_s, &ReturnLine::unitPrice),
         Figure{u"MRP"_s, {}, [](const ReturnLine &l) { return l.unitMrp.text; }},
         typed(sales_return::discountCaption.toString(), u"sheetDiscount"_s,
               &ReturnLine::lineDiscountAmount),
         worked(u"Tax"_s, u"sheetTax"_s, &AddSalesReturnController::itemTaxText),
         worked(u"Subtotal"_s, u"sheetSubtotal"_s, &AddSalesReturnController::subTotalText)},
        [c, line](BottomSheetMobile *sheet) {
            if (c)
                c->subTotalAmountHandler(false, line);
            sheet->accept();
        });
}

BottomSheetMobile *AddSaleReturnMobileViewView::openConfirmSheet()
{
    if (!m_controller)
        return nullptr;
    QPointer<AddSalesReturnController> c = m_controller;
    auto *customer = new CustomerDropDownSearch({u"sundry-debtors"_s, u"sundry-creditors"_s});
    customer->setObjectName(u"sheetCustomer"_s);
    followTextField(*customer, c->contact.customerNameController);
    // Only the account is taken here; the large layout fills the contact fields from it.
    customer->onSelected([c](const AccountModel &account) {
        if (c)
            c->customer.setValue(account);
    });

    // The date is picked, not typed: the calendar and then the clock.
    CustomInputFormField *date = LineCardList::pickedField(
        c->dateController,
        [c] {
            return c && c->dateController().isValid()
                       ? formatting::date(c->dateController(), shownMinute)
                       : QString();
        },
        [this] { startTask(selectDateAndTime()); });
    date->setObjectName(u"sheetDate"_s);

    FormGroup money{c->discountController};
    auto *discount = new FormView(money);
    discount->setColumns(1);
    FormGroup kinds = entry_screen::taxTypes(&c->gstChoice, &c->vatChoice);
    kinds.add(c->invoiceNoController);
    auto *third = new FormView(kinds);
    third->setColumns(int(kinds.fields().size()));

    SaveButton *confirmButton = LineCardList::confirmButton(u"confirmSave"_s);

    BottomSheetMobile *sheet =
        DialogFrame::sheet({ui::formRow(u"Customer/Supplier"_s, customer),
                            ui::widget(ui::row({ui::Item(ui::formRow(u"Date"_s, date)).grow(1),
                                                ui::Item(discount).grow(1)})),
                            third, confirmButton},
                           this);
    sheet->setObjectName(u"confirmSheet"_s);
    connect(confirmButton, &IconButtonV2::tapped, sheet, [c, sheet] {
        // The sheet goes first; the screen stays until the server has taken the return.
        sheet->accept();
        if (c)
            startTask(c->saveSaleHandler());
    });
    return sheet;
}

QCoro::Task<> AddSaleReturnMobileViewView::selectDateAndTime()
{
    QPointer self(this);
    const std::optional<QDateTime> chosen =
        co_await selectDateTime(this, QDateTime::currentDateTime());
    if (self && chosen && m_controller)
        m_controller->dateController.setValue(*chosen);
}
