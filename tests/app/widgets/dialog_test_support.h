#pragma once

// Helpers of the modal surfaces' tests: a window of a given size to open them over, the surface
// on top, presses beside its box, and the screenshots of each size class and mode.

#include "app/widgets/custom_dialogue.h"
#include "look_test_support.h"
#include "support/screenshot_file.h"
#include "support/window_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QPixmap>
#include <QTest>

#include <optional>

namespace dialog_test {

using look_test::screenshotSizes;

inline CustomDialogue *surface(const QString &name)
{
    CustomDialogue *top = CustomDialogue::topmost();
    return top && top->objectName() == name ? top : nullptr;
}

// A press on the veil, beside every box the tests open.
inline void pressOutside(QDialog *dialogue)
{
    QTest::mouseClick(dialogue, Qt::LeftButton, {}, QPoint(2, 2));
}

inline QAbstractButton *button(QWidget *root, const QString &text)
{
    for (QAbstractButton *b : root->findChildren<QAbstractButton *>()) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

// Saves the surface over its window as <name>-<light|dark>-<width>x<height>.png.
inline void picture(QDialog *dialogue, const QString &name, bool dark)
{
    QApplication::processEvents();
    const QString folder = qEnvironmentVariable("ORVANE_TEST_OUTPUT");
    if (folder.isEmpty())
        return;
    QVERIFY(QDir().mkpath(folder));
    // The window under the surface, then the surface's veil and box over it.
    QPixmap shot = dialogue->parentWidget() ? dialogue->parentWidget()->grab() : QPixmap();
    if (shot.isNull()) {
        shot = QPixmap(dialogue->size());
        shot.fill(Qt::white);
    }
    {
        QPainter p(&shot);
        p.drawPixmap(0, 0, dialogue->grab());
    }
    const QString file = QStringLiteral("%1-%2-%3x%4.png")
                             .arg(name, dark ? QStringLiteral("dark") : QStringLiteral("light"))
                             .arg(shot.width())
                             .arg(shot.height());
    QVERIFY(screenshot_file::savePng(shot, QDir(folder).filePath(file)));
}

// Runs an awaited question as a caller would and keeps its answer.
template<typename T>
struct Answer
{
    std::optional<T> value;
    bool done = false;
    QCoro::Task<void> run(QCoro::Task<T> question)
    {
        value = co_await std::move(question);
        done = true;
    }
};

} // namespace dialog_test
