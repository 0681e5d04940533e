#pragma once

#include "app/routes/page_result.h"
#include "app/routes/route.h"

#include <QString>
#include <QStringView>

#include <any>
#include <functional>
#include <optional>
#include <type_traits>

class AppNavigator;
class QWidget;

// How controllers and views move the window's top-level page stack: routes of the table by their
// constants (routes::dayRegister), and pages without a route (the login form, the code page, the
// MPIN gate, the PDF frame) by the name their owner provides them under. A page's arguments are
// typed: push(route, arguments) takes exactly the route's argument struct
// (app/routes/arguments/<area>.h), and the page reads them back with arguments(route).
class PageStack
{
public:
    // The application window's stack; in a test without a window, the first top-level stack.
    static AppNavigator *navigator();

    // A page without a route; providing the name again replaces its builder. The builder of a
    // page with arguments gets them, or null when it was pushed without.
    static void provide(QStringView name, std::function<QWidget *()> builder);
    template<typename A>
    static void provide(const Route<A> &page,
                        std::type_identity_t<std::function<QWidget *(const A *arguments)>> builder)
    {
        provideErased(page.name.toString(), [builder = std::move(builder)](const std::any &given) {
            return builder(std::any_cast<A>(&given));
        });
    }

    // Pushes the route or provided page on top; false without a stack, and false with an error in
    // the log for a name that is neither.
    static bool push(QStringView name) { return pushErased(name, {}); }
    template<typename A>
    static bool push(const Route<A> &route, std::type_identity_t<A> arguments)
    {
        return pushErased(route.name, std::any(std::move(arguments)));
    }
    // The arguments the page on top was opened with, when it is `route` and was pushed with
    // them; nothing otherwise (a page that other code pushed without arguments, a controller made
    // outside its page in a test).
    template<typename A>
    static std::optional<A> arguments(const Route<A> &route)
    {
        const std::any *given = currentArguments(route.name);
        if (const A *typed = given ? std::any_cast<A>(given) : nullptr)
            return *typed;
        return std::nullopt;
    }
    // Closes every page and opens `name` as the only one; refuses an unknown name as push does.
    static bool replaceAll(QStringView name) { return replaceAllErased(name, {}); }
    template<typename A>
    static bool replaceAll(const Route<A> &route, std::type_identity_t<A> arguments)
    {
        return replaceAllErased(route.name, std::any(std::move(arguments)));
    }
    // Closes the page on top and opens `route` in its place; refuses an unknown name as push does.
    template<typename A>
    static bool replace(const Route<A> &route, std::type_identity_t<A> arguments)
    {
        return replaceErased(route.name, std::any(std::move(arguments)));
    }
    // Pushes like push and waits until the page leaves: the R the page finished with, or nothing
    // when it was closed any other way (or there is no stack).
    template<typename R>
    static QCoro::Task<std::optional<R>> pushForResult(QStringView name)
    {
        return page_result::typed<R>(pushAwaiting(name.toString(), {}));
    }
    template<typename R, typename A>
    static QCoro::Task<std::optional<R>> pushForResult(const Route<A> &route,
                                                       std::type_identity_t<A> arguments)
    {
        return page_result::typed<R>(
            pushAwaiting(route.name.toString(), std::any(std::move(arguments))));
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

    // The erased form of a page's builder, as the navigator keeps it.
    using Builder = std::function<QWidget *(const std::any &arguments)>;

private:
    static void provideErased(const QString &name, Builder builder);
    static bool pushErased(QStringView name, std::any arguments);
    static bool replaceAllErased(QStringView name, std::any arguments);
    static bool replaceErased(QStringView name, std::any arguments);
    static const std::any *currentArguments(QStringView name);
    static QCoro::Task<std::any> pushAwaiting(QString name, std::any arguments);
    static bool finishWith(std::any result);
    // Registers a provided page on the stack; false when the stack cannot open `name`.
    static bool ensureRegistered(AppNavigator *navigator, const QString &name);
};
