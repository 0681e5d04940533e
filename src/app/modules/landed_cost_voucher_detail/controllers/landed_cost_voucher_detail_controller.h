#pragma once

#include <QObject>

// The voucher's page holds nothing yet; its controller is there so the route registers what
// its binding names, and the page can grow into it.
class LandedCostVoucherDetailController : public QObject
{
    Q_OBJECT
public:
    explicit LandedCostVoucherDetailController(QObject *parent = nullptr)
        : QObject(parent)
    {}
};
