#include "app/modules/repair_form_settings/views/repair_form_settings_view.h"

#include "app/core/container.h"
#include "app/core/provided.h"
#include "app/helpers/custom_field_dialogs.h"
#include "app/helpers/field_placement_editor.h"
#include "app/modules/repair_form_settings/controllers/repair_customize_field_controller.h"
#include "app/modules/repair_form_settings/controllers/repair_form_settings_controller.h"
#include "app/modules/repair_status/controllers/repair_status_controller.h"
#include "app/modules/repairs/controllers/repairs_controller.h"
#include "app/routes/page_stack.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/Repair/repair_status_dropdown_search.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/custom_toggle_button.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"

#include <QGridLayout>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

using C = RepairFormSettingsController;

const QString labelsSubtitle = u"Enhance Your Form Experience With Optional Labels"_s;

// A titled panel: its heading, the grey subtitle, then `body`.
QWidget *panel(const QString &title, const QString &subtitle, QWidget *body)
{
    auto *box = new QWidget;
    CustomText::Style grey = CustomText::style(12, 400);
    grey.color = ThemeHelper::roles().muted;
    QList<ui::Item> items;
    ui::setLayout(
        box,
        ui::column({new CustomText(title, CustomText::style(16, 600), box),
                    subtitle.isEmpty() ? ui::gap(0) : ui::Item(new CustomText(subtitle, grey, box)),
                    body},
                   8),
        {16, 14, 16, 14});
    return ui::bordered(box);
}

CustomInputFormField *labelInput(const QPointer<C> &c, const QString &key, const QString &hint)
{
    CustomInputFormFieldOptions options;
    options.hintText = hint;
    options.textAlign = Qt::AlignLeft;
    options.maxLine = 1;
    options.required = false;
    options.initialValue = c ? c->label(key) : QString();
    options.onChanged = [c, key](const QString &text) {
        if (c)
            c->setLabel(key, text);
    };
    auto *field = new CustomInputFormField(options);
    field->setObjectName(u"label:"_s + key);
    field->setAccessibleName(hint);
    return field;
}

QString statusCaption()
{
    const auto *repairs = Container::isRegistered<RepairsController>()
                              ? Container::find<RepairsController>()
                              : nullptr;
    const std::optional<RepairLabels> labels =
        repairs ? repairs->getFormLabels : std::optional<RepairLabels>();
    const QString status = labels && !labels->status.isEmpty() ? labels->status : u"Status"_s;
    return u"Default "_s + status;
}

} // namespace

RepairFormSettingsView::RepairFormSettingsView(bool small, QWidget *parent)
    : ScreenBase(u"Features & Options"_s, parent)
    , m_small(small)
{
    setObjectName(small ? u"repairFormSettingsSmall"_s : u"repairFormSettingsLarge"_s);
    setTitleAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_c = controller<C>();
    const QPointer<C> c = m_c;
    if (!c)
        return;
    addAction(small ? u"C.F"_s : u"Manage Custom Fields"_s, u"settings"_s,
              [this] { repair_form_settings::openFieldEditor(this); });

    auto *cancel = new CancelButton({.onTap = [] { PageStack::back(); }});
    cancel->setObjectName(u"cancelFormSettings"_s);
    m_save = new SaveButton({.title = u"Save"_s, .onTap = [c] {
                                 if (!c)
                                     return;
                                 startTask(c->saveSettings(), c, [](bool kept) {
                                     if (kept)
                                         PageStack::back();
                                 });
                             }});
    m_save->setObjectName(u"saveFormSettings"_s);
    connect(&c->isSaving, &RxBase::changed, m_save, [this] {
        if (m_c)
            m_save->setEnabled(!m_c->isSaving());
    });

    auto *content = new QWidget;
    if (small) {
        ui::setLayout(
            content,
            ui::column({featurePanel(true), labelPanel(true), optionPanel(true), ui::stretch()},
                       12),
            {10, 10, 10, 10});
        setBody(
            ui::widget(ui::column({ui::Item(ui::scrolling(content)).grow(1),
                                   ui::row({ui::Item(cancel).grow(1), ui::Item(m_save).grow(1)})},
                                  0)));
    } else {
        ui::setLayout(content,
                      ui::column({featurePanel(false), labelPanel(false), optionPanel(false),
                                  ui::row({ui::stretch(), cancel, m_save}), ui::stretch()},
                                 16),
                      {20, 20, 20, 20});
        setBody(ui::scrolling(content));
    }
}

