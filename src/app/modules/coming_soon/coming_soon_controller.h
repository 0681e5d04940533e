#pragma once

#include <QObject>

// The controller of "/coming-soon"; the page has no state of its own.
class ComingSoonController : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
};
