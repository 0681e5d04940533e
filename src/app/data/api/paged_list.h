#pragma once

#include "app/core/rx.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/paged.h"

#include <QPointer>
#include <QTimer>

#include <functional>
#include <optional>

// The lists a controller owns and its screen follows: what is shown, whether a load is under
// way and why the last one failed. The screen's grid, tile list and pager follow the list; the
// list never follows them. Only the latest load counts: an earlier, slower reply is dropped, and
// it never clears the busy flag of the load that replaced it. A failed load keeps what was shown
// and is told through failureToast, as `failure` says.
namespace api {

class ListBase : public RxBase
{
    Q_OBJECT
public:
    Rx<bool> isLoading{false};
    // followedBy(text) adds the screen's own toast after the client's.
    FailureToast failure = FailureToast::on();
    // A failed load shows nothing rather than the page before it (a board whose old page would
    // pass for the state of now); the counters stay.
    bool emptiesOnFailure = false;

    // Why the latest load failed; none after a load that came back.
    const std::optional<Error> &error() const { return m_error; }
    bool hasLoaded() const { return m_loaded; }
    // The records on hand (the page shown, or the whole list).
    virtual qsizetype count() const = 0;
    // The screen's own keys (a filter panel's), sent after the page's.
    const Query &params() const { return m_params; }

    // New keys of the screen's own: the first page is loaded with them, or the page on screen
    // when `samePage` (a list whose filter asks for the page the user is on).
    void setParams(Query params, bool samePage = false);
    // Where a page move (goTo, ask) reads the screen's keys from, just before it loads: a list
    // whose every page move sends the filter's fields as they stand. None: a move keeps the
    // keys of the last load.
    void setParamsOnMove(std::function<Query()> source) { m_onMove = std::move(source); }
    // The shown page again (Retry, a refresh button).
    void reload();
    // The first load, unless one was asked for already: a screen shown again does not reload.
    void loadOnce();
    // reload() as a callback for what outlives the call that hands it over (an entry's
    // onClose, a title bar's Refresh, the end of a delete): it does nothing once the list is
    // gone with its controller.
    std::function<void()> reloader();

protected:
    explicit ListBase(QObject *parent);

    virtual void startLoad() = 0;
    virtual void toFirstPage() {}
    // The screen's own keys for the next load, without starting one.
    void keepParams(Query params);
    // A page move is about to load: the keys of a list that sends its fields on every move.
    void takeMoveParams()
    {
        if (m_onMove)
            m_params = m_onMove();
    }
    // Numbers a new load; only the latest number's reply is applied. `busy` raises isLoading at
    // once; a load that waits before it is sent raises it when it goes.
    quint64 begin(bool busy = true);
    bool isLatest(quint64 serial) const { return serial == m_serial; }
    // The latest load is over: its records are in place (no error) or it failed.
    void settle(std::optional<Error> error);
    // After a change made on hand to a list already shown: a refresh under way may have been
    // asked before the server made the change, so a new load replaces it (only the latest reply
    // applies). A first load is left alone: it was asked when the list was made, for what the
    // change itself brought (an event that makes the board that shows it).
    void askAgainIfLoading()
    {
        if (isLoading() && hasLoaded())
            startLoad();
    }

private:
    Query m_params;
    std::function<Query()> m_onMove;
    std::optional<Error> m_error;
    quint64 m_serial = 0;
    bool m_asked = false;
    bool m_loaded = false;
};

// Where a server puts the page in its query. Some lists send "pageNo" from 0, some "page" from
// 1; `fixed` keys open every request ("type=Sales"). The grid's sort and filters follow the page
// keys, then the screen's own keys come, unless `ownKeysFirst` puts the screen's keys right after
// the page's ("pageNo, limit, category, search, sort, filter").
struct PageKeys
{
    QString page = QStringLiteral("pageNo");
    QString limit = QStringLiteral("limit");
    int first = 0;
    Query fixed = {};
    bool ownKeysFirst = false;
    // Above 0: a load is sent this many milliseconds after it is asked for, with the query as it
    // stood when asked, and a load asked for meanwhile replaces it, so a burst of filter
    // changes, page moves and sorts sends one request. The busy flag rises when it is sent.
    int delayMs = 0;
};

// A list the server pages. The counters keep the pagination record's names. "All" asks for as
// many records as the server last counted, and again when the list grew meanwhile.
class PagedListBase : public ListBase
{
    Q_OBJECT
public:
    const PageKeys &keys() const { return m_keys; }
    qint64 totalDocs() const { return m_totalDocs; }
    qint64 totalPages() const { return m_totalPages; }
    // The page shown, from 0, whatever the server counts from.
    qint64 pageNo() const { return m_pageNo; }
    qint64 limit() const { return m_limit; }
    // The first and last record shown, counted over the whole list from 1; 0 for none.
    qint64 from() const { return m_from; }
    qint64 to() const { return m_to; }
    bool hasNextPage() const { return m_pageNo + 1 < m_totalPages; }
    bool hasPrevPage() const { return m_pageNo > 0; }
    bool showsAll() const { return m_all; }

