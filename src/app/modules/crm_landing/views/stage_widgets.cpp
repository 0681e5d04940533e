#include "app/modules/crm_landing/views/stage_widgets.h"

#include "app/data/models/theme_colors.h"
#include "app/helpers/repair_helpers.h"
#include "app/modules/lead_detail/views/call_log_dialog.h"
#include "app/modules/lead_detail/views/note_dialog.h"
#include "app/modules/lead_detail/views/reminder_dialog.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/avathar_helper.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace stage_widgets {

QString leadAge(const StageItemModel &lead)
{
    if (!lead.createdAt)
        return getDateTimeDuration(QDateTime::currentDateTime());
    return getDateTimeDuration(lead.createdAt->dateTime());
}

QString countCaption(const StageModel &stage, const QString &singularName)
{
    return QString::number(stage.stageItemLines.size()) + u' ' + singularName;
}

QColor stageColor(const StageModel &stage)
{
    // A stage saved without a readable colour shows the pipelines' default one, not an
    // invisible transparent.
    const QString text = stage.color.value_or(QString());
    return getStringToColor(isColourText(text) ? text : u"0xFF7c5ee9"_s);
}

QColor typeColor(const StageModel &stage)
{
    const QString type = stage.type.value_or(QString());
    if (type == u"Closed Won"_s || type == u"Closed Lost"_s)
        return stageColor(stage);
    return ThemeHelper::roles().text;
}

QList<std::pair<QString, QString>> shownFields(const StageItemModel &lead,
                                               const QList<CustomFieldWidgetModel> &listFields,
                                               const QList<LeadSourceModel> &leadSources)
{
    QList<std::pair<QString, QString>> out;
    for (const stage_item_model::DataLine &line : lead.dataLines) {
        const QString value = line.value.value_or(QString());
        if (value.isEmpty())
            continue;
        const bool listed = std::any_of(
            listFields.cbegin(), listFields.cend(), [&](const CustomFieldWidgetModel &f) {
                return f.id && line.customFieldId && *f.id == *line.customFieldId;
            });
        if (!listed)
            continue;
        QString shown = value;
        if (line.templateText.value_or(QString()) == u"Lead Sources"_s) {
            const auto source =
                std::find_if(leadSources.cbegin(), leadSources.cend(),
                             [&](const LeadSourceModel &s) { return s.id && *s.id == value; });
            shown = source != leadSources.cend() ? source->title.value_or(QString()) : u"N/A"_s;
        }
        out.append({line.key.value_or(QString()) + u':', shown});
    }
    return out;
}

int cardHeight(const StageItemModel &lead, qsizetype shownFieldCount, int width)
{
    // The parts' heights as the card lays them out; a tall name or value is cut to its lines.
    int height = 12 + 30; // margins and the head line
    if (lead.contact) {
        height += 24;
        if (!lead.contact->email.value_or(QString()).isEmpty())
            height += 18;
        if (lead.contact->phone)
            height += 18;
    }
    height += 9; // divider
    if (!lead.dataLines.isEmpty())
        height += int(shownFieldCount) * 37 + 9;
    if (!lead.tags.isEmpty()) {
        const int perRow = std::max(1, (width - 24) / 80);
        height += int((lead.tags.size() + perRow - 1) / perRow) * 26 + 9;
    }
    height += 32; // the bottom line
    return height;
}

} // namespace stage_widgets

namespace {

CustomText *cardText(const QString &shown, int size, int weight, QColor colour = {},
                     int maxLines = 0)
{
    CustomText::Style style = CustomText::style(size, weight, Qt::AlignLeft, maxLines);
    style.color = colour;
    return new CustomText(shown, style);
}

RoundedIconButton *cardButton(const QString &icon, std::function<void()> onTap, bool filled,
                              const QString &name)
{
    const ThemeRoles &roles = ThemeHelper::roles();
    auto *button = new RoundedIconButton({.icon = u":/assets/icons/"_s + icon + u".svg"_s,
                                          .iconColor = filled ? roles.onPrimary : roles.primary,
                                          .bgColor = filled ? roles.primary : roles.primaryTint10,
                                          .splashColor = roles.primaryTint20,
                                          .onTap = std::move(onTap),
                                          .iconSize = 14,
                                          .padding = 6});
    button->setObjectName(name);
    button->setAccessibleName(name);
    return button;
}

// The card's three quick acts on its lead: a note, a reminder and a call log, each in its dialog
// over the card's window (a board reload may replace the card while the dialog is open).
QHBoxLayout *quickActs(const StageItemModel &lead, QWidget *card)
{
    const QPointer<QWidget> at(card);
    const auto window = [at]() -> QWidget * { return at ? at->window() : nullptr; };
    const QString leadId = lead.id.value_or(QString());
    auto *note = cardButton(
        u"journal"_s,
        [leadId, window] {
            CrmNoteModel fresh;
            fresh.parent = leadId;
            showAddCrmNoteDialog(false, {}, fresh, window());
        },
        false, u"addLeadNote"_s);
    note->setToolTip(u"Add Note"_s);
    auto *reminder = cardButton(
        u"notifications"_s,
        [leadId, window] {
            ReminderModel fresh;
            fresh.refId = leadId;
            fresh.refType = u"Lead"_s;
            showAddReminderDialog(false, fresh, {}, window());
        },
        false, u"addLeadReminder"_s);
    reminder->setToolTip(u"Add Reminder"_s);
    auto *call = cardButton(
        u"phone"_s, [lead, window] { showAddCallLogDialogCrm(lead, {}, {}, window()); }, false,
        u"addLeadCall"_s);
    call->setToolTip(u"Add Call Log"_s);
    auto *row = new QHBoxLayout;
    row->setSpacing(4);
    row->addWidget(note);
    row->addWidget(reminder);
    row->addWidget(call);
    return row;
}

// A tag on a small chip of a palette colour, in capitals.
QWidget *tagChip(const QString &tag)
{
    auto *chip = cardText(tag.toUpper(), 10, 500, ThemeHelper::roles().onPrimary);
    chip->setObjectName(u"leadTag"_s);
    auto *box = ui::roundedFill([colour = AvatharHelper::getRandomColor()] { return colour; }, 4);
    ui::setLayout(box, ui::row({chip}, 0));
    box->layout()->setContentsMargins(6, 2, 6, 2);
    return box;
}

} // namespace

