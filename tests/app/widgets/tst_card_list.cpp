// A card list screen on the kit: the cards of a server's page in the window's arrangement, the
// pager under them, the list's states, and what refresh, Retry and the pager ask of the list.
#include "app/core/app_config.h"
#include "app/core/container.h"
#include "app/data/models/currency_model.h"
#include "app/widgets/card_list.h"
#include "app/widgets/grid/grid_state_panel.h"
#include "app/widgets/pagination_widget_v2.h"
#include "app/widgets/screen_base.h"
#include "support/fake_server.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QByteArray page(int count, int totalDocs, int pageNo = 0)
{
    QByteArrayList docs;
    for (int i = 1; i <= count; ++i)
        docs.append("{\"_id\":\"c" + QByteArray::number(pageNo * 25 + i) + "\"}");
    return "{\"data\":{\"docs\":[" + docs.join(',') +
           "],\"totalDocs\":" + QByteArray::number(totalDocs) +
           ",\"totalPages\":" + QByteArray::number((totalDocs + 24) / 25) +
           ",\"pageNo\":" + QByteArray::number(pageNo) + ",\"limit\":25}}";
}

int numberOf(const CurrencyModel &record)
{
    return record.id.value_or(QString()).mid(1).toInt();
}

// The cards made so far, those made only to be measured included.
int cardsMade = 0;

// A card that says which look made it; from the fourth record on, the large cards are taller.
QWidget *card(const CurrencyModel &record, bool small)
{
    ++cardsMade;
    auto *label = new QLabel((small ? u"small "_s : u"large "_s) + record.id.value_or(QString()));
    label->setFixedHeight(small ? 90 : numberOf(record) > 3 ? 160 : 120);
    return label;
}

} // namespace

class TstCardList : public QObject
{
    Q_OBJECT

    FakeServer *m_server = nullptr;
    ToastRecorder m_toasts;
    std::unique_ptr<api::PagedList<CurrencyModel>> m_list;
    std::unique_ptr<ScreenBase> m_screen;
    CardListBinding *m_cards = nullptr;
    int m_refreshes = 0;

    void open(QSize size, std::function<void()> refresh = {},
              std::function<int(const CurrencyModel &)> shape = {},
              std::function<bool(const CurrencyModel &)> shows = {})
    {
        m_screen = std::make_unique<ScreenBase>(u"Currencies"_s);
        m_cards = bindCards(m_screen.get(), m_list.get(),
                            CardMakers<CurrencyModel>{
                                [](const CurrencyModel &r, qsizetype) { return card(r, false); },
                                [](const CurrencyModel &r, qsizetype) { return card(r, true); },
                                std::move(shape), std::move(shows)},
                            {.refresh = std::move(refresh)});
        m_screen->resize(size);
        m_screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_screen.get()));
    }
    QStringList shownCards() const
    {
        QStringList texts;
        if (TileGrid *tiles = m_cards->tiles()) {
            for (QWidget *tile : tiles->builtTiles())
                texts.append(static_cast<QLabel *>(tile)->text());
        }
        return texts;
    }
    qsizetype gets() const { return m_server->requests().size(); }

