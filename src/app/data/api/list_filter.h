#pragma once

#include "app/core/form_field.h"
#include "app/data/api/paged_list.h"
#include "app/utils/date_periods.h"

#include <QStringList>

#include <functional>
#include <initializer_list>

// A period of days chosen in a filter panel (today, this week, ... a custom range).
using PeriodField = PickerField<DatePeriod::Range>;

namespace api {

// The fields of a list's filter panel and the query keys each fills. Declared by the controller
// beside the fields and the list:
//
//     ListFilter filter{sales, {{period, u"from"_s, u"to"_s}, {customer, u"customer"_s},
//                               {status, u"payment"_s}}};
//
// "Filter" sends every key, an empty field as an empty value, and the list goes back to its
// first page; "Reset" empties the fields and loads the list without any of the keys.
//
// Some lists filter the page the user is on and send the fields with every page move, so that a
// refresh alone shows the list unfiltered while the panel keeps its fields (the sales lists):
//
//     ListFilter filter{sales, {...}, {.samePage = true, .pagesSendFields = true}};
struct ListFilterOptions
{
    // "Filter" and "Reset" load the page on screen rather than the first.
    bool samePage = false;
    // Every page move sends the fields as they stand, applied or not.
    bool pagesSendFields = false;
    // The query's keys in this order (the rest after them, as declared), where the server's
    // order differs from the panel's.
    QStringList keyOrder = {};
};

class ListFilter
{
public:
    using Options = ListFilterOptions;

    class Entry
    {
    public:
        Entry(TextField &field, QString key);
        Entry(ChoiceField &field, QString key);
        // Days as "dd-MM-yyyy"; without keys the period narrows the list where it is held.
        Entry(PeriodField &field, QString fromKey = {}, QString toKey = {});
        // A chosen record goes as `value` gives it, by default its id.
        template<typename R>
        Entry(
            PickerField<R> &field, QString key,
            std::function<QString(const R &)> value =
                [](const R &r) { return r.id.value_or(QString()); })
            : m_field(&field)
            , m_write([&field, key = std::move(key), value = std::move(value)](Query &query) {
                query.append({key, field.value() ? value(*field.value()) : QString()});
            })
        {}

        FieldBase *field() const { return m_field; }
        bool isPeriod() const { return m_period; }
        void writeTo(Query &query) const
        {
            if (m_write)
                m_write(query);
        }

    private:
        FieldBase *m_field;
        std::function<void(Query &)> m_write;
        bool m_period = false;
    };

    ListFilter(ListBase &list, std::initializer_list<Entry> entries, Options options = {});
    // A filter whose screen decides what applying it loads (a reload that waits for more
    // changes, keys left out while empty): "Filter" calls `apply(false)`; "Reset" empties the
    // fields, then calls `apply(true)`.
    ListFilter(std::function<void(bool reset)> apply, std::initializer_list<Entry> entries);
    // The list may read the fields through this filter: it stays where it was made.
    ListFilter(const ListFilter &) = delete;
    ListFilter &operator=(const ListFilter &) = delete;

    // The panel's fields, in the order declared.
    const FormGroup &form() const { return m_form; }
    const QList<Entry> &entries() const { return m_entries; }
    Query query() const;

    void apply() const;
    void reset() const;

private:
    ListBase *m_list = nullptr;
    std::function<void(bool reset)> m_apply;
    QList<Entry> m_entries;
    FormGroup m_form;
    Options m_options;
};

} // namespace api
