#pragma once

// The program's window for the template designers' screen tests: a started, seeded session and
// the window's pages over "/settings", the page a designer is opened from and goes back to when
// it closes; the dialogues a case leaves open are gone before the next.

#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/widgets/custom_dialogue.h"
#include "support/session_fixture.h"

#include <QAbstractButton>
#include <QSize>
#include <QTest>

#include <memory>

namespace studio_test {

// The button of `text` that `root` shows, or null.
inline QAbstractButton *shownButton(QWidget *root, const QString &text)
{
    for (QAbstractButton *b : root->findChildren<QAbstractButton *>()) {
        if (b->text() == text && b->isVisibleTo(root))
            return b;
    }
    return nullptr;
}

// Answers the dialogue on top with its button `text`; false when no dialogue comes or it has no
// such button.
inline bool answer(const QString &text)
{
    CustomDialogue *top = nullptr;
    if (!QTest::qWaitFor([&] { return (top = CustomDialogue::topmost()) != nullptr; }))
        return false;
    QAbstractButton *b = shownButton(top, text);
    if (!b)
        return false;
    b->click();
    return true;
}

struct StudioWindow
{
    std::unique_ptr<SessionFixture> session;
    std::unique_ptr<AppNavigator> navigator;

    // False when the session did not start.
    bool open()
    {
        session = std::make_unique<SessionFixture>();
        if (!session->start())
            return false;
        session->seed();
        navigator = std::make_unique<AppNavigator>();
        AppPages::install(*navigator);
        navigator->show();
        PageStack::push(QStringLiteral("/settings"));
        session->toasts().clear();
        return true;
    }
    void close()
    {
        while (CustomDialogue *top = CustomDialogue::topmost())
            delete top;
        navigator.reset();
        session.reset();
    }
    // `route` pushed with `arguments` in a window of `size`: its `View` once it shows; null when
    // it never does.
    template<typename View, typename Route, typename Arguments>
    View *push(const Route &route, Arguments arguments, QSize size)
    {
        navigator->resize(size);
        PageStack::push(route, std::move(arguments));
        View *view = nullptr;
        (void)QTest::qWaitFor([&] {
            view = navigator->findChild<View *>();
            return view && view->isVisible();
        });
        return view;
    }
};

} // namespace studio_test
