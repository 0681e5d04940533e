#pragma once

#include "app/core/rx.h"

#include <QList>
#include <QObject>
#include <QString>

// One report of the catalogue: its tile's caption and icon, and the route the tile opens.
struct ReportEntry
{
    QString name;
    QString icon;
    QString route;

    bool operator==(const ReportEntry &) const = default;
};

// One group of the catalogue, its reports in the order their tiles are shown.
struct ReportListModel
{
    QString title;
    QList<ReportEntry> reports;

    bool operator==(const ReportListModel &) const = default;
};

// "/reports-landing-page": the catalogue of every report, eight groups, and the group shown on
// large windows. A report whose screen is not built yet opens its route's placeholder page.
class ReportsLandingPageController : public QObject
{
    Q_OBJECT
public:
    explicit ReportsLandingPageController(QObject *parent = nullptr);

    Rx<int> selectedIndex{0};
    RxList<ReportListModel> reportList;

    // Pushes the report's route on the top-level navigator, over this page.
    static void open(const ReportEntry &report);
};
