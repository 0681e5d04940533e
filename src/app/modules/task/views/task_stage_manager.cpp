#include "app/modules/task/views/task_stage_manager.h"

#include "app/helpers/stage_row_actions.h"
#include "app/modules/task/controllers/task_controller.h"
#include "app/modules/task/controllers/task_stages_draft.h"
#include "app/theme/task_tones.h"
#include "app/utils/start_task.h"
#include "app/widgets/alert_helper.h"
#include "app/widgets/confirmation_helper.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/stage_rows_editor.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>

using namespace Qt::StringLiterals;

namespace {

// The type's mark at the start of a row: held in orange, completed in green, cancelled in red.
QWidget *typeMark(const QString &type, QWidget *parent)
{
    auto *mark = new QLabel(parent);
    mark->setFixedSize(20, 20);
    mark->setAlignment(Qt::AlignCenter);
    QColor colour;
    if (type == u"InProgress"_s || type == u"Hold"_s)
        mark->setText(u"\u25B6"_s);
    if (type == u"Hold"_s)
        colour = QColor::fromRgba(TaskTone::hold);
    else if (type == u"Completed"_s) {
        mark->setText(u"\u2714"_s);
        colour = QColor::fromRgba(TaskTone::completed);
    } else if (type == u"Cancelled"_s) {
        mark->setText(u"\u2716"_s);
        colour = QColor::fromRgba(TaskTone::cancelled);
    }
    if (colour.isValid()) {
        QPalette palette = mark->palette();
        palette.setColor(QPalette::WindowText, colour);
        mark->setPalette(palette);
    }
    return mark;
}

} // namespace

namespace task_stage_manager {

CustomDialogue *open(TaskController *board, QWidget *context)
{
    auto *body = new QWidget;
    body->setObjectName(u"manageStages"_s);
    auto *draft = new TaskStagesDraft(board, body);
    const QPointer<TaskStagesDraft> guard(draft);

    auto *empty =
        new CustomText(u"No stages yet: add one below"_s, CustomText::style(13, 400), body);
    empty->setObjectName(u"stagesEmpty"_s);
    StageRowsEditor::Source source{.count = [guard] { return guard ? guard->stages.size() : 0; },
                                   .row =
                                       [guard](qsizetype i) {
                                           const TaskStageModel &stage = guard->stages.at(i);
                                           return StageRowsEditor::Row{
                                               .name = stage.name.value_or(QString()),
                                               .color = TaskController::stageColor(stage.color),
                                               .type = stage.type.value_or(QString()),
                                               .blank = guard->blankRows().contains(i)};
                                       },
                                   .typeMark = &typeMark};
    stage_row_actions::fill<TaskStagesDraft>(
        source, guard, body, [](const TaskStagesDraft &draft, qsizetype i) {
            return draft.stages.at(i).color.value_or(TaskController::defaultStageColor());
        });
    auto *rows = new StageRowsEditor(std::move(source), body);
    const auto showState = [guard, rows, empty] {
        if (!guard)
            return;
        rows->setVisible(!guard->stages.isEmpty());
        empty->setVisible(guard->stages.isEmpty());
    };
    QObject::connect(&draft->stages, &RxBase::changed, body, [rows, showState] {
        rows->refresh();
        showState();
    });
    QObject::connect(&draft->blankRows, &RxBase::changed, body, [rows] { rows->rebuild(); });

    // The "Add Stage" section, folded until opened.
    auto *addToggle = new QPushButton(u"Add Stage"_s, body);
    addToggle->setObjectName(u"addStageSection"_s);
    addToggle->setCheckable(true);
    auto *addPanel = new QWidget(body);
    addPanel->setObjectName(u"addStagePanel"_s);
    auto *addFields = new FormView(draft->addForm);
    addFields->setMaxColumns(2);
    ColorCircle *addColor =
        stage_row_actions::newStageColor(guard, addPanel, body, &TaskController::stageColor);
    auto *add = new QPushButton(u"Add"_s, addPanel);
    add->setObjectName(u"addStage"_s);
    add->setFixedSize(200, 40);
    QObject::connect(add, &QPushButton::clicked, body, [guard] {
        if (guard)
            guard->addStage();
    });
    ui::setLayout(
        addPanel,
        ui::column({ui::row({ui::Item(addFields).grow(1), ui::aligned(addColor, Qt::AlignBottom)}),
                    ui::row({ui::stretch(), add})}));
    addPanel->setVisible(false);
    QObject::connect(addToggle, &QPushButton::toggled, addPanel, &QWidget::setVisible);

    ui::setLayout(body,
                  ui::column({empty, rows, ui::divider(), addToggle, addPanel, ui::stretch()}));
    rows->rebuild();
    showState();
    return DialogFrame::show(
        u"Manage Stages"_s, ui::scrolling(body),
        [guard]() -> QCoro::Task<bool> {
            if (!guard)
                co_return true;
            co_return co_await guard->save();
        },
        {.dismissible = false, .dockedRight = true}, context);
}

} // namespace task_stage_manager
