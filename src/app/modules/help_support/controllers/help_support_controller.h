#pragma once

#include "app/core/rx.h"

#include <QObject>
#include <QString>

// The help and support screen's state: which page of the small window is shown, the ticket type
// chosen, and the shake that answers "Create Ticket" without one. Nothing here is read from or
// sent to the server.
class HelpSupportController : public QObject
{
    Q_OBJECT
public:
    enum TicketType { none = 0, support = 1, service = 2 };
    enum Page { home = 0, tickets = 1, faqs = 2 };

    using QObject::QObject;

    Rx<int> selectedPageIndex{home};
    // Once chosen it only moves between the two types: the choice cannot be taken back.
    Rx<int> ticketType{none};
    // True from the first "Create Ticket" without a type on.
    Rx<bool> isShake{false};
    // When that press was, to the fraction of a second: each press a new shake.
    Rx<QString> shakeKey;

    void chooseTicketType(int type);
    void selectPage(int index);
    // Opens the form of the chosen type (ticketFormRequested); without a type, warns and shakes
    // the type choice instead.
    void createTicketHandler();

Q_SIGNALS:
    // The view on screen opens the form: the controller holds no widget.
    void ticketFormRequested(int type);
};
