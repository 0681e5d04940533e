#pragma once

#include <QList>
#include <QObject>

#include <initializer_list>
#include <utility>

// Observable values: a view connects to changed() with itself as context and refreshes what
// depends on the value. changed() fires only on a real change, so a refresh never loops.
class RxBase : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

Q_SIGNALS:
    void changed();
};

template<typename T>
class Rx : public RxBase
{
public:
    explicit Rx(T initial = T{}, QObject *parent = nullptr)
        : RxBase(parent)
        , m_value(std::move(initial))
    {}

    const T &get() const { return m_value; }
    const T &operator()() const { return m_value; }

    void set(T value)
    {
        if constexpr (requires(const T &a, const T &b) { a == b; }) {
            if (m_value == value)
                return;
        }
        m_value = std::move(value);
        Q_EMIT changed();
    }
    Rx &operator=(T value)
    {
        set(std::move(value));
        return *this;
    }

    // For values without equality (records): change in place and announce it once.
    template<typename F>
    void update(F &&mutate)
    {
        mutate(m_value);
        Q_EMIT changed();
    }

    void refresh() { Q_EMIT changed(); }

private:
    T m_value;
};

template<typename T>
class RxList : public RxBase
{
public:
    explicit RxList(QObject *parent = nullptr)
        : RxBase(parent)
    {}

    const QList<T> &get() const { return m_items; }
    const QList<T> &operator()() const { return m_items; }
    qsizetype size() const { return m_items.size(); }
    bool isEmpty() const { return m_items.isEmpty(); }
    const T &at(qsizetype i) const { return m_items.at(i); }

    void assign(QList<T> items)
    {
        m_items = std::move(items);
        Q_EMIT changed();
    }
    void append(T item)
    {
        m_items.append(std::move(item));
        Q_EMIT changed();
    }
    void insert(qsizetype i, T item)
    {
        m_items.insert(i, std::move(item));
        Q_EMIT changed();
    }
    void replace(qsizetype i, T item)
    {
        m_items.replace(i, std::move(item));
        Q_EMIT changed();
    }
    void removeAt(qsizetype i)
    {
        m_items.removeAt(i);
        Q_EMIT changed();
    }
    void clear()
    {
        if (m_items.isEmpty())
            return;
        m_items.clear();
        Q_EMIT changed();
    }
    template<typename F>
    void update(F &&mutate)
    {
        mutate(m_items);
        Q_EMIT changed();
    }

private:
    QList<T> m_items;
};

namespace rx {

// Runs `fn` whenever any of `values` changes, for as long as `context` lives: the one call that
// replaces a connect per observed value.
//
//     rx::observe(this, {&controller->isLoading, &controller->list}, [this] { refresh(); });
// `fn` may be a member function of the context's class.
template<typename Context, typename F>
void observe(const Context *context, std::initializer_list<const RxBase *> values, F fn)
{
    for (const RxBase *value : values)
        QObject::connect(value, &RxBase::changed, context, fn);
}

} // namespace rx
