#pragma once

#include <QObject>

// The controller of "/masters"; the page has no state of its own.
class MastersController : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
};