    // Page `pageNo` (from 0) of `limit` records; `limit` 0 or less is every record ("All").
    void goTo(qint64 pageNo, qint64 limit);
    // What a grid asks at once: a page, a size and its sort and column filters (the "sort" and
    // "filter" of grid::serverQuery).
    void ask(qint64 pageNo, qint64 limit, Query sorting);
    // The same with the screen's own keys, all in one load: a screen that gathers a page, its
    // sort and its filter panel's keys before it asks (a reload that waits for the typing to
    // end) sends one request, not one per change.
    void ask(qint64 pageNo, qint64 limit, Query sorting, Query params);
    // The sort and column filters of the page asked for now.
    const Query &sorting() const { return m_sorting; }
    // The sort and column filters of the next load, without starting one (a grid made anew,
    // which shows neither).
    void setSorting(Query sorting) { m_sorting = std::move(sorting); }

    // The query of the page asked for now: the fixed keys, the page, its size, the sort and
    // filters, then the screen's own keys.
    Query query() const;

protected:
    PagedListBase(PageKeys keys, QObject *parent);

    void toFirstPage() override { m_pageNo = 0; }
    struct Answer
    {
        qsizetype records = 0;
        qint64 totalDocs = 0;
        qint64 totalPages = 0;
        qint64 limit = 0;
        qint64 from = 0;
        qint64 to = 0;
    };
    // Takes the counters of the latest page; false when "All" has to ask again for a list that
    // grew (the records are then not shown).
    bool takeCounters(const Answer &answer);
    // Runs `send` once keys().delayMs have passed since the last call; an earlier call that has
    // not run yet is dropped.
    void sendLater(std::function<void()> send);

private:
    PageKeys m_keys;
    QTimer *m_delay = nullptr;
    std::function<void()> m_pending;
    Query m_sorting;
    qint64 m_totalDocs = 0;
    qint64 m_totalPages = 0;
    qint64 m_pageNo = 0;
    qint64 m_limit = 25;
    qint64 m_from = 0;
    qint64 m_to = 0;
    bool m_all = false;
};

template<typename R>
class PagedList : public PagedListBase
{
public:
    using Source = std::function<QCoro::Task<Result<Page<R>>>(Query)>;

    // GET path?query, read as a page of R off the UI thread.
    explicit PagedList(QString path, PageKeys keys = {}, QObject *parent = nullptr)
        : PagedList(
              [path = std::move(path)](Query query) { return page<R>(path, std::move(query)); },
              std::move(keys), parent)
    {}
    // A service that adds what it needs (the selected location) to the query it is given.
    PagedList(Source source, PageKeys keys, QObject *parent = nullptr)
        : PagedListBase(std::move(keys), parent)
        , m_source(std::move(source))
    {}

    const QList<R> &get() const { return m_records; }
    const QList<R> &operator()() const { return m_records; }
    qsizetype size() const { return m_records.size(); }
    qsizetype count() const override { return m_records.size(); }
    const R &at(qsizetype i) const { return m_records.at(i); }
    bool isEmpty() const { return m_records.isEmpty(); }

    // A change to the page on hand that needs no load (a deleted record taken out); the
    // counters keep their values until the next load, as the server has not counted again.
    // A load under way was asked before the change and would put it back: it is asked again.
    template<typename F>
    void update(F &&mutate)
    {
        mutate(m_records);
        Q_EMIT changed();
        askAgainIfLoading();
    }

private:
    void startLoad() override
    {
        const bool delayed = keys().delayMs > 0;
        const quint64 serial = begin(!delayed);
        if (!delayed) {
            QCoro::connect(fetch(serial, query()), this, [] {});
            return;
        }
        sendLater([this, serial, asked = query()] {
            isLoading = true;
            QCoro::connect(fetch(serial, asked), this, [] {});
        });
    }

    QCoro::Task<> fetch(quint64 serial, Query query)
    {
        QPointer self(this);
        const Source source = m_source;
        Result<Page<R>> answer = co_await source(std::move(query));
        if (!self || !isLatest(serial))
            co_return;
        if (!answer) {
            if (emptiesOnFailure)
                m_records.clear();
            settle(answer.error());
            co_return;
        }
        const Page<R> &page = *answer;
        if (!takeCounters({page.records.size(), page.totalDocs, page.totalPages, page.limit,
                           page.from, page.to}))
            co_return;
        m_records = std::move(answer->records);
        settle(std::nullopt);
    }

