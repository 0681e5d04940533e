#include "app/modules/add_new_account/controllers/add_new_account_controller.h"

#include "app/core/busy_guard.h"
#include "app/core/toast_center.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/master_services.h"
#include "app/routes/arguments/accounts.h"
#include "app/routes/page_stack.h"
#include "app/session/session_state.h"
#include "app/utils/constants.h"

#include <QPointer>

#include <boost/json/serialize.hpp>

using namespace Qt::StringLiterals;

namespace {

// Parties are reached by phone; ledger accounts (cash, bank, expenses) have none.
bool needsPhone(const QString &type)
{
    return type == u"sundry-debtors"_s || type == u"sundry-creditors"_s;
}

} // namespace

AddNewAccountController::AddNewAccountController(QObject *parent)
    : QObject(parent)
{
    allowedGroups = accountTypes();
    offerGroups();
    // Opened from an account's page to edit it: the form starts from the stored account.
    if (const auto given = PageStack::arguments(routes::addNewAccount); given && given->isEdit) {
        isEdit = true;
        setDataHandler(given->account);
    }
}

void AddNewAccountController::offerGroups()
{
    ChoiceField::Choices choices;
    for (const QString &group : allowedGroups())
        choices.append({group, group});
    type.setChoices(std::move(choices));
}

void AddNewAccountController::setDataHandler(const AccountModel &record)
{
    account = record;
    form.load(record);
    phone.load(record.phone ? QString::number(*record.phone) : QString());
}

QStringList AddNewAccountController::getPermissions(bool isEdit)
{
    Q_UNUSED(isEdit)
    if (SessionState::granted({u"Add Account"_s}))
        return {u"Add Account"_s};
    QStringList permissions{u"Add Account"_s, u"Add New Customer"_s};
    if (SessionState::granted(permissions)) {
        allowedGroups = QStringList{u"sundry-debtors"_s};
        offerGroups();
    }
    return permissions;
}

QCoro::Task<bool> AddNewAccountController::save()
{
    const QString chosenType = type.value();
    if (needsPhone(chosenType) && phone.value().isEmpty()) {
        snackbarV2(AlertType::warning, u"Please enter the phone number"_s);
        co_return false;
    }
    if (name.value().trimmed().isEmpty() || chosenType.isEmpty()) {
        snackbarV2(AlertType::warning, u"Please enter the name and account type"_s);
        co_return false;
    }
    if (!form.validate())
        co_return false;
    AccountModel record = form.store(account());
    record.name = name.value().trimmed();
    record.phone.reset();
    if (!phone.value().isEmpty())
        record.phone = phone.value().toLongLong();
    // An empty optional text goes as null, not as "".
    if (record.mailId && record.mailId->isEmpty())
        record.mailId.reset();
    if (record.gstin && record.gstin->isEmpty())
        record.gstin.reset();
    const QByteArray body = QByteArray::fromStdString(boost::json::serialize(record.toJson()));

    QPointer self(this);
    BusyGuard busy(isLoading);
    const bool editing = isEdit();
    api::Result<AccountModel> stored;
    if (editing)
        stored = co_await MasterServices::updateAccount(body);
    else
        stored = co_await MasterServices::createAccount(body);
    if (!stored)
        api::failureToast(stored.error());
    if (!self || !stored)
        co_return false;
    snackbarV2(AlertType::success,
               editing ? u"Account updated successfully"_s : u"Account created successfully"_s);
    Q_EMIT saved(*stored);
    co_return true;
}

QCoro::Task<> AddNewAccountController::saveHandler()
{
    co_await save();
}
