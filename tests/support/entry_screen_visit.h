#pragma once

// What a screen test of an entry screen stands on: a signed-in session seeded as the test's area
// needs it, the inventory's look-ups answered by the test, and a shown, active window whose page
// stack holds the list the screen is opened from.

#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/entry_table.h"
#include "support/product_lookup_fake.h"
#include "support/session_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>

namespace entry_screen {

inline QWidget *focused()
{
    return QApplication::focusWidget();
}

// Whether the input of `table`'s cell (`line`, `column`) takes the focus within `timeout` ms;
// `column` an index or a layout's column enum.
template<typename Column>
bool focusIsOn(EntryTableBase *table, qsizetype line, Column column, int timeout = 2000)
{
    return QTest::qWaitFor(
        [&] { return focused() && focused() == table->cellInput(line, int(column)); }, timeout);
}

// `text` typed over all the focused input holds, as a clerk retyping a cell does, then `key`
// (none: 0).
inline void type(const QString &text, int key = Qt::Key_Return)
{
    QTest::keyClick(focused(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(focused(), text);
    if (key)
        QTest::keyClick(focused(), Qt::Key(key));
}

// What a cell of `table` shows (`line`, `column`): a shown figure's text or an input's; empty
// while the row is not built.
inline QString shownIn(EntryTableBase *table, qsizetype line, int column)
{
    QWidget *cell = table->cellInput(line, column);
    if (auto *edit = qobject_cast<QLineEdit *>(cell))
        return edit->text();
    if (auto *text = qobject_cast<CustomText *>(cell))
        return text->text();
    if (auto *value = cell ? cell->findChild<CustomText *>(QStringLiteral("shownValue")) : nullptr)
        return value->text();
    return {};
}

// Alt+Enter, with the main Enter or the keypad's, pressed where the keys are.
inline void pressSaveKeys(bool keypad = false)
{
    QTest::keyClick(focused(), keypad ? Qt::Key_Enter : Qt::Key_Return,
                    keypad ? Qt::AltModifier | Qt::KeypadModifier : Qt::AltModifier);
}

// The dialogues a case left open, closed: the next case starts with none over its screen.
inline void closeDialogues()
{
    while (CustomDialogue *top = CustomDialogue::topmost())
        delete top;
}

struct Visit
{
    std::unique_ptr<SessionFixture> session = std::make_unique<SessionFixture>();
    product_lookup::FakeLookup lookup;
    std::shared_ptr<void> provided;
    std::unique_ptr<AppNavigator> navigator;

    // Seeds the session with `seed` (false: the server did not start), shows the window and opens
    // `under`; false when something does not start.
    bool start(const std::function<bool(SessionFixture &)> &seed, QStringView under)
    {
        if (!seed(*session))
            return false;
        provided = product_lookup::provideLookup(&lookup);
        navigator = std::make_unique<AppNavigator>();
        AppPages::install(*navigator);
        navigator->show();
        if (!QTest::qWaitForWindowExposed(navigator.get()))
            return false;
        activate();
        PageStack::push(under);
        session->toasts().clear();
        return true;
    }
    // A toast is a window of its own and takes the activation: the screen's keys need their
    // window active again.
    void activate()
    {
        QApplication::setActiveWindow(navigator.get());
        (void)QTest::qWaitForWindowActive(navigator.get());
    }
    // The window at `size` (the large layouts at 1366x768); false when its width does not follow
    // (the width is what picks a layout).
    bool resize(QSize size = {1366, 768})
    {
        navigator->resize(size);
        return QTest::qWaitFor([&] { return navigator->width() == size.width(); });
    }
    // The entry screen `View` on top, once its layout (its layoutView()) shows; null when it does
    // not.
    template<typename View>
    View *shownEntry() const
    {
        View *view = nullptr;
        (void)QTest::qWaitFor([&] {
            view = qobject_cast<View *>(navigator->currentWidget());
            return view && view->layoutView() && view->layoutView()->isVisible();
        });
        return view;
    }
    // `route` opened, with `arguments` when there are any, in a window of `size`: its entry
    // screen `View` once shown, else null.
    template<typename View, typename A>
    View *openEntry(const Route<A> &route, const std::optional<A> &arguments, QSize size)
    {
        navigator->resize(size);
        if (arguments)
            PageStack::push(route, *arguments);
        else
            PageStack::push(route.name);
        return shownEntry<View>();
    }
    // The layout an entry screen shows, as `Layout`; null when it shows another, or no screen.
    template<typename Layout, typename View>
    static Layout *layoutOf(const View *view)
    {
        return view ? qobject_cast<Layout *>(view->layoutView()) : nullptr;
    }
    // The queries sent to `path` so far, in their order.
    QStringList queries(const QString &method, const QString &path) const
    {
        QStringList sent;
        for (const FakeServer::Request &r : session->requestsTo(method, path))
            sent.append(r.rawQuery);
        return sent;
    }
    ~Visit()
    {
        closeDialogues();
        navigator.reset();
        provided.reset();
        session.reset();
    }
};

} // namespace entry_screen
