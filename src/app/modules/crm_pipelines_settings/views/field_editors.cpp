#include "app/modules/crm_pipelines_settings/views/field_editors.h"

#include "app/core/provided.h"
#include "app/helpers/custom_field_dialogs.h"
#include "app/helpers/field_placement_editor.h"
#include "app/modules/crm_pipelines_settings/controllers/customize_field_controllers.h"
#include "app/session/session_state.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/reorder_list.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

std::function<void()> customFieldOpener(const QPointer<FieldPlacement> &placement,
                                        const PipeLineModel *pipeline, QWidget *context)
{
    const bool leadSourceRequired = pipeline && pipeline->isLeadSourceRequired.value_or(false);
    return [placement, leadSourceRequired, context] {
        auto *dialogs = provided::find<CustomFieldDialogs>();
        if (!dialogs || !placement)
            return;
        CustomFieldWidgetModel fresh;
        fresh.ref = placement->ref;
        dialogs->createCustomFieldDialog({.isEditMode = false,
                                          .record = fresh,
                                          .callBack =
                                              [placement] {
                                                  if (placement)
                                                      startTask(placement->getCustomField());
                                              },
                                          .isLeadSourceRequired = leadSourceRequired},
                                         context->window());
    };
}

} // namespace

namespace field_editors {

CustomDialogue *openPipelineFieldEditor(const PipeLineModel &pipeline, std::function<void()> saved,
                                        QWidget *context)
{
    auto *c = new PipelineCustomizeFieldController(pipeline);
    const QPointer<PipelineCustomizeFieldController> guard(c);
    QWidget *body =
        field_placement::editorBody(&c->placement,
                                    {.title = c->title(),
                                     .chip = pipeline.name.value_or(QString()),
                                     .generalHeading = c->generalHeading(),
                                     .fixedLines = c->fixedLines(),
                                     .typeText = &PipelineCustomizeFieldController::typeText},
                                    customFieldOpener(&c->placement, &c->editedPipeline, context));
    c->setParent(body);
    startTask(c->placement.getCustomField());
    return DialogFrame::show(
        c->title(), ui::scrolling(body),
        [guard, saved = std::move(saved)]() -> QCoro::Task<bool> {
            if (!guard)
                co_return true;
            const bool kept = co_await guard->saveHandler();
            if (kept && saved)
                saved();
            co_return kept;
        },
        {.dismissible = false, .dockedRight = true}, context);
}

CustomDialogue *openContactFieldEditor(const QList<CustomFieldWidgetModel> &general,
                                       const QList<CustomFieldWidgetModel> &additional,
                                       QWidget *context)
{
    auto *c = new CustomizeFieldController;
    const QPointer<CustomizeFieldController> guard(c);
    c->placement.load(general, additional);
    QWidget *body = field_placement::editorBody(&c->placement,
                                                {.title = c->title(),
                                                 .generalHeading = c->generalHeading(),
                                                 .fixedLines = c->fixedLines(),
                                                 .typeText = &CustomizeFieldController::typeText},
                                                customFieldOpener(&c->placement, nullptr, context));
    c->setParent(body);
    startTask(c->placement.getCustomField());
    return DialogFrame::show(
        c->title(), ui::scrolling(body),
        [guard]() -> QCoro::Task<bool> {
            if (!guard)
                co_return true;
            co_return co_await guard->saveHandler();
        },
        {.dismissible = false, .dockedRight = true}, context);
}

} // namespace field_editors
