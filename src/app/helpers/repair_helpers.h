#pragma once

#include "app/data/models/job_sheet_model.h"
#include "app/data/models/location_model.h"
#include "app/data/models/repair_status_model.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// What the repair screens (and the CRM's lists, for the relative times) show of their data.
class RepairHelpers
{
public:
    // A spare line's status as a colour, by its exact text: orange while asked for or coming
    // back, green once granted or used, red when refused, the theme's primary colour while the
    // technician holds it, transparent for anything else (another letter case included). The
    // callers paint the text in it and the ground behind at 10 %.
    QColor getSpareStatusColor(const QString &status) const;
    // The colour a repair status paints: its colour text read by the one colour reading
    // (color_text), white for a status without one and for a text that is no colour.
    QColor getStatusColor(const std::optional<QString> &color) const;
    // The colour a job sheet's status is written in on cards, charts and legends: the colour of
    // the first status of `statuses` with that exact name; 0xFF043B87 for an empty name, a name
    // no status has, or a status whose colour is missing or no colour text.
    QColor getIndicatorColor(const QString &statusName,
                             const QList<RepairStatusModel> &statuses) const;
    // The ground of a check-list answer's badge: green for "Yes", red for "No", grey for "N/A".
    static QColor checkValueColor(std::optional<bool> value);
    // A job sheet's invoice: green once paid, red while due.
    static QColor paymentColor(bool paid);

    // The new-job-sheet message of `templateText`: each placeholder ("$customerName",
    // "$jobSheetNumber", ... "$phone", "<br>") replaced in its fixed order, "$deviceModel"
    // before "$device" so the shorter does not eat the longer; the location gives the business's
    // name and number.
    static QString addJobSheetMessage(const JobSheetModel &jobSheet, const QString &templateText,
                                      const LocationModel &location);
    // Tells the customer of a new job sheet on WhatsApp when this device's switch is on: through
    // the local bot when it runs, else by opening WhatsApp with the message filled in ("Could
    // not launch" when nothing opens it). Nothing for a customer without a phone or one of 3
    // digits or fewer. True when the message was handed on.
    static bool sendLocalWhatsAppMessageAddJobSheet(const JobSheetModel &jobSheet);

    // The status-change message: `templateText` filled as the new-sheet message is, "$status"
    // being the new status.
    static QString statusChangeMessage(const JobSheetModel &jobSheet, const QString &templateText,
                                       const LocationModel &location, const QString &status);
    // Tells the customer that the job sheet moved to `status` when this device's switch is on:
    // the local template of the first of `statuses` with that name, through the bot or by opening
    // WhatsApp ("Could not launch" when nothing opens it). Nothing without such a status, for a
    // sheet without a creation date, or for a phone of 7 digits or fewer. True when handed on.
    static bool sendLocalWhatsAppMessageStatusChange(const JobSheetModel &jobSheet,
                                                     const QString &status,
                                                     const QList<RepairStatusModel> &statuses);
};

// `date` told from `now` as the span that is left until it or has passed since it, in its
// largest whole unit: "1 year ago", "3 weeks left", "Just Now" under a second. Months are 30
// days and years 365, whatever the calendar.
QString getDateTimeDuration(const QDateTime &date,
                            const QDateTime &now = QDateTime::currentDateTime());
