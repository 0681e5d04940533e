#pragma once

#include "app/core/busy_guard.h"
#include "app/core/rx.h"
#include "app/core/toast_center.h"
#include "app/data/api/api_result.h"
#include "app/data/api/failure_toast.h"
#include "app/routes/page_stack.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <QCoroTask>

#include <type_traits>
#include <utility>

// The save of a form page once its own checks passed, the one recipe of the master forms (a
// table, a project, its groups and stages): busy, the service, its failure told once, the page
// closed with a result, the success told.
namespace form_save {

// `sending` goes out under `busy`; a failed call is told as `failure` says, and a write the
// server answered false has not succeeded either (told no further). Once the server holds the
// record the page closes with a result (PageStack::finish(true)) and `success` is told. True
// then; false on every other way out, and when `owner` went while the call was on its way.
// NOLINTBEGIN(cppcoreguidelines-avoid-reference-coroutine-parameters)
template<typename T>
QCoro::Task<bool> send(QObject *owner, Rx<bool> &busy, QCoro::Task<api::Result<T>> sending,
                       api::FailureToast failure, QString success)
// NOLINTEND(cppcoreguidelines-avoid-reference-coroutine-parameters)
{
    const QPointer<QObject> alive(owner);
    BusyGuard guard(busy);
    const api::Result<T> saved = co_await std::move(sending);
    if (!saved)
        api::failureToast(saved.error(), failure);
    if (!alive || !saved)
        co_return false;
    if constexpr (std::is_same_v<T, bool>) {
        if (!*saved)
            co_return false;
    }
    PageStack::finish(true);
    snackbarV2(AlertType::success, success);
    co_return true;
}

} // namespace form_save
