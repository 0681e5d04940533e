#pragma once

#include "app/data/json/date_time_value.h"
#include "app/data/models/lead_source_model.h"
#include "app/data/models/repair_log_model.h"
#include "app/data/models/stage_item_model.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

class DetailPage;
class LeadDetailController;

// The lead's history in tabs, each made from the lead the controller shows: the activity (the
// stage card with its bar, then the activity log by day), the notes, the calls by day and the
// meetings.
namespace lead_tabs {

// A day group's heading: "Today", "Yesterday", else "dd MMMM yyyy"; "N/A" without a date.
QString getDateLabel(const std::optional<DateTimeValue> &date, QDate today = QDate::currentDate());

// The shown old ("oldValue") or new ("newValue") value of a change; any other key gives an empty
// text. A "Lead Source" change shows the source's title ("N/A" when none of `leadSources` has that
// id or it has no title); a moment followed by a "... Standard Time" zone name in brackets is cut
// before the bracket; an absent value is "N/A".
QString getValueForActivityLog(const repair_log_model::Change &change, const QString &key,
                               const QList<LeadSourceModel> &leadSources);
// The change's line: "FIELD: type from old to new", without the "from" part when it was "Added".
QString changeLine(const repair_log_model::Change &change,
                   const QList<LeadSourceModel> &leadSources);

// A history as a record holds it (a lead's, a contact's), with what a tab's dialogs run after a
// kept save.
struct History
{
    QList<RepairLogModel> logs;
    QList<CrmNoteModel> notes;
    QList<CrmFollowUpLogModel> callLogs;
    QList<MeetingModel> meetings;
    std::function<void()> reload;
    // The lead whose calls are edited from the list; none, and the calls are not editable here.
    std::optional<StageItemModel> callsOwner;
    // Each note names the lead it was written on (a contact's notes), a tap opening it.
    bool noteLeads = false;
};

// The lead's own tabs, from the lead the controller shows.
void addActivity(DetailPage &page, LeadDetailController *c);
void addNotes(DetailPage &page, LeadDetailController *c);
void addCalls(DetailPage &page, LeadDetailController *c);
void addMeetings(DetailPage &page, LeadDetailController *c);

// The same tabs over any record's history: the activity log by day ("No Activity Log Found"
// without one), the notes, the calls by day and the meetings.
void addActivityLog(DetailPage &page, QList<RepairLogModel> logs);
void addNotes(DetailPage &page, const History &history);
void addCalls(DetailPage &page, const History &history);
void addMeetings(DetailPage &page, const History &history);

} // namespace lead_tabs
