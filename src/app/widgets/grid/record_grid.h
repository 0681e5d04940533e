#pragma once

#include "app/core/rx.h"
#include "app/data/api/paged_list.h"
#include "app/utils/background_process_handler.h"
#include "app/widgets/grid/data_grid.h"
#include "app/widgets/grid/grid_query.h"
#include "app/widgets/grid/record_columns.h"
#include "app/widgets/grid/server_paging.h"

#include <memory>
#include <optional>
#include <tuple>
#include <utility>

#include <algorithm>
#include <atomic>

// A data grid over records of one type: the grid keeps the records of the page on screen with
// their rows and says which record was activated, never a row index. It follows a list the
// controller owns: a server's pages (api::PagedList: the grid's page, page size, sort and column
// filters go to the list as grid::ServerPaging says, and the list asks the server and drops late
// replies), a list loaded whole (api::RecordList, paged, sorted and filtered here), or an
// observable list of the controller's own. A followed list's load shows as the grid's loading
// state, its failure as the error state with Retry (rows already shown stay), its empty page as
// the empty state.
//
//     auto *grid = new RecordGrid<DayRegisterModel>(DayRegisterController::columns());
//     grid->follow(&controller->registers);
//     grid->onAction(u"edit"_s, this, &DayRegisterController::editHandler);
template<typename R>
class RecordGrid : public DataGrid
{
public:
    explicit RecordGrid(grid::RecordColumns<R> columns, QWidget *parent = nullptr)
        : DataGrid(columns.columns(), parent)
        , m_columns(std::make_shared<const grid::RecordColumns<R>>(std::move(columns)))
    {
        setRecordLookup([this](int row) { return static_cast<const void *>(recordAt(row)); });
    }
    ~RecordGrid() override
    {
        if (m_preparing)
            m_preparing->stopPreparing(this);
    }

    // Client mode over these records, paged, sorted and filtered in memory; page 1 is shown.
    void setRecords(QList<R> records)
    {
        stopFollowing();
        showRecords(std::move(records), false);
    }

    // Client mode over a list the controller owns (RxList<R> or Rx<QList<R>>): shown now and
    // again after every change, on the same page, so a record added or edited appears in place.
    template<typename L>
    requires requires(const L &l)
    {
        {
            l.get()
            } -> std::convertible_to<const QList<R> &>;
    }
    void follow(const L *list)
    {
        stopFollowing();
        m_following = QObject::connect(list, &RxBase::changed, this,
                                       [this, list] { showRecords(list->get(), true); });
        showRecords(list->get(), false);
    }

    // A list loaded whole: its first load when the grid is first shown, Retry loads it again. A
    // load with new keys of the screen's (another period) shows its first page; the same keys
    // again (a refresh, a record edited) keep the page the user is on. A list read by a
    // ReadingSource has its rows made on the worker that read it, with the page to show, and
    // they are shown in one step.
    void follow(api::RecordList<R> *list)
    {
        stopFollowing();
        // The controller and its list may go before the page that shows them.
        const QPointer<api::RecordList<R>> guarded(list);
        setReload([guarded] {
            if (guarded)
                guarded->reload();
        });
        setStart([guarded] {
            if (guarded)
                guarded->loadOnce();
        });
        followLoading(list);
        auto shownKeys = std::make_shared<api::Query>(list->params());
        if (list->preparesOnRead()) {
            m_preparing = list;
            const QPointer<DataGrid> self(this);
            list->prepareOnRead(this, [this, self, guarded, shownKeys] {
                return self && guarded ? preparer(*shownKeys == guarded->params())
                                       : typename api::RecordList<R>::Prepare();
            });
        }
        m_following = QObject::connect(list, &RxBase::changed, this, [this, list, shownKeys] {
            if (list->error()) {
                showFailure(api::failureText(*list->error()));
                return;
            }
            const bool sameKeys = *shownKeys == list->params();
            *shownKeys = list->params();
            if (auto made = std::static_pointer_cast<const Prepared>(list->takePrepared(this))) {
                showPrepared(list->get(), *made, sameKeys);
                return;
            }
            showRecords(list->get(), sameKeys);
        });
        showRecords(list->get(), false);
    }

