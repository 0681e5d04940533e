#pragma once

#include "app/data/json/date_time_value.h"

#include <QDate>
#include <QString>

#include <optional>

class DetailPage;
class LeadDetailController;

// The lead's history in tabs, each made from the lead the controller shows: the activity (the
// stage card with its bar, then the activity log by day), the notes, the calls by day and the
// meetings.
namespace lead_tabs {

// A day group's heading: "Today", "Yesterday", else "dd MMMM yyyy"; "N/A" without a date.
QString getDateLabel(const std::optional<DateTimeValue> &date, QDate today = QDate::currentDate());

void addActivity(DetailPage &page, LeadDetailController *c);
void addNotes(DetailPage &page, LeadDetailController *c);
void addCalls(DetailPage &page, LeadDetailController *c);
void addMeetings(DetailPage &page, LeadDetailController *c);

} // namespace lead_tabs
