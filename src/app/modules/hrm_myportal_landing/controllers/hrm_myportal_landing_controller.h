#pragma once

#include "app/core/rx.h"

#include <QObject>
#include <QStringList>

// The portal's frame: which of its four pages the small window shows. The pages' own
// controllers are the login's (made at sign-in beside this one), so switching pages keeps them
// and their data.
class HrmMyportalLandingController : public QObject
{
    Q_OBJECT
public:
    enum Page { dashboardPage = 0, detailPage = 1, attendancesPage = 2, settingsPage = 3 };

    explicit HrmMyportalLandingController(QObject *parent = nullptr)
        : QObject(parent)
    {}

    Rx<int> selectedIndex{dashboardPage};

    // The bottom bar's titles, in the pages' order.
    static QStringList pageTitles();
};
