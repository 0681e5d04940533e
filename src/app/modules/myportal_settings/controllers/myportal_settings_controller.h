#pragma once

#include "app/core/rx.h"
#include "app/data/models/hrm_user_model.h"

#include <QObject>
#include <QString>

#include <QCoroTask>

// The portal's settings: the employee's identity card from the record sign-in received, and
// the theme.
class MyportalSettingsController : public QObject
{
    Q_OBJECT
public:
    explicit MyportalSettingsController(QObject *parent = nullptr);

    Rx<HrmUserModel> employee;

    void getData();
    // The built-in theme of `id` (the first one for an id none has) becomes the local settings'
    // theme, stored at once; it is used from the next start.
    QCoro::Task<> setTheme(QString id);
};
