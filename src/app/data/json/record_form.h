#pragma once

#include "app/core/form_field.h"
#include "app/data/json/date_time_value.h"

#include <functional>
#include <optional>
#include <tuple>
#include <type_traits>

// A form whose fields are bound to the members of a record R: `load` fills the fields from a
// record, `store` writes them into one. Declared in the controller beside its fields:
//
//     DateField openingDate{u"Opening Date"_s, rule::required};
//     AmountField openingBalance{u"Opening Balance"_s, rule::required, rule::twoDecimals()};
//     RecordForm<DayRegisterModel> form{{openingDate, &DayRegisterModel::startDate},
//                                       {openingBalance, &DayRegisterModel::openingBalance}};
//
// A field of one kind binds to the member types its value converts to and from (the table
// below); any other pairing does not compile. Unbound fields and section titles may stand in the
// same list.

// What a member of the record is, beyond its type: read from the record's field table.
struct BoundMember
{
    // Held in local time and written without a zone (the codec's localDate).
    bool localDate = false;
};

// The conversion between a field's value V and a member M. `toField` shows the member;
// `toMember` makes the member from the value. Specialised for every pairing a form may bind.
template<typename V, typename M>
struct FieldConversion;

template<typename V>
struct FieldConversion<V, V>
{
    static V toField(const V &member) { return member; }
    static V toMember(const V &value, BoundMember) { return value; }
};

// A form holds texts: an empty field is written as the empty text, as the screens always sent
// it, so a record without the text comes back with an empty one.
template<>
struct FieldConversion<QString, std::optional<QString>>
{
    static QString toField(const std::optional<QString> &m) { return m.value_or(QString()); }
    static std::optional<QString> toMember(const QString &v, BoundMember) { return v; }
};

// A plain number member takes an empty field as 0.
template<>
struct FieldConversion<std::optional<double>, double>
{
    static std::optional<double> toField(double m) { return m; }
    static double toMember(const std::optional<double> &v, BoundMember) { return v.value_or(0); }
};

template<>
struct FieldConversion<std::optional<qint64>, qint64>
{
    static std::optional<qint64> toField(qint64 m) { return m; }
    static qint64 toMember(const std::optional<qint64> &v, BoundMember) { return v.value_or(0); }
};

template<>
struct FieldConversion<bool, std::optional<bool>>
{
    static bool toField(const std::optional<bool> &m) { return m.value_or(false); }
    static std::optional<bool> toMember(bool v, BoundMember) { return v; }
};

// A day is the member's local day; a day is stored as its local midnight (in UTC when the
// member is not held in local time: the same instant, written as the server sent it), so a time
// of day the member had is replaced. A moment keeps its zone marking the same way, to the
// millisecond.
namespace form_dates {
QDate dayOf(const DateTimeValue &value);
DateTimeValue midnightOf(const QDate &day, BoundMember member);
QDateTime momentOf(const DateTimeValue &value);
DateTimeValue valueOf(const QDateTime &moment, BoundMember member);
} // namespace form_dates

template<>
struct FieldConversion<QDate, std::optional<DateTimeValue>>
{
    static QDate toField(const std::optional<DateTimeValue> &m)
    {
        return m ? form_dates::dayOf(*m) : QDate();
    }
    static std::optional<DateTimeValue> toMember(const QDate &v, BoundMember member)
    {
        if (!v.isValid())
            return std::nullopt;
        return form_dates::midnightOf(v, member);
    }
};

template<>
struct FieldConversion<QDate, DateTimeValue>
{
    static QDate toField(const DateTimeValue &m) { return form_dates::dayOf(m); }
    static DateTimeValue toMember(const QDate &v, BoundMember member)
    {
        return v.isValid() ? form_dates::midnightOf(v, member) : DateTimeValue();
    }
};

template<>
struct FieldConversion<QDateTime, std::optional<DateTimeValue>>
{
    static QDateTime toField(const std::optional<DateTimeValue> &m)
    {
        return m ? form_dates::momentOf(*m) : QDateTime();
    }
    static std::optional<DateTimeValue> toMember(const QDateTime &v, BoundMember member)
    {
        if (!v.isValid())
            return std::nullopt;
        return form_dates::valueOf(v, member);
    }
};

template<>
struct FieldConversion<QDateTime, DateTimeValue>
{
    static QDateTime toField(const DateTimeValue &m) { return form_dates::momentOf(m); }
    static DateTimeValue toMember(const QDateTime &v, BoundMember member)
    {
        return v.isValid() ? form_dates::valueOf(v, member) : DateTimeValue();
    }
};

// A field of kind F can stand for a member of type M.
template<typename F, typename M>
concept BindableTo = std::is_base_of_v<FieldBase, F> && requires(const M &member, BoundMember b)
{
    {
        FieldConversion<typename F::Value, M>::toField(member)
        } -> std::same_as<typename F::Value>;
    {
        FieldConversion<typename F::Value, M>::toMember(std::declval<const typename F::Value &>(),
                                                        b)
        } -> std::same_as<M>;
};

namespace form_detail {
// The table entry of `member`, when R has a table that lists it.
template<typename R, typename M>
BoundMember describe(M R::*member)
{
    BoundMember out;
    if constexpr (requires { R::fields(); }) {
        std::apply(
            [&](const auto &...entry) {
                const auto one = [&](const auto &e) {
                    using E = std::remove_cvref_t<decltype(e)>;
                    if constexpr (std::is_same_v<typename E::Member, M>) {
                        if (e.member == member)
                            out.localDate = E::local;
                    }
                };
                (one(entry), ...);
            },
            R::fields());
    }
    return out;
}
} // namespace form_detail

template<typename R>
class RecordForm : public FormGroup
{
public:
    // A field bound to a member, a field of the form alone, or a section title.
    class Item
    {
    public:
        template<typename F, typename M>
        requires BindableTo<F, M> Item(F &field, M R::*member)
            : m_field(&field)
        {
            using Conversion = FieldConversion<typename F::Value, M>;
            const BoundMember info = form_detail::describe(member);
            m_load = [&field, member](const R &record) {
                field.load(Conversion::toField(record.*member));
            };
            m_store = [&field, member, info](R &record) {
                record.*member = Conversion::toMember(field.value(), info);
            };
        }
        Item(FieldBase &field)
            : m_field(&field)
        {}
        Item(FormSection section)
            : m_title(std::move(section.title))
        {}

    private:
        friend class RecordForm;
        FieldBase *m_field = nullptr;
        QString m_title;
        std::function<void(const R &)> m_load;
        std::function<void(R &)> m_store;
    };

    RecordForm(std::initializer_list<Item> items)
    {
        for (const Item &item : items) {
            if (!item.m_field) {
                addSection(item.m_title);
                continue;
            }
            add(*item.m_field);
            if (item.m_load)
                m_bindings.append({item.m_load, item.m_store});
        }
    }

    // Every bound field shows its member, unchanged from here and without an error.
    void load(const R &record) const
    {
        for (const Binding &b : m_bindings)
            b.load(record);
    }
    // `base` with every bound member written from its field (the others as `base` has them).
    R store(R base = R()) const
    {
        for (const Binding &b : m_bindings)
            b.store(base);
        return base;
    }

private:
    struct Binding
    {
        std::function<void(const R &)> load;
        std::function<void(R &)> store;
    };
    QList<Binding> m_bindings;
};
