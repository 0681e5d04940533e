#pragma once

#include "app/core/rx.h"
#include "app/data/api/paged.h"
#include "app/widgets/picker/search_picker_base.h"

#include <QList>
#include <QListView>
#include <QPointer>

#include <QCoroTask>

#include <functional>

// The values a picker of records R declares: its look, how a record reads in the field and in
// its tile, and where the records come from (a list source, or a search of the server).
template<typename R>
struct PickerMember
{
    using Search = std::function<QCoro::Task<api::Result<api::Page<R>>>(QString text)>;

    PickerLook look;
    // The field's text after a choice; a list picker also filters by it unless `matches` is set.
    std::function<QString(const R &)> display;
    std::function<PickerTile(const R &)> tile;
    // List pickers: whether the record is offered for `text` (case is ignored by the caller's
    // test, see pickerContains).
    std::function<bool(const R &, QStringView text)> matches;
    // Server pickers: the search for the text (trimmed unless the look says otherwise).
    Search search;
    // Multi-select pickers: whether two records are the same one (by id, usually).
    std::function<bool(const R &, const R &)> same;
    // Members that draw their own tiles (within the common fill and outline); `look.tileHeight`
    // gives the tiles' height.
    std::function<void(QPainter &, const QRect &, const R &, bool highlighted)> paint = {};
    // Server pickers: whether a failed search is told here, in the standard text (the latest
    // search's alone); a search the server refused with status 200 finds nothing, told by
    // nothing. The services return their failures untold, so a server picker's member says
    // true; left false, a failed search only finds nothing.
    bool tellsFailure = false;
    // What failed, told after the standard text of a failed search ("Device fetching Failed");
    // nothing more when empty.
    QString failureName = {};
};

namespace picker_detail {
// The standard toast of a failed search, then `named` when it is not empty (failure_toast.h stays
// out of every picker's readers).
void tellFailure(const api::Error &error, const QString &named = {});
} // namespace picker_detail

// A search that answers with a whole list, as a page: the form a server picker's member takes.
template<typename R>
QCoro::Task<api::Result<api::Page<R>>> pickerPage(QCoro::Task<api::Result<QList<R>>> search)
{
    api::Result<QList<R>> found = co_await std::move(search);
    if (!found)
        co_return found.error();
    api::Page<R> page;
    page.records = std::move(*found);
    page.totalDocs = page.records.size();
    co_return page;
}

// A case-insensitive substring test, the list pickers' filter.
inline bool pickerContains(const std::optional<QString> &field, QStringView text)
{
    return field && QStringView(*field).contains(text, Qt::CaseInsensitive);
}

// A searchable picker of records R. A list picker reads `setRecords` (or its source function)
// afresh at each keystroke; a server picker searches with the member's `search` 300 ms after
// the last keystroke. `onSelected` gets the chosen record; a multi-select picker toggles it in
// `selected()` instead and reports the whole selection.
//
//     auto *picker = new CustomerDropDownSearch({}, {.nextFocus = amount});
//     picker->onSelected([this](const AccountModel &a) { m_controller->customer = a; });
template<typename R>
class SearchPicker : public SearchPickerBase
{
public:
    SearchPicker(PickerKind kind, PickerMember<R> member, PickerOptions options = {},
                 QWidget *parent = nullptr, bool multiSelect = false)
        : SearchPickerBase(kind, multiSelect, member.look, std::move(options), parent)
        , m_member(std::move(member))
    {}

    void onSelected(std::function<void(const R &)> callback) { m_onSelected = std::move(callback); }
    // The form field this picker edits (attachPicker): told of a choice ahead of `onSelected`, so
    // a screen's own callback adds to the binding instead of replacing it and reads the field
    // already set.
    void onChosenForField(std::function<void(const R &)> callback)
    {
        m_onChosenForField = std::move(callback);
    }
    void onSelectionChanged(std::function<void(const QList<R> &)> callback)
    {
        m_onSelection = std::move(callback);
    }

