#pragma once

#include <QObject>

// "/add-hrm-user": the route's reserved page; staff are added in the staff form's sheet, not here,
// so the controller holds nothing.
class AddHrmUserController : public QObject
{
    Q_OBJECT
public:
    explicit AddHrmUserController(QObject *parent = nullptr)
        : QObject(parent)
    {}
};