    // A server's pages: the grid shows the list's page and hands its requests to the list as
    // `paging` says; its first showing loads the list once. The grid starts without a sort or
    // filter, and so does the list's next load.
    void follow(api::PagedList<R> *list, grid::ServerPaging paging = {})
    {
        stopFollowing();
        m_withinPage = paging.withinPage;
        auto rule = std::make_shared<grid::ServerPageRule>(std::move(paging));
        rule->restart(*list);
        const QPointer<api::PagedList<R>> guarded(list);
        setPageOwner([this, guarded, rule](const grid::GridPageRequest &request) {
            if (!guarded)
                return;
            if (!m_withinPage) {
                rule->ask(*guarded, request);
                return;
            }
            // A new sort or filter orders and narrows the page already here; only a page move
            // or a new page size goes to the server, which never hears of them.
            if (request.forQuery) {
                if (guarded->hasLoaded())
                    showList(*guarded);
                return;
            }
            grid::GridPageRequest page = request;
            page.sort.reset();
            page.filters.clear();
            rule->ask(*guarded, page);
        });
        setReload([guarded] {
            if (guarded)
                guarded->reload();
        });
        setStart([guarded] {
            if (guarded)
                guarded->loadOnce();
        });
        followLoading(list);
        m_following =
            QObject::connect(list, &RxBase::changed, this, [this, list] { showList(*list); });
        if (list->hasLoaded())
            showList(*list);
    }

    // The record of a row of the page on screen; nullptr when there is none.
    const R *recordAt(int row) const
    {
        const QList<grid::GridRow> &rows = model()->rows();
        const auto *records = static_cast<const QList<R> *>(pageRecords().get());
        if (!records || row < 0 || row >= int(rows.size()))
            return nullptr;
        const qsizetype source = rows[row].source();
        return source >= 0 && source < records->size() ? &(*records)[source] : nullptr;
    }

    // The records of the page on screen, in shown order.
    QList<R> records() const
    {
        QList<R> out;
        for (int row = 0; row < model()->rowCount(); ++row) {
            if (const R *record = recordAt(row))
                out.append(*record);
        }
        return out;
    }

    // Select mode: `slot(const R &)` gets the record of the row the user chose.
    template<typename F>
    QMetaObject::Connection onRecordActivated(QObject *context, F slot)
    {
        return QObject::connect(this, &DataGrid::rowActivated, context,
                                [this, slot = std::move(slot)](int row) { deliver(row, slot); });
    }

    // `slot(const R &)` gets the record of the row whose button `key` was pressed (a click, or
    // Enter, Space on the button the keyboard is on).
    template<typename F>
    QMetaObject::Connection onAction(const QString &key, QObject *context, F slot)
    {
        return QObject::connect(
            this, &DataGrid::actionTriggered, context,
            [this, key, slot = std::move(slot)](int row, const QString &pressed) {
                if (pressed == key)
                    deliver(row, slot);
            });
    }

    // Check boxes at the start of the cells of `field` while `shown` holds, ticked for the
    // records `isChecked` names; a tick or untick hands its record to `toggle`. The boxes follow
    // `selection`, the controller's list of what is chosen, so they always show what it holds.
    void bindChecks(const QString &field, const Rx<bool> &shown, const RxBase &selection,
                    std::function<bool(const R &)> isChecked, std::function<void(const R &)> toggle)
    {
        const auto apply = [this, field, &shown, isChecked] {
            model()->setCheckColumn(shown() ? field : QString(), [this, isChecked](int row) {
                const R *record = recordAt(row);
                return record && isChecked(*record);
            });
        };
        QObject::connect(&shown, &RxBase::changed, this, apply);
        QObject::connect(&selection, &RxBase::changed, this, [this] { model()->refreshChecks(); });
        QObject::connect(model(), &RecordTableModel::checkToggled, this,
                         [this, toggle = std::move(toggle)](int row) { deliver(row, toggle); });
        apply();
    }

    // Shades the rows whose record `tint` gives a theme colour (null: the grid's own look).
    void setRowTint(std::function<QColor ThemeRoles::*(const R &)> tint)
    {
        model()->setRowTint([this, tint = std::move(tint)](int row) -> QColor ThemeRoles::* {
            const R *record = recordAt(row);
            return record ? tint(*record) : nullptr;
        });
    }

    const grid::RecordColumns<R> &recordColumns() const { return *m_columns; }

