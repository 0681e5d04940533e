#pragma once

#include <QLineF>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QWidget>

#include <functional>

class QPainter;
class TileGrid;

// Draws the dashed line under an activity entry's mark: dashes 5 long with gaps of 3 down the
// left edge of the area, from the top, as wide as the area; the last dash is drawn whole even
// where it runs past the bottom.
class DashedLineVerticalPainter
{
public:
    static constexpr qreal dash = 5;
    static constexpr qreal step = 8;
    void paint(QPainter &canvas, QSizeF size) const;
};

namespace support {

// The names the ticket pages are provided under on the page stack.
inline constexpr auto ticketDetailsPage = "TicketDetailsView";
inline constexpr auto ticketChatPage = "TicketChatSmallScreenView";
inline constexpr auto ticketActivityPage = "TicketActivitySmallScreenView";

// "All Tickets" with the status choice "All", "Open", "Closed", which changes nothing else.
QWidget *allTicketsHeading(int filterHeight);
// The sample tickets of a list, one above the other 10 apart: only those in view are built.
// `tapped` runs on a tap on any of them (none: the cards do nothing).
TileGrid *ticketList(int count, std::function<void()> tapped);
// The ticket's number and last status in white beside its mark; `withPill` adds the priority.
QWidget *ticketHeader(bool withPill);
// "Resolve date :" "12-03-2024" and "Status :" "Pending".
QWidget *resolveStrip();
// The sample conversation: what the customer wrote and the answer.
QWidget *conversation(bool small);
// "😊", "Reply...." and the attach, photo and send controls, none of which does anything.
QWidget *replyBar();
// `entries` activity entries, each with its mark and dashed line, then "View More Activity".
QWidget *activityTimeline(int entries);

} // namespace support
