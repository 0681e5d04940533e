#include "app/modules/purchases/shared/purchase_line_sheet.h"

#include "app/helpers/line_card_list.h"
#include "app/helpers/location_dropdown.h"
#include "app/modules/purchases/shared/purchase_entry_core.h"
#include "app/session/session_state.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/utils/start_task.h"
#include "app/widgets/bottom_sheet_mobile.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/date_time_pickers.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/layout_builder.h"

#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

CustomInputFormField *sheetField(const QString &name, const QString &text, const QString &hint,
                                 bool readOnly, std::function<void(const QString &)> onChanged = {})
{
    CustomInputFormField *field =
        LineCardList::sheetFigure(text, hint, readOnly, std::move(onChanged));
    field->setObjectName(name);
    return field;
}

QString shownDate(const QDate &day)
{
    return day.isValid() ? formatting::date(day, u"dd-MM-yyyy") : QString();
}

} // namespace

namespace purchase_line_sheet {

CustomInputFormField *dateField(PurchaseEntryCore &entry, QWidget *over)
{
    QPointer<PurchaseEntryCore> c = &entry;
    QPointer<QWidget> context = over;
    CustomInputFormField *date = LineCardList::pickedField(
        entry.purchaseDateController,
        [c] { return c ? shownDate(c->purchaseDateController()) : QString(); },
        [c, context] {
            if (c && context)
                startTask(pickDate(*c, context));
        });
    date->setObjectName(u"confirmDate"_s);
    return date;
}

LocationDropDown *locationField(PurchaseEntryCore &entry, const QString &name)
{
    QPointer<PurchaseEntryCore> c = &entry;
    auto *location = new LocationDropDown(
        [c](const LocationModel &at) {
            // An entry without an id is no location to work at.
            if (c && at.id)
                c->location = at;
        },
        {[] { return ThemeHelper::roles().raised; }, [] { return ThemeHelper::roles().text; },
         [] { return ThemeHelper::roles().text; }},
        true);
    location->setObjectName(name);
    if (const SessionState *session = SessionState::instance())
        location->setLocations(session->locations.get());
    const auto show = [c, location] {
        if (!c)
            return;
        const LocationModel &at = c->location();
        location->setSelected(at.id ? std::optional<LocationModel>(at) : std::nullopt);
    };
    rx::observe(location, {&entry.location}, show);
    show();
    return location;
}

QCoro::Task<> pickDate(PurchaseEntryCore &entry, QWidget *over)
{
    QPointer<PurchaseEntryCore> c = &entry;
    QPointer<QWidget> context = over;
    const QDate from = entry.purchaseDateController().isValid() ? entry.purchaseDateController()
                                                                : QDate::currentDate();
    const std::optional<QDate> day = co_await selectDateHandler(over, from);
    if (!c || !context || !day)
        co_return;
    c->purchaseDateController.setValue(*day);
    c->totalsTrigger.refresh();
}

BottomSheetMobile *open(QWidget *over, PurchaseEntryCore &entry, qsizetype line, const Shape &shape)
{
    if (line < 0 || line >= entry.itemLines.size())
        return nullptr;
    QPointer<PurchaseEntryCore> c = &entry;
    const PurchaseLine &l = entry.itemLines.at(line);
    const bool onEnter = shape.workOutOnEnter;
    const auto writer = [c, line, onEnter](PurchaseFigure member) {
        return [c, line, member, onEnter](const QString &text) {
            if (!c)
                return;
            c->setLineText(false, line, member, text);
            // Where typing works nothing out, a quantity typed still works the line out at once,
            // once it is not blank.
            if (onEnter && member == &PurchaseLine::quantity && !text.isEmpty())
                c->subTotalAmountHandler(false, line);
        };
    };
    CustomInputFormField *quantity =
        sheetField(u"sheetQty"_s, l.quantity.text, u"1"_s, false, writer(&PurchaseLine::quantity));
    CustomInputFormField *cost = sheetField(u"sheetCost"_s, l.unitCostBeforeTax.text, u"0"_s, false,
                                            writer(&PurchaseLine::unitCostBeforeTax));
    CustomInputFormField *costInc =
        shape.costWithTax ? sheetField(u"sheetCostInc"_s, l.unitCostIncTax.text, u"0"_s, false,
                                       writer(&PurchaseLine::unitCostIncTax))
                          : nullptr;
    CustomInputFormField *total = sheetField(u"sheetLineTotal"_s, l.lineTotal.text, u"0"_s, true);
    // The figures the entry works out follow it; the one being typed into keeps its keys.
    QObject::connect(&entry.itemLines, &RxBase::changed, total, [c, line, total, cost, costInc] {
        if (!c || line >= c->itemLines.size())
            return;
        const PurchaseLine &now = c->itemLines.at(line);
        total->setText(now.lineTotal.text);
        for (auto [field, text] : {std::pair{cost, now.unitCostBeforeTax.text},
                                   std::pair{costInc, now.unitCostIncTax.text}})
            if (field && !field->lineEdit()->hasFocus())
                field->setText(text);
    });
    if (onEnter && costInc) {
        QObject::connect(costInc->lineEdit(), &QLineEdit::returnPressed, costInc, [c, line] {
            if (c)
                c->convertIncExcAmountHandler(false, line);
        });
    }
    if (onEnter)
        QObject::connect(cost->lineEdit(), &QLineEdit::returnPressed, cost, [c, line] {
            if (c)
                c->subTotalAmountHandler(false, line);
        });
    QList<QWidget *> rows{ui::formRow(purchase_line::qtyCaption.toString(), quantity),
                          ui::formRow(shape.costCaption, cost)};
    if (costInc)
        rows.append(ui::formRow(shape.costIncCaption, costInc));
    QWidget *totalRow = ui::formRow(purchase_line::lineTotalCaption.toString(), total);
    if (shape.totalAfterCosts)
        rows.append(totalRow);
    if (shape.prices) {
        CustomInputFormField *mrp = sheetField(u"sheetMrp"_s, l.unitMrp.text, shape.priceHint,
                                               false, writer(&PurchaseLine::unitMrp));
        CustomInputFormField *price = sheetField(u"sheetPrice"_s, l.unitPrice.text, shape.priceHint,
                                                 false, writer(&PurchaseLine::unitPrice));
        rows.append(ui::formRow(purchase_line::mrpCaption.toString(), mrp));
        rows.append(ui::formRow(shape.priceCaption, price));
    }
    if (!shape.totalAfterCosts)
        rows.append(totalRow);
    return LineCardList::lineSheet(
        rows, over,
        [c, line](BottomSheetMobile *sheet) {
            if (!c)
                return;
            c->subTotalAmountHandler(false, line);
            QPointer<BottomSheetMobile> open = sheet;
            startTask(c->confirmAddProductHandler(false, line), c.data(), [open](bool) {
                if (open)
                    static_cast<QDialog *>(open.data())->accept();
            });
        },
        quantity);
}

LineCardList *returnLineCards(PurchaseEntryCore &entry, LineCardList::Options options)
{
    // The symbol of the location the screen opened on, as the rest of the screen shows it.
    const QString symbol = PurchaseEntryCore::currencySymbol();
    const QPointer<PurchaseEntryCore> held(&entry);
    options.onMinus = LineCardList::minusOf(held);
    options.onPlus = LineCardList::plusOf(held);
    // After the bar's own "Total: " caption.
    options.total = [held, symbol] {
        return held ? symbol + formatting::amount(held->grandTotal(), 2) : QString();
    };
    auto *list = new LineCardList(
        entry.itemLines,
        std::function<LineCardList::Card(const PurchaseLine &, qsizetype)>(
            [symbol](const PurchaseLine &l, qsizetype) -> LineCardList::Card {
                return {.title = l.product ? l.product->name.value_or(QString()) : QString(),
                        .subtitle = symbol + l.unitPrice.text,
                        .quantity = l.quantity.text};
            }),
        std::move(options));
    rx::observe(list, {&entry.itemLines, &entry.totalsTrigger}, [list] { list->showTotal(); });
    return list;
}

} // namespace purchase_line_sheet