    // Pages of more records than this have their rows made off the UI thread, so that "All"
    // over tens of thousands of records leaves the window answering while they are made.
    static constexpr qsizetype rowsOffThreadFrom = 2000;

private:
    void stopFollowing()
    {
        if (m_preparing)
            m_preparing->stopPreparing(this);
        m_preparing.clear();
        m_latest->store(++m_pageSerial);
        for (QMetaObject::Connection *c : {&m_following, &m_loading}) {
            if (*c)
                QObject::disconnect(*c);
        }
        setReload({});
        setStart({});
        m_withinPage = false;
    }

    // The rows of a page as the grid's own sort and filters leave them (ServerPaging::withinPage).
    static void narrow(QList<grid::GridRow> &rows, const GridState &state,
                       const QList<grid::GridColumn> &columns, const grid::ConditionTitles &titles)
    {
        const QList<grid::GridFilterRow> filters = state.filterRows();
        if (!filters.isEmpty())
            rows.removeIf([&](const grid::GridRow &row) {
                return !grid::rowMatches(row, filters, columns, titles);
            });
        if (const std::optional<grid::GridSort> sort = state.sort();
            sort && sort->order != grid::SortOrder::none)
            grid::sortRows(rows, *sort);
    }

    void followLoading(api::ListBase *list)
    {
        m_loading = QObject::connect(&list->isLoading, &RxBase::changed, this, [this, list] {
            if (list->isLoading())
                showLoading();
        });
        if (list->isLoading())
            showLoading();
    }

    // A list of thousands has its rows made on a worker, as a big server page has; only the
    // latest list's rows are shown, and a list shown again keeps its rows on screen meanwhile.
    // One list's rows are made at a time: lists handed over while they are being made wait as
    // one, the latest, so a burst of changes to a followed list costs two makings, not one
    // worker (and one copy of every row) for each change.
    void showRecords(QList<R> records, bool keepPage)
    {
        const quint64 serial = ++m_pageSerial;
        m_latest->store(serial);
        auto kept = std::make_shared<const QList<R>>(std::move(records));
        if (kept->size() < rowsOffThreadFrom) {
            m_waiting.reset();
            setClientRows(m_columns->rows(*kept), kept, keepPage);
            return;
        }
        m_columns->layout();
        // In list order, a page at a time, the page on screen is made of its own records alone:
        // it is shown now, and the other rows are made on the worker after it (a tab's 20,000
        // took a frame and more before anything showed).
        const bool led = showLeading(*kept, kept, keepPage);
        if (!keepPage && !led)
            showLoading();
        if (m_making) {
            // A list dropped unseen may have asked for page 1.
            const bool keep = keepPage && (m_waiting ? m_waiting->keepPage : m_makingKeepsPage);
            m_waiting = Waiting{std::move(kept), keep, serial, led};
            return;
        }
        makeRows(std::move(kept), keepPage, serial, led);
    }

    // What a followed list's rows are made into on the worker that read it.
    struct Prepared
    {
        QList<grid::GridRow> rows;
        QHash<QString, double> sums;
        QStringList sumFields;
        std::shared_ptr<const FirstCut> first;
    };
    struct MadeBefore
    {
        std::shared_ptr<const QList<R>> records;
        QList<grid::GridRow> rows;
        QHash<QString, double> sums;
        QStringList sumFields;
    };
    static constexpr qsizetype madeKept = 4;

    // The rows of a list as it comes, their sums and the page to show, as the grid stands when
    // its load begins (a page asked for meanwhile is cut when the rows are shown). A list long
    // enough to show its page before its other rows are made is left to showRecords.
    typename api::RecordList<R>::Prepare preparer(bool keepPage)
    {
        m_columns->layout();
        const bool leads = leadingSlice(clientPagesOffThreadFrom, keepPage).has_value();
        return [columns = m_columns, sumFields = footerSumFields(), cut = firstCutter(keepPage),
                leads,
                before = m_madeBefore](const QList<R> &records) -> std::shared_ptr<const void> {
            if (leads && records.size() >= clientPagesOffThreadFrom)
                return nullptr;
            auto made = std::make_shared<Prepared>();
            made->sumFields = sumFields;
            if (const MadeBefore *same = madeFrom(before, records)) {
                made->rows = same->rows;
                made->sums = same->sumFields == sumFields ? same->sums
                                                          : grid::fieldSums(made->rows, sumFields);
            } else {
                made->rows = columns->rows(records);
                made->sums = grid::fieldSums(made->rows, sumFields);
            }
            // The page is cut afresh: the sort, filters and page may have changed since.
            made->first = cut(made->rows, made->sums);
            return made;
        };
    }

