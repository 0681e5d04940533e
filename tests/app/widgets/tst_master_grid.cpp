// The master grid over a list loaded whole: pages cut in memory by the "Show:" size the
// controller keeps, "S/n" the record's place in the loaded list whatever the sort, and a new
// sort or filter going back to the first page.
#include "app/core/rx.h"
#include "app/data/api/paged_list.h"
#include "app/data/models/repair_suggestion_model.h"
#include "app/widgets/custom_drop_down_list.h"
#include "app/widgets/grid/master_grid.h"
#include "app/widgets/pagination_widget_v2.h"
#include "support/test_main.h"

#include <QComboBox>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

using M = RepairSuggestionModel;

// `count` suggestions; every second one's title holds "even".
QList<M> suggestions(int count)
{
    QList<M> out;
    for (int i = 1; i <= count; ++i) {
        M m;
        m.id = u"g"_s + QString::number(i);
        m.type = u"complaints"_s;
        m.title =
            (i % 2 == 0 ? u"even "_s : u"odd "_s) + QString::number(i).rightJustified(3, u'0');
        out.append(m);
    }
    return out;
}

// The server's answer, the records copied into the call.
QCoro::Task<api::Result<QList<M>>> answer(QList<M> records)
{
    co_return records;
}

grid::RecordColumns<M> columns()
{
    return master_grid::columns<M>([](grid::RecordColumns<M> &c) {
        c.add(u"Complaints"_s, u"name"_s, 35,
              [](const M &m) { return m.title.value_or(QString()); });
    });
}

// A list of `count` records and its grid on a window.
struct Fixture
{
    explicit Fixture(int count)
        : records(suggestions(count))
        , list([this] { return answer(records); }, api::FailureToast::off())
    {
        grid = place();
        window.resize(1366, 768);
        window.show();
        (void)QTest::qWaitForWindowExposed(&window);
        list.reload();
    }
    MasterGrid<M> *place()
    {
        auto *made = new MasterGrid<M>(columns(), &list, &size, &window);
        if (!window.layout())
            new QVBoxLayout(&window);
        window.layout()->addWidget(made);
        return made;
    }
    QStringList serials() const
    {
        QStringList out;
        const int at = grid->model()->columnOf(u"sn"_s);
        for (int row = 0; row < grid->model()->rowCount(); ++row)
            out.append(grid->model()->text(row, at));
        return out;
    }
    void choose(const QString &entry)
    {
        QComboBox *combo = grid->sizeList()->comboBox();
        combo->setCurrentIndex(combo->findText(entry));
        Q_EMIT combo->activated(combo->currentIndex());
    }

    QList<M> records;
    api::RecordList<M> list;
    Rx<QString> size{u"25"_s};
    QWidget window;
    MasterGrid<M> *grid = nullptr;
};

QStringList numbers(int first, int last)
{
    QStringList out;
    for (int n = first; n <= last; ++n)
        out.append(QString::number(n));
    return out;
}

} // namespace

