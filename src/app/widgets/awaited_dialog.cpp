#include "app/widgets/awaited_dialog.h"

#include <QDialog>
#include <QTimer>

#include <coroutine>
#include <memory>

namespace {

// The awaiter lives in the waiting coroutine's frame; its watcher object carries every
// connection, so a frame destroyed while suspended leaves nothing behind that could resume it.
class DialogOutcome
{
public:
    DialogOutcome(QPointer<QDialog> dialog, std::optional<std::chrono::milliseconds> timeLimit)
        : m_dialog(std::move(dialog))
        , m_timeLimit(timeLimit)
    {}

    bool await_ready() const noexcept { return !m_dialog; }

    void await_suspend(std::coroutine_handle<> waiting)
    {
        m_watcher = std::make_unique<QObject>();
        QObject *watcher = m_watcher.get();
        const auto settle = [this, watcher, waiting](std::optional<int> result) {
            if (m_settled)
                return;
            m_settled = true;
            m_result = result;
            QTimer::singleShot(0, watcher, [waiting] { waiting.resume(); });
        };
        QObject::connect(m_dialog.data(), &QDialog::finished, watcher,
                         [settle](int result) { settle(result); });
        QObject::connect(m_dialog.data(), &QObject::destroyed, watcher,
                         [settle] { settle(std::nullopt); });
        if (m_timeLimit) {
            QTimer::singleShot(*m_timeLimit, watcher, [this, settle] {
                settle(std::nullopt);
                if (m_dialog)
                    m_dialog->reject();
            });
        }
    }

    std::optional<int> await_resume() const { return m_result; }

private:
    QPointer<QDialog> m_dialog;
    std::optional<std::chrono::milliseconds> m_timeLimit;
    std::unique_ptr<QObject> m_watcher;
    std::optional<int> m_result;
    bool m_settled = false;
};

} // namespace

QCoro::Task<std::optional<int>> awaitDialog(QPointer<QDialog> dialog,
                                            std::optional<std::chrono::milliseconds> timeLimit)
{
    DialogOutcome outcome(std::move(dialog), timeLimit);
    co_return co_await std::move(outcome);
}
