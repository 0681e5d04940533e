#include "app/core/toast_center.h"
#include "app/log_reader.h"
#include "app/utils/error_handlers.h"
#include "app/utils/log.h"
#include "app/utils/orvane_application.h"
#include "app/utils/start_task.h"
#include "support/test_main.h"

#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <qcorotimer.h>

#include <chrono>
#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

QCoro::Task<> failAfterWait(int *reached, bool waitFirst, bool standardException)
{
    if (waitFirst)
        co_await QCoro::sleepFor(1ms);
    ++*reached;
    if (standardException)
        throw std::runtime_error("stock figure missing");
    throw 42;
}

QCoro::Task<> succeedAfterWait(int *reached)
{
    co_await QCoro::sleepFor(1ms);
    ++*reached;
}

QCoro::Task<int> countAfterWait(int count, bool fail)
{
    co_await QCoro::sleepFor(1ms);
    if (fail)
        throw std::runtime_error("line total missing");
    co_return count;
}

void throwEscaped()
{
    throw std::runtime_error("escaped everything");
}

// Reached only in the child process that checks the last-resort handler: an exception meets a
// noexcept boundary, as one leaving a thread or a destructor would.
void callWithoutExceptions(void (*function)()) noexcept
{
    function();
}

// Internal to this file, so never among the runner's exported symbols: only its symbol table
// can name it.
[[gnu::noinline]] QString traceFromAnUnexportedFunction()
{
    return currentStackTrace();
}

} // namespace

class TestErrorHandlers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { installErrorHandlers(); }
    void init() { clearLog(); }

    void exceptionInClickHandler();
    void guardedCoroutine_data();
    void guardedCoroutine();
    void guardedCoroutineWithoutFailure();
    void startedTask_data();
    void startedTask();
    void toolkitMessages_data();
    void toolkitMessages();
    void handlersBeforeTheProcessEnds_data();
    void handlersBeforeTheProcessEnds();
    void stackTraceNamesUnexportedFunctions();
};

// A button whose handler throws: one entry, the window stays and keeps working.
void TestErrorHandlers::exceptionInClickHandler()
{
    QWidget window;
    auto *button = new QPushButton(u"Save"_s, &window);
    (new QVBoxLayout(&window))->addWidget(button);
    int clicks = 0;
    connect(button, &QPushButton::clicked, button, [&clicks] {
        ++clicks;
        throw std::runtime_error("save handler failed");
    });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"not accepted by receiving widget"_s));
    QTest::mouseClick(button, Qt::LeftButton);

    QCOMPARE(clicks, 1);
    const QStringList logged = loggedMessages();
    QCOMPARE(logged.size(), 1);
    QVERIFY2(logged.first().startsWith(u"[UNCAUGHT ERROR] save handler failed\nStackTrace: "_s),
             qPrintable(logged.first()));
    QVERIFY(window.isVisible());

    // The event loop and the button go on.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"not accepted by receiving widget"_s));
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(clicks, 2);
    QCOMPARE(countLogged(u"[UNCAUGHT ERROR] "_s), 2);
}

void TestErrorHandlers::guardedCoroutine_data()
{
    QTest::addColumn<bool>("waitFirst");
    QTest::addColumn<bool>("standardException");
    QTest::addColumn<QString>("entry");
    QTest::newRow("after a wait") << true << true << u"Zoned Error: stock figure missing\n"_s;
    QTest::newRow("before any wait") << false << true << u"Zoned Error: stock figure missing\n"_s;
    QTest::newRow("not a std::exception") << true << false << u"Zoned Error: unknown exception\n"_s;
}

void TestErrorHandlers::guardedCoroutine()
{
    QFETCH(bool, waitFirst);
    QFETCH(bool, standardException);
    QFETCH(QString, entry);

    int reached = 0;
    fireAndForget(failAfterWait(&reached, waitFirst, standardException));
    QTRY_COMPARE(countLogged(u"Zoned Error: "_s), 1);
    QCOMPARE(reached, 1);
    const QStringList logged = loggedMessages();
    QCOMPARE(logged.size(), 1);
    QVERIFY2(logged.first().startsWith(entry), qPrintable(logged.first()));
    QVERIFY(logged.first().size() > entry.size()); // the stack follows
}

void TestErrorHandlers::guardedCoroutineWithoutFailure()
{
    int reached = 0;
    fireAndForget(succeedAfterWait(&reached));
    QTRY_COMPARE(reached, 1);
    QCoreApplication::processEvents();
    QCOMPARE(loggedMessages(), QStringList());
}

void TestErrorHandlers::startedTask_data()
{
    QTest::addColumn<bool>("fail");
    QTest::addColumn<bool>("contextGone");
    QTest::addColumn<QList<int>>("handed");
    QTest::addColumn<QStringList>("toasts");
    QTest::newRow("ends") << false << false << QList<int>{7} << QStringList();
    QTest::newRow("ends after its view went") << false << true << QList<int>() << QStringList();
    QTest::newRow("throws") << true << false << QList<int>()
                            << QStringList{u"Something went wrong"_s};
    // The user is told even when the view that started it is gone.
    QTest::newRow("throws after its view went")
        << true << true << QList<int>() << QStringList{u"Something went wrong"_s};
}

