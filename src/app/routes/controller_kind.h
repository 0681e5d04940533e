#pragma once

#include "app/core/container.h"

#include <QObject>
#include <QString>

#include <type_traits>
#include <typeinfo>

// One controller type as the layers that cannot name it handle it: a route's binding registers
// the kinds its screen was provided with, the nested menu starts a kind's list reload, the
// session makes the kinds of a login. Built with ControllerKind::of<T>() by the module that owns
// T, so the type is the only identity a controller has: there is no name to misspell.
struct ControllerKind
{
    const std::type_info *type;
    // Registers the type lazily with its constructor defaults, under no tag, in the active scope.
    void (*lazyPut)();
    // Creates and registers it at once with `options` (no tag); the earlier instance when the type
    // is registered already.
    QObject *(*put)(const Container::Options &options);
    QObject *(*find)();
    bool (*isRegistered)();
    bool (*remove)(bool force);
    // The list reload that the nested menu starts when it shows the controller's screen; null
    // when the menu reloads nothing of it.
    void (*reload)(QObject *controller);
    // A stand-in of the "not built yet" module (modules/pending): no provided screen may run on
    // one.
    bool standIn = false;

    template<typename T>
    static constexpr ControllerKind of(void (*reload)(QObject *) = nullptr)
    {
        return make<T, nullptr>(reload, false);
    }
    // The same, for a controller that asks for UI with signals: `connectViews` (the providing
    // module's) connects them on every instance the kind creates, so that a controller made by
    // any layer reaches the module's views.
    template<typename T, void (*connectViews)(T *)>
    static constexpr ControllerKind withViews(void (*reload)(QObject *) = nullptr)
    {
        return make<T, connectViews>(reload, false);
    }
    template<typename T>
    static constexpr ControllerKind standInOf(void (*reload)(QObject *) = nullptr)
    {
        return make<T, nullptr>(reload, true);
    }

    bool is(const ControllerKind &other) const { return *type == *other.type; }
    template<typename T>
    bool is() const
    {
        return *type == typeid(T);
    }
    // The class's name, for messages and tests (DayRegisterController).
    QString name() const;

private:
    template<typename T, auto connectViews>
    static constexpr ControllerKind make(void (*reload)(QObject *), bool standIn)
    {
        static_assert(std::is_base_of_v<QObject, T>, "a controller is a QObject");
        return {&typeid(T),
                &Ops<T, connectViews>::lazyPut,
                &Ops<T, connectViews>::put,
                &Ops<T, connectViews>::find,
                &Ops<T, connectViews>::isRegistered,
                &Ops<T, connectViews>::remove,
                reload,
                standIn};
    }

    template<typename T, auto connectViews>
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
        static QObject *put(const Container::Options &options)
        {
            // Constructing a second instance only to drop it could have side effects.
            if (Container::isRegistered<T>())
                return Container::find<T>();
            Container::Options untagged = options;
            untagged.tag.clear();
            return Container::put(make(), untagged);
        }
        static QObject *find() { return Container::find<T>(); }
        static bool isRegistered() { return Container::isRegistered<T>(); }
        static bool remove(bool force) { return Container::remove<T>(QString(), force); }
    };
};