    Source m_source;
    QList<R> m_records;
};

// A list loaded whole, paged, sorted and filtered where it is shown (a report of a period). The
// screen's own keys (setParams, a filter panel's) go to the server with every load.
template<typename R>
class RecordList : public ListBase
{
public:
    using Source = std::function<QCoro::Task<Result<QList<R>>>()>;
    // A service that takes the screen's keys.
    using QuerySource = std::function<QCoro::Task<Result<QList<R>>>(Query)>;
    // One that also runs a step of the asker's on the records, on the worker that read them
    // (api::list with an AfterRead): what a follower makes of the list (prepareOnRead) is made
    // there.
    using ReadingSource = std::function<QCoro::Task<Result<QList<R>>>(Query, AfterRead<R>)>;
    // What a follower makes of a list, on the worker that read it.
    using Prepare = std::function<std::shared_ptr<const void>(const QList<R> &)>;

    explicit RecordList(Source source, FailureToast failure = FailureToast::on(),
                        QObject *parent = nullptr)
        : RecordList(QuerySource([source = std::move(source)](Query) { return source(); }),
                     std::move(failure), parent)
    {}
    explicit RecordList(QuerySource source, FailureToast failure = FailureToast::on(),
                        QObject *parent = nullptr)
        : ListBase(parent)
        , m_source(std::move(source))
    {
        this->failure = std::move(failure);
    }
    explicit RecordList(ReadingSource source, FailureToast failure = FailureToast::on(),
                        QObject *parent = nullptr)
        : ListBase(parent)
        , m_reading(std::move(source))
    {
        this->failure = std::move(failure);
    }
    // GET path?query, the `fixed` keys then the screen's, read off the UI thread.
    explicit RecordList(QString path, Query fixed = {}, QObject *parent = nullptr)
        : RecordList(QuerySource([path = std::move(path), fixed = std::move(fixed)](Query query) {
                         Query all = fixed;
                         all.append(query);
                         return api::list<R>(path, std::move(all));
                     }),
                     FailureToast::on(), parent)
    {}

    const QList<R> &get() const { return m_records; }
    const QList<R> &operator()() const { return m_records; }
    qsizetype size() const { return m_records.size(); }
    qsizetype count() const override { return m_records.size(); }
    const R &at(qsizetype i) const { return m_records.at(i); }
    bool isEmpty() const { return m_records.isEmpty(); }

    template<typename F>
    void update(F &&mutate)
    {
        m_prepared.reset();
        mutate(m_records);
        Q_EMIT changed();
        askAgainIfLoading();
    }

    // Whether what a follower makes of the list can be made where it is read (a ReadingSource).
    bool preparesOnRead() const { return bool(m_reading); }
    // `start` runs on the window's thread as each load begins and gives what `owner` makes of
    // the records read (a null Prepare: nothing this time); that runs on the worker that read
    // them, and its result waits for takePrepared(owner). One follower at a time: a later call
    // replaces the one before.
    void prepareOnRead(const void *owner, std::function<Prepare()> start)
    {
        m_prepareOwner = owner;
        m_prepareStart = std::move(start);
        m_prepared.reset();
    }
    // The follower that asked goes: nothing is made for it any more.
    void stopPreparing(const void *owner)
    {
        if (owner == m_prepareOwner)
            prepareOnRead(nullptr, {});
    }
    // What `owner`'s step made of the records on hand, once; null when it made nothing, or
    // they changed since.
    std::shared_ptr<const void> takePrepared(const void *owner)
    {
        return owner && owner == m_prepareOwner ? std::exchange(m_prepared, nullptr) : nullptr;
    }

private:
    void startLoad() override
    {
        QCoro::connect(fetch(begin()), this, [] {});
    }

    QCoro::Task<Result<QList<R>>> ask(const std::shared_ptr<std::shared_ptr<const void>> &made)
    {
        if (!m_reading)
            return m_source(params());
        const Prepare prepare = m_prepareStart ? m_prepareStart() : Prepare();
        AfterRead<R> after;
        if (prepare)
            after = [prepare, made](const QList<R> &records) {
                // The follower then makes it itself from the records, as without this step.
                try {
                    *made = prepare(records);
                } catch (const std::exception &) {
                    made->reset();
                }
            };
        return m_reading(params(), std::move(after));
    }

    QCoro::Task<> fetch(quint64 serial)
    {
        QPointer self(this);
        // Written on the worker before the reply is handed back, read here after.
        auto made = std::make_shared<std::shared_ptr<const void>>();
        const void *owner = m_prepareOwner;
        Result<QList<R>> answer = co_await ask(made);
        if (!self || !isLatest(serial))
            co_return;
        if (!answer) {
            settle(answer.error());
            co_return;
        }
        m_records = std::move(*answer);
        m_prepared = owner == m_prepareOwner ? std::move(*made) : nullptr;
        settle(std::nullopt);
    }

    QuerySource m_source;
    ReadingSource m_reading;
    QList<R> m_records;
    const void *m_prepareOwner = nullptr;
    std::function<Prepare()> m_prepareStart;
    std::shared_ptr<const void> m_prepared;
};

} // namespace api
