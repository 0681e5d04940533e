#include "app/utils/background_process_handler.h"
#include "support/test_main.h"

#include <QCoroTask>
#include <QTest>
#include <QThread>

#include <stdexcept>

using namespace Qt::StringLiterals;

class TestBackgroundProcessHandler : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void runsAwayFromTheCallingThread()
    {
        QThread *caller = QThread::currentThread();
        const auto ranOn = QCoro::waitFor(
            BackgroundProcessHandler::run([](int) { return QThread::currentThread(); }, 0));
        QVERIFY(ranOn != caller);
    }

    void throwingFunctionFailsTheAwait()
    {
        bool caught = false;
        QString what;
        QCoro::waitFor([&]() -> QCoro::Task<> {
            const auto decode = [](QString text) -> int {
                throw std::runtime_error("bad report: " + text.toStdString());
            };
            try {
                co_await BackgroundProcessHandler::run(decode, u"abc"_s);
            } catch (const std::runtime_error &e) {
                caught = true;
                what = QString::fromUtf8(e.what());
            }
        }());
        QVERIFY(caught);
        QCOMPARE(what, u"bad report: abc"_s);
    }

    void overlappingCallsEachGetTheirOwnResult()
    {
        QList<int> results;
        auto square = [](int n) {
            QThread::msleep(n % 3 * 5);
            return n * n;
        };
        QCoro::waitFor([&]() -> QCoro::Task<> {
            auto a = BackgroundProcessHandler::run(square, 3);
            auto b = BackgroundProcessHandler::run(square, 4);
            auto c = BackgroundProcessHandler::run(square, 5);
            results << co_await a << co_await b << co_await c;
        }());
        QCOMPARE(results, (QList<int>{9, 16, 25}));
    }
};

ORVANE_TEST_GUILESS_MAIN(TestBackgroundProcessHandler)
#include "tst_background_process_handler.moc"
