#pragma once

#include <QObject>

// The controller of "/coming-soon"; the page has no state of its own.
class ComingSoonController : public QObject
{
    Q_OBJECT
public:
    static constexpr QStringView kindName = u"ComingSoonController";
    using QObject::QObject;
};
