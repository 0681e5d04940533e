#pragma once

#include <QObject>

// The settings of quotations have no state yet: the page only says it is there.
class QuotationSettingsController : public QObject
{
    Q_OBJECT
};
