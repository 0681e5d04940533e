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

#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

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
    const bool onEnter = shape.workOutOnEnter;
    using Figure = LineCardList::SheetFigure<PurchaseLine>;
    // A figure of the line, typed into it at once unless it only shows; one the entry works out
    // (`follows`) shows the line's again, except while it is typed into.
    const auto figure = [c, line, onEnter](const QString &caption, const QString &name,
                                           PurchaseFigure member, const QString &hint, bool follows,
                                           bool typed = true) {
        Figure f{.caption = caption,
                 .name = name,
                 .shown = [member](const PurchaseLine &l) { return (l.*member).text; },
                 .follows = follows,
                 .hint = hint};
        if (typed) {
            f.typed = [c, line, member, onEnter](const QString &text) {
                if (!c)
                    return;
                c->setLineText(false, line, member, text);
                // Where typing works nothing out, a quantity typed still works the line out at
                // once, once it is not blank.
                if (onEnter && member == &PurchaseLine::quantity && !text.isEmpty())
                    c->subTotalAmountHandler(false, line);
            };
        }
        return f;
    };
    QList<Figure> figures{
        figure(purchase_line::qtyCaption.toString(), u"sheetQty"_s, &PurchaseLine::quantity, u"1"_s,
               false),
        figure(shape.costCaption, u"sheetCost"_s, &PurchaseLine::unitCostBeforeTax, u"0"_s, true)};
    if (shape.costWithTax)
        figures.append(figure(shape.costIncCaption, u"sheetCostInc"_s,
                              &PurchaseLine::unitCostIncTax, u"0"_s, true));
    const Figure total = figure(purchase_line::lineTotalCaption.toString(), u"sheetLineTotal"_s,
                                &PurchaseLine::lineTotal, u"0"_s, true, false);
    if (shape.totalAfterCosts)
        figures.append(total);
    if (shape.prices) {
        figures.append(figure(purchase_line::mrpCaption.toString(), u"sheetMrp"_s,
                              &PurchaseLine::unitMrp, shape.priceHint, false));
        figures.append(figure(shape.priceCaption, u"sheetPrice"_s, &PurchaseLine::unitPrice,
                              shape.priceHint, false));
    }
    if (!shape.totalAfterCosts)
        figures.append(total);
    BottomSheetMobile *sheet = LineCardList::figureSheet<PurchaseLine>(
        over, entry.itemLines, line, figures, [c, line](BottomSheetMobile *sheet) {
            if (!c)
                return;
            c->subTotalAmountHandler(false, line);
            QPointer<BottomSheetMobile> open = sheet;
            startTask(c->confirmAddProductHandler(false, line), c.data(), [open](bool) {
                if (open)
                    static_cast<QDialog *>(open.data())->accept();
            });
        });
    if (!onEnter)
        return sheet;
    // Enter in a cost works the line out from it.
    const std::pair<QString, void (PurchaseEntryCore::*)(bool, qsizetype)> enters[] = {
        {u"sheetCost"_s, &PurchaseEntryCore::subTotalAmountHandler},
        {u"sheetCostInc"_s, &PurchaseEntryCore::convertIncExcAmountHandler}};
    for (const auto &enter : enters) {
        if (auto *field = sheet->findChild<CustomInputFormField *>(enter.first)) {
            QObject::connect(field->lineEdit(), &QLineEdit::returnPressed, field,
                             [c, line, workOut = enter.second] {
                                 if (c)
                                     (c.data()->*workOut)(false, line);
                             });
        }
    }
    return sheet;
}

LineCardList *returnLineCards(PurchaseEntryCore &entry, LineCardList::Options options)
{
    // The symbol of the location the screen opened on, as the rest of the screen shows it.
    const QString symbol = entry_screen::currencySymbol();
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
