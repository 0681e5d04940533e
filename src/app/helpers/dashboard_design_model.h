#pragma once

#include <QList>
#include <QString>

// The dashboard designer's working records. They live in memory only and never travel to the
// server, so they have no JSON form.

// One item of a designed dashboard: a parent layout ("1" to "8") or, inside one, a child
// widget or child container ("1" or "2").
struct DashboardWidgetModel
{
    QString layout;
    // "parentContainer", "childWidget" or "childContainer".
    QString kind;
    // A child container that the designer adds weighs 1.
    int weight = 1;
    QList<DashboardWidgetModel> children;

    bool operator==(const DashboardWidgetModel &) const = default;
};

// The dashboard being designed: the items placed on it, none at the start.
struct DashboardDesignModel
{
    QList<DashboardWidgetModel> items;

    bool operator==(const DashboardDesignModel &) const = default;
};
