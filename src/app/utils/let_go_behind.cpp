#include "app/utils/let_go_behind.h"

#include <QThreadPool>

#if defined(Q_OS_LINUX)
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace let_go_behind {

namespace {

QThreadPool &releasingThread()
{
    static QThreadPool pool;
    static const bool oneThread = [] {
        pool.setMaxThreadCount(1);
        return true;
    }();
    Q_UNUSED(oneThread)
    return pool;
}

} // namespace

void lowerThisThread(int niceness, QThread::Priority elsewhere)
{
    thread_local bool lowered = false;
    if (lowered)
        return;
    lowered = true;
#if defined(Q_OS_LINUX)
    Q_UNUSED(elsewhere)
    setpriority(PRIO_PROCESS, id_t(gettid()), niceness);
#else
    Q_UNUSED(niceness)
    QThread::currentThread()->setPriority(elsewhere);
#endif
}

void run(std::function<void()> drop)
{
    releasingThread().start([drop = std::move(drop)]() mutable {
        lowerThisThread(19, QThread::IdlePriority);
        drop();
        drop = {};
    });
}

} // namespace let_go_behind
