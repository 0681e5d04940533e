#include "app/widgets/filter_panel.h"

#include "app/theme/theme_helper.h"
#include "app/widgets/alert_helper.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/date_filter_drop_down.h"
#include "app/widgets/form_view.h"
#include "app/widgets/forms/filter_side_dialogue_wrapper.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"

#include <QPointer>
#include <QScrollArea>

#include <memory>

using namespace Qt::StringLiterals;

PeriodEditor::PeriodEditor(PeriodField &field, QWidget *parent)
    : QWidget(parent)
{
    QPointer<PeriodField> guarded(&field);
    m_chooser = new DateFilterDropDown(field.hint().isEmpty() ? u"Select Date"_s : field.hint(),
                                       [guarded](const QString &from, const QString &to) {
                                           const QDate start =
                                               QDate::fromString(from, u"dd-MM-yyyy"_s);
                                           const QDate end = QDate::fromString(to, u"dd-MM-yyyy"_s);
                                           if (guarded && start.isValid() && end.isValid())
                                               guarded->setValue(DatePeriod::Range{start, end});
                                       });
    CustomText::Style grey = CustomText::style(13, 400);
    grey.color = ThemeHelper::roles().muted;
    m_range = new CustomText({}, grey);
    m_range->setObjectName(u"periodRange"_s);
    setFocusProxy(m_chooser);
    ui::setLayout(this, ui::column({m_chooser, m_range}, 0));
    const auto show = [this, &field] {
        m_range->setText(field() ? u'(' + DatePeriod::text(*field()) + u')' : QString());
        m_range->setVisible(field().has_value());
        if (!field())
            m_chooser->setCurrentIndex(-1);
    };
    show();
    connect(&field, &FieldBase::valueChanged, this, show);
}

void bindPeriod(PeriodField &field)
{
    field.setEditorFactory([](PeriodField &bound) { return new PeriodEditor(bound); });
}

CustomDialogue *openFilterPanel(const api::ListFilter &filter, QWidget *context)
{
    for (const api::ListFilter::Entry &entry : filter.entries()) {
        if (entry.isPeriod())
            bindPeriod(*static_cast<PeriodField *>(entry.field()));
    }
    return openFilterPanel(
        filter.form(), [&filter] { filter.apply(); }, [&filter] { filter.reset(); }, context);
}

CustomDialogue *openFilterPanel(const FormGroup &form, std::function<void()> onFilter,
                                std::function<void()> onReset, QWidget *context,
                                const QList<QWidget *> &below)
{
    auto *fields = new FormView(form);
    fields->setMaxColumns(1);
    auto *body = ui::column({fields}, ui::space::normal);
    for (QWidget *part : below)
        body->addWidget(part);
    body->addStretch(1);
    auto panel = std::make_shared<QPointer<QWidget>>();
    const auto closeThen = [panel](std::function<void()> then) {
        return [panel, then = std::move(then)] {
            if (*panel)
                CustomDialogue::closeWith(*panel, true);
            if (then)
                then();
        };
    };
    // A long panel (a list's own fields and the business's custom ones) scrolls rather than
    // squeezing every field to a sliver.
    auto *wrapper = new FilterSideDialogueWrapper(ui::scrolling(ui::widget(body)),
                                                  closeThen(std::move(onFilter)),
                                                  closeThen(std::move(onReset)));
    *panel = wrapper;
    return openFilterSideDialogue(wrapper, true, context);
}
