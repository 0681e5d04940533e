#pragma once

#include <QObject>
#include <QStringList>

// "/profit-loss" holds nothing: the statement lives at "/profit-loss-2".
class ProfitLossController : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    static inline const QStringList viewPermissions{QStringLiteral("View All Reports")};
};
