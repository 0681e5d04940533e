#pragma once

#include "app/data/models/account_model.h"

#include <QStringList>

// What the quick-add dialog needs of the account form's controller: the dialog makes the
// controller the accounts feature provided with its route ("/add-new-account") and fills it
// through this interface, so the shared layers never name the feature.
class AddAccountForm
{
public:
    virtual ~AddAccountForm() = default;
    // Fills the form from `account` (a new account: its type and locations only).
    virtual void setDataHandler(const AccountModel &account) = 0;
    // The permissions that guard the form; a user who may only add customers is held to
    // "sundry-debtors" from here on.
    virtual QStringList getPermissions(bool isEdit) = 0;
};