// A started task hands its value on while its view stands, and an exception escaping it is
// logged once and told once, not lost with the task's frame.
void TestErrorHandlers::startedTask()
{
    QFETCH(bool, fail);
    QFETCH(bool, contextGone);
    QFETCH(QList<int>, handed);
    QFETCH(QStringList, toasts);

    QStringList shown;
    QObject listener;
    connect(ToastCenter::instance(), &ToastCenter::toastRequested, &listener,
            [&shown](AlertType type, const QString &message) {
                if (type == AlertType::error)
                    shown.append(message);
            });
    auto view = std::make_unique<QObject>();
    QList<int> got;
    bool ended = false;
    startTask(countAfterWait(7, fail), view.get(), [&got](int count) { got.append(count); });
    startTask(countAfterWait(8, false), &listener, [&ended] { ended = true; });
    if (contextGone)
        view.reset();
    QTRY_VERIFY(ended);
    if (!handed.isEmpty())
        QTRY_COMPARE(got, handed);
    if (fail)
        QTRY_COMPARE(countLogged(u"Zoned Error: line total missing\n"_s), 1);
    QCoreApplication::processEvents();
    QCOMPARE(got, handed);
    QCOMPARE(shown, toasts);
    QCOMPARE(countLogged(u"Zoned Error: "_s), fail ? 1 : 0);
}

void TestErrorHandlers::toolkitMessages_data()
{
    QTest::addColumn<QtMsgType>("type");
    QTest::addColumn<int>("entries");
    QTest::newRow("critical") << QtCriticalMsg << 1;
    QTest::newRow("warning") << QtWarningMsg << 0;
    QTest::newRow("info") << QtInfoMsg << 0;
    QTest::newRow("debug") << QtDebugMsg << 0;
}

void TestErrorHandlers::toolkitMessages()
{
    QFETCH(QtMsgType, type);
    QFETCH(int, entries);

    QTest::ignoreMessage(type, "layout of the price column failed");
    switch (type) {
    case QtCriticalMsg: qCritical("layout of the price column failed"); break;
    case QtWarningMsg: qWarning("layout of the price column failed"); break;
    case QtInfoMsg: qInfo("layout of the price column failed"); break;
    default: qDebug("layout of the price column failed"); break;
    }
    const QStringList logged = loggedMessages();
    QCOMPARE(logged.size(), entries);
    if (entries)
        QCOMPARE(logged.first(), u"F_Error: layout of the price column failed"_s);
}

void TestErrorHandlers::handlersBeforeTheProcessEnds_data()
{
    QTest::addColumn<QString>("probe");
    QTest::addColumn<QString>("entry");
    QTest::newRow("fatal toolkit error") << u"--probe-fatal"_s << u"F_Error: toolkit gave up"_s;
    QTest::newRow("exception nothing caught")
        << u"--probe-terminate"_s << u"Zoned Error: escaped everything\n"_s;
}

// These end the process, so a child copy of this test runs them; its entry must be on disk
// although the process aborts right after.
void TestErrorHandlers::handlersBeforeTheProcessEnds()
{
    QFETCH(QString, probe);
    QFETCH(QString, entry);

    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"XDG_DATA_HOME"_s, home.path());
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {probe});
    QVERIFY(child.waitForFinished(60'000));
    QVERIFY(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0);
    QFile file(home.path() + u"/tst_error_handlers/app_log.txt"_s);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QString text = QString::fromUtf8(file.readAll());
    QCOMPARE(text.count(entry), 1);
}

void TestErrorHandlers::stackTraceNamesUnexportedFunctions()
{
    const QStringList frames = traceFromAnUnexportedFunction().split(u'\n');
    // "#1 runner((anonymous namespace)::traceFromAnUnexportedFunction()+0x1f) [0x...]"; the
    // frames above it (the trace's own, a sanitizer's) vary with the build.
    const qsizetype own = frames.indexOf(QRegularExpression(
        uR"(^#\d+ .*\(\(anonymous namespace\)::traceFromAnUnexportedFunction\(\)\+0x[0-9a-f]+\) \[0x[0-9a-f]+\]$)"_s));
    QVERIFY2(own >= 0, qPrintable(frames.join(u'\n')));
    // Its caller, a member of a class in the runner, is named as well.
    QVERIFY2(own + 1 < frames.size() &&
                 frames.at(own + 1).contains(
                     u"TestErrorHandlers::stackTraceNamesUnexportedFunctions()+0x"_s),
             qPrintable(frames.join(u'\n')));
}

static int runTests(int argc, char *argv[])
{
    // The log goes to a fresh folder, not the user's.
    QTemporaryDir data;
    const bool probe = argc > 1 && QByteArray(argv[1]).startsWith("--probe-");
    if (!probe)
        qputenv("XDG_DATA_HOME", data.path().toUtf8());
    OrvaneApplication app(argc, argv);
    if (probe) {
        installErrorHandlers();
        if (qstrcmp(argv[1], "--probe-fatal") == 0)
            qFatal("toolkit gave up");
        callWithoutExceptions(throwEscaped);
        return 0;
    }
    TestErrorHandlers test;
    return QTest::qExec(&test, argc, argv);
}

ORVANE_TEST_CUSTOM_MAIN(TestErrorHandlers, runTests)

#include "tst_error_handlers.moc"
