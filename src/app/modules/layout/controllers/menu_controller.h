#pragma once

#include <QObject>

// Registered with the layout page and holding nothing: the side menu keeps no state of its own
// (the selection follows NavigationController, the groups' expansion lives in the session).
class MenuController : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
};
