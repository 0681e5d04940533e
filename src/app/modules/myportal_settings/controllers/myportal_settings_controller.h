#pragma once

#include "app/core/rx.h"
#include "app/data/models/hrm_user_model.h"

#include <QObject>

// The portal's settings: the employee's identity card from the record sign-in received.
class MyportalSettingsController : public QObject
{
    Q_OBJECT
public:
    explicit MyportalSettingsController(QObject *parent = nullptr);

    Rx<HrmUserModel> employee;

    void getData();
};
