#include "app/modules/crm_pipelines_settings/views/pipeline_dialogs.h"

#include "app/helpers/stage_row_actions.h"
#include "app/modules/crm_pipelines_settings/controllers/create_pipeline_controller.h"
#include "app/modules/crm_pipelines_settings/controllers/pipeline_stages_controller.h"
#include "app/modules/crm_pipelines_settings/pipeline_icons.h"
#include "app/theme/crm_tones.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/alert_helper.h"
#include "app/widgets/confirmation_helper.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/permission_dropdown_search.h"
#include "app/widgets/removable_chips.h"
#include "app/widgets/reorder_list.h"
#include "app/widgets/stage_rows_editor.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The type's mark at the start of a stage row: green for won, red for lost.
QWidget *typeMark(const std::optional<QString> &type, QWidget *parent)
{
    auto *mark = new QLabel(parent);
    mark->setFixedSize(20, 20);
    mark->setAlignment(Qt::AlignCenter);
    mark->setObjectName(u"stageType"_s);
    if (type == u"Open"_s)
        mark->setText(u"\u25CB"_s);
    else if (type == u"Closed Won"_s)
        mark->setText(u"\u2714"_s);
    else if (type == u"Closed Lost"_s)
        mark->setText(u"\u2716"_s);
    QPalette palette = mark->palette();
    if (type == u"Closed Won"_s)
        palette.setColor(QPalette::WindowText, QColor::fromRgba(CrmTone::closedWon));
    else if (type == u"Closed Lost"_s)
        palette.setColor(QPalette::WindowText, QColor::fromRgba(CrmTone::closedLost));
    mark->setPalette(palette);
    mark->setAccessibleName(type.value_or(QString()));
    return mark;
}

} // namespace

