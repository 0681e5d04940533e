#pragma once

#include <QObject>

// "/add-hrm-team": a team's entry is not built by this system yet; the controller holds nothing.
class AddHrmTeamController : public QObject
{
    Q_OBJECT
public:
    explicit AddHrmTeamController(QObject *parent = nullptr)
        : QObject(parent)
    {}
};