private Q_SLOTS:
    void init()
    {
        m_server = new FakeServer(this);
        QVERIFY(m_server->start());
        AppConfig config;
        config.baseUrl = m_server->baseUrl();
        AppConfig::setCurrent(config);
        m_list = std::make_unique<api::PagedList<CurrencyModel>>(u"currency"_s);
        m_refreshes = 0;
        m_toasts.clear();
    }
    void cleanup()
    {
        m_screen.reset();
        m_list.reset();
        Container::reset();
        delete m_server;
    }

    // Three cards a row from 1366, two from 768, one small card below; only the rows in view
    // are built.
    void arrangedByWidth_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QString>("look");
        QTest::newRow("large") << QSize(1366, 768) << 3 << u"large"_s;
        QTest::newRow("medium") << QSize(1000, 768) << 2 << u"large"_s;
        QTest::newRow("small") << QSize(700, 900) << 1 << u"small"_s;
    }
    void arrangedByWidth()
    {
        QFETCH(QSize, size);
        QFETCH(int, columns);
        QFETCH(QString, look);
        m_server->onJson(u"GET"_s, u"currency"_s, 200, page(25, 60));
        open(size);
        QTRY_VERIFY(!shownCards().isEmpty());
        QCOMPARE(m_screen->state(), ScreenBase::State::content);
        QCOMPARE(m_cards->tiles()->columns(), columns);
        QCOMPARE(shownCards().first(), look + u" c1"_s);
        QVERIFY(shownCards().size() < 25);
        QCOMPARE(m_cards->pager()->detailsText(), u"Showing 1 to 25 of 60 results"_s);
        QCOMPARE(gets(), 1);
    }

    // Cards of another shape make their row as tall as the tallest of its cards; without
    // shapes, every row is as tall as the first card.
    void rowsFollowTheirTallestCard_data()
    {
        QTest::addColumn<bool>("shaped");
        QTest::addColumn<QList<int>>("rows");
        QTest::newRow("shapes") << true << QList<int>{120, 160, 160};
        QTest::newRow("one shape") << false << QList<int>{120, 120, 120};
    }
    void rowsFollowTheirTallestCard()
    {
        QFETCH(bool, shaped);
        QFETCH(QList<int>, rows);
        m_server->onJson(u"GET"_s, u"currency"_s, 200, page(8, 8));
        open(QSize(1366, 768), {},
             shaped ? std::function<int(const CurrencyModel &)>(
                          [](const CurrencyModel &r) { return numberOf(r) > 3 ? 1 : 0; })
                    : nullptr);
        QTRY_COMPARE(shownCards().size(), 8);
        QList<int> heights;
        for (qsizetype first : {0, 3, 6})
            heights.append(m_cards->tiles()->cellRect(first).height());
        QCOMPARE(heights, rows);
        QCOMPARE(m_cards->tiles()->cellRect(7).height(), rows.last());
    }

    // A shape is measured once for the list's life: the next page builds the cards it shows and
    // no card of each shape again only to measure it, and its rows keep their heights.
    void laterPagesMeasureNoCardAgain()
    {
        m_server->onJson(u"GET"_s, u"currency"_s, 200, page(8, 8));
        open(QSize(1366, 768), {}, [](const CurrencyModel &r) { return numberOf(r) > 3 ? 1 : 0; });
        QTRY_COMPARE(shownCards().size(), 8);
        cardsMade = 0;
        m_list->reload();
        QTRY_VERIFY(!m_list->isLoading());
        QTRY_COMPARE(shownCards().size(), 8);
        QCOMPARE(cardsMade, 8);
        QCOMPARE(m_cards->tiles()->cellRect(0).height(), 120);
        QCOMPARE(m_cards->tiles()->cellRect(3).height(), 160);
    }

    // Only the records the list lets through get cards, in page order, and again after a
    // change; the pager keeps the server's counts.
    void onlyShownRecordsGetCards()
    {
        m_server->onJson(u"GET"_s, u"currency"_s, 200, page(6, 6));
        open(QSize(1366, 768), {}, {}, [](const CurrencyModel &r) { return numberOf(r) % 2 == 0; });
        QTRY_COMPARE(shownCards(), (QStringList{u"large c2"_s, u"large c4"_s, u"large c6"_s}));
        QCOMPARE(m_cards->pager()->detailsText(), u"Showing 1 to 6 of 6 results"_s);
        m_list->update([](QList<CurrencyModel> &records) { records.removeAt(1); });
        QTRY_COMPARE(shownCards(), (QStringList{u"large c4"_s, u"large c6"_s}));
    }

    // The first load shows the loading state; an empty page the empty state; a failure with
    // nothing to show the error state, whose Retry loads again.
    void statesOfTheList()
    {
        m_server->onJson(u"GET"_s, u"currency"_s, 500, R"({"response":"Server down"})");
        open(QSize(1366, 768));
        QCOMPARE(m_screen->state(), ScreenBase::State::loading);
        QTRY_COMPARE(m_screen->state(), ScreenBase::State::error);
        QCOMPARE(m_screen->statePanel()->errorText(), u"Server down"_s);
        m_server->onJson(u"GET"_s, u"currency"_s, 200, page(0, 0));
        m_screen->statePanel()->retryButton()->click();
        QTRY_COMPARE(m_screen->state(), ScreenBase::State::empty);
        QCOMPARE(gets(), 2);
    }

    // A later load keeps the cards under the busy layer on a large window; a failure then keeps
    // them, with the toast.
    void laterLoadsKeepTheCards()
    {
        m_server->onJson(u"GET"_s, u"currency"_s, 200, page(3, 3));
        open(QSize(1366, 768));
        QTRY_COMPARE(shownCards().size(), 3);
        m_server->onJson(u"GET"_s, u"currency"_s, 500, R"({"response":"Server down"})");
        m_list->reload();
        QCOMPARE(m_screen->state(), ScreenBase::State::content);
        QTRY_VERIFY(!m_list->isLoading());
        QCOMPARE(m_screen->state(), ScreenBase::State::content);
        QCOMPARE(shownCards().size(), 3);
        QCOMPARE(m_toasts.texts(), QStringList{u"Server down"_s});
    }

    // The title bar's refresh runs the screen's own refresh; the pager moves the list.
    void refreshAndPager()
    {
        m_server->onJson(u"GET"_s, u"currency"_s, 200, page(25, 60));
        open(QSize(1366, 768), [this] { ++m_refreshes; });
        QTRY_VERIFY(!shownCards().isEmpty());
        QVERIFY(m_screen->actionTitles().contains(u"Refresh"_s));
        m_screen->refresh();
        QCOMPARE(m_refreshes, 1);
        m_server->onJson(u"GET"_s, u"currency"_s, 200, page(25, 60, 1));
        m_cards->pager()->nextPage();
        QTRY_COMPARE(m_list->pageNo(), 1);
        QTRY_COMPARE(shownCards().first(), u"large c26"_s);
        QCOMPARE(m_server->requests().last().rawQuery, u"pageNo=1&limit=25"_s);
    }

    // A list already asked for (the menu reloads it before the screen is made) is not asked
    // again; a list nobody asked for loads when its screen opens.
    void loadsOnceWhenOpened()
    {
        m_server->onJson(u"GET"_s, u"currency"_s, 200, page(2, 2));
        m_list->reload();
        open(QSize(1366, 768));
        QTRY_COMPARE(shownCards().size(), 2);
        QCOMPARE(gets(), 1);
    }
};

ORVANE_TEST_MAIN(TstCardList)
#include "tst_card_list.moc"