namespace pipeline_dialogs {

CustomDialogue *openPipelineDialog(const std::optional<PipeLineModel> &pipeline,
                                   std::function<void()> saved, QWidget *context)
{
    auto *c = new CreatePipelineController(pipeline);
    auto *body = new QWidget;
    body->setObjectName(u"pipelineForm"_s);
    c->setParent(body);
    const QPointer<CreatePipelineController> guard(c);

    auto *name = new FormView(c->nameForm);
    name->setMaxColumns(1);
    // The icon box beside the name: the chosen icon and an arrow; pressed, the choices.
    auto *iconBox = new QPushButton(body);
    iconBox->setObjectName(u"iconBox"_s);
    iconBox->setAccessibleName(u"Icon"_s);
    iconBox->setFixedSize(64, 40);
    iconBox->setIconSize(QSize(25, 25));
    const auto paintIcon = [guard, iconBox] {
        if (guard)
            iconBox->setIcon(QIcon(pipeline_icons::resourceOf(guard->shownIcon())));
    };
    paintIcon();
    QObject::connect(&c->selectedIcon, &RxBase::changed, iconBox, paintIcon);
    QObject::connect(iconBox, &QPushButton::clicked, body, [guard] {
        if (guard)
            guard->showIconGrid = !guard->showIconGrid();
    });
    auto *icons = new QFrame(body);
    icons->setObjectName(u"iconGrid"_s);
    auto *grid = new QGridLayout(icons);
    grid->setSpacing(10);
    for (int i = 0; i < pipeline_icons::keys().size(); ++i) {
        const QString key = pipeline_icons::keys().at(i);
        auto *choice = new QPushButton(icons);
        choice->setObjectName(u"icon:"_s + key);
        choice->setAccessibleName(key);
        choice->setIcon(QIcon(pipeline_icons::resourceOf(key)));
        choice->setIconSize(QSize(40, 40));
        // Five to a row across the dialog, whatever its width.
        choice->setMinimumSize(48, 52);
        choice->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        choice->setFlat(true);
        QObject::connect(choice, &QPushButton::clicked, body, [guard, key] {
            if (guard)
                guard->chooseIcon(key);
        });
        grid->addWidget(choice, i / 5, i % 5);
    }
    for (int column = 0; column < 5; ++column)
        grid->setColumnStretch(column, 1);
    icons->setVisible(false);
    QObject::connect(&c->showIconGrid, &RxBase::changed, icons, [guard, icons] {
        if (guard)
            icons->setVisible(guard->showIconGrid());
    });

    auto *names = new FormView(c->pluralForm);
    names->setMaxColumns(1);

    auto *roles = new PermissionDropDownSearch;
    roles->setObjectName(u"rolePicker"_s);
    roles->setSource([guard] { return guard ? guard->roleOptions() : QList<UserRoleModel>{}; });
    roles->onSelected([guard, roles](const UserRoleModel &role) {
        if (!guard)
            return;
        guard->addPermissionHandler(role);
        roles->clearChosen();
    });
    auto *chips = new RemovableChips(body);
    chips->setObjectName(u"roleChips"_s);
    const auto showChips = [guard, chips] {
        if (!guard)
            return;
        QStringList texts;
        for (const UserRoleModel &role : guard->allowedRoles())
            texts.append(role.name.value_or(QString()));
        chips->setTexts(texts);
    };
    showChips();
    QObject::connect(&c->allowedRoles, &RxBase::changed, chips, showChips);
    QObject::connect(chips, &RemovableChips::removeRequested, body, [guard](int index) {
        if (guard)
            guard->permissionDeleteHandler(index);
    });
    auto *leadSource = new FormView(c->switchForm);
    leadSource->setMaxColumns(1);

    ui::setLayout(
        body,
        ui::column({ui::row({ui::Item(name).grow(1), ui::aligned(iconBox, Qt::AlignBottom)}), icons,
                    names, new CustomText(u"Pipeline Permissions"_s, CustomText::style(14, 500)),
                    roles, chips, leadSource, ui::stretch()}));
    startTask(c->loadRoles());
    return DialogFrame::show(
        c->title(), ui::scrolling(body),
        [guard, saved = std::move(saved)]() -> QCoro::Task<bool> {
            if (!guard)
                co_return true;
            const bool kept = co_await guard->createPipeLineHandler();
            if (kept && saved)
                saved();
            co_return kept;
        },
        {.dismissible = false, .dockedRight = true}, context);
}

CustomDialogue *openStagesDialog(const PipeLineModel &pipeline, std::function<void()> attempted,
                                 QWidget *context)
{
    auto *c = new PipelineStagesController(pipeline);
    auto *body = new QWidget;
    body->setObjectName(u"stagesForm"_s);
    c->setParent(body);
    const QPointer<PipelineStagesController> guard(c);

    auto *loading = new CustomText(u"Loading..."_s, CustomText::style(13, 400), body);
    loading->setObjectName(u"stagesLoading"_s);
    auto *empty =
        new CustomText(u"No stages yet: add one below"_s, CustomText::style(13, 400), body);
    empty->setObjectName(u"stagesEmpty"_s);
    StageRowsEditor::Source source{
        .count = [guard] { return guard ? guard->stages.size() : 0; },
        .row =
            [guard](qsizetype i) {
                const StageModel &stage = guard->stages.at(i);
                return StageRowsEditor::Row{.name = stage.name.value_or(QString()),
                                            .color =
                                                PipelineStagesController::paintedColor(stage.color),
                                            .type = stage.type.value_or(QString()),
                                            .blank = guard->blankRows().contains(i)};
            },
        .typeMark = [](const QString &type, QWidget *parent) { return typeMark(type, parent); }};
    stage_row_actions::fill<PipelineStagesController>(
        source, guard, body, [](const PipelineStagesController &draft, qsizetype i) {
            const QColor painted = PipelineStagesController::paintedColor(draft.stages.at(i).color);
            return u"0x"_s + QString::number(painted.rgba(), 16).toUpper();
        });
    auto *list = new StageRowsEditor(std::move(source), body);
    const auto showState = [guard, list, loading, empty] {
        if (!guard)
            return;
        loading->setVisible(guard->isLoading() && guard->stages.isEmpty());
        list->setVisible(!guard->stages.isEmpty());
        empty->setVisible(!guard->isLoading() && guard->stages.isEmpty());
    };
    QObject::connect(&c->stages, &RxBase::changed, body, [guard, list, showState] {
        if (!guard)
            return;
        list->refresh();
        showState();
    });
    QObject::connect(&c->blankRows, &RxBase::changed, body, [list] { list->rebuild(); });
    QObject::connect(&c->isLoading, &RxBase::changed, body, showState);

    // The add form, folded until opened.
    auto *addToggle = new QPushButton(u"Add Stage"_s, body);
    addToggle->setObjectName(u"addStageSection"_s);
    addToggle->setCheckable(true);
    auto *addPanel = new QWidget(body);
    addPanel->setObjectName(u"addStagePanel"_s);
    auto *addFields = new FormView(c->addForm);
    addFields->setMaxColumns(2);
    ColorCircle *addColor = stage_row_actions::newStageColor(
        guard, addPanel, body, &PipelineStagesController::paintedColor);
    auto *add = new QPushButton(u"Add"_s, addPanel);
    add->setObjectName(u"addStage"_s);
    QObject::connect(add, &QPushButton::clicked, body, [guard] {
        if (guard)
            guard->createStageHandler();
    });
    ui::setLayout(
        addPanel,
        ui::column({ui::row({ui::Item(addFields).grow(1), ui::aligned(addColor, Qt::AlignBottom)}),
                    ui::row({ui::stretch(), add})}));
    addPanel->setVisible(false);
    QObject::connect(addToggle, &QPushButton::toggled, addPanel, &QWidget::setVisible);

    auto *divider = new QFrame(body);
    divider->setFrameShape(QFrame::HLine);
    ui::setLayout(body,
                  ui::column({loading, empty, list, divider, addToggle, addPanel, ui::stretch()}));
    list->rebuild();
    showState();
    startTask(c->getStages());
    return DialogFrame::show(
        u"Manage Stages"_s, ui::scrolling(body),
        [guard, attempted = std::move(attempted)]() -> QCoro::Task<bool> {
            if (!guard)
                co_return true;
            const bool kept = co_await guard->saveHandler();
            // After a save that got past the checks the list behind is read again, kept or not.
            if (guard && guard->sent() && attempted)
                attempted();
            co_return kept;
        },
        {.dismissible = false, .dockedRight = true}, context);
}

} // namespace pipeline_dialogs
