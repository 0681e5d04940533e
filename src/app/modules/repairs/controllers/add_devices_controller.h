#pragma once

#include <QObject>

// The device dialog's state, kept with the repairs route between openings.
class AddDevicesController : public QObject
{
    Q_OBJECT
};
