#pragma once

#include <QDate>
#include <QWidget>

class CustomDialogue;
class DateTimeline;

// The ticket forms. They hold no data: their lists offer nothing, what is typed goes with the
// dialog, and "Create Ticket" leaves the dialog as it is; only "Cancel" (or Esc) closes it.
class CreateSupportTicketView : public QWidget
{
    Q_OBJECT
public:
    static constexpr auto title = "Support Ticket";
    explicit CreateSupportTicketView(QWidget *parent = nullptr);
};

class CreateServiceTicketView : public QWidget
{
    Q_OBJECT
public:
    static constexpr auto title = "Service Ticket";
    // The timeline starts on `today`.
    explicit CreateServiceTicketView(QDate today = QDate::currentDate(), QWidget *parent = nullptr);

    DateTimeline *timeline() const { return m_timeline; }

private:
    DateTimeline *m_timeline;
};

namespace support {
// The form of ticket type 1 (support) or 2 (service), docked at the right edge of the window
// of `context`, as high as the window and a third of its width (all of it below 768); a press
// beside it leaves it open.
CustomDialogue *showTicketForm(int type, QWidget *context);
} // namespace support
