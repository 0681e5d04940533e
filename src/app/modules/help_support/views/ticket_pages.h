#pragma once

#include "app/widgets/screen_base.h"

// The sample ticket pages. Each shows fixed content and keeps nothing: the filters, the search
// field and the reply bar have no effect.

// The small window's "Tickets" page: one ticket, the create-ticket banner, "All Tickets" and 15
// tickets, each of which opens the conversation.
class TicketsSmallScreenView : public ScreenBase
{
    Q_OBJECT
public:
    explicit TicketsSmallScreenView(QWidget *parent = nullptr);
};

// A ticket of the large landing page, opened as a page of its own: the list, the conversation
// and the activity side by side.
class TicketDetailsView : public ScreenBase
{
    Q_OBJECT
public:
    explicit TicketDetailsView(QWidget *parent = nullptr);
};

// The small window's conversation of a ticket, with "Activity" leading to its history.
class TicketChatSmallScreenView : public ScreenBase
{
    Q_OBJECT
public:
    explicit TicketChatSmallScreenView(QWidget *parent = nullptr);
};

// The small window's "Ticket Activity" page.
class TicketActivitySmallScreenView : public ScreenBase
{
    Q_OBJECT
public:
    explicit TicketActivitySmallScreenView(QWidget *parent = nullptr);
};