    // The rows made before from these very records (the same shared list, as an unchanged
    // reply hands back), if any. Their data cannot have changed: a list shared with the entry
    // is copied before it is written to. A column's cell is the record's alone (rows are made
    // on workers, away from every other state), so equal records make equal rows.
    static const MadeBefore *madeFrom(const QList<std::shared_ptr<const MadeBefore>> &before,
                                      const QList<R> &records)
    {
        if (records.isEmpty())
            return nullptr;
        for (const std::shared_ptr<const MadeBefore> &entry : before) {
            if (entry->records->constData() == records.constData() &&
                entry->records->size() == records.size())
                return entry.get();
        }
        return nullptr;
    }

    // Keeps the rows just shown with their records, for a list handed back unchanged ("Reset"
    // to the list shown before a filter). An entry goes once nothing else holds its records
    // (the list and the reply layer have moved on, so they cannot come back as they are), and
    // beyond the last few.
    void keepMade(const std::shared_ptr<const QList<R>> &records, const Prepared &made)
    {
        if (records->isEmpty())
            return;
        QList<std::shared_ptr<const MadeBefore>> kept;
        kept.append(std::make_shared<const MadeBefore>(
            MadeBefore{records, made.rows, made.sums, made.sumFields}));
        for (std::shared_ptr<const MadeBefore> &entry : m_madeBefore) {
            const bool same = entry->records->constData() == records->constData();
            if (!same && !entry->records->isDetached() && kept.size() < madeKept)
                kept.append(std::move(entry));
            else
                releaseBehind(std::move(entry));
        }
        m_madeBefore = std::move(kept);
    }

    void showPrepared(const QList<R> &records, const Prepared &made, bool keepPage)
    {
        m_latest->store(++m_pageSerial);
        m_waiting.reset();
        std::shared_ptr<const void> before = pageRecords();
        auto shown = std::make_shared<const QList<R>>(records);
        keepMade(shown, made);
        setClientRows(made.rows, shown, keepPage, made.sums, made.first);
        // Read on a worker, they are let go behind the window's thread once no page holds them.
        releaseBehind(std::move(before));
    }

    bool showLeading(const QList<R> &records, std::shared_ptr<const void> kept, bool keepPage)
    {
        const std::optional<LeadingSlice> slice = leadingSlice(records.size(), keepPage);
        if (!slice)
            return false;
        QList<grid::GridRow> rows;
        rows.reserve(slice->to - slice->from);
        // As rows() numbers them: by the record's place in the whole list.
        for (qsizetype i = slice->from; i < slice->to; ++i)
            rows.append(m_columns->row(records[i], 1 + i, i));
        showLeadingPage(*slice, std::move(rows), records.size(), std::move(kept));
        return true;
    }

    // `led`: the list's leading page is on screen already, so no page is cut with the rows.
    void makeRows(std::shared_ptr<const QList<R>> kept, bool keepPage, quint64 serial, bool led)
    {
        m_making = true;
        m_makingKeepsPage = keepPage;
        // The footer's sums go over every row of a long list: added up on the worker too, so the
        // frame that first shows the rows does not walk them all again. The page to show is cut
        // there as well: a second worker's wait is a frame or two on a busy machine.
        using Made = std::tuple<QList<grid::GridRow>, QHash<QString, double>,
                                std::shared_ptr<const FirstCut>>;
        FirstCutter cutter = led ? FirstCutter() : firstCutter(keepPage);
        const auto make = [columns = m_columns, sumFields = footerSumFields(),
                           cut = std::move(cutter), led, latest = m_latest,
                           serial](std::shared_ptr<const QList<R>> of) {
            Made made;
            auto &[rows, sums, first] = made;
            // Behind a page on screen the rows are made on one thread kept behind the window's:
            // helpers on the other cores slowed the frame that shows the page.
            if (led)
                stayBehindThePage();
            rows = columns->rows(*of, 1, !led);
            // Rows a later list made stale are let go here, not on the window's thread.
            if (latest->load() != serial) {
                rows = {};
                return made;
            }
            sums = grid::fieldSums(rows, sumFields);
            if (cut)
                first = cut(rows, sums);
            return made;
        };
        QThreadPool *pool = led ? behindThePage() : QThreadPool::globalInstance();
        QCoro::connect(BackgroundProcessHandler::runOn(pool, make, kept), this,
                       [this, serial, kept, keepPage](Made made) {
                           m_making = false;
                           if (serial == m_pageSerial) {
                               auto &[rows, sums, first] = made;
                               setClientRows(std::move(rows), kept, keepPage, std::move(sums),
                                             std::move(first));
                               return;
                           }
                           std::optional<Waiting> next = std::exchange(m_waiting, std::nullopt);
                           if (next && next->serial == m_pageSerial)
                               makeRows(std::move(next->records), next->keepPage, next->serial,
                                        next->led);
                       });
    }

