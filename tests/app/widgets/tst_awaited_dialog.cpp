#include "app/widgets/awaited_dialog.h"
#include "support/test_main.h"

#include <QDialog>
#include <QPointer>
#include <QTest>

#include <chrono>

using namespace std::chrono_literals;

namespace {

// Runs the wait as a caller would, recording when and how it resumed.
struct Waiter
{
    bool resumed = false;
    std::optional<int> result;

    QCoro::Task<void> run(QPointer<QDialog> dialog, std::optional<std::chrono::milliseconds> limit)
    {
        result = co_await awaitDialog(std::move(dialog), limit);
        resumed = true;
    }
};

} // namespace

class TestAwaitedDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void resumesWithTheResultWhenFinished_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("accepted") << int(QDialog::Accepted);
        QTest::newRow("rejected") << int(QDialog::Rejected);
        QTest::newRow("custom") << 7;
    }
    void resumesWithTheResultWhenFinished()
    {
        QFETCH(int, code);
        auto *dialog = new QDialog;
        dialog->open();
        Waiter waiter;
        QCoro::Task<void> task = waiter.run(dialog, std::nullopt);
        QVERIFY(!waiter.resumed);
        dialog->done(code);
        // Resumed from the event loop, not inside the dialog's signal.
        QVERIFY(!waiter.resumed);
        QTRY_VERIFY(waiter.resumed);
        QCOMPARE(waiter.result, std::optional<int>(code));
        delete dialog;
    }

    // A dialog deleted unfinished (its window closed, its owner gone) still lets the caller go on.
    void resumesWithNothingWhenDestroyedUnfinished()
    {
        auto *dialog = new QDialog;
        dialog->open();
        Waiter waiter;
        QCoro::Task<void> task = waiter.run(dialog, std::nullopt);
        delete dialog;
        QTRY_VERIFY(waiter.resumed);
        QCOMPARE(waiter.result, std::nullopt);
    }

    void timeLimitRejectsTheDialogAndResumesWithNothing()
    {
        QDialog dialog;
        dialog.open();
        Waiter waiter;
        QCoro::Task<void> task = waiter.run(&dialog, 20ms);
        QTRY_VERIFY(waiter.resumed);
        QCOMPARE(waiter.result, std::nullopt);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    void aGoneDialogResumesAtOnce()
    {
        Waiter waiter;
        QCoro::Task<void> task = waiter.run(nullptr, std::nullopt);
        QVERIFY(waiter.resumed);
        QCOMPARE(waiter.result, std::nullopt);
    }
};

ORVANE_TEST_MAIN(TestAwaitedDialog)
#include "tst_awaited_dialog.moc"
