#pragma once

#include "app/core/rx.h"
#include "app/data/models/financial_year_model.h"
#include "app/data/models/multi_select_item.h"

#include <QCoroTask>
#include <QPointer>

#include <functional>

// Switching the session to another financial year once the user has picked one in the switch
// dialog.
class UserstateController;

class FinancialYearHelper
{
public:
    // Ends the session for a business or year switch and returns to "/auth" after
    // returnToAuthDelayMs, where the kept login signs in again. Everything of the old login
    // goes (socket, feature and list controllers, the business page's controller); the login
    // itself stays. `choose` then sets the choice for the next sign-in, since the reset clears it.
    static void endSessionForSwitch(UserstateController &session,
                                    const std::function<void(UserstateController &)> &choose);

    // Milliseconds between the end of the session and the return to "/auth".
    static constexpr int returnToAuthDelayMs = 300;

    // `closeDialog` closes the switch dialog; it runs before anything is sent. On success the
    // session ends and "/auth" signs in again in the chosen year; otherwise the session is left
    // as it was.
    // Opens the switch dialog of the business page's controller (registering one when none is).
    static void switchFY();

    static QCoro::Task<void> switchFYConfirmHandler(FinancialYearModel year,
                                                    bool isCarryForwardEnabled,
                                                    std::function<void()> closeDialog = {});
};

// The picker of several financial years (report filters). `selected` belongs to the caller (its
// items carry a year's name as key and its id as value); the ticks are a draft that "Submit"
// hands over, so "Cancel" leaves `selected` as it was. The rows follow the years while the
// picker is open; once the caller's lists are gone (its controller deleted, say on logout) the
// picker hands nothing over. `onClosed` runs when it closes (with no value: the buttons only
// close it). Finishes when it closes or is destroyed unclosed.
QCoro::Task<void> showMultiFinancialYearFilter(QPointer<RxList<MultiSelectItem>> selected,
                                               QPointer<RxList<FinancialYearModel>> years,
                                               std::function<void(QVariant)> onClosed = {});
