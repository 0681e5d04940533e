#include "app/modules/add_project/views/add_project_view.h"

#include "app/core/provided.h"
#include "app/helpers/entry_screen.h"
#include "app/helpers/picker_sources.h"
#include "app/modules/add_project/controllers/add_project_controller.h"
#include "app/modules/add_project_stage_group/widgets/stage_lines_table.h"
#include "app/modules/project_groups/controllers/project_groups_controller.h"
#include "app/modules/project_stage_groups/controllers/project_stage_groups_controller.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/container_wrapper.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/customer_dropdown_search.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/picker/picker_field.h"
#include "app/widgets/project_stage_group_dropdown_search.h"
#include "app/widgets/user_dropdown_search.h"

#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

AddProjectView::AddProjectView(QWidget *parent)
    : FormScreen({}, parent)
{
    auto *c = controller<AddProjectController>();
    if (!c)
        return;
    const QPointer<AddProjectController> guard(c);
    bindPicker<CustomerDropDownSearch>(c->customer,
                                       QStringList{u"sundry-debtors"_s, u"sundry-creditors"_s});
    const UserListSource *users = provided::find<UserListSource>();
    bindPicker<UserDropDownSearch>(c->staff, users ? users->userList().get() : QList<UserModel>{});
    ProjectGroupsController *groups = ProjectGroupsController::ofSession();
    c->setGroups(groups->groups.get());
    connect(&groups->groups, &RxBase::changed, c, [guard, groups] {
        if (guard)
            guard->setGroups(groups->groups.get());
    });

    FormView *form = build(c, c->form, &AddProjectController::saveHandler,
                           {.title = c->title(),
                            .columns = 3,
                            .panelTitle = u"Project Information"_s,
                            .panelNote = u"Please Fill Project Information, Required *"_s});
    addAction(u"Add Client"_s, u":/assets/icons/person_add.svg"_s, [this, guard, form] {
        if (!guard)
            return;
        entry_screen::addAccount(form, guard->customer, u"sundry-debtors"_s, this,
                                 [guard](const AccountModel &account) {
                                     if (guard)
                                         guard->customer.setValue(account);
                                 });
    });

    // The stage group's picker and "Reset".
    m_stageGroup = new ProjectStageGroupDropDownSearch;
    m_stageGroup->setObjectName(u"stageGroupPicker"_s);
    m_stageGroup->setSource([] { return ProjectStageGroupsController::ofSession()->groups.get(); });
    m_stageGroup->onSelected([guard](const ProjectStageGroupModel &chosen) {
        if (guard)
            startTask(guard->handleStageGroupSelect(chosen));
    });
    connect(&c->stageGroupText, &RxBase::changed, m_stageGroup, [this, guard] {
        if (guard && guard->stageGroupText().isEmpty())
            m_stageGroup->clearChosen();
    });
    IconButtonV2Options resetLook;
    resetLook.title = u"Reset"_s;
    resetLook.titleColor = ThemeHelper::roles().warning;
    resetLook.borderColor = ThemeHelper::roles().warning;
    resetLook.onTap = [guard] {
        if (guard)
            startTask(guard->handleResetStageGroup());
    };
    auto *reset = new IconButtonV2(resetLook);
    reset->setObjectName(u"resetStages"_s);
    reset->setFixedHeight(40);

    m_lines = stage_lines_table::make({.lines = &c->stages,
                                       .entry = &c->entry,
                                       .chosen =
                                           [guard](const ProjectStageModel &stage) {
                                               if (guard)
                                                   guard->handleStageSelect(stage);
                                           },
                                       .typed =
                                           [guard](const QString &text) {
                                               if (guard)
                                                   guard->typePercentage(text);
                                           },
                                       .tick =
                                           [guard] {
                                               if (guard)
                                                   guard->handleStageAdd();
                                           },
                                       .addTasks =
                                           [guard] {
                                               if (guard)
                                                   startTask(guard->handleStaticLineTaskAdd());
                                           },
                                       .remove =
                                           [guard](qsizetype at) {
                                               if (guard)
                                                   startTask(guard->handleRemoveStage(at));
                                           },
                                       .percentageHint = u"1"_s});
    m_lines->setMinimumHeight(260);
    m_shown = stage_lines_table::readOnly(c->stages, true);
    m_shown->setMinimumHeight(200);

    auto *pickerRow =
        ui::widget(ui::row({new CustomText(u"Stage Group"_s, CustomText::style(13, 500)),
                            ui::Item(m_stageGroup).grow(1), reset}));
    pickerRow->setObjectName(u"stageGroupRow"_s);
    auto *stagesBody = new QWidget;
    auto *column = new QVBoxLayout(stagesBody);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(pickerRow);
    column->addWidget(m_lines);
    column->addWidget(m_shown);
    auto *panel = new ContainerWrapper(
        stagesBody,
        {.title = u"Stages"_s,
         .subTitle = u"Track and maintain a good practice by adding each stage of the project "
                     u"along with its respective percentage of the project value"_s});
    panel->setObjectName(u"stagesPanel"_s);
    addBelowForm(panel);

    // A small window keeps the stages as loaded: they are shown, not changed.
    const auto arrange = [this, pickerRow](bool small) {
        pickerRow->setVisible(!small);
        m_lines->setVisible(!small);
        m_shown->setVisible(small);
    };
    arrange(isSmall());
    connect(this, &ScreenBase::smallChanged, this, arrange);
}
