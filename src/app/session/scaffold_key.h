#pragma once

#include <QObject>

// Lets the layout's app bars open the side drawer of the main layout without holding the
// layout: the layout listens to openDrawerRequested().
class ScaffoldKey : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    void openDrawer() { Q_EMIT openDrawerRequested(); }

Q_SIGNALS:
    void openDrawerRequested();
};
