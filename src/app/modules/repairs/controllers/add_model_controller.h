#pragma once

#include <QObject>

// The device-model dialog's state, kept with the repairs route between openings.
class AddModelController : public QObject
{
    Q_OBJECT
};
