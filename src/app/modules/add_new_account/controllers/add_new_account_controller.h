#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/json/record_form.h"
#include "app/data/models/account_model.h"
#include "app/helpers/add_account_form.h"

#include <QObject>
#include <QStringList>
#include <QStringView>

#include <QCoroTask>

// The account form, as a page ("/add-new-account") and in the quick-add dialog. Holds no
// widget: the views are built from its fields and follow `saved` to close with the account.
class AddNewAccountController
    : public QObject
    , public AddAccountForm
{
    Q_OBJECT
public:
    explicit AddNewAccountController(QObject *parent = nullptr);

    Rx<bool> isLoading{false};
    // The form edits a stored account (opened so from its ledger): saved by PATCH with its id.
    Rx<bool> isEdit{false};
    // The account being edited: what the form does not show (its locations) is sent as kept here.
    Rx<AccountModel> account;
    // The account groups the user may create; a user who may only add customers gets
    // "sundry-debtors" alone (getPermissions).
    Rx<QStringList> allowedGroups;

    TextField name{QStringLiteral("Name"), rule::hint(QStringLiteral("Enter Name"))};
    ChoiceField type{QStringLiteral("Account Type"),
                     rule::hint(QStringLiteral("Select Account Type"))};
    TextField phone{QStringLiteral("Phone Number"),
                    rule::hint(QStringLiteral("Enter Phone Number")),
                    rule::pattern(QStringLiteral("\\d{0,15}")), rule::maxLength(15)};
    TextField mailId{QStringLiteral("Email"), rule::hint(QStringLiteral("Enter Email"))};
    TextField gstin{QStringLiteral("GSTIN"), rule::hint(QStringLiteral("Enter GSTIN")),
                    rule::maxLength(15)};
    RecordForm<AccountModel> form{{name, &AccountModel::name},
                                  {type, &AccountModel::type},
                                  phone,
                                  {mailId, &AccountModel::mailId},
                                  {gstin, &AccountModel::gstin}};

    void setDataHandler(const AccountModel &account) override;
    QStringList getPermissions(bool isEdit) override;

    // Checks what the server cannot do without, sends the account (a new one, or the edited one
    // with its id), and on success says so and hands the stored account to `saved`. True when
    // the server took it.
    QCoro::Task<bool> save();
    QCoro::Task<> saveHandler();

Q_SIGNALS:
    // The server's record of the account just saved: the form's route closes with it.
    void saved(const AccountModel &account);

private:
    void offerGroups();
};
