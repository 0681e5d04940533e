#pragma once

#include "app/core/event_hub.h"
#include "app/core/rx.h"
#include "app/data/api/failure_toast.h"

#include <QPointer>

#include <QCoroTask>

#include <functional>
#include <optional>
#include <utility>

// The one record a document's page shows (a sale, a purchase, a product), owned by the page's
// controller as its lists are: the record, whether a load is under way and why the last one
// failed. Only the latest load counts: an earlier, slower reply is dropped and never clears the
// busy flag of the load that replaced it. A failed load keeps the record shown and is told
// through failureToast, as `failure` says; a reply that holds no record keeps it too and tells
// `missing`. The page (DetailPage::bindRecord) shows the first load as its loading state and a
// later one under a busy layer.
//
//     api::SingleRecord<SaleModel> sale{[this] { return PosServices::getSaleData(m_query); }};
//     sale.reload();                                    // the first load, and every one after
//     sale.reloadOn<SaleSavedEvent>([this](const SaleSavedEvent &e) { return e.sale.id == ...; });
namespace api {

class SingleRecordBase : public RxBase
{
    Q_OBJECT
public:
    Rx<bool> isLoading{false};
    // followedBy(text) adds the page's own toast after the client's.
    FailureToast failure = FailureToast::on();
    // What a reply without a record tells as an error toast ("No Matching Product Found");
    // nothing when empty.
    QString missing;

    // Why the latest load failed; none after one that came back.
    const std::optional<Error> &error() const { return m_error; }
    // A reply brought a record (a page that has something to show).
    bool hasLoaded() const { return m_loaded; }
    // A load was asked for: the page was opened on a record.
    bool isAsked() const { return m_asked; }

    // The record again (Refresh, Retry, after a dialog that may have changed it); the first
    // load too.
    void reload();
    // The first load, unless one was asked for already.
    void loadOnce();

    // Loads again whenever an E is published that `concerns(event)` says is about the record
    // shown (an edit of it saved elsewhere), for as long as the record lives. Before the first
    // load nothing is asked.
    template<typename E, typename F>
    void reloadOn(F concerns)
    {
        EventHub::subscribe<E>(this, [this, concerns = std::move(concerns)](const E &event) {
            if (m_asked && concerns(event))
                reload();
        });
    }

protected:
    explicit SingleRecordBase(QObject *parent);

    virtual void startLoad() = 0;
    // Numbers a new load and raises the busy flag; only the latest number's reply is applied.
    quint64 begin();
    bool isLatest(quint64 serial) const { return serial == m_serial; }
    // The latest load is over: its record is in place (found), there was none, or it failed.
    void settle(std::optional<Error> error, bool found);

private:
    std::optional<Error> m_error;
    quint64 m_serial = 0;
    bool m_asked = false;
    bool m_loaded = false;
};

template<typename R>
class SingleRecord : public SingleRecordBase
{
public:
    using Source = std::function<QCoro::Task<Result<R>>()>;
    // A call that may answer with no record (a search that found nothing).
    using MaybeSource = std::function<QCoro::Task<Result<std::optional<R>>>()>;

    explicit SingleRecord(Source source, QObject *parent = nullptr)
        : SingleRecordBase(parent)
        , m_source(std::move(source))
    {}
    explicit SingleRecord(MaybeSource source, QObject *parent = nullptr)
        : SingleRecordBase(parent)
        , m_maybe(std::move(source))
    {}
    // Over an initial record shown until the first reply (the empty sale a page's title and
    // menu follow before it).
    SingleRecord(R initial, Source source, QObject *parent = nullptr)
        : SingleRecord(std::move(source), parent)
    {
        m_record = std::move(initial);
    }

    const R &get() const { return m_record; }
    const R &operator()() const { return m_record; }

    // A change to the record on hand that needs no load; the page redraws from it.
    template<typename F>
    void update(F &&mutate)
    {
        mutate(m_record);
        Q_EMIT changed();
    }

private:
    void startLoad() override
    {
        QCoro::connect(fetch(begin()), this, [] {});
    }

    QCoro::Task<> fetch(quint64 serial)
    {
        QPointer self(this);
        // The call is copied into the frame: it must outlive the await, whatever the record does.
        const Source source = m_source;
        const MaybeSource maybe = m_maybe;
        std::optional<Error> error;
        std::optional<R> record;
        if (source) {
            QCoro::Task<Result<R>> asking = source();
            Result<R> answer = co_await std::move(asking);
            if (answer)
                record = std::move(*answer);
            else
                error = answer.error();
        } else {
            QCoro::Task<Result<std::optional<R>>> asking = maybe();
            Result<std::optional<R>> answer = co_await std::move(asking);
            if (answer)
                record = std::move(*answer);
            else
                error = answer.error();
        }
        if (!self || !isLatest(serial))
            co_return;
        if (record)
            m_record = std::move(*record);
        settle(std::move(error), record.has_value());
    }

    Source m_source;
    MaybeSource m_maybe;
    R m_record{};
};

} // namespace api
