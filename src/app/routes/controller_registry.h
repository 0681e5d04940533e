#pragma once

#include "app/core/container.h"

#include <QObject>
#include <QString>
#include <QStringView>

#include <type_traits>

// How the container is asked for one controller type known by name: the route table's
// bindings, the nested menu and the session register, find and remove controllers by the names
// they have in the screens' descriptions ("PosController"). Built with ControllerKind::of<T>()
// from the class's one constant `static constexpr QStringView kindName = u"PosController";`.
struct ControllerKind
{
    QStringView name;
    // Registers the type lazily with its constructor defaults, under no tag, not long-lived.
    void (*lazyPut)();
    // Creates and registers it at once; returns the registered instance (the earlier one when
    // the type was registered already).
    QObject *(*put)(bool permanent);
    QObject *(*find)();
    bool (*isRegistered)();
    bool (*remove)(bool force);
    // The list reload that the nested menu starts when it shows the controller's screen; null
    // when the menu reloads nothing of it.
    void (*reload)(QObject *controller);
    // A stand-in of the "not built yet" module (modules/pending), which the feature's own
    // library replaces by providing the same name; no screen of a landed feature may run on one.
    bool standIn = false;

    template<typename T>
    static constexpr ControllerKind of(void (*reload)(QObject *) = nullptr)
    {
        static_assert(!nameOf<T>().isEmpty(), "a controller kind needs a non-empty kindName");
        return {nameOf<T>(),           &Ops<T>::lazyPut, &Ops<T>::put, &Ops<T>::find,
                &Ops<T>::isRegistered, &Ops<T>::remove,  reload,       false};
    }
    // The same, for a controller that asks for UI with signals: `connectViews` (the providing
    // module's) connects them on every instance the registry creates, so that a controller made
    // by any screen (the account menu finds controllers by name) reaches the module's views.
    template<typename T, void (*connectViews)(T *)>
    static constexpr ControllerKind withViews(void (*reload)(QObject *) = nullptr)
    {
        static_assert(!nameOf<T>().isEmpty(), "a controller kind needs a non-empty kindName");
        return {nameOf<T>(),
                &Ops<T, connectViews>::lazyPut,
                &Ops<T, connectViews>::put,
                &Ops<T, connectViews>::find,
                &Ops<T, connectViews>::isRegistered,
                &Ops<T, connectViews>::remove,
                reload,
                false};
    }
    // The same, for a stand-in.
    template<typename T>
    static constexpr ControllerKind standInOf(void (*reload)(QObject *) = nullptr)
    {
        ControllerKind kind = of<T>(reload);
        kind.standIn = true;
        return kind;
    }

private:
    // The name is the class's own constant, typed once; a class that lacks it fails here and not
    // at the first lookup by name.
    template<typename T>
    static constexpr QStringView nameOf()
    {
        static_assert(std::is_same_v<std::remove_cv_t<decltype(T::kindName)>, QStringView>,
                      "declare the controller's name: static constexpr QStringView kindName");
        return T::kindName;
    }

    template<typename T, auto connectViews = nullptr>
    struct Ops
    {
        static T *make()
        {
            auto *controller = new T;
            if constexpr (!std::is_null_pointer_v<decltype(connectViews)>)
                connectViews(controller);
            return controller;
        }
        static void lazyPut()
        {
            Container::lazyPut<T>([] { return make(); });
        }
        static QObject *put(bool permanent)
        {
            // Constructing a second instance only to drop it could have side effects.
            if (Container::isRegistered<T>())
                return Container::find<T>();
            return Container::put(make(), {.tag = {}, .permanent = permanent});
        }
        static QObject *find() { return Container::find<T>(); }
        static bool isRegistered() { return Container::isRegistered<T>(); }
        static bool remove(bool force) { return Container::remove<T>(QString(), force); }
    };
};

// The controllers by name. A name provided by a screen library (or by the "not built yet"
// module's stand-ins, modules/pending) maps to its controller type; every other name is served
// by a PlaceholderController registered under a tag of that name. The core's own table holds
// only the core's controllers, so the core names no feature.
class ControllerRegistry
{
public:
    // The registered type of a name; null while the name is served by a stand-in.
    static const ControllerKind *kind(QStringView name);

    // A controller type from a screen library; it takes the place of the stand-in (or of an
    // earlier kind) of its name. `kind.name` must outlive the process (a literal).
    static void provide(const ControllerKind &kind);

    static void lazyPut(const QString &name);
    static QObject *put(const QString &name, bool permanent = false);
    static QObject *find(const QString &name);
    static bool isRegistered(const QString &name);
    static bool remove(const QString &name, bool force = false);

    // Finds the controller and starts its list reload `handler` (the handler's name, which a
    // stand-in records). False when no such controller is registered.
    static bool reload(const QString &name, const QString &handler);
};
