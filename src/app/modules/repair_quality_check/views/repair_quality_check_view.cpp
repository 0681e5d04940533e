#include "app/modules/repair_quality_check/views/repair_quality_check_view.h"

#include "app/core/container.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/repair_services.h"
#include "app/data/api/session_location.h"
#include "app/modules/repair_quality_check/controllers/repair_quality_check_controller.h"
#include "app/routes/arguments/repairs.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/utils/start_task.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/check_line_widget.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"

#include <QGridLayout>
#include <QLayoutItem>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

RepairQualityCheckView::RepairQualityCheckView(RepairQualityCheckController &controller,
                                               QWidget *parent)
    : QWidget(parent)
    , m_c(&controller)
    , m_grid(new QGridLayout(this))
{
    setObjectName(u"qualityCheckLines"_s);
    m_grid->setContentsMargins(0, 0, 0, 0);
    connect(&controller.qualityCheckList, &RxBase::changed, this,
            &RepairQualityCheckView::showLines);
    showLines();
}

void RepairQualityCheckView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (RepairQualityCheckController::getGridCount(window()->width()) != m_columns)
        showLines();
}

void RepairQualityCheckView::showLines()
{
    while (QLayoutItem *item = m_grid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (!m_c)
        return;
    m_columns = RepairQualityCheckController::getGridCount(window()->width());
    const JobSheetModel &sheet = m_c->jobSheet;
    const bool hasList = sheet.deviceModel && sheet.deviceModel->checkList;
    const QList<job_sheet_model::CheckList> lines =
        hasList ? m_c->qualityCheckList() : QList<job_sheet_model::CheckList>{};
    const int rows = int((lines.size() + m_columns - 1) / m_columns);
    setFixedHeight(rows * 125);
    const QPointer<RepairQualityCheckController> guard(m_c);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        auto *line = new CheckLineWidget(
            lines.at(i).title.value_or(QString()), int(i), lines.at(i).value,
            [guard](int index, std::optional<bool> value) {
                if (guard)
                    guard->answer(index, value);
            },
            m_columns == 1);
        m_grid->addWidget(line, int(i / m_columns), int(i % m_columns), Qt::AlignTop);
    }
}

CustomDialogue *showQualityCheck(const JobSheetModel &jobSheet, bool isEdit,
                                 std::function<void()> saved, QWidget *context)
{
    auto *c = Container::find<RepairQualityCheckController>();
    if (!c)
        c = Container::put(new RepairQualityCheckController);
    c->setDataOnInit(jobSheet, isEdit);
    QWidget *window = context ? context->window() : nullptr;
    const int width = window ? int(window->width() * 0.9) : 900;
    const QPointer<RepairQualityCheckController> guard(c);
    return DialogFrame::show(
        u"Quality Check"_s, new RepairQualityCheckView(*c),
        [guard, saved = std::move(saved)]() -> QCoro::Task<bool> {
            if (!guard)
                co_return false;
            const bool kept = co_await guard->saveHandler();
            if (kept && saved)
                saved();
            co_return kept;
        },
        {.width = std::max(360, width),
         .dismissible = false,
         // A kept check ends this controller once the dialog has gone: the next opening starts
         // from a fresh one. Cancel keeps it, and the next opening replaces what it holds.
         .then = [] { Container::remove<RepairQualityCheckController>(); }},
        context);
}

RepairQualityCheckPage::RepairQualityCheckPage(QWidget *parent)
    : ScreenBase(u"Quality Check"_s, parent)
    , m_host(new QWidget(this))
{
    setObjectName(u"repairQualityCheckPage"_s);
    const std::optional<route_args::RepairQualityCheck> args =
        PageStack::arguments(routes::repairQualityCheck);
    m_id = args ? args->id : QString();
    m_isEdit = args && args->isEdit;
    auto *column = new QVBoxLayout(m_host);
    column->setContentsMargins(20, 20, 20, 20);
    setBody(m_host);
    refresh();
}

void RepairQualityCheckPage::refresh()
{
    startTask(load());
}

QCoro::Task<> RepairQualityCheckPage::load()
{
    QPointer self(this);
    if (m_id.isEmpty()) {
        showError(u"No job sheet was given"_s);
        co_return;
    }
    showLoading();
    const api::Result<JobSheetModel> sheet =
        co_await RepairServices::getJobSheet(m_id, api::selectedLocationId());
    if (!sheet)
        api::failureToast(sheet.error(),
                          api::FailureToast::followedBy(repair_failures::jobSheetFetched));
    if (!self)
        co_return;
    if (!sheet) {
        showError(u"The job sheet could not be loaded"_s);
        co_return;
    }
    auto *c = Container::find<RepairQualityCheckController>();
    if (!c)
        c = Container::put(new RepairQualityCheckController);
    c->setDataOnInit(*sheet, m_isEdit);
    while (QLayoutItem *item = m_host->layout()->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const QPointer<RepairQualityCheckController> guard(c);
    auto *cancel = new CancelButton({.onTap = [this] { goBack(); }});
    auto *save = new SaveButton({.onTap = [this, guard] {
        if (guard)
            startTask(guard->saveHandler(), this, [this](bool kept) {
                if (kept)
                    goBack();
            });
    }});
    save->setObjectName(u"qualityCheckSave"_s);
    auto *column = static_cast<QVBoxLayout *>(m_host->layout());
    column->addWidget(ui::scrolling(new RepairQualityCheckView(*c)), 1);
    column->addLayout(ui::row({ui::stretch(), cancel, save}));
    bindBusy(c->isSaving);
    showContent();
}
