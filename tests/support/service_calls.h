#pragma once
// What the service tests' data rows hold: a call to start, as a function. A function type's
// metatype may be declared once in a unit, and the service tests share unity batches, so the
// rows' types and the helper that runs one are declared here for all of them.
#include "app/data/api/api_result.h"

#include <QCoroTask>
#include <QMetaType>

#include <functional>

namespace service_calls {

// Starts a call and waits for it; true when it gave a value.
template<typename T>
bool ran(QCoro::Task<api::Result<T>> task)
{
    return bool(QCoro::waitFor(std::move(task)));
}

} // namespace service_calls

// A call run through service_calls::ran.
Q_DECLARE_METATYPE(std::function<bool()>)
// A write's call, its answer read by the row's test.
Q_DECLARE_METATYPE(std::function<QCoro::Task<api::Result<bool>>()>)
