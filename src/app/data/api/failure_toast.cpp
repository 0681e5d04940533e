#include "app/data/api/failure_toast.h"

#include "app/core/toast_center.h"
#include "app/data/api/base_api.h"

using namespace Qt::StringLiterals;

QString api::unreachableText(const QString &method)
{
    // A server that was never reached stored nothing: the user may safely save again once it
    // is back, which a plain "Failed" leaves them to guess.
    if (method == u"GET"_s)
        return u"The server cannot be reached."_s;
    if (method == u"DELETE"_s)
        return u"The server cannot be reached: nothing was deleted."_s;
    return u"The server cannot be reached: nothing was saved."_s;
}

QString api::failureText(const Error &error)
{
    switch (error.kind) {
    case ErrorKind::cancelled: return {};
    case ErrorKind::unauthorised:
    case ErrorKind::forbidden:
    case ErrorKind::notFound:
    case ErrorKind::refused:
    case ErrorKind::serverError: return error.response.value_or(u"Something is wrong"_s);
    case ErrorKind::noNetwork:
    case ErrorKind::timeout:
    case ErrorKind::unreadable: break;
    }
    // Said in test mode too: it is what tells a dead server from a refusal.
    if (error.unreached)
        return unreachableText(error.method);
    if (isTestMode() && error.method != u"DELETE"_s && !error.detail.isEmpty())
        return error.detail;
    return u"Failed, Please try again"_s;
}

bool api::isAnsweredRefusal(const Error &error)
{
    return error.kind == ErrorKind::refused && error.status == 200;
}

void api::failureToast(const Error &error, const FailureToast &how)
{
    if (error.kind == ErrorKind::cancelled)
        return;
    if (how.refusedText() && isAnsweredRefusal(error)) {
        if (!how.refusedText()->isEmpty())
            snackbarV2(AlertType::error, *how.refusedText());
        return;
    }
    if (how.isOff())
        return;
    const std::optional<QString> &own = how.ownText();
    if (how.isFollowed() && own) {
        snackbarV2(AlertType::error, failureText(error));
        snackbarV2(AlertType::error, *own);
        return;
    }
    snackbarV2(AlertType::error, own ? *own : failureText(error));
}
