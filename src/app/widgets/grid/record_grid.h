#pragma once

#include "app/core/rx.h"
#include "app/data/api/paged.h"
#include "app/widgets/grid/data_grid.h"
#include "app/widgets/grid/grid_query.h"
#include "app/widgets/grid/record_columns.h"

#include <memory>

namespace grid::detail {

// The position ("sn") of a page's first record over the whole list: the server's "from" when it
// tells, else counted from the page asked for.
qint64 firstPosition(const GridPageRequest &request, qint64 from);

} // namespace grid::detail

// A data grid over records of one type: the grid keeps the records of the page on screen with
// their rows and says which record was activated, never a row index. Its rows come from a list
// in memory (a snapshot, or a controller's observable list it follows) or from a server source
// asked one page at a time with the page's query (grid::serverQuery). A change of sort, column
// filters or page size goes back to page 1 by itself; so does resetToFirstPage(), for a change
// outside the grid (a period, a location). An answer that is no longer the latest is dropped,
// so the records and the rows on screen always come from the same answer.
//
//     auto *grid = new RecordGrid<DayRegisterModel>(columns, this);
//     grid->follow(&controller->registers);
//     grid->onButton(u"action"_s, this, [](const DayRegisterModel &r) { edit(r); });
template<typename R>
class RecordGrid : public DataGrid
{
public:
    using Source = std::function<QCoro::Task<api::Result<api::Page<R>>>(api::Query)>;

    explicit RecordGrid(grid::RecordColumns<R> columns, QWidget *parent = nullptr)
        : DataGrid(columns.columns(), parent)
        , m_columns(std::make_shared<const grid::RecordColumns<R>>(std::move(columns)))
    {}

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

    // Server mode: `source` is asked for each page with the grid's query.
    void setSource(Source source)
    {
        stopFollowing();
        setFetch([source = std::move(source), columns = m_columns](grid::GridPageRequest r) {
            return fetchPage(source, columns, std::move(r));
        });
    }

    // Server mode over GET `path`: the grid's query, then the screen's own parameters, read
    // anew for every page (call resetToFirstPage() after changing them).
    void setSource(QString path, std::function<api::Query()> extra = {})
    {
        setSource([path = std::move(path), extra = std::move(extra)](api::Query query) {
            if (extra)
                query.append(extra());
            return api::page<R>(path, std::move(query));
        });
    }

    void resetToFirstPage() { requestPage(1); }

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

    // `slot(const R &)` gets the record whose button was clicked in the column of `field`.
    template<typename F>
    QMetaObject::Connection onButton(const QString &field, QObject *context, F slot)
    {
        return QObject::connect(
            this, &DataGrid::buttonClicked, context,
            [this, field, slot = std::move(slot)](int row, const QString &clicked) {
                if (clicked == field)
                    deliver(row, slot);
            });
    }

    const grid::RecordColumns<R> &recordColumns() const { return *m_columns; }

private:
    void stopFollowing()
    {
        if (m_following)
            QObject::disconnect(m_following);
    }

    void showRecords(QList<R> records, bool keepPage)
    {
        auto kept = std::make_shared<const QList<R>>(std::move(records));
        setClientRows(m_columns->rows(*kept), kept, keepPage);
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

    static QCoro::Task<api::Result<grid::GridPage>>
    fetchPage(Source source, std::shared_ptr<const grid::RecordColumns<R>> columns,
              grid::GridPageRequest request)
    {
        api::Result<api::Page<R>> answer = co_await source(grid::serverQuery(request));
        if (!answer)
            co_return answer.error();
        auto records = std::make_shared<const QList<R>>(std::move(answer->records));
        grid::GridPage page;
        page.rows = columns->rows(*records, grid::detail::firstPosition(request, answer->from));
        page.pageCount = int(answer->totalPages);
        page.totalRows = answer->totalDocs;
        page.records = std::move(records);
        co_return page;
    }

    std::shared_ptr<const grid::RecordColumns<R>> m_columns;
    QMetaObject::Connection m_following;
};