QWidget *RepairFormSettingsView::featurePanel(bool small)
{
    const QPointer<C> c = m_c;
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(small ? 8 : 0);
    for (const C::Feature &feature : C::features()) {
        const QString key = feature.key;
        auto *toggle = new CustomToggleButtonV2(c->isFeatureEnabled(key), [this, c, key](bool on) {
            if (!c)
                return;
            c->statusChangeHandler(key, on);
            showFeature(key);
        });
        toggle->setObjectName(u"feature:"_s + key);
        m_switches.insert(key, toggle);
        CustomInputFormField *label = labelInput(c, key, feature.caption.chopped(1));
        m_labels.insert(key, label);
        auto *caption = new CustomText(feature.caption, CustomText::style(14, 500));
        auto *row = new QWidget(body);
        row->setObjectName(u"featureRow"_s);
        if (small) {
            auto *card = new QWidget;
            ui::setLayout(card,
                          ui::column({ui::row({ui::Item(caption).grow(1), toggle}), label}, 6),
                          {10, 8, 10, 8});
            ui::setLayout(row, ui::column({ui::bordered(card)}, 0));
            m_labelRows.insert(key, label);
        } else {
            auto *labelCell = new QWidget;
            ui::setLayout(labelCell, ui::row({ui::stretch(1), ui::Item(label).grow(1)}, 0));
            auto *grid = new QGridLayout;
            grid->setContentsMargins(0, 8, 0, 8);
            grid->addWidget(caption, 0, 0);
            grid->addWidget(toggle, 0, 1, Qt::AlignCenter);
            grid->addWidget(labelCell, 0, 2);
            grid->setColumnStretch(0, 2);
            grid->setColumnStretch(1, 1);
            grid->setColumnStretch(2, 4);
            row->setLayout(grid);
            column->addWidget(row);
            column->addWidget(ui::divider());
            continue;
        }
        column->addWidget(row);
    }
    // No line under the last row.
    if (QLayoutItem *last =
            !small && column->count() > 0 ? column->takeAt(column->count() - 1) : nullptr) {
        delete last->widget();
        delete last;
    }
    for (const C::Feature &feature : C::features())
        showFeature(feature.key);
    return panel(u"Optional Form With Labels"_s, small ? QString() : labelsSubtitle, body);
}

void RepairFormSettingsView::showFeature(const QString &key)
{
    if (!m_c)
        return;
    const bool on = m_c->isFeatureEnabled(key);
    if (CustomToggleButtonV2 *toggle = m_switches.value(key); toggle && toggle->value() != on)
        toggle->setValue(on);
    if (CustomInputFormField *label = m_labels.value(key)) {
        // The caption typed stays and is saved either way.
        if (m_small)
            label->setVisible(on);
        else
            label->setEnabled(on);
    }
}

QWidget *RepairFormSettingsView::labelPanel(bool small)
{
    const QPointer<C> c = m_c;
    m_status = new RepairStatusDropDownSearch;
    m_status->setObjectName(u"defaultStatus"_s);
    if (auto *statuses = Container::isRegistered<RepairStatusController>()
                             ? Container::find<RepairStatusController>()
                             : nullptr)
        m_status->setSource([s = QPointer(statuses)] {
            return s ? s->repairStatusList() : QList<RepairStatusModel>();
        });
    // Only a status chosen from the list is taken; what is typed alone is not.
    m_status->setText(c->defaultStatusText());
    m_status->onNameSelected([c](const QString &name) {
        if (c)
            c->handleDefaultStatus(name);
    });
    auto *status = ui::formRow(statusCaption(), m_status);
    QList<QWidget *> fields;
    for (const C::Feature &label : C::additionalLabels()) {
        CustomInputFormField *field = labelInput(c, label.key, label.caption);
        m_labels.insert(label.key, field);
        fields.append(ui::formRow(label.caption, field));
    }
    auto *body = new QWidget;
    if (small) {
        auto *column = new QVBoxLayout(body);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(status);
        for (QWidget *field : fields)
            column->addWidget(field);
    } else {
        auto *grid = new QGridLayout(body);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setHorizontalSpacing(16);
        // Three columns over four: the status and two captions, then the other four.
        grid->addWidget(status, 0, 0, 1, 4);
        grid->addWidget(fields.at(0), 0, 4, 1, 4);
        grid->addWidget(fields.at(1), 0, 8, 1, 4);
        for (int i = 2; i < fields.size(); ++i)
            grid->addWidget(fields.at(i), 1, (i - 2) * 3, 1, 3);
    }
    return panel(u"Additional Labels"_s, small ? QString() : labelsSubtitle, body);
}

