#pragma once

#include "app/routes/controller_kind.h"

#include <QList>
#include <QString>

// The controllers one signed-in session keeps, from sign-in to its end, that several screens
// share (the inventory's categories, the users, the payment accounts, the voucher series). The
// feature that owns a controller provides its kind here when it registers; the session makes
// every provided kind that applies to the user in the container's session scope, and a logout or
// a switch of business or financial year ends them all at once (Container::endSession), so the
// next sign-in makes fresh ones.
class SessionControllers
{
public:
    // When a login makes the controller: right after the sign-in check
    // (handleModulesActivation(false)) or with the session's services (initialServices).
    enum class Phase { modules, services };

    struct Entry
    {
        ControllerKind kind;
        Phase phase = Phase::services;
        // For business users ("orvane_user"); portal employees ("orvane_hrm_user") only get the
        // controllers that say so.
        bool portalUsers = false;
        // Portal employees only: the portal's own controllers, which a business user never
        // needs.
        bool portalOnly = false;
        // Read at sign-in: null, or false for a login that does without the controller (a
        // business with price groups switched off).
        bool (*when)() = nullptr;
    };

    // A kind provided again replaces its earlier entry (tests register modules more than once).
    static void provide(const Entry &entry);
    // Makes the phase's controllers that apply to `userType`, in the order provided.
    static void start(Phase phase, const QString &userType);
    // Ends every session-scoped controller and store.
    static void end();

    static QList<Entry> provided();
};
