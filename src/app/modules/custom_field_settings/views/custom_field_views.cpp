#include "app/modules/custom_field_settings/views/custom_field_views.h"

#include "app/core/container.h"
#include "app/modules/custom_field_settings/controllers/create_custom_field_controller.h"
#include "app/modules/custom_field_settings/controllers/custom_field_settings_controller.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/awaited_dialog.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/buttons/kit_button.h"
#include "app/widgets/circular_progress.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/list_screen.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/segmented_control_with_actions.h"
#include "app/widgets/svg_picture.h"
#include "app/widgets/tap_area.h"
#include "app/widgets/tile_grid.h"
#include "app/widgets/title_strip.h"

#include <QPointer>
#include <QVBoxLayout>

#include <QScrollArea>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

SegmentedControlWithActions *referenceTabs(CustomFieldSettingsController *c)
{
    QVariantList captions;
    for (const auto &[key, caption] : CustomFieldSettingsController::references())
        captions.append(caption);
    const QPointer<CustomFieldSettingsController> guarded(c);
    auto *tabs =
        new SegmentedControlWithActions(captions, c->selectedReference(), [guarded](int i) {
            if (guarded)
                guarded->selectReference(i);
        });
    tabs->setObjectName(u"referenceTabs"_s);
    QObject::connect(&c->selectedReference, &RxBase::changed, tabs, [tabs, guarded] {
        if (guarded)
            tabs->setSelectedIndex(guarded->selectedReference());
    });
    return tabs;
}

// A field's title over its type, with `trailing` at the right.
QWidget *fieldCard(const CustomFieldWidgetModel &field, QWidget *trailing)
{
    auto *type = new CustomText(CustomFieldSettingsController::typeText(field.type),
                                CustomText::style(12, 400, Qt::AlignLeft, 1));
    CustomText::Style muted = type->style();
    muted.color = ThemeHelper::roles().muted;
    type->setStyle(muted);
    auto *card = new TapArea;
    card->setObjectName(u"fieldCard"_s);
    ui::setLayout(
        card,
        ui::row({ui::Item(ui::widget(ui::column(
                              {new CustomText(field.title.value_or(QString()),
                                              CustomText::style(14, 500, Qt::AlignLeft, 1)),
                               type},
                              ui::space::tight)))
                     .grow(1),
                 trailing}),
        {12, 8, 12, 8});
    return card;
}

// The type-dependent part of the editor, made anew whenever the field's type, template or
// options change.
class EditorOptions : public QWidget
{
public:
    explicit EditorOptions(CreateCustomFieldController *c)
        : m_c(c)
    {
        new QVBoxLayout(this);
        layout()->setContentsMargins(0, 0, 0, 0);
        connect(&c->record, &RxBase::changed, this, [this] { rebuild(); });
        rebuild();
    }

private:
    void rebuild()
    {
        auto *column = static_cast<QVBoxLayout *>(layout());
        while (QLayoutItem *item = column->takeAt(0)) {
            delete item->widget();
            delete item;
        }
        if (!m_c)
            return;
        const CustomFieldWidgetModel &field = m_c->record();
        const QString type = field.type.value_or(QString());
        m_c->isRequired.setReadOnly(false);
        if (type == u"text" || type == u"textarea" || type == u"number") {
            column->addWidget(columnForm(m_c->textFlags));
            return;
        }
        if (type != u"select")
            return;
        column->addWidget(columnForm(m_c->templateForm));
        if (m_c->templateName() == u"Lead Sources") {
            if (m_c->isLeadSourceRequired) {
                m_c->isRequired.setValue(true);
                m_c->isRequired.setReadOnly(true);
            }
            column->addWidget(columnForm(m_c->mandatoryForm));
            column->addWidget(columnForm(m_c->defaultForm));
            return;
        }
        column->addWidget(columnForm(m_c->mandatoryForm));
        auto *inputs = new FormView(m_c->optionInputs);
        inputs->setObjectName(u"optionInputs"_s);
        inputs->setColumns(2);
        const QPointer<CreateCustomFieldController> c(m_c);
        auto *add = kitButton([&](IconButtonV2::Options &o) {
            o.bgColor = ThemeHelper::roles().primary;
            o.iconColor = ThemeHelper::roles().onPrimary;
            o.icon = u":/assets/icons/plus.svg"_s;
            o.showBorder = false;
            o.onTap = [c] {
                if (c)
                    c->addOption();
            };
        });
        add->setObjectName(u"addOption"_s);
        add->setAccessibleName(u"Add Option"_s);
        column->addWidget(
            ui::widget(ui::row({ui::Item(inputs).grow(1), ui::aligned(add, Qt::AlignBottom)})));
        auto *note = new CustomText(u"Please Make Sure Each Values Are Unique"_s,
                                    CustomText::style(12, 400));
        CustomText::Style warning = note->style();
        warning.color = ThemeHelper::roles().warning;
        note->setStyle(warning);
        column->addWidget(note);
        for (qsizetype i = 0; i < field.options.size(); ++i) {
            auto *remove = kitButton([&](IconButtonV2::Options &o) {
                o.iconColor = ThemeHelper::roles().danger;
                o.icon = u":/assets/icons/delete.svg"_s;
                o.showBorder = false;
                o.onTap = [c, i] {
                    if (c)
                        c->removeOption(i);
                };
            });
            remove->setObjectName(u"removeOption"_s);
            remove->setAccessibleName(u"Remove"_s);
            auto *chip =
                ui::widget(ui::row({new CustomText(field.options.at(i).label.value_or(QString())),
                                    remove, ui::stretch()},
                                   ui::space::tight));
            chip->setObjectName(u"optionChip"_s);
            column->addWidget(chip);
        }
        column->addWidget(columnForm(m_c->defaultForm));
    }
    static FormView *columnForm(const FormGroup &group)
    {
        auto *form = new FormView(group);
        form->setMaxColumns(1);
        return form;
    }

