#pragma once

#include "app/data/models/account_model.h"

#include <QString>

#include <functional>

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

// The voucher entry form of the vouchers area, in its side panel as high as the window: a
// receipt, payment or journal for `party`, restricted by the options; `onClose` runs when the
// panel closes, whether a voucher was saved or not.
class VoucherEntry
{
public:
    struct Options
    {
        bool onlyReceipt = false;
        bool onlyPayment = false;
        QString projectId = {};
        // The document the voucher settles (a sale's id).
        QString voucherId = {};
    };
    virtual ~VoucherEntry() = default;
    virtual void addVoucherHandler(const QString &kind, const AccountModel &party,
                                   std::function<void()> onClose, Options options,
                                   QWidget *context) = 0;
};

// The till's "Open Day Register" dialog, for a screen outside the till's area that needs an
// open register before it can make sales (the sales import).
class DayRegisterOpening
{
public:
    virtual ~DayRegisterOpening() = default;
    // Over `context`'s window, the active one when null.
    virtual void showOpenDayRegister(QWidget *context = nullptr) = 0;
};

// The import of sales from a spreadsheet: asks for the file, then opens the import screen on
// it. The settings' import section and the sales grid offer it.
class SalesImport
{
public:
    virtual ~SalesImport() = default;
    virtual void salesImport(QWidget *context = nullptr) = 0;
};