StageHeader::StageHeader(const StageModel &stage, const QString &singularName,
                         std::function<void()> onAdd, QWidget *parent)
    : QFrame(parent)
    , m_edge(stage_widgets::stageColor(stage))
{
    setObjectName(u"stageHeader"_s);
    auto *name = cardText(stage.name.value_or(QString()), 15, 500, stage_widgets::typeColor(stage));
    name->setObjectName(u"stageName"_s);
    auto *count = cardText(stage_widgets::countCaption(stage, singularName), 11, 400,
                           ThemeHelper::roles().muted);
    count->setObjectName(u"stageCount"_s);
    auto *add = cardButton(u"plus"_s, std::move(onAdd), true, u"addLead"_s);
    ui::setLayout(this, ui::column({ui::row({ui::Item(name).grow(1), add}), count}, 2));
    layout()->setContentsMargins(8, 8, 8, 8);
}

void StageHeader::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(QRect(0, height() - 3, width(), 3), m_edge);
}

StageItemCard::StageItemCard(const StageItemModel &lead,
                             const QList<std::pair<QString, QString>> &fields, bool dragForm,
                             Actions actions, QWidget *parent)
    : QFrame(parent)
{
    setObjectName(u"leadCard"_s);
    const ThemeRoles &roles = ThemeHelper::roles();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(10, 6, 10, 6);
    column->setSpacing(4);

    auto *name = cardText(lead.name.value_or(QString()), 13, 500, {}, 2);
    name->setObjectName(u"leadName"_s);
    auto *head = new QHBoxLayout;
    head->addWidget(name, 1);
    if (!dragForm) {
        auto *change =
            cardButton(u"switch"_s, std::move(actions.changeStage), false, u"Change Stage"_s);
        change->setToolTip(u"Change Stage"_s);
        m_changeStage = change;
        head->addWidget(change);
    }
    head->addWidget(cardButton(u"edit"_s, std::move(actions.edit), false, u"editLead"_s));
    if (dragForm) {
        auto *grip = new QLabel(u"\u2630"_s);
        grip->setObjectName(u"leadHandle"_s);
        grip->setToolTip(u"Drag to reorder"_s);
        m_handle = grip;
        head->addWidget(grip);
    }
    column->addLayout(head);

    if (lead.contact) {
        const CrmContactModel &contact = *lead.contact;
        const QString first = contact.firstName.value_or(QString());
        const QString last = contact.lastName.value_or(QString());
        auto *who = new QHBoxLayout;
        who->addWidget(AvatharHelper::getAvatharFillColor(first + u' ' + last + u' ', 20, 8));
        auto *contactName = cardText(first + u' ' + last, 12, 400, {}, 2);
        contactName->setObjectName(u"leadContact"_s);
        who->addWidget(contactName, 1);
        column->addLayout(who);
        const QString email = contact.email.value_or(QString());
        if (!email.isEmpty())
            column->addWidget(cardText(email, 11, 400));
        if (contact.phone)
            column->addWidget(cardText(QString::number(*contact.phone), 11, 400));
    }
    column->addWidget(ui::divider());
    if (!lead.dataLines.isEmpty()) {
        for (const auto &[caption, value] : fields) {
            column->addWidget(cardText(caption, 11, 400, roles.muted));
            auto *shown = cardText(value, 12, 400, {}, 4);
            shown->setObjectName(u"leadField"_s);
            column->addWidget(shown);
        }
        column->addWidget(ui::divider());
    }
    if (!lead.tags.isEmpty()) {
        auto *tags = new QHBoxLayout;
        tags->addStretch(1);
        for (const QString &tag : lead.tags)
            tags->addWidget(tagChip(tag));
        column->addLayout(tags);
        column->addWidget(ui::divider());
    }
    auto *foot = new QHBoxLayout;
    foot->addLayout(quickActs(lead, this));
    auto *age = cardText(stage_widgets::leadAge(lead), 11, 400, roles.muted);
    age->setObjectName(u"leadAge"_s);
    foot->addStretch(1);
    foot->addWidget(age);
    const QString staff = lead.staff ? lead.staff->name.value_or(QString()) : QString();
    auto *avatar =
        AvatharHelper::getAvatharFillColor(staff.isEmpty() ? QString() : staff + u' ', 24, 9);
    avatar->setToolTip(staff);
    foot->addWidget(avatar);
    column->addLayout(foot);
    column->addStretch(1);
}

void StageItemCard::paintEvent(QPaintEvent *)
{
    const ThemeRoles &roles = ThemeHelper::roles();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
    painter.fillPath(path, roles.surface);
    painter.setPen(QPen(roles.border, 1));
    painter.drawPath(path);
}