    void showList(const api::PagedList<R> &list)
    {
        const quint64 serial = ++m_pageSerial;
        m_latest->store(serial);
        if (const std::optional<api::Error> &error = list.error()) {
            showFailure(api::failureText(*error));
            return;
        }
        auto records = std::make_shared<const QList<R>>(list.get());
        const qint64 first = std::max<qint64>(1, list.from());
        const int pageNo = int(list.pageNo()) + 1;
        grid::GridPage page;
        page.pageCount = int(list.totalPages());
        page.totalRows = list.totalDocs();
        const PaginationWidgetV2::Values pager = PaginationWidgetV2::valuesOf(list);
        const GridState shown = m_withinPage ? state() : GridState();
        if (records->size() < rowsOffThreadFrom) {
            page.rows = m_columns->rows(*records, first);
            if (m_withinPage)
                narrow(page.rows, shown, model()->columns(), conditionTitles());
            page.records = std::move(records);
            showServerPage(pageNo, page, pager);
            return;
        }
        // The columns are only read on the worker; a later page makes this one's rows stale.
        m_columns->layout();
        showLoading();
        const auto make = [columns = m_columns, first, shown, gridColumns = model()->columns(),
                           titles = conditionTitles()](std::shared_ptr<const QList<R>> of) {
            QList<grid::GridRow> rows = columns->rows(*of, first);
            narrow(rows, shown, gridColumns, titles);
            return rows;
        };
        QCoro::connect(BackgroundProcessHandler::run(make, records), this,
                       [this, serial, records, page, pageNo, pager](QList<grid::GridRow> rows) {
                           if (serial != m_pageSerial)
                               return;
                           grid::GridPage made = page;
                           made.rows = std::move(rows);
                           made.records = records;
                           showServerPage(pageNo, made, pager);
                       });
    }

    // The slot gets its own copy: what it does may replace the page (and so the record) it
    // was handed.
    template<typename F>
    void deliver(int row, const F &slot) const
    {
        if (const R *record = recordAt(row)) {
            const R copy = *record;
            slot(copy);
        }
    }

    std::shared_ptr<const grid::RecordColumns<R>> m_columns;
    bool m_withinPage = false;
    QMetaObject::Connection m_following;
    QMetaObject::Connection m_loading;
    quint64 m_pageSerial = 0;
    // m_pageSerial, for a worker to see that its rows went stale.
    std::shared_ptr<std::atomic<quint64>> m_latest = std::make_shared<std::atomic<quint64>>(0);
    // The list whose rows are wanted next, while another's are being made.
    struct Waiting
    {
        std::shared_ptr<const QList<R>> records;
        bool keepPage = false;
        quint64 serial = 0;
        bool led = false;
    };
    std::optional<Waiting> m_waiting;
    // The followed list that makes this grid's rows where it reads them.
    QPointer<api::RecordList<R>> m_preparing;
    // The rows last made where the list was read, with their records (keepMade).
    QList<std::shared_ptr<const MadeBefore>> m_madeBefore;
    bool m_making = false;
    bool m_makingKeepsPage = false;
};

namespace grid {

// What a grid of `columns` shows of `records` on one page, for the export of records no grid on
// screen holds (a small window's cards): the columns as a grid lays them out, a row a record.
template<typename R>
GridState stateOf(const RecordColumns<R> &columns, const QList<R> &records)
{
    auto data = std::make_shared<GridState::Data>();
    data->columns = columns.columns();
    std::stable_partition(data->columns.begin(), data->columns.end(),
                          [](const GridColumn &c) { return c.frozen; });
    data->rows = columns.rows(records);
    data->page = 1;
    data->pageCount = 1;
    data->totalRows = data->rows.size();
    return GridState(std::move(data));
}

} // namespace grid
