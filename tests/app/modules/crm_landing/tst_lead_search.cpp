// The CRM board's lead search: the query the server reads for each combination of filters and
// the badge it counts, values that carry the list separators, and a page of leads split over
// the stages in their order.
#include "app/data/api/url_encode.h"
#include "app/modules/crm_landing/controllers/lead_search.h"
#include "crm_board_test_support.h"
#include "support/test_main.h"

#include <QTest>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(grid::GridPageRequest)
using crm_board_test::idsOf;
using lead_search::Filters;

namespace {

StageModel stage(const QString &id, const QString &name)
{
    StageModel s;
    s.id = id;
    s.name = name;
    return s;
}

// Three stages; the third shares the first one's name.
QList<StageModel> stages()
{
    return {stage(u"S1"_s, u"New"_s), stage(u"S2"_s, u"Won"_s), stage(u"S3"_s, u"New"_s)};
}

stage_item_model::DataLine customFilter(const QString &id, const QString &type,
                                        const QString &value)
{
    stage_item_model::DataLine line;
    line.customFieldId = id;
    line.customFieldType = type;
    line.value = value;
    return line;
}

// The query as the server reads it: sent through the one encoder, decoded once.
QString asRead(const api::Query &query)
{
    const QString url = UrlEncode::withQuery(u"crm/lead/search"_s, query);
    QUrlQuery read(url.mid(url.indexOf(u'?') + 1));
    QStringList parts;
    for (const auto &[key, value] : read.queryItems(QUrl::FullyDecoded))
        parts.append(key + u'=' + value);
    return parts.join(u'&');
}

StageItemModel lead(const QString &id, const QString &parent, std::optional<qint64> sortIndex)
{
    StageItemModel l;
    l.id = id;
    l.parent = parent;
    l.sortIndex = sortIndex;
    return l;
}

} // namespace

Q_DECLARE_METATYPE(Filters)

class TstLeadSearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void query_data()
    {
        QTest::addColumn<Filters>("filters");
        QTest::addColumn<bool>("global");
        QTest::addColumn<QString>("read");
        QTest::addColumn<int>("badge");
        QTest::addColumn<int>("tabAfter");

        const QString head = u"isKanbanMode=true&pageNo=0&limit=25&"_s;
        Filters plain;
        QTest::newRow("first load") << plain << false << head + u"parent=S1,S2,S3"_s << 0 << 0;

        Filters table = plain;
        table.isKanbanMode = false;
        table.pageNo = 2;
        table.limit = 50;
        QTest::newRow("table, page 2")
            << table << false << u"isKanbanMode=false&pageNo=2&limit=50&parent=S1,S2,S3"_s << 0
            << 0;

        Filters global = plain;
        global.searchText = u"ab"_s;
        global.selectedStageTabIndex = 2;
        global.staffFilterId = u"U1"_s;
        QTest::newRow("global search sends the text and every stage alone")
            << global << true << u"search=ab&parent=S1,S2,S3"_s << 1 << 0;
        QTest::newRow("global search without a text is the ordinary one")
            << plain << true << head + u"parent=S1,S2,S3"_s << 0 << 0;

        Filters tab = plain;
        tab.selectedStageTabIndex = 2;
        QTest::newRow("a stage tab") << tab << false << head + u"parent=S2"_s << 1 << 2;
        Filters sameName = plain;
        sameName.selectedStageTabIndex = 3;
        QTest::newRow("a tab named like an earlier stage stands for that one")
            << sameName << false << head + u"parent=S1"_s << 1 << 3;
        Filters gone = plain;
        gone.selectedStageTabIndex = 4;
        QTest::newRow("a tab the pipeline lacks is All")
            << gone << false << head + u"parent=S1,S2,S3"_s << 0 << 4;

        Filters halfRange = plain;
        halfRange.createdFrom = u"01-12-2026"_s;
        halfRange.stageActivityTo = u"05-12-2026"_s;
        QTest::newRow("a date range with one end sends neither")
            << halfRange << false << head + u"parent=S1,S2,S3"_s << 0 << 0;

        Filters all = plain;
        all.searchText = u"ab"_s;
        all.addedByFilterId = u"U2"_s;
        all.createdFrom = u"01-12-2026"_s;
        all.createdTo = u"31-12-2026"_s;
        all.contactFilterId = u"C1"_s;
        all.staffFilterId = u"U3"_s;
        all.sort = lead_search::SortedColumn{u"name"_s, true};
        all.stageActivityFrom = u"02-12-2026"_s;
        all.stageActivityTo = u"03-12-2026"_s;
        all.columnFilters = {{u"name"_s, u"Search"_s, u"a"_s}, {u"tags"_s, u"Equals"_s, u"vip"_s}};
        all.customFieldFilterLines = {customFilter(u"F1"_s, u"text"_s, u"red"_s),
                                      customFilter(u"F2"_s, u"number"_s, QString()),
                                      customFilter(u"F3"_s, u"select"_s, u"Big"_s)};
        QTest::newRow("every filter, in order")
            << all << false
            << head +
                   u"parent=S1,S2,S3&search=ab&addedBy=U2&createdFrom=01-12-2026&"
                   "createdTo=31-12-2026&contact=C1&staff=U3&sort=name:ascending&"
                   "stageActivityFrom=02-12-2026&stageActivityTo=03-12-2026&"
                   "filter=name:Search:a,tags:Equals:vip&customFields=F1:red:text,F3:Big:select"_s
            << 8 << 0;

        Filters column = plain;
        column.columnFilters = {{u"name"_s, u"Search"_s, u"a"_s}};
        column.sort = lead_search::SortedColumn{u"name"_s, false};
        QTest::newRow("column filters and sort do not count")
            << column << false
            << head + u"parent=S1,S2,S3&sort=name:descending&filter=name:Search:a"_s << 0 << 0;

        Filters custom = plain;
        custom.customFieldFilterLines = {customFilter(u"F1"_s, u"text"_s, u"red"_s),
                                         customFilter(u"F3"_s, u"select"_s, u"Big"_s)};
        QTest::newRow("two custom fields count two")
            << custom << false << head + u"parent=S1,S2,S3&customFields=F1:red:text,F3:Big:select"_s
            << 2 << 0;

        // Typed separators stay inside their own value: the text as it is, list pieces escaped.
        Filters typed = plain;
        typed.searchText = u"a&b=c,d:e"_s;
        typed.columnFilters = {{u"name"_s, u"Search"_s, u"x,y:z&w"_s}};
        typed.customFieldFilterLines = {customFilter(u"F1"_s, u"text"_s, u"1,2:3"_s)};
        QTest::newRow("separators in typed values")
            << typed << false
            << head + u"parent=S1,S2,S3&search=a&b=c,d:e&filter=name:Search:x%2Cy%3Az%26w&"
                      "customFields=F1:1%2C2%3A3:text"_s
            << 2 << 0;
    }
    void query()
    {
        QFETCH(Filters, filters);
        QFETCH(bool, global);
        QFETCH(QString, read);
        QFETCH(int, badge);
        QFETCH(int, tabAfter);
        const lead_search::Built built = lead_search::build(filters, stages(), global);
        QCOMPARE(asRead(built.query), read);
        QCOMPARE(built.activeFilterCount, badge);
        QCOMPARE(built.selectedStageTabIndex, tabAfter);
    }

    // The table's sort and column filters as its grid asks, through the table list's query and
    // back into the filters: each in its own place of the search, typed separators kept inside
    // their value, a column with no order sending no sort.
    void tableSortAndFilters_data()
    {
        QTest::addColumn<grid::GridPageRequest>("request");
        QTest::addColumn<QString>("read");
        const QString head = u"isKanbanMode=false&pageNo=1&limit=50&parent=S1,S2,S3&search=ab&"_s;
        QTest::newRow("a sort and two column filters")
            << grid::GridPageRequest{.sort = grid::GridSort{u"name"_s, grid::SortOrder::descending},
                                     .filters = {{u"name"_s, u"Search"_s, u"a"_s},
                                                 {u"cf.F1"_s, u"Equals"_s, u"5"_s}}}
            << head + u"sort=name:descending&filter=name:Search:a,cf.F1:Equals:5"_s;
        QTest::newRow("separators in a typed filter")
            << grid::GridPageRequest{.filters = {{u"tags"_s, u"Search"_s, u"x,y:z&w"_s}}}
            << head + u"filter=tags:Search:x%2Cy%3Az%26w"_s;
        QTest::newRow("a column without an order")
            << grid::GridPageRequest{.sort = grid::GridSort{u"name"_s, grid::SortOrder::none}}
            << head.chopped(1);
    }
    void tableSortAndFilters()
    {
        QFETCH(grid::GridPageRequest, request);
        QFETCH(QString, read);
        api::Query listQuery{{u"pageNo"_s, u"1"_s}, {u"limit"_s, u"50"_s}};
        listQuery.append(lead_search::tableSorting(request));
        Filters filters;
        filters.searchText = u"ab"_s;
        lead_search::readTablePage(filters, listQuery);
        QCOMPARE(asRead(lead_search::build(filters, stages(), false).query), read);
        QCOMPARE(lead_search::build(filters, stages(), false).activeFilterCount, 1);
    }

    // The search text is one value however it is typed: the server sees it whole.
    void theSearchTextStaysOneValue()
    {
        Filters typed;
        typed.searchText = u"a&b=c,d:e"_s;
        const api::Query q = lead_search::build(typed, stages(), true).query;
        const QString url = UrlEncode::withQuery(u"crm/lead/search"_s, q);
        QUrlQuery read(url.mid(url.indexOf(u'?') + 1));
        QCOMPARE(read.queryItemValue(u"search"_s, QUrl::FullyDecoded), u"a&b=c,d:e"_s);
        QCOMPARE(read.queryItems().size(), 2);
    }

    void tabs()
    {
        QList<StageModel> s = stages();
        s.append(StageModel{});
        QCOMPARE(lead_search::stageTabs(s),
                 (QStringList{u"All"_s, u"New"_s, u"Won"_s, u"New"_s, QString()}));
    }

    // Leads of sortIndex 3, none and 1 show as none, 1, 3; other stages' leads stay out; a page
    // without leads empties every stage.
    void split()
    {
        QList<StageModel> s = stages();
        s[1].stageItemLines = {lead(u"old"_s, u"S2"_s, 0)};
        const QList<StageItemModel> page = {lead(u"c"_s, u"S2"_s, 3), lead(u"a"_s, u"S2"_s, {}),
                                            lead(u"b"_s, u"S2"_s, 1), lead(u"x"_s, u"S3"_s, 0),
                                            lead(u"y"_s, u"S9"_s, 0), lead(u"d"_s, u"S2"_s, 1)};
        QCOMPARE(lead_search::splitOverStages(s, page), 1);
        QCOMPARE(idsOf(s[0]), QStringList());
        QCOMPARE(idsOf(s[1]), (QStringList{u"a"_s, u"b"_s, u"d"_s, u"c"_s}));
        QCOMPARE(idsOf(s[2]), QStringList{u"x"_s});

        QCOMPARE(lead_search::splitOverStages(s, {}), -1);
        for (const StageModel &stage : s)
            QVERIFY(stage.stageItemLines.isEmpty());
    }

    void positionAfterRemoval_data()
    {
        QTest::addColumn<int>("oldIndex");
        QTest::addColumn<int>("dropAt");
        QTest::addColumn<int>("position");
        QTest::newRow("down: drop place 4 of card 1") << 1 << 4 << 3;
        QTest::newRow("up") << 3 << 0 << 0;
        QTest::newRow("onto itself") << 2 << 2 << 2;
        QTest::newRow("just below itself") << 2 << 3 << 2;
    }
    void positionAfterRemoval()
    {
        QFETCH(int, oldIndex);
        QFETCH(int, dropAt);
        QFETCH(int, position);
        QCOMPARE(lead_search::positionAfterRemoval(oldIndex, dropAt), qsizetype(position));
    }
};

ORVANE_TEST_GUILESS_MAIN(TstLeadSearch)
#include "tst_lead_search.moc"
