#pragma once

#include <QObject>

// "/hrm-teams": teams are not kept by this system yet; the route's controller holds nothing.
class HrmTeamsController : public QObject
{
    Q_OBJECT
public:
    explicit HrmTeamsController(QObject *parent = nullptr)
        : QObject(parent)
    {}
};