class TstMasterGrid : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The columns every master grid opens and closes with.
    void sharedColumns()
    {
        const QList<grid::GridColumn> c = columns().columns();
        QCOMPARE(c.size(), 4);
        QCOMPARE(c[0].field, u"id"_s);
        QVERIFY(c[0].hidden && c[0].frozen);
        QCOMPARE(c[1].title, u"S/n"_s);
        QCOMPARE(c[1].width, 10.0);
        QCOMPARE(c[3].title, u"•••"_s);
        QCOMPARE(c[3].width, 20.0);
        QCOMPARE(c[3].actions.size(), 2);
        QCOMPARE(master_grid::sizeChoices(), (QStringList{u"25"_s, u"50"_s, u"100"_s, u"200"_s,
                                                          u"500"_s, u"1000"_s, u"All"_s}));
    }

    void pages_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("size");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QStringList>("serials");
        QTest::newRow("60 at 25: page 3 holds 51 to 60")
            << 60 << u"25"_s << 3 << 3 << numbers(51, 60);
        QTest::newRow("60 at 25: page 1") << 60 << u"25"_s << 1 << 3 << numbers(1, 25);
        QTest::newRow("25 at 25: one page") << 25 << u"25"_s << 1 << 1 << numbers(1, 25);
        QTest::newRow("26 at 25: two pages") << 26 << u"25"_s << 2 << 2 << numbers(26, 26);
        QTest::newRow("60 at 50") << 60 << u"50"_s << 2 << 2 << numbers(51, 60);
        QTest::newRow("All: one page of 60") << 60 << u"All"_s << 1 << 1 << numbers(1, 60);
        QTest::newRow("empty: no page") << 0 << u"25"_s << 1 << 0 << QStringList();
        // No page size of 0 to divide by: the grid stays usable and shows nothing.
        QTest::newRow("All over an empty list") << 0 << u"All"_s << 1 << 0 << QStringList();
    }
    void pages()
    {
        QFETCH(int, count);
        QFETCH(QString, size);
        QFETCH(int, page);
        QFETCH(int, pages);
        QFETCH(QStringList, serials);
        Fixture f(count);
        QTRY_COMPARE(f.grid->state().heldRows().size(), f.records.size());
        f.choose(size);
        QCOMPARE(f.size(), size);
        f.grid->requestPage(page);
        QCOMPARE(f.grid->state().pageCount(), pages);
        QCOMPARE(f.serials(), serials);
    }

    // The size is the controller's: a grid made anew (the screen opened again) starts at it,
    // and its list shows the entry.
    void sizeOutlivesTheGrid()
    {
        Fixture f(60);
        QTRY_COMPARE(f.grid->state().heldRows().size(), f.records.size());
        f.size = u"50"_s;
        QCOMPARE(f.grid->sizeList()->value(), u"50"_s);
        QCOMPARE(f.grid->state().pageCount(), 2);
        MasterGrid<M> *again = f.place();
        QTRY_COMPARE(again->state().pageCount(), 2);
        QCOMPARE(again->sizeList()->value(), u"50"_s);
        // The pager's own size list stays out of sight: "Show:" stands for it.
        QVERIFY(!again->pager()->perPageList()->isVisible());
    }

    // A filter pages what it keeps; "S/n" stays the loaded place.
    void filterPagesWhatItKeeps()
    {
        Fixture f(60);
        QTRY_COMPARE(f.grid->state().heldRows().size(), f.records.size());
        f.grid->setFilterRows({{u"name"_s, u"Contains"_s, u"even"_s}});
        QCOMPARE(f.grid->state().pageCount(), 2);
        QCOMPARE(f.serials().first(), u"2"_s);
        f.grid->requestPage(2);
        QCOMPARE(f.serials().last(), u"60"_s);
    }

    // "S/n" descending shows the last record first with its own number; a new sort on page 3
    // shows page 1.
    void sortKeepsNumbersAndGoesToPageOne()
    {
        Fixture f(60);
        QTRY_COMPARE(f.grid->state().heldRows().size(), f.records.size());
        f.grid->requestPage(3);
        QCOMPARE(f.grid->state().page(), 3);
        f.grid->setSort(grid::GridSort{u"sn"_s, grid::SortOrder::descending});
        QCOMPARE(f.grid->state().page(), 1);
        QCOMPARE(f.serials().first(), u"60"_s);
        QCOMPARE(f.grid->recordAt(0)->id, u"g60"_s);
        f.grid->setSort(grid::GridSort{u"name"_s, grid::SortOrder::ascending});
        QCOMPARE(f.grid->state().page(), 1);
        QCOMPARE(f.grid->recordAt(0)->title, u"even 002"_s);
    }
};

ORVANE_TEST_MAIN(TstMasterGrid)
#include "tst_master_grid.moc"
