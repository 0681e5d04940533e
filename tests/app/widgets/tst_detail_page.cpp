// The page of one document: its fields, headings, lines, figure tables and record tables, as a
// large and a small window arrange them, remade when the document changes.
#include "app/core/event_hub.h"
#include "app/data/api/single_record.h"
#include "app/data/models/day_register_model.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/bottom_sheet_mobile.h"
#include "app/widgets/busy_overlay.h"
#include "app/widgets/buttons/link_text.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/detail_page.h"
#include "app/widgets/grid/grid_state_panel.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/line_data_widget.h"
#include "app/widgets/look_test_support.h"
#include "support/detail_page_shown.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"

#include <QApplication>
#include <QCoroTimer>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// A block that says when it paints.
class PaintWatch : public QWidget
{
public:
    PaintWatch() { setMinimumHeight(40); }
    std::function<void()> painted;

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (painted)
            painted();
    }
};

// A voucher's page as a detail screen builds it from its record; `party` stands for the record.
struct VoucherPage
{
    QString party = u"Ravi Traders"_s;
    QStringList pressed;
    std::unique_ptr<DetailPage> page;

    VoucherPage()
    {
        page = std::make_unique<DetailPage>(u"Voucher V-12"_s);
        page->setBuilder([this](DetailPage &p, bool small) {
            using F = DetailPage::Field;
            const auto open = [this] { pressed.append(u"ledger"_s); };
            p.addFields({{u"Basic Information"_s,
                          {{F{u"Voucher No"_s,
                              u"V-12"_s,
                              nullptr,
                              {},
                              {},
                              {F{u"Time"_s, u"10:30:00 AM"_s}}},
                            F{u"Date"_s, u"01-06-2024"_s}},
                           {F{u"Party"_s, party, &ThemeRoles::primary, open}}},
                          3},
                         {u"Final"_s, {{F{u"Total Amount"_s, u"708.00"_s}}}, 2}});
            p.addHeading(u"Items"_s);
            using namespace grid::look;
            grid::RecordColumns<DayRegisterModel> c;
            c.serial(8);
            c.add(u"Opening"_s, &DayRegisterModel::openingBalance, 30, money | right | total);
            auto *lines = new RecordGrid<DayRegisterModel>(c);
            QList<DayRegisterModel> records(3);
            for (qsizetype i = 0; i < records.size(); ++i)
                records[i].openingBalance = 100.0 * double(i + 1);
            lines->setPageSize(0);
            lines->setRecords(records);
            p.addLines(lines, 50 * 3 + 70);
            p.addFigures({{u"Final"_s,
                           {{{u"Taxable Value"_s, u"600.00"_s},
                             {u"Total Tax Amount"_s, u"108.00"_s},
                             {u"Grand Total"_s, u"708.00"_s, &ThemeRoles::success}}}}});
            if (!small)
                p.addTable({{u"Date"_s, u"Account"_s},
                            {1, 2},
                            {{F{{}, u"01-06-2024"_s}, F{{}, u"Cash"_s}}}});
        });
        for (const QString &action : {u"Print"_s, u"Share"_s, u"Edit"_s, u"Delete"_s})
            page->addAction(action, action.toLower(), [this, action] { pressed.append(action); });
    }
};

// A register's page over a record whose replies the test hands out one by one, each after its
// delay: the record page as a controller and its view make it.
struct RegisterPage
{
    struct Reply
    {
        api::Result<DayRegisterModel> result;
        int delayMs = 0;
    };
    QList<Reply> replies;
    QStringList ran;
    int running = 0;
    api::SingleRecord<DayRegisterModel> record{[this] { return next(); }};
    std::unique_ptr<DetailPage> page = std::make_unique<DetailPage>(u"Register"_s);

