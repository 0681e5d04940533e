#pragma once

class QWidget;

// What the top bars and account menus of every area open in features they cannot include. The
// owning feature provides each by type when it registers (provided::provide); a menu asks
// provided::find<BusinessSwitching>() and, finding nothing, says the feature is not available.

// The business page's switch dialogs (the account menu, the MPIN gate, the financial-year
// entry): each loads its list, then asks the user.
class BusinessSwitching
{
public:
    virtual ~BusinessSwitching() = default;
    virtual void switchToBusinessDialog() = 0;
    virtual void switchFinancialYearDialog() = 0;
};

// "Switch To Playground": opens the playground's dialog.
class PlaygroundEntry
{
public:
    virtual ~PlaygroundEntry() = default;
    // Over `context`'s window, the active one when null.
    virtual void initHandler(QWidget *context = nullptr) = 0;
};

// The top bar's "Get QR": the attendance QR of the human-resources screens.
class AttendanceQr
{
public:
    virtual ~AttendanceQr() = default;
    virtual void getQrCodeHandler() = 0;
};
