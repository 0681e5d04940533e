#include "app/widgets/deferred_widget.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "support/test_main.h"

#include <QLabel>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A page's heading that notes, each time it paints, whether the deferred part was there yet.
class Heading : public QLabel
{
public:
    explicit Heading(const DeferredWidget *const *later)
        : QLabel(u"Heading"_s)
        , m_later(later)
    {}
    QList<bool> paintedWithContent;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        paintedWithContent.append(*m_later && (*m_later)->content());
        QLabel::paintEvent(event);
    }

private:
    const DeferredWidget *const *m_later;
};

} // namespace

// The place whose content waits for the frame that first shows its page.
class TestDeferredWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // In view or below the fold of a scrolling page, the content is made once, right after the
    // page's first frame, and stands in the place; the frame itself went without it.
    void buildsAfterTheFirstFrame_data()
    {
        QTest::addColumn<int>("above");
        QTest::newRow("in view") << 0;
        QTest::newRow("below the fold") << 2000;
    }
    void buildsAfterTheFirstFrame()
    {
        QFETCH(int, above);
        int made = 0;
        DeferredWidget *later = nullptr;
        auto *heading = new Heading(&later);
        later = new DeferredWidget([&made] {
            ++made;
            auto *content = new QLabel(u"Chart"_s);
            content->setObjectName(u"content"_s);
            return content;
        });
        later->setMinimumHeight(300);
        QSignalSpy built(later, &DeferredWidget::built);
        auto *filler = new QWidget;
        filler->setFixedHeight(above);
        QScrollArea *page = ui::scrolling(ui::widget(ui::column({heading, filler, later})));
        page->resize(400, 500);
        QVERIFY(!later->content());
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        QTRY_COMPARE(made, 1);
        QVERIFY(!heading->paintedWithContent.isEmpty());
        QCOMPARE(heading->paintedWithContent.first(), false);
        QCOMPARE(built.size(), 1);
        QCOMPARE(later->content(), later->findChild<QLabel *>(u"content"_s));
        QCOMPARE(later->content()->parentWidget(), later);
        // Later frames and showing the page again make nothing more.
        page->hide();
        page->show();
        page->repaint();
        QTest::qWait(20);
        QCOMPARE(made, 1);
        delete page;
    }

    // A place that may lie in view, put on a page already shown (as a reload's panels are): made
    // for the frame that first shows it where that frame shows it, and laid out there like any
    // panel; below the fold, after that frame as before. A panel above that its style makes
    // tall only as it shows still pushes the place out of view.
    void inViewForTheFirstFrame_data()
    {
        QTest::addColumn<int>("above");
        QTest::addColumn<QString>("aboveStyle");
        QTest::addColumn<bool>("inFirstFrame");
        QTest::newRow("in view") << 0 << QString() << true;
        QTest::newRow("partly in view") << 450 << QString() << true;
        QTest::newRow("below the fold") << 2000 << QString() << false;
        QTest::newRow("below the fold once styled")
            << 0 << u"QLabel { padding: 300px; }"_s << false;
    }
    void inViewForTheFirstFrame()
    {
        QFETCH(int, above);
        QFETCH(QString, aboveStyle);
        QFETCH(bool, inFirstFrame);
        DeferredWidget *later = nullptr;
        auto *probe = new Heading(&later);
        auto *column = ui::column({probe}, 0);
        QScrollArea *page = ui::scrolling(ui::widget(column));
        page->resize(400, 500);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        QTRY_VERIFY(!probe->paintedWithContent.isEmpty());

        int made = 0;
        later = new DeferredWidget(
            [&made] {
                ++made;
                auto *content = new QLabel(u"Chart"_s);
                content->setObjectName(u"content"_s);
                content->setMinimumHeight(400);
                return content;
            },
            DeferredWidget::When::unlessInView);
        later->setMinimumHeight(600);
        QWidget *filler = new QWidget;
        if (aboveStyle.isEmpty()) {
            filler->setFixedHeight(above);
        } else {
            filler = new QLabel(u"Styled"_s);
            filler->setStyleSheet(aboveStyle);
        }
        // The heading is painted again with the frame that shows the new blocks.
        probe->paintedWithContent.clear();
        column->addWidget(ui::widget(ui::column({filler, later}, 0)));
        probe->update();
        QTRY_COMPARE(made, 1);
        QVERIFY(!probe->paintedWithContent.isEmpty());
        QCOMPARE(probe->paintedWithContent.first(), inFirstFrame);
        // Either way the content fills its place, which takes the content's height rather than
        // the guess it kept meanwhile.
        auto *content = later->findChild<QLabel *>(u"content"_s);
        QVERIFY(content);
        QTRY_COMPARE(content->geometry(), later->rect());
        QVERIFY(content->isVisible());
        QTRY_COMPARE(later->height(), 400);
        page->repaint();
        QTest::qWait(20);
        QCOMPARE(made, 1);
        delete page;
    }

    // A place on a page that is not shown makes nothing until that page is shown.
    void waitsWhileItsPageIsHidden()
    {
        int made = 0;
        auto *later = new DeferredWidget([&made] {
            ++made;
            return new QLabel(u"Chart"_s);
        });
        auto *hidden = ui::widget(ui::column({later}));
        hidden->hide();
        QWidget window;
        ui::setLayout(&window, ui::column({new QLabel(u"Shown"_s), hidden}));
        window.resize(300, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(30);
        QCOMPARE(made, 0);
        QVERIFY(!later->content());
        hidden->show();
        QTRY_COMPARE(made, 1);
        QVERIFY(later->content());
    }

    // The place may go before its turn comes: nothing is made for it then.
    void goneBeforeItsTurnMakesNothing()
    {
        int made = 0;
        QWidget window;
        auto *later = new DeferredWidget([&made] {
            ++made;
            return new QLabel(u"Chart"_s);
        });
        ui::setLayout(&window, ui::column({later}));
        window.resize(300, 300);
        window.show();
        window.repaint();
        delete later;
        QTest::qWait(30);
        QCOMPARE(made, 0);
    }
};

ORVANE_TEST_MAIN(TestDeferredWidget)
#include "tst_deferred_widget.moc"
