#pragma once

#include "platform/printing/print_result.h"

#include <QCoroTask>
#include <QTest>

#include <memory>

// Runs the event loop until the operation ends, for at most `limitMs`: every operation bounds
// itself with its own time-out, and this limit only keeps a broken one from hanging the test.
inline PrintResult waitForResult(QCoro::Task<PrintResult> task, int limitMs = 30000)
{
    auto out = std::make_shared<std::optional<PrintResult>>();
    auto done = task.then([out](PrintResult result) { *out = std::move(result); });
    if (!QTest::qWaitFor([&] { return out->has_value(); }, limitMs))
        return PrintResult::failure(
            QStringLiteral("the operation did not end within the test's limit"));
    return **out;
}
