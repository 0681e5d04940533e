#include "app/modules/day_register/views/day_register_view.h"

#include "app/modules/day_register/controllers/day_register_controller.h"
#include "app/modules/day_register/day_register_constants.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/alert_helper.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/date_filter_drop_down.h"
#include "app/widgets/forms/filter_side_dialogue_wrapper.h"
#include "app/widgets/layout_builder.h"

#include <QBoxLayout>

using namespace Qt::StringLiterals;

DayRegisterView::DayRegisterView(QWidget *parent)
    : ScreenBase(day_register::listTitle.toString(), parent)
    , exportOptions{.title = day_register::listTitle.toString()}
    , m_controller(controller<DayRegisterController>())
    , m_table(new RecordGrid<DayRegisterModel>(DayRegisterController::getTableHead()))
{
    addAction(u"Filter"_s, u"filter"_s, [this] { openFilterMenuHandler(); });
    addAction(u"PDF"_s, u"pdf"_s, this, &DayRegisterView::exportToPdf,
              {.fold = u"more"_s, .sheetTitle = u"Export to PDF"_s});
    addAction(u"Excel"_s, u"excel"_s, this, &DayRegisterView::exportToCsv,
              {.fold = u"more"_s, .sheetTitle = u"Export to Excel"_s});
    setBody(m_table);
    setGrid(m_table);
    m_table->follow(&m_controller->registers);
    m_table->onButton(u"action"_s, this, &DayRegisterController::editHandler);
    rx::observe(this, {&m_controller->isLoading},
                [this] { m_controller->isLoading() ? showLoading() : showContent(); });
    connect(this, &ScreenBase::refreshRequested, m_controller, &DayRegisterController::onInit);
    m_controller->onInit();
}

CustomDialogue *DayRegisterView::openFilterMenuHandler()
{
    DayRegisterController *c = m_controller;
    auto *date = new CustomText({}, CustomText::style(15, 500));
    CustomText::Style grey = CustomText::style(13, 400);
    grey.color = ThemeHelper::roles().muted;
    auto *range = new CustomText({}, grey);
    range->setObjectName(u"dateRange"_s);
    const auto showDate = [c, date, range] {
        date->setText(u"Date: "_s + c->dateLabel());
        range->setText(c->dateRangeText());
    };
    showDate();
    rx::observe(date, {&c->dateLabel}, showDate);
    auto *period =
        new DateFilterDropDown(u"Select Date"_s, [c](const QString &from, const QString &to) {
            c->setDateRange(from, to);
        });
    QWidget *body = ui::widget(ui::column({ui::gap(ui::space::normal), ui::row({date, range}),
                                           ui::gap(ui::space::tight), period, ui::stretch()}));
    auto panel = std::make_shared<QPointer<QWidget>>();
    const auto run = [panel, c = QPointer(c)](QCoro::Task<> (DayRegisterController::*handler)()) {
        if (*panel)
            CustomDialogue::closeWith(*panel, {});
        if (c)
            QCoro::connect((c->*handler)(), c.data(), [] {});
    };
    *panel = new FilterSideDialogueWrapper(
        body, [run] { run(&DayRegisterController::filterHandler); },
        [run] { run(&DayRegisterController::resetHandler); });
    return openFilterSideDialogue(*panel, true, this);
}

QCoro::Task<QString> DayRegisterView::exportTo(grid_export::ExportFormat format)
{
    co_return co_await grid::exportGrid(m_table->state(), format, exportOptions);
}
