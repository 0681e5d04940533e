#pragma once

#include "app/data/models/reminder_model.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/screen_base.h"

class ListScreenBinding;
class RemindersController;

// "/reminders" and the CRM landing's Reminders tab: the grid on a large window, cards below 768.
QWidget *remindersPage(RemindersController *controller);

// The reminders a server page at a time: Refresh, "Add Reminder", PDF and Excel
// ("<business>-Reports-Reminders"), each row's edit and delete.
class RemindersLargeView : public ScreenBase
{
    Q_OBJECT
public:
    explicit RemindersLargeView(RemindersController *c, QWidget *parent = nullptr);

    RecordGrid<ReminderModel> *table() const { return m_table; }
    ListScreenBinding *binding() const { return m_list; }

private:
    RecordGrid<ReminderModel> *m_table;
    ListScreenBinding *m_list = nullptr;
};

// The page's reminders as cards, each with its edit button.
class RemindersSmallView : public ScreenBase
{
    Q_OBJECT
public:
    explicit RemindersSmallView(RemindersController *c, QWidget *parent = nullptr);
};

// One reminder on a small window: the title and note with the edit button, then its date,
// time and the users it goes to.
class ReminderCard : public QWidget
{
    Q_OBJECT
public:
    ReminderCard(const ReminderModel &reminder, std::function<void()> edit,
                 QWidget *parent = nullptr);

    QString valueOf(const QString &label) const;

protected:
    void paintEvent(QPaintEvent *event) override;
};
