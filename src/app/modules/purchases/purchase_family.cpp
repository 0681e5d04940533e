#include "app/modules/purchases/purchase_family.h"

#include "app/widgets/snackbar.h"

using namespace Qt::StringLiterals;

QCoro::Task<api::Result<bool>> PurchaseFamily::removeOf(const PurchaseFamily *family, QString id)
{
    api::Result<bool> removed = co_await family->remove(std::move(id));
    if (removed)
        co_return removed;
    const api::Error &error = removed.error();
    if (!purchase_failures::isAccessDenied(error) && !api::isAnsweredRefusal(error))
        co_return removed;
    // Said in its own words alone: nothing failed on the way, the server or the session said no.
    if (const QString text = api::failureText(error); !text.isEmpty())
        snackbarV2(AlertType::error, text);
    co_return api::Error{api::ErrorKind::cancelled, error.status, error.method, error.response,
                         error.detail};
}

api::FailureToast PurchaseFamily::deleteFailure() const
{
    return deleteFailed.isEmpty() ? api::FailureToast::on()
                                  : api::FailureToast::followedBy(deleteFailed.toString());
}

api::FailureToast PurchaseFamily::deleteReturnFailure()
{
    return api::FailureToast::followedBy(purchase_failures::returnDeleted);
}
