#pragma once

#include "app/widgets/screen_base.h"

#include <QList>

class HelpSupportController;
class QStackedLayout;
class QTimer;
class TapArea;

// "/help-support": the large landing page from 768 logical pixels of width, the small frame
// below. Both read the one controller, so the chosen type and the shake outlive a change of
// layout; whichever is shown opens the ticket form the controller asks for.
class HelpSupportView : public QWidget
{
    Q_OBJECT
public:
    explicit HelpSupportView(QWidget *parent = nullptr);
};

// The ticket list beside the overview: the greeting, the figures, the ticket-type choice with
// "Create Ticket", the questions and the contact details.
class HelpSupportLargeScreenView : public ScreenBase
{
    Q_OBJECT
public:
    explicit HelpSupportLargeScreenView(QWidget *parent = nullptr);
};

// The small home page: the greeting over the figures, the ticket carousel, the ticket-type
// choice with "Create Ticket" and the contact details.
class HelpSupportSmallScreenHome : public ScreenBase
{
    Q_OBJECT
public:
    explicit HelpSupportSmallScreenHome(QWidget *parent = nullptr);
};

// The small frame: "Home", "Tickets" or "Faqs" above the bar that switches between them. The
// three pages are made once, so what each shows stays while another is chosen.
class HelpSupportSmallScreenView : public QWidget
{
    Q_OBJECT
public:
    explicit HelpSupportSmallScreenView(QWidget *parent = nullptr);

    QWidget *page(int index) const;
    TapArea *navigationItem(int index) const { return m_items.value(index); }

private:
    void refresh();

    HelpSupportController *m_controller;
    QStackedLayout *m_pages;
    QList<TapArea *> m_items;
};
