#pragma once

#include "app/routes/page_result.h"

#include <QString>
#include <QStringView>
#include <QVariantList>

#include <functional>

class AppNavigator;
class QWidget;

// The sign-in pages move the window's top-level page stack themselves: they replace it after a
// sign-in and push pages that have no route of their own (the login form, the code page, the
// MPIN gate, the device page). Such a page is provided once by name, like a route, and is then
// pushed by that name, so a controller never builds a widget.
class PageStack
{
public:
    using Builder = std::function<QWidget *(const QVariantList &arguments)>;

    // The application window's stack; in a test without a window, the first top-level stack.
    static AppNavigator *navigator();

    // A page without a route; providing the name again replaces its builder.
    static void provide(const QString &name, Builder builder);

    // Pushes the route or provided page on top; false without a stack, and false with an error in
    // the log for a name that is neither (a route is named by its constant, routes::dayRegister).
    static bool push(QStringView name, const QVariantList &arguments = {});
    // The arguments the top page was opened with; none without a stack.
    static QVariantList currentArguments();
    // Closes every page and opens `name` as the only one; refuses an unknown name as push does.
    static bool replaceAll(QStringView name, const QVariantList &arguments = {});
    // Pushes like push and waits until the page leaves: the R the page finished with, or nothing
    // when it was closed any other way (or there is no stack).
    template<typename R>
    static QCoro::Task<std::optional<R>> pushForResult(QStringView name,
                                                       QVariantList arguments = {})
    {
        return page_result::typed<R>(pushAwaiting(name.toString(), std::move(arguments)));
    }
    // Closes the top page handing `result` to whoever pushed it with pushForResult<R>; false
    // when nothing was closed.
    template<typename R>
    static bool finish(R result)
    {
        return finishWith(std::any(std::move(result)));
    }
    // Closes the top page (the last page stays); false when nothing was closed.
    static bool back();
    // The name of the page on top, empty without a stack.
    static QString current();

private:
    static QCoro::Task<std::any> pushAwaiting(QString name, QVariantList arguments);
    static bool finishWith(std::any result);
    // Registers a provided page on the stack; false when the stack cannot open `name`.
    static bool ensureRegistered(AppNavigator *navigator, const QString &name);
};
