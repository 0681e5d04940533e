#pragma once

#include "app/widgets/screen_base.h"

#include <QPointer>

class RepairBundleDetailsController;

// "<Job Sheet> Bundle Details": the bundle's number, who added it, its service type and date,
// the customer, and a card per job sheet two a row; "Preview PDF" opens the bundle's document.
// Without a bundle, the empty state.
class RepairBundleDetailsLargeScreenView : public ScreenBase
{
    Q_OBJECT
public:
    explicit RepairBundleDetailsLargeScreenView(QWidget *parent = nullptr);

private:
    void showBundle();

    QPointer<RepairBundleDetailsController> m_c;
};
