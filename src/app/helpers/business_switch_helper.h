#pragma once

#include "app/data/models/business_model.h"

#include <QCoroTask>

#include <functional>

// Moves the session to another business: the business picker, the playground dialog and the
// registration page hand the chosen business here. The login itself stays, so that "/auth"
// signs in again at once, in the chosen business.
class BusinessSwitchHelper
{
public:
    // `closePicker` closes whatever offered the choice; it runs for the current business and
    // once the choice has been recorded, never when the switch stops on a failure (the picker
    // stays open beside the message).
    //
    // The session is torn down only after everything the next sign-in needs is in place: a
    // failure at any earlier step says why and leaves the session as it was.
    static QCoro::Task<bool> switchToBusinessHandler(BusinessModel business,
                                                     std::function<void()> closePicker = {});
};
