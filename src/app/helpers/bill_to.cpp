#include "app/helpers/bill_to.h"

#include "app/data/api/failure_toast.h"
#include "app/data/api/services/master_services.h"
#include "app/helpers/settings_getters.h"
#include "app/session/session_state.h"

using namespace Qt::StringLiterals;

namespace bill_to {

QString taxFirstType()
{
    if (!isTaxFirstEnabled())
        return {};
    if (isVATEnabled())
        return u"Domestic"_s;
    if (isGSTEnabled())
        return u"LGST"_s;
    return {};
}

QString locationId()
{
    const SessionState *session = SessionState::instance();
    return session ? session->selectedLocation().id.value_or(QString()) : QString();
}

QCoro::Task<std::optional<AccountModel>> defaultPosCustomer()
{
    const QString id = defaultPOSCustomerId();
    if (id.isEmpty())
        co_return std::nullopt;
    api::Query query{{u"id"_s, id}, {u"type"_s, u"sundry-debtors,sundry-creditors"_s}};
    api::Result<api::Page<AccountModel>> found =
        co_await MasterServices::searchAccounts(locationId(), std::move(query));
    if (!found)
        api::failureToast(found.error());
    if (!found || found->records.isEmpty())
        co_return std::nullopt;
    co_return found->records.first();
}

std::optional<qint64> wholeNumber(const QString &typed, const QString &field, QString *refusal)
{
    const QString digits = typed.trimmed();
    if (digits.isEmpty())
        return std::nullopt;
    bool ok = false;
    const qint64 number = digits.toLongLong(&ok);
    if ((!ok || number < 0) && refusal->isEmpty())
        *refusal = u"The %1 is not a valid number"_s.arg(field);
    return ok && number >= 0 ? std::optional(number) : std::nullopt;
}

AccountModel newCustomer(const Texts &texts, QString *refusal)
{
    AccountModel account;
    account.locations = {locationId()};
    account.name = texts.name;
    account.phone = wholeNumber(texts.phone, u"Phone No"_s, refusal);
    account.type = u"sundry-debtors"_s;
    account_model::Address address;
    address.address = texts.address;
    address.country = texts.country;
    address.state = texts.state;
    address.stateCode = texts.stateCode;
    address.pinCode = wholeNumber(texts.pincode, u"Pincode"_s, refusal);
    account.address = address;
    return account;
}

} // namespace bill_to