    QPointer<CreateCustomFieldController> m_c;
};

QCoro::Task<bool> saveField(QPointer<CreateCustomFieldController> c)
{
    if (!c)
        co_return true;
    co_return co_await c->saveHandler();
}

// Dialogs the other screens open through the interface.
class Dialogs : public CustomFieldDialogs
{
public:
    void createCustomFieldDialog(Editing editing, QWidget *context) override
    {
        custom_fields::openEditor(editing, context);
    }
    QCoro::Task<std::optional<CustomFieldWidgetModel>>
    showSelectCustomFieldDialog(QWidget *context) override
    {
        return custom_fields::selectCustomField(context);
    }
};

} // namespace

namespace custom_fields {

CustomFieldDialogs *dialogs()
{
    static Dialogs one;
    return &one;
}

CustomDialogue *openEditor(const CustomFieldDialogs::Editing &editing, QWidget *context)
{
    auto *controller = Container::find<CreateCustomFieldController>();
    if (!controller)
        controller = Container::put(new CreateCustomFieldController);
    controller->open(editing);
    const QPointer<CreateCustomFieldController> c(controller);
    auto *body = new QWidget;
    auto *form = new FormView(controller->form, body);
    form->setObjectName(u"fieldForm"_s);
    form->setMaxColumns(1);
    auto *flags = new FormView(controller->listFlags, body);
    flags->setMaxColumns(1);
    ui::setLayout(body, ui::column({form, flags, new EditorOptions(controller), ui::stretch()}));
    DialogFrame::Options options;
    options.dockedRight = true;
    options.then = [c] {
        if (!c)
            return;
        const std::function<void()> callBack = c->callBack;
        c->resetHandler();
        // A granted save ends the editor: the next caller makes a fresh one.
        Container::remove<CreateCustomFieldController>();
        if (callBack)
            callBack();
    };
    CustomDialogue *dialog = DialogFrame::show(
        controller->title(), ui::scrolling(body), [c] { return saveField(c); }, options, context);
    if (auto *frame = qobject_cast<DialogFrame *>(dialog->view())) {
        QObject::connect(frame->cancelButton(), &IconButtonV2::tapped, controller, [c] {
            if (c)
                c->resetHandler();
        });
    }
    if (QWidget *first = form->firstInput())
        first->setFocus(Qt::OtherFocusReason);
    return dialog;
}

CustomDialogue *openEditorFor(CustomFieldSettingsController *c,
                              std::optional<CustomFieldWidgetModel> record, QWidget *context)
{
    const QPointer<CustomFieldSettingsController> guarded(c);
    CustomFieldDialogs::Editing editing;
    editing.isEditMode = record.has_value();
    if (record) {
        editing.record = *record;
    } else {
        editing.record.ref = c->referenceKey();
    }
    editing.callBack = [guarded] {
        if (guarded)
            guarded->getData();
    };
    return openEditor(editing, context);
}

QCoro::Task<std::optional<CustomFieldWidgetModel>> selectCustomField(QWidget *context)
{
    auto *controller = Container::find<CustomFieldSettingsController>();
    if (!controller)
        controller = Container::put(new CustomFieldSettingsController(std::nullopt));
    const QPointer<CustomFieldSettingsController> c(controller);
    auto chosen = std::make_shared<std::optional<CustomFieldWidgetModel>>();

    auto *panel = new QWidget;
    panel->setObjectName(u"selectCustomFields"_s);
    auto *progress = new CircularProgress(20, 3);
    progress->setObjectName(u"fieldsLoading"_s);
    progress->setVisible(controller->records.isLoading());
    QObject::connect(&controller->records.isLoading, &RxBase::changed, progress, [progress, c] {
        if (c)
            progress->setVisible(c->records.isLoading());
    });
    auto *cards = new TileGrid;
    cards->setObjectName(u"fieldCards"_s);
    cards->setColumns(1);
    cards->setSpacing(ui::space::tight);
    cards->setRowHeight([](qsizetype) { return 56; });
    cards->follow<CustomFieldWidgetModel>(
        controller->records,
        [panel, chosen](const CustomFieldWidgetModel &field, qsizetype) -> QWidget * {
            auto *icon = new SvgPicture(u":/assets/icons/chevron_right.svg"_s, QSize(18, 18));
            icon->setTint([] { return ThemeHelper::roles().muted; });
            QWidget *card = fieldCard(field, icon);
            QObject::connect(static_cast<TapArea *>(card), &TapArea::tapped, panel,
                             [panel, chosen, field] {
                                 *chosen = field;
                                 CustomDialogue::closeWith(panel, true);
                             });
            return ui::bordered(card);
        },
        TileGrid::Rebuild::onEveryChange);
    ui::setLayout(panel,
                  ui::column(
                      {
                          new TitleStrip(u"Select Custom Fields"_s),
                          ui::widget(ui::column({ui::scrolling(referenceTabs(controller)),
                                                 ui::aligned(progress, Qt::AlignHCenter),
                                                 ui::Item(cards).grow(1)}),
                                     {12, 8, 12, 12}),
                      },
                      0));
    CustomDialogue *dialog = DialogFrame::present(panel, {.dockedRight = true}, context);
    (void)co_await awaitDialog(dialog);
    co_return *chosen;
}

} // namespace custom_fields