    // List pickers: the records offered, or a function that gives them at each keystroke (an
    // observable list of a controller).
    void setRecords(QList<R> records)
    {
        m_records = std::move(records);
        m_source = nullptr;
        refreshOptions();
    }
    void setSource(std::function<QList<R>()> source)
    {
        m_source = std::move(source);
        refreshOptions();
    }
    // The records the picker holds now: the source at the last keystroke or the last results.
    const QList<R> &records() const { return m_records; }
    // The last record chosen, if any.
    const std::optional<R> &chosenRecord() const { return m_chosen; }
    // Shows `record` as chosen, as a screen that loads a saved form does.
    void setChosen(const R &record)
    {
        m_chosen = record;
        setText(m_member.display(record));
    }
    // Shows that nothing is chosen: an empty field.
    void clearChosen()
    {
        m_chosen.reset();
        setText({});
    }
    const QList<R> &selected() const { return m_bound ? m_bound->get() : m_selected; }
    void setSelected(QList<R> selection)
    {
        m_selected = std::move(selection);
        refreshOptions();
    }
    // Multi-select pickers: the selection is the caller's list itself; toggles add to and remove
    // from it, and a change the caller makes shows in the ticks at once. The list outlives the
    // picker.
    void bindSelection(RxList<R> *selection)
    {
        if (m_bound)
            QObject::disconnect(m_bound, nullptr, this, nullptr);
        m_bound = selection;
        if (selection)
            QObject::connect(selection, &RxBase::changed, this,
                             [this] { optionsView()->viewport()->update(); });
        optionsView()->viewport()->update();
    }

protected:
    void readSource() override
    {
        if (m_source)
            m_records = m_source();
    }
    qsizetype recordCount() const override { return m_records.size(); }
    bool recordMatches(qsizetype i, QStringView text) const override
    {
        if (m_member.matches)
            return m_member.matches(m_records.at(i), text);
        return QStringView(m_member.display(m_records.at(i))).contains(text, Qt::CaseInsensitive);
    }
    PickerTile recordTile(qsizetype i) const override { return m_member.tile(m_records.at(i)); }
    QString recordDisplay(qsizetype i) const override { return m_member.display(m_records.at(i)); }
    bool recordTicked(qsizetype i) const override { return selectionIndex(m_records.at(i)) >= 0; }
    bool paintRecordTile(QPainter &painter, const QRect &rect, qsizetype i,
                         bool highlighted) const override
    {
        if (!m_member.paint)
            return false;
        m_member.paint(painter, rect, m_records.at(i), highlighted);
        return true;
    }
    void deliver(qsizetype i) override
    {
        const R record = m_records.at(i);
        if (!isMultiSelect()) {
            m_chosen = record;
            QPointer self(this);
            if (m_onChosenForField)
                m_onChosenForField(record);
            if (self && m_onSelected)
                m_onSelected(record);
            return;
        }
        if (m_bound) {
            if (const qsizetype at = selectionIndex(record); at >= 0)
                m_bound->removeAt(at);
            else
                m_bound->append(record);
        } else if (const qsizetype at = selectionIndex(record); at >= 0) {
            m_selected.removeAt(at);
        } else {
            m_selected.append(record);
        }
        if (m_onSelection)
            m_onSelection(selected());
    }
    void clearResults() override { m_records.clear(); }
    // The reply reaches the picker only while it is alive (the connection's context) and only
    // while it answers the latest search.
    void search(const QString &trimmed, quint64 request) override
    {
        QCoro::connect(m_member.search(trimmed), this,
                       [this, request](api::Result<api::Page<R>> page) {
                           if (!acceptsReply(request))
                               return;
                           if (page)
                               m_records = std::move(page->records);
                           else if (m_member.tellsFailure)
                               picker_detail::tellFailure(page.error(), m_member.failureName);
                           finishSearch();
                       });
    }

private:
    qsizetype selectionIndex(const R &record) const
    {
        const QList<R> &selection = selected();
        for (qsizetype at = 0; at < selection.size(); ++at) {
            if (m_member.same ? m_member.same(selection.at(at), record)
                              : selection.at(at) == record)
                return at;
        }
        return -1;
    }

    PickerMember<R> m_member;
    QList<R> m_records;
    std::function<QList<R>()> m_source;
    std::function<void(const R &)> m_onChosenForField;
    std::function<void(const R &)> m_onSelected;
    std::function<void(const QList<R> &)> m_onSelection;
    std::optional<R> m_chosen;
    QList<R> m_selected;
    QPointer<RxList<R>> m_bound;
};
