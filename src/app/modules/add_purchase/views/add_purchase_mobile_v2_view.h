#pragma once

#include "app/widgets/screen_base.h"

#include <QPointer>

class AddPurchaseController;

// The small layout of the purchase entry, below 768 logical pixels of width.
class AddPurchaseMobileV2View : public ScreenBase
{
    Q_OBJECT
public:
    explicit AddPurchaseMobileV2View(AddPurchaseController &controller, QWidget *parent = nullptr);

private:
    QPointer<AddPurchaseController> m_controller;
};