CustomFieldSettingsLargeView::CustomFieldSettingsLargeView(QWidget *parent)
    : ScreenBase(u"Custom Field Settings"_s, parent)
    , m_grid(new RecordGrid<CustomFieldWidgetModel>(CustomFieldSettingsController::columns(), this))
    , m_tabs(nullptr)
{
    m_grid->setObjectName(u"customFieldsGrid"_s);
    auto *c = controller<CustomFieldSettingsController>();
    if (!c)
        return;
    const QPointer<CustomFieldSettingsController> guarded(c);
    addAction(u"Create Custom Field"_s, u"plus"_s, [this, guarded] {
        if (guarded)
            custom_fields::openEditorFor(guarded, std::nullopt, this);
    });
    m_tabs = referenceTabs(c);
    setHeader(ui::widget(ui::row({m_tabs, ui::stretch()}), {16, 8, 16, 0}));
    bindList(this, m_grid, &c->records, {.exports = false});
    // Styled before its filter row is made, the row's fields take the titles' font (as a
    // report's do: ReportFrameView::attach).
    m_grid->view()->ensurePolished();
    m_grid->setFilterRowVisible(true);
    m_grid->onAction(u"edit"_s, this, [this, guarded](const CustomFieldWidgetModel &field) {
        if (guarded)
            custom_fields::openEditorFor(guarded, field, this);
    });
    m_grid->onAction(u"remove"_s, this, [guarded](const CustomFieldWidgetModel &field) {
        if (guarded)
            startTask(guarded->deleteHandler(field));
    });
}

CustomFieldSettingsSmallView::CustomFieldSettingsSmallView(QWidget *parent)
    : ScreenBase(u"Custom Field Settings"_s, parent)
    , m_cards(new TileGrid)
{
    m_cards->setObjectName(u"customFieldCards"_s);
    auto *c = controller<CustomFieldSettingsController>();
    m_c = c;
    if (!c)
        return;
    const QPointer<CustomFieldSettingsController> guarded(c);
    addAction(u"Create Custom Field"_s, u"plus"_s, [this, guarded] {
        if (guarded)
            custom_fields::openEditorFor(guarded, std::nullopt, this);
    });
    setHeader(ui::widget(ui::column({ui::scrolling(referenceTabs(c))}), {10, 8, 10, 0}));
    m_cards->setColumns(1);
    m_cards->setSpacing(ui::space::normal);
    m_cards->setRowHeight([](qsizetype) { return 64; });
    m_cards->follow<CustomFieldWidgetModel>(
        c->records,
        [this, guarded](const CustomFieldWidgetModel &field, qsizetype) -> QWidget * {
            auto *edit = kitButton([&](IconButtonV2::Options &o) {
                o.bgColor = ThemeHelper::roles().warning;
                o.iconColor = ThemeHelper::roles().onPrimary;
                o.icon = u":/assets/icons/edit.svg"_s;
                o.showBorder = false;
            });
            edit->setObjectName(u"editField"_s);
            edit->setAccessibleName(u"Edit"_s);
            edit->setOnTap([this, guarded, field] {
                if (guarded)
                    custom_fields::openEditorFor(guarded, field, this);
            });
            return ui::bordered(fieldCard(field, edit));
        },
        TileGrid::Rebuild::onEveryChange);
    setBody(m_cards);
    connect(&c->records, &RxBase::changed, this, &CustomFieldSettingsSmallView::showState);
    connect(&c->records.isLoading, &RxBase::changed, this,
            &CustomFieldSettingsSmallView::showState);
    connect(this, &ScreenBase::refreshRequested, c, &CustomFieldSettingsController::getData);
    showState();
}

void CustomFieldSettingsSmallView::showState()
{
    if (!m_c)
        return;
    const api::RecordList<CustomFieldWidgetModel> &list = m_c->records;
    if (list.isLoading() && list.isEmpty())
        showLoading();
    else if (list.error() && list.isEmpty())
        showError(api::failureText(*list.error()));
    else if (list.isEmpty())
        showEmpty();
    else
        showContent();
}
