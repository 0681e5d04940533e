#include "app/modules/reminders/views/reminders_view.h"

#include "app/modules/crm_contacts/controllers/crm_contacts_controller.h"
#include "app/modules/reminders/controllers/reminders_controller.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/avathar_helper.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/card_list.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/list_screen.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/screen_layouts.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

constexpr QStringView remindersTitle = u"Reminders";

} // namespace

QWidget *remindersPage(RemindersController *controller)
{
    const QPointer guarded(controller);
    return screenLayouts(
        [guarded](QWidget *parent) { return new RemindersLargeView(guarded, parent); },
        [guarded](QWidget *parent) { return new RemindersSmallView(guarded, parent); });
}

RemindersLargeView::RemindersLargeView(RemindersController *c, QWidget *parent)
    : ScreenBase(remindersTitle.toString(), parent)
    , m_table(new RecordGrid<ReminderModel>(RemindersController::columns()))
{
    setObjectName(u"remindersLarge"_s);
    setTitleAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setBackVisible(false);
    if (!c)
        return;
    m_table->setObjectName(u"remindersGrid"_s);
    m_table->setConditionTitles({.contains = u"Search"_s});
    m_table->setFilterRowVisible(true);
    m_table->setMode(RecordTableModel::Mode::select);
    const QPointer guarded(c);
    addAction(u"Refresh"_s, u"refresh"_s, [guarded] {
        if (guarded)
            guarded->getData();
    });
    addAction(u"Add Reminder"_s, u"plus"_s, [this, guarded] {
        if (guarded)
            guarded->openDialog(false, std::nullopt, this);
    });
    m_list = bindList(this, m_table, &c->reminders,
                      {.paging = {.keepsPage = true, .writes = &CrmContactsController::sorting}});
    m_table->onAction(u"edit"_s, c,
                      [this, c](const ReminderModel &r) { c->openDialog(true, r, this); });
    m_table->onAction(u"remove"_s, c,
                      [this, c](const ReminderModel &r) { startTask(c->deleteHandler(r, this)); });
    setDefaultFocus(m_table->view());
}

RemindersSmallView::RemindersSmallView(RemindersController *c, QWidget *parent)
    : ScreenBase(remindersTitle.toString(), parent)
{
    setObjectName(u"remindersSmall"_s);
    setBackVisible(false);
    if (!c)
        return;
    const QPointer guarded(c);
    addAction(u"Add Reminder"_s, u"plus"_s, [this, guarded] {
        if (guarded)
            guarded->openDialog(false, std::nullopt, this);
    });
    bindCards(
        this, &c->reminders,
        CardMakers<ReminderModel>{{}, [this, guarded](const ReminderModel &reminder, qsizetype) {
                                      return new ReminderCard(reminder, [this, guarded, reminder] {
                                          if (guarded)
                                              guarded->openDialog(true, reminder, this);
                                      });
                                  }});
}

ReminderCard::ReminderCard(const ReminderModel &reminder, std::function<void()> edit,
                           QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"reminderCard"_s);
    const ThemeRoles &roles = ThemeHelper::roles();
    auto *title = new CustomText(reminder.title.value_or(QString()),
                                 CustomText::style(14, 500, Qt::AlignLeft, 1));
    title->setObjectName(u"reminderCardTitle"_s);
    CustomText::Style noteLook = CustomText::style(12, 400, Qt::AlignLeft, 1);
    noteLook.color = roles.muted;
    auto *note = new CustomText(reminder.description.value_or(QString()), noteLook);
    note->setObjectName(u"reminderCardNote"_s);
    IconButtonV2Options editLook;
    editLook.icon = u":/assets/icons/edit.svg"_s;
    editLook.iconColor = roles.warning;
    editLook.showBorder = false;
    editLook.onTap = std::move(edit);
    auto *editButton = new IconButtonV2(editLook);
    editButton->setObjectName(u"reminderCardEdit"_s);
    editButton->setAccessibleName(u"Edit"_s);

    QVBoxLayout *rows = ui::column({}, ui::space::tight);
    const QList<std::pair<QString, QString>> facts{
        {u" Date"_s, RemindersController::dateText(reminder)},
        {u" Time"_s, RemindersController::timeText(reminder)}};
    for (const auto &[label, value] : facts) {
        auto *shown = new CustomText(value, CustomText::style(13, 500, Qt::AlignRight, 1));
        shown->setObjectName(u"reminderCardValue"_s);
        shown->setProperty("label", label);
        rows->addLayout(
            ui::row({ui::Item(new CustomText(label, CustomText::style(13, 400))).grow(1), shown}));
    }
    QHBoxLayout *assigned = ui::row(
        {ui::Item(new CustomText(u" Assigned To"_s, CustomText::style(13, 400))).grow(1)}, 2);
    for (const UserModel &user : reminder.toUsers)
        assigned->addWidget(
            AvatharHelper::getAvatharFillColor(user.name.value_or(QString()), 20, 8));
    rows->addLayout(assigned);
    ui::setLayout(this,
                  ui::column({ui::row({ui::Item(ui::column({title, note}, 2)).grow(1), editButton}),
                              ui::divider(), rows},
                             ui::space::normal),
                  QMargins(12, 10, 12, 10));
}

QString ReminderCard::valueOf(const QString &label) const
{
    for (const CustomText *shown : findChildren<CustomText *>(u"reminderCardValue"_s)) {
        if (shown->property("label").toString() == label)
            return shown->text();
    }
    return {};
}

void ReminderCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ThemeHelper::roles().surface);
    painter.drawRoundedRect(QRectF(rect()), 5, 5);
}
