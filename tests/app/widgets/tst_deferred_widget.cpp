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
