#include "app/modules/stock_transfer/views/stock_transfer_view.h"

#include "app/modules/stock_transfer/controllers/add_stock_transfer_controller.h"
#include "app/modules/stock_transfer/controllers/stock_transfer_controller.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/utils/start_task.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/list_screen.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/screen_layouts.h"
#include "app/widgets/tile_grid.h"

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

void remove(StockTransferController *c, const StockTransferModel &transfer)
{
    if (c)
        startTask(c->deleteHandler(transfer));
}

QString placeName(const std::optional<LocationModel> &location)
{
    return location ? location->name.value_or(QString()) : QString();
}

// One transfer's card: its number, the two locations, the day, the quantity and the amount,
// over its edit and delete.
QWidget *transferCard(const StockTransferModel &t, const QPointer<StockTransferController> &c)
{
    const auto line = [](const QString &caption, const QString &value, int lines = 1) {
        auto *text =
            new CustomText(caption + value, CustomText::style(13, 500, Qt::AlignLeft, lines));
        return text;
    };
    const QString day = t.date && t.date->isValid()
                            ? formatting::date(t.date->dateTime().date(), u"dd-MM-yyyy")
                            : QString();
    CustomText::Style green = CustomText::style(14, 600);
    green.color = ThemeHelper::roles().success;
    auto *amount =
        new CustomText(u"Total Amount:"_s + AddStockTransferController::currencySymbol() +
                           formatting::plainNumber(t.finalTotal.value_or(0)),
                       green);
    const StockTransferModel record = t;
    QWidget *edit = RoundedIconButton::lineAction(
        u":/assets/icons/edit.svg"_s, ThemeHelper::roles().primary, u"Edit"_s, [c, record] {
            if (c)
                c->editTransfer(record);
        });
    QWidget *del =
        RoundedIconButton::lineAction(u":/assets/icons/delete.svg"_s, ThemeHelper::roles().warning,
                                      u"Delete"_s, [c, record] { remove(c, record); });
    QWidget *card = ui::bordered(ui::widget(
        ui::column(
            {line(u"Voucher No: "_s, t.voucherNo.value_or(QString()), 3),
             line(u"From: "_s, placeName(t.location)), line(u"To:"_s, placeName(t.toLocation)),
             line(u" Date: "_s, day),
             line(u"Qty:"_s, formatting::plainNumber(StockTransferController::quantityOf(t))),
             amount, ui::widget(ui::row({ui::stretch(), edit, del}, ui::space::tight))},
            ui::space::tight),
        {12, 8, 12, 8}));
    card->setObjectName(u"stockTransferCard"_s);
    return card;
}

} // namespace

QWidget *stockTransferPage(StockTransferController *controller)
{
    const QPointer guarded(controller);
    return screenPage({.permissions = {u"View All Stock Transfers"_s},
                       .large =
                           [guarded](QWidget *parent) {
                               return new StockTransferLargeScreenView(guarded, parent);
                           },
                       .small =
                           [guarded](QWidget *parent) {
                               return new StockTransferMobileScreenView(guarded, parent);
                           }});
}

StockTransferLargeScreenView::StockTransferLargeScreenView(StockTransferController *controller,
                                                           QWidget *parent)
    : ScreenBase(u"Stock Transfers"_s, parent)
    , m_controller(controller)
    , m_table(new RecordGrid<StockTransferModel>(StockTransferController::columns(), this))
{
    setObjectName(u"stockTransferLarge"_s);
    const QPointer guarded(controller);
    grid::ConditionTitles titles;
    titles.contains = u"Search"_s;
    m_table->setConditionTitles(titles);
    m_table->setFilterRowVisible(true);
    addAction(u"Refresh"_s, u"refresh"_s, [guarded] {
        if (guarded)
            guarded->getData();
    });
    m_list = bindList(this, m_table, &controller->transfers, {.title = u"Stock Transfer"_s});
    // The workbook is of the list: every row the filters keep, not only the page shown.
    m_list->exportOptions.totalFields = {u"qty"_s, u"finalTotal"_s};
    m_list->exportOptions.everyFilteredRow = true;
    addAction(u"Add"_s, u"plus"_s, [guarded] {
        if (guarded)
            guarded->addTransfer();
    });
    m_table->onAction(u"edit"_s, this, [guarded](const StockTransferModel &transfer) {
        if (guarded)
            guarded->editTransfer(transfer);
    });
    m_table->onAction(u"remove"_s, this,
                      [guarded](const StockTransferModel &transfer) { remove(guarded, transfer); });
    setDefaultFocus(m_table->view());
}

StockTransferMobileScreenView::StockTransferMobileScreenView(StockTransferController *controller,
                                                             QWidget *parent)
    : ScreenBase(u"Stock Transfers"_s, parent)
    , m_controller(controller)
    , m_cards(new TileGrid)
{
    setObjectName(u"stockTransferSmall"_s);
    const QPointer guarded(controller);
    addAction(u"Refresh"_s, u"refresh"_s, [guarded] {
        if (guarded)
            guarded->getData();
    });
    addAction(u"New Stock Transfer"_s, u"plus"_s, [guarded] {
        if (guarded)
            guarded->addTransfer();
    });
    m_cards->setColumns(1);
    m_cards->setSpacing(ui::space::normal);
    m_cards->setRowHeight([](qsizetype) { return 230; });
    m_cards->follow<StockTransferModel>(
        controller->transfers,
        [guarded](const StockTransferModel &t, qsizetype) { return transferCard(t, guarded); },
        TileGrid::Rebuild::onEveryChange);
    setBody(ui::widget(ui::column({ui::Item(m_cards).grow(1)}, 0), ui::pagePadding(this)));
    controller->transfers.loadOnce();
}