QWidget *RepairFormSettingsView::optionPanel(bool small)
{
    const QPointer<C> c = m_c;
    m_spare = new CustomToggleButtonV2(c->isSpareApprovalRequired(), [this, c](bool on) {
        if (!c)
            return;
        c->spareApprovalHandler(on);
        m_spare->setValue(c->isSpareApprovalRequired());
    });
    m_spare->setObjectName(u"spareApproval"_s);
    const QString spareTitle = small ? u"Approval Required"_s : u"Spare Parts Approval Required"_s;
    auto *spareRow = ui::widget(ui::row(
        {ui::Item(new CustomText(spareTitle, CustomText::style(14, 500))).grow(1), m_spare}));
    if (small)
        return panel(u"Spare Parts"_s, u"Additional Options"_s, spareRow);
    m_bundle = new CustomToggleButtonV2(c->isBundleEntryEnabled(), [this, c](bool on) {
        if (!c)
            return;
        c->bundleEntryHandler(on);
        m_bundle->setValue(c->isBundleEntryEnabled());
    });
    m_bundle->setObjectName(u"bundleEntry"_s);
    auto *bundleRow = ui::widget(
        ui::row({ui::Item(new CustomText(u"Bundle Entry"_s, CustomText::style(14, 500))).grow(1),
                 m_bundle}));
    return panel(u"Additional Options"_s,
                 u"Enhance Your Experience With Optional But Impressive Features"_s,
                 ui::widget(ui::row({ui::Item(ui::bordered(spareRow)).grow(1),
                                     ui::Item(ui::bordered(bundleRow)).grow(1)},
                                    16)));
}

namespace repair_form_settings {

CustomDialogue *openFieldEditor(QWidget *context)
{
    auto *c = new RepairCustomizeFieldController;
    const QPointer<RepairCustomizeFieldController> guard(c);
    FieldPlacement *placement = &c->placement;
    const QPointer<FieldPlacement> placed(placement);
    QWidget *window = context ? context->window() : nullptr;
    QWidget *body = field_placement::editorBody(
        placement,
        {.title = u"Edit Job Sheet Fields"_s,
         .generalHeading = u"General Information"_s,
         .typeText =
             [](const std::optional<QString> &type) {
                 const QString text = type.value_or(QString()).toLower();
                 return text.isEmpty() ? text : text.front().toUpper() + text.mid(1);
             }},
        [placed, window] {
            auto *dialogs = provided::find<CustomFieldDialogs>();
            if (!dialogs || !placed)
                return;
            CustomFieldWidgetModel fresh;
            fresh.ref = placed->ref;
            dialogs->createCustomFieldDialog({.isEditMode = false,
                                              .record = fresh,
                                              .callBack =
                                                  [placed] {
                                                      if (placed)
                                                          startTask(placed->getCustomField());
                                                  }},
                                             window);
        });
    body->setObjectName(u"jobSheetFieldEditor"_s);
    c->setParent(body);
    startTask(c->placement.getCustomField());
    return DialogFrame::show(
        u"Edit Job Sheet Fields"_s, ui::scrolling(body),
        [guard]() -> QCoro::Task<bool> {
            if (!guard)
                co_return true;
            co_return co_await guard->saveHandler();
        },
        {.dismissible = false, .dockedRight = true}, context);
}

} // namespace repair_form_settings
