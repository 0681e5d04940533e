#pragma once

#include <QObject>

// The controller of "/home"; the page has no state of its own.
class HomeController : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
};
