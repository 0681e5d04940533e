#include "app/modules/crm_contact_details/views/lead_list_item.h"

#include "app/core/container.h"
#include "app/helpers/repair_helpers.h"
#include "app/modules/crm_contact_details/controllers/crm_contact_details_controller.h"
#include "app/modules/crm_landing/controllers/crm_board_controller.h"
#include "app/routes/arguments/crm.h"
#include "app/routes/page_stack.h"
#include "app/theme/crm_tones.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/avathar_helper.h"
#include "app/widgets/custom_stepper.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"

#include <QMouseEvent>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

QString textOf(const std::optional<QString> &value)
{
    return value.value_or(QString());
}

QWidget *chip(const QString &text, const QColor &colour)
{
    auto *box = ui::roundedFill([colour] { return colour; }, 5);
    CustomText::Style look = CustomText::style(10, 500, Qt::AlignCenter, 1);
    look.color = ThemeHelper::roles().onPrimary;
    auto *label = new CustomText(text, look);
    label->setObjectName(u"leadCardChip"_s);
    ui::setLayout(box, ui::row({label}), QMargins(6, 2, 6, 2));
    box->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    return box;
}

QWidget *person(const QString &caption, const std::optional<UserModel> &user)
{
    CustomText::Style muted = CustomText::style(12, 400, Qt::AlignLeft, 1);
    muted.color = ThemeHelper::roles().muted;
    const QString name = user ? textOf(user->name) : QString();
    return ui::widget(ui::column(
        {new CustomText(caption, muted),
         ui::row({AvatharHelper::getAvatharFillColor(name, 20, 8),
                  new CustomText(name.isEmpty() ? u"N/A"_s : name, CustomText::style(12, 400))},
                 6)},
        4));
}

QList<LeadSourceModel> leadSources()
{
    if (!Container::isRegistered<CrmLandingController>())
        return {};
    return Container::find<CrmLandingController>()->crmModuleSettings().leadSources;
}

} // namespace

LeadListItem::LeadListItem(const StageItemModel &lead, QWidget *parent)
    : QWidget(parent)
    , m_leadId(textOf(lead.id))
{
    setObjectName(u"leadListItem"_s);
    setCursor(Qt::PointingHandCursor);
    const QString pipelineId = lead.parentStage ? textOf(lead.parentStage->parent) : QString();
    const PipeLineModel pipeline = CrmContactDetailsController::getParentPipline(pipelineId);

    const QString name = textOf(lead.name);
    auto *title = new CustomText(name.isEmpty() ? u"N/A"_s : name, CustomText::style(15, 700));
    title->setObjectName(u"leadCardName"_s);
    QHBoxLayout *head = ui::row({title}, 8);
    head->addWidget(chip(textOf(pipeline.name), AvatharHelper::getRandomColor()));
    const QString type = lead.parentStage ? textOf(lead.parentStage->type) : QString();
    if (type == u"Closed Won"_s)
        head->addWidget(chip(u"WON"_s, QColor::fromRgba(CrmTone::closedWon)));
    else if (type == u"Closed Lost"_s)
        head->addWidget(chip(u"LOST"_s, QColor::fromRgba(CrmTone::closedLost)));
    head->addStretch(1);
    CustomText::Style ageLook = CustomText::style(12, 400, Qt::AlignRight, 1);
    ageLook.color = ThemeHelper::roles().muted;
    const QDateTime created = lead.createdAt && lead.createdAt->isValid()
                                  ? lead.createdAt->dateTime()
                                  : QDateTime::currentDateTime();
    head->addWidget(new CustomText(getDateTimeDuration(created), ageLook));

    // The lead's own stage is marked, not always the first.
    QList<StepItem> steps;
    const QString stageId = lead.parentStage ? textOf(lead.parentStage->id) : textOf(lead.parent);
    for (const StageModel &stage : pipeline.stageLines) {
        if (textOf(stage.id) == stageId)
            m_current = int(steps.size());
        steps.append({textOf(stage.id), textOf(stage.name), ThemeHelper::roles().primary});
    }
    m_stepper = new CustomStepper(steps, m_current, lead.stageChangeLogs);
    m_stepper->setObjectName(u"leadCardStages"_s);

    QVBoxLayout *column = ui::column({ui::Item(head), m_stepper}, 8);
    if (!lead.dataLines.isEmpty()) {
        column->addWidget(ui::divider());
        const QList<CustomFieldWidgetModel> listed =
            CrmContactDetailsController::getListViewEnabledCustomFields(pipelineId);
        const QList<LeadSourceModel> sources = leadSources();
        QHBoxLayout *fields = ui::row({}, 15);
        for (const stage_item_model::DataLine &line : lead.dataLines) {
            const QString value = textOf(line.value);
            const bool shown = std::any_of(listed.cbegin(), listed.cend(),
                                           [&line](const CustomFieldWidgetModel &f) {
                                               return f.id && f.id == line.customFieldId;
                                           });
            if (!shown || value.isEmpty())
                continue;
            QString text = value;
            if (textOf(line.templateText) == u"Lead Sources"_s) {
                text = u"N/A"_s;
                for (const LeadSourceModel &source : sources) {
                    if (source.id && *source.id == value)
                        text = textOf(source.title);
                }
            }
            auto *key = new CustomText(textOf(line.key) + u":"_s, CustomText::style(12, 300));
            auto *shownValue = new CustomText(text, CustomText::style(13, 400, Qt::AlignLeft, 2));
            shownValue->setObjectName(u"leadCardValue"_s);
            shownValue->setProperty("key", textOf(line.key));
            fields->addLayout(ui::column({key, shownValue}, 2));
        }
        fields->addStretch(1);
        column->addLayout(fields);
        column->addWidget(ui::divider());
    }
    if (!lead.tags.isEmpty()) {
        QHBoxLayout *tags = ui::row({}, 6);
        for (const QString &tag : lead.tags)
            tags->addWidget(chip(tag.toUpper(), AvatharHelper::getRandomColor()));
        tags->addStretch(1);
        column->addLayout(tags);
        column->addWidget(ui::divider());
    }
    column->addLayout(ui::row({person(u"Asssigned To:"_s, lead.staff),
                               person(u"Added By:"_s, lead.addedBy), ui::stretch()},
                              25));
    ui::setLayout(this, column, QMargins(12, 10, 12, 10));
}

QStringList LeadListItem::chips() const
{
    QStringList texts;
    for (const CustomText *text : findChildren<CustomText *>(u"leadCardChip"_s))
        texts.append(text->text());
    return texts;
}

QStringList LeadListItem::entries() const
{
    QStringList texts;
    for (const CustomText *text : findChildren<CustomText *>(u"leadCardValue"_s))
        texts.append(text->property("key").toString() + u": "_s + text->text());
    return texts;
}

void LeadListItem::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        PageStack::push(routes::leadDetail, route_args::LeadDetail{m_leadId});
    QWidget::mouseReleaseEvent(event);
}

void LeadListItem::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ThemeHelper::roles().border, 1));
    painter.setBrush(ThemeHelper::roles().surface);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}
