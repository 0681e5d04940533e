#pragma once

#include "app/core/rx.h"
#include "app/data/models/hrm_user_model.h"

#include <QObject>

// The employee's own profile: the staff record sign-in received, not asked of the server again.
class MyportalDetailController : public QObject
{
    Q_OBJECT
public:
    explicit MyportalDetailController(QObject *parent = nullptr);

    Rx<HrmUserModel> employee;

    void getData();
};