    static DayRegisterModel named(const QString &id, double opening = 0)
    {
        DayRegisterModel r;
        r.id = id;
        r.openingBalance = opening;
        return r;
    }
    QCoro::Task<api::Result<DayRegisterModel>> next()
    {
        const Reply reply = replies.isEmpty() ? Reply{named(u"none"_s)} : replies.takeFirst();
        co_await QCoro::sleepFor(std::chrono::milliseconds(reply.delayMs));
        co_return reply.result;
    }
    QCoro::Task<> slowTask()
    {
        ++running;
        ran.append(u"Close Day"_s);
        co_await QCoro::sleepFor(std::chrono::milliseconds(200));
        --running;
    }
    // The actions of a document whose kind (a closed register) takes some of them away.
    void withActions()
    {
        using D = DetailPage;
        const auto closed = [this] {
            return D::Guard{.hidden = record().closingBalance.has_value()};
        };
        const auto done = [this](const QString &what) {
            return [this, what] { ran.append(what); };
        };
        page->setActions({
            {u"Print"_s, u"print"_s, D::bar | D::foot, {}, done(u"Print"_s)},
            {u"Share"_s, u"share"_s, D::bar | D::foot, {}, done(u"Share"_s)},
            {u"Edit"_s, u"edit"_s, D::menu | D::sheet | D::footIcon, closed, done(u"Edit"_s)},
            {u"Close Day"_s,
             u"lock"_s,
             D::menu | D::sheet,
             closed,
             {},
             [this] { return slowTask(); }},
            {u"Reopen"_s, u"visibility"_s, D::menu | D::sheet,
             [this] {
                 return D::Guard{.hidden = !record().closingBalance,
                                 .refusal = u"Only the owner reopens a day"_s};
             },
             done(u"Reopen"_s)},
            {u"Export to PDF"_s, u"pdf"_s, D::sheet, {}, done(u"PDF"_s), {}, u"PDF"_s},
        });
    }
    void show(QSize size)
    {
        page->setBuilder([this](DetailPage &p, bool) {
            p.addFields(
                {{u"Register"_s,
                  {{{u"Id"_s, record().id.value_or(QString())},
                    {u"Opening"_s, QString::number(record().openingBalance.value_or(0))}}}}});
        });
        page->resize(size);
        page->show();
        (void)QTest::qWaitForWindowExposed(page.get());
    }
};

} // namespace

class TstDetailPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        Container::reset();
        EventHub::clear();
    }

    // Panels of labelled fields and tables of figures on a large window; a line a field and a
    // box of figures on a small one, the actions folded into one button; a link in both.
    void arrangesByWindow_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("small");
        QTest::newRow("large") << QSize(1366, 768) << false;
        QTest::newRow("small") << QSize(700, 900) << true;
    }
    void arrangesByWindow()
    {
        QFETCH(QSize, size);
        QFETCH(bool, small);
        VoucherPage voucher;
        DetailPage *page = voucher.page.get();
        page->resize(size);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        QTRY_COMPARE(page->isSmall(), small);
        QTRY_COMPARE(page->content()->findChildren<LineDataWidget *>().isEmpty(), !small);
        QCOMPARE(page->fieldText(u"Party"_s), u"Ravi Traders"_s);
        QCOMPARE(page->fieldText(u"Time"_s), u"10:30:00 AM"_s);
        QCOMPARE(page->fieldText(u"Grand Total"_s), u"708.00"_s);
        QCOMPARE(page->actionTitles(),
                 (QStringList{u"Print"_s, u"Share"_s, u"Edit"_s, u"Delete"_s}));
        QCOMPARE(page->actionMenuButton() && page->actionMenuButton()->isVisible(), small);
        auto *lines = page->content()->findChild<DataGrid *>();
        QVERIFY(lines);
        QCOMPARE(lines->height(), 220);
        QCOMPARE(lines->footerText(1), u"600.00"_s);

        const QList<LinkText *> links = page->content()->findChildren<LinkText *>();
        QCOMPARE(links.size(), 1);
        QCOMPARE(links.first()->text(), u"Ravi Traders"_s);
        links.first()->click();
        QCOMPARE(voucher.pressed, QStringList{u"ledger"_s});
    }

    // A panel headed by a bar: on a large window the bar, 47 high on the table-header colour,
    // holds the leading text on its left and the title on its right, the fields under it; a
    // small window keeps the plain heading. An empty leading text still draws the bar.
    void aPanelHeadedByABar_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("leading");
        QTest::addColumn<bool>("bar");
        QTest::newRow("large") << QSize(1366, 768) << u"Kochi Office"_s << true;
        QTest::newRow("large, no name") << QSize(1366, 768) << QString() << true;
        QTest::newRow("small") << QSize(700, 900) << u"Kochi Office"_s << false;
    }
    void aPanelHeadedByABar()
    {
        QFETCH(QSize, size);
        QFETCH(QString, leading);
        QFETCH(bool, bar);
        DetailPage page;
        page.setBuilder([leading](DetailPage &p, bool) {
            p.addFields({{.title = u"Project Info"_s,
                          .rows = {{{u"Status:"_s, u"Processing"_s}}},
                          .leading = leading}});
        });
        page.resize(size);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QTRY_COMPARE(page.isSmall(), !bar);
        QCOMPARE(page.fieldText(u"Status:"_s), u"Processing"_s);
        auto *header = page.content()->findChild<QWidget *>(u"panelBar"_s);
        QCOMPARE(bool(header), bar);
        if (!bar)
            return;
        QTRY_VERIFY(header->isVisible());
        QCOMPARE(header->height(), 47);
        auto *left = header->findChild<CustomText *>(u"panelBarLeading"_s);
        auto *right = header->findChild<CustomText *>(u"panelBarTitle"_s);
        QVERIFY(left && right);
        QCOMPARE(left->text(), leading);
        QCOMPARE(right->text(), u"Project Info"_s);
        QVERIFY(left->geometry().right() <= right->geometry().left());
        QVERIFY(right->geometry().right() > header->width() / 2);
        // The bar is tinted: its ground differs from the card's just under it.
        const QImage shot = page.grab().toImage();
        const QPoint inBar = header->mapTo(&page, QPoint(2, 2));
        const QPoint underBar = header->mapTo(&page, QPoint(2, header->height() + 4));
        QVERIFY(ThemeHelper::getTableHeaderColor().alpha() > 0);
        QVERIFY2(shot.pixelColor(inBar) != shot.pixelColor(underBar),
                 qPrintable(shot.pixelColor(inBar).name()));
    }

    // A changed document shows after rebuild(), and crossing 768 remakes the blocks for the
    // new width class from the same builder.
    void remadeOnChange()
    {
        VoucherPage voucher;
        DetailPage *page = voucher.page.get();
        page->resize(1366, 768);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        voucher.party = u"Anu Stores"_s;
        QCOMPARE(page->fieldText(u"Party"_s), u"Ravi Traders"_s);
        page->rebuild();
        QCOMPARE(page->fieldText(u"Party"_s), u"Anu Stores"_s);
        QTRY_VERIFY(page->content()->findChildren<LineDataWidget *>().isEmpty());
        page->resize(700, 900);
        QTRY_VERIFY(!page->content()->findChildren<LineDataWidget *>().isEmpty());
        QCOMPARE(page->fieldText(u"Party"_s), u"Anu Stores"_s);
        QVERIFY(!page->fieldLabels().contains(u"Account"_s));
    }

    // A rebuild's old blocks leave the page at once, though the loop deletes them only later:
    // meanwhile none of them shows or lies under the pointer, and a keyboard focus that stood on
    // one of them has moved off it.
    void oldBlocksGoAtOnce_data()
    {
        QTest::addColumn<bool>("focused");
        QTest::newRow("focus elsewhere") << false;
        QTest::newRow("focus on an old block") << true;
    }
    void oldBlocksGoAtOnce()
    {
        QFETCH(bool, focused);
        int made = 0;
        QPointer<QPushButton> old;
        DetailPage page;
        page.setBuilder([&made, &old](DetailPage &p, bool) {
            auto *button = new QPushButton(u"Block %1"_s.arg(++made));
            if (!old)
                old = button;
            p.addBlock(button);
        });
        page.resize(800, 600);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QApplication::setActiveWindow(&page);
        QTRY_VERIFY(old->isVisible() && !old->visibleRegion().isEmpty());
        if (focused) {
            old->setFocus();
            QTRY_VERIFY(old->hasFocus());
        }
        const QPoint at = old->mapTo(&page, old->rect().center());
        page.rebuild();
        QVERIFY(old);
        QVERIFY(old->visibleRegion().isEmpty());
        QVERIFY(!old->hasFocus());
        QWidget *under = page.childAt(at);
        QVERIFY(under != old.data() && !(under && old->isAncestorOf(under)));
        QTRY_VERIFY(!old);
        auto *now = page.content()->findChild<QPushButton *>();
        QVERIFY(now);
        QCOMPARE(now->text(), u"Block 2"_s);
        QTRY_VERIFY(!now->visibleRegion().isEmpty());
    }

    // A page that asks for it: a rebuild's old blocks, hidden at once, are deleted only once the
    // window has painted the frame that shows the new ones (deleting a long page costs more than
    // that frame); the blocks of several rebuilds before one frame all go after it. A page out of
    // sight has no frame to wait for: its old blocks go with the loop's next deletions.
    void oldBlocksGoAfterTheFrame_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("rebuilds");
        QTest::newRow("shown") << true << 1;
        QTest::newRow("shown, two rebuilds before a frame") << true << 2;
        QTest::newRow("out of sight") << false << 1;
    }
    void oldBlocksGoAfterTheFrame()
    {
        QFETCH(bool, shown);
        QFETCH(int, rebuilds);
        QList<QPointer<QWidget>> made;
        std::optional<bool> oldThereAtNewPaint;
        const auto oldThere = [&made] {
            return std::all_of(made.cbegin(), made.cend() - 1,
                               [](const QPointer<QWidget> &old) { return !old.isNull(); });
        };
        DetailPage page;
        page.setOldBlocksGoAfterFrame(true);
        page.setBuilder([&](DetailPage &p, bool) {
            auto *block = new PaintWatch;
            block->painted = [&made, &oldThereAtNewPaint, oldThere, block] {
                if (made.size() > 1 && made.last().data() == block && !oldThereAtNewPaint)
                    oldThereAtNewPaint = oldThere();
            };
            made.append(block);
            p.addBlock(block);
        });
        if (shown) {
            page.resize(800, 600);
            page.show();
            QVERIFY(QTest::qWaitForWindowExposed(&page));
            QTRY_VERIFY(!made.first()->visibleRegion().isEmpty());
        }
        for (int i = 0; i < rebuilds; ++i)
            page.rebuild();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!shown) {
            QVERIFY(made.first().isNull());
            return;
        }
        for (qsizetype i = 0; i < rebuilds; ++i) {
            QVERIFY(made.at(i));
            QVERIFY(!made.at(i)->isVisible());
        }
        QTRY_VERIFY(made.first().isNull());
        QVERIFY(oldThereAtNewPaint.has_value());
        QVERIFY(*oldThereAtNewPaint);
        for (qsizetype i = 0; i < rebuilds; ++i)
            QVERIFY(made.at(i).isNull());
        QVERIFY(made.last());
        QVERIFY(!made.last()->visibleRegion().isEmpty());
    }

    // The page of a record: the empty state while nothing was asked, the loading state for the
    // first load, the record once it came; a reload keeps it under the busy layer, a failure
    // keeps it with its toast, and an event about it shows it again. A failure with nothing
    // shown yet is the error state, whose Retry loads again.
    void followsItsRecord()
    {
        ToastRecorder toasts;
        RegisterPage r;
        r.page->bindRecord(r.record, {.emptyText = u"Id is required"_s});
        r.record.reloadOn<DayRegisterModel>(
            [&r](const DayRegisterModel &saved) { return saved.id == r.record().id; });
        r.show(QSize(1366, 768));
        DetailPage *page = r.page.get();
        QCOMPARE(page->state(), ScreenBase::State::empty);

        r.replies = {{RegisterPage::named(u"r1"_s, 100), 200}};
        r.record.reload();
        QCOMPARE(page->state(), ScreenBase::State::loading);
        QVERIFY(!page->body()->findChild<BusyOverlay *>()->isBusy());
        QTRY_COMPARE(page->state(), ScreenBase::State::content);
        QCOMPARE(page->fieldText(u"Opening"_s), u"100"_s);

        r.replies = {{RegisterPage::named(u"r1"_s, 150), 300}};
        page->refresh();
        auto *layer = page->body()->findChild<BusyOverlay *>();
        QVERIFY(layer);
        QVERIFY(layer->isBusy());
        QTRY_VERIFY(layer->isVisible());
        QCOMPARE(page->state(), ScreenBase::State::content);
        QCOMPARE(page->fieldText(u"Opening"_s), u"100"_s);
        QTRY_COMPARE(page->fieldText(u"Opening"_s), u"150"_s);
        QTRY_VERIFY(!layer->isVisible());

        api::Error refused{
            .kind = api::ErrorKind::refused, .status = 409, .response = u"Not now"_s};
        r.replies = {{refused}};
        toasts.clear();
        r.record.reload();
        QTRY_COMPARE(toasts.texts(), QStringList{u"Not now"_s});
        QCOMPARE(page->state(), ScreenBase::State::content);
        QCOMPARE(page->fieldText(u"Opening"_s), u"150"_s);

        r.replies = {{RegisterPage::named(u"r1"_s, 175)}};
        EventHub::publish(RegisterPage::named(u"r2"_s));
        QTest::qWait(50);
        QCOMPARE(page->fieldText(u"Opening"_s), u"150"_s);
        EventHub::publish(RegisterPage::named(u"r1"_s));
        QTRY_COMPARE(page->fieldText(u"Opening"_s), u"175"_s);

        RegisterPage never;
        never.page->bindRecord(never.record);
        never.show(QSize(1366, 768));
        never.replies = {{refused}, {RegisterPage::named(u"r3"_s, 5)}};
        never.record.reload();
        QTRY_COMPARE(never.page->state(), ScreenBase::State::error);
        QVERIFY(never.page->title() == u"Register"_s);
        never.page->statePanel()->retryButton()->click();
        QTRY_COMPARE(never.page->state(), ScreenBase::State::content);
        QCOMPARE(never.page->fieldText(u"Id"_s), u"r3"_s);
        QCOMPARE(never.page->actionTitles().first(), u"Refresh"_s);
    }

    // One table of actions draws the title bar and the "Action" menu of a large window and the
    // sheet and the foot's bar of a small one; a guard takes an action away wherever it stands
    // once the record says so, or refuses it with its text.
    void actionsFromOneTable_data()
    {
        QTest::addColumn<bool>("closed");
        QTest::addColumn<QStringList>("menu");
        QTest::addColumn<QStringList>("sheet");
        QTest::addColumn<QStringList>("footer");
        QTest::newRow("an open day") << false << QStringList{u"Edit"_s, u"Close Day"_s}
                                     << QStringList{u"Edit"_s, u"Close Day"_s, u"PDF"_s}
                                     << QStringList{u"Print"_s, u"Share"_s, u"Edit"_s};
        QTest::newRow("a closed day")
            << true << QStringList{u"Reopen"_s} << QStringList{u"Reopen"_s, u"PDF"_s}
            << QStringList{u"Print"_s, u"Share"_s};
    }
    void actionsFromOneTable()
    {
        QFETCH(bool, closed);
        QFETCH(QStringList, menu);
        QFETCH(QStringList, sheet);
        QFETCH(QStringList, footer);
        ToastRecorder toasts;
        RegisterPage r;
        r.page->bindRecord(r.record);
        r.withActions();
        DayRegisterModel shown = RegisterPage::named(u"r1"_s);
        if (closed)
            shown.closingBalance = 20;
        r.replies = {{shown}};
        r.record.reload();
        r.show(QSize(1366, 768));
        DetailPage *page = r.page.get();
        QTRY_VERIFY(r.record.hasLoaded());
        QTRY_COMPARE(detail_shown::bar(*page),
                     (QStringList{u"Refresh"_s, u"Print"_s, u"Share"_s, u"Action menu"_s}));
        QCOMPARE(page->actionMenuTitles(), menu);
        QCOMPARE(detail_shown::menu(*page), menu);
        QVERIFY(!page->footer());

        page->resize(700, 900);
        QTRY_VERIFY(page->isSmall());
        QTRY_COMPARE(detail_shown::bar(*page), (QStringList{u"Refresh"_s, u"more"_s}));
        QCOMPARE(detail_shown::sheet(*page), sheet);
        QTRY_COMPARE(detail_shown::footer(*page), footer);

        // A menu entry runs its own row; a refused one tells why and runs nothing.
        page->resize(1366, 768);
        QTRY_VERIFY(!page->isSmall());
        toasts.clear();
        page->actionMenu()->menu()->actions().first()->trigger();
        QCOMPARE(r.ran, closed ? QStringList() : QStringList{u"Edit"_s});
        QCOMPARE(toasts.texts(),
                 closed ? QStringList{u"Only the owner reopens a day"_s} : QStringList());
    }

    // A coroutine action runs once at a time, however often it is chosen while it runs, and
    // again once it is over; the menu follows a change of the record.
    void aTaskRunsOnceAtATime()
    {
        RegisterPage r;
        r.page->bindRecord(r.record);
        r.withActions();
        r.replies = {{RegisterPage::named(u"r1"_s)}};
        r.record.reload();
        r.show(QSize(1366, 768));
        QTRY_VERIFY(r.record.hasLoaded());
        CustomPopMenuButton *menu = r.page->actionMenu();
        menu->menu()->actions().at(1)->trigger();
        menu->menu()->actions().at(1)->trigger();
        QCOMPARE(r.ran, QStringList{u"Close Day"_s});
        QTRY_COMPARE(r.running, 0);
        menu->menu()->actions().at(1)->trigger();
        QCOMPARE(r.ran, (QStringList{u"Close Day"_s, u"Close Day"_s}));
        QTRY_COMPARE(r.running, 0);
        // The record closed: the menu follows it at once.
        r.record.update([](DayRegisterModel &d) { d.closingBalance = 1; });
        QCOMPARE(r.page->actionMenuTitles(), QStringList{u"Reopen"_s});
        QCOMPARE(detail_shown::menu(*r.page), QStringList{u"Reopen"_s});
    }

    // A status badge says the status in its tone, on a light tint of it or filled with it.
    void statusBadges()
    {
        for (const bool filled : {false, true}) {
            std::unique_ptr<QWidget> badge(DetailPage::badge(u"DUE"_s, ThemeHelper::roles().warning,
                                                             filled, QSize(97, 30), u"status"_s));
            auto *text = badge->findChild<CustomText *>(u"status"_s);
            QVERIFY(text);
            QCOMPARE(text->text(), u"DUE"_s);
            QCOMPARE(text->textColor(),
                     filled ? ThemeHelper::roles().onPrimary : ThemeHelper::roles().warning);
            QCOMPARE(badge->size(), QSize(97, 30));
        }
    }

    void pageLooks_data() { look_test::addLookRows(); }
    void pageLooks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        look_test::useTheme(1, dark);
        VoucherPage voucher;
        DetailPage *page = voucher.page.get();
        page->resize(size);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        QTest::qWait(50);
        {
            const QString missing =
                look_test::missingFrom(page, {u"V-12"_s, u"Ravi Traders"_s, u"708.00"_s});
            QVERIFY2(missing.isEmpty(), qPrintable(missing));
        }
        look_test::saveScreenshot(page, u"detail_page_%1_%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s)
                                            .arg(size.width())
                                            .arg(size.height()));
    }
};

ORVANE_TEST_MAIN(TstDetailPage)
#include "tst_detail_page.moc"
