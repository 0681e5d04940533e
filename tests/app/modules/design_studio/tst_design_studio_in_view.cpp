// Places of the "Properties" pane made when they come into view: in view they are made right
// after the first frame, below the fold only once a scroll (or Tab) reaches them, outside a scroll
// area when shown.
#include "app/modules/design_studio/helper/in_view_widget.h"
#include "support/test_main.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;
using design_studio::InViewWidget;

namespace in_view_test {

// A scrolling pane 300 × 400 whose body holds a field, `gap` pixels of space, `place` and a
// field after it.
std::unique_ptr<QScrollArea> paneWith(int gap, QWidget *place, QLineEdit **before = nullptr,
                                      QLineEdit **after = nullptr)
{
    auto area = std::make_unique<QScrollArea>();
    area->setWidgetResizable(true);
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    auto *first = new QLineEdit;
    first->setObjectName(u"before"_s);
    column->addWidget(first);
    column->addSpacing(gap);
    column->addWidget(place);
    auto *last = new QLineEdit;
    last->setObjectName(u"after"_s);
    column->addWidget(last);
    column->addStretch(1);
    area->setWidget(body);
    area->resize(300, 400);
    if (before)
        *before = first;
    if (after)
        *after = last;
    return area;
}

void settle()
{
    for (int turn = 0; turn < 3; ++turn)
        QCoreApplication::processEvents();
}

} // namespace in_view_test

using namespace in_view_test;

class TstDesignStudioInView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // In view: made on the turn after the first frame, not during it. Below the fold: not made
    // until a scroll brings it in. Outside a scroll area: made when shown.
    void madeWhenInView_data()
    {
        QTest::addColumn<int>("gap");
        QTest::addColumn<bool>("scrolls");
        QTest::addColumn<bool>("madeAfterFirstFrame");
        QTest::newRow("in view") << 0 << true << true;
        QTest::newRow("below the fold") << 3000 << true << false;
        QTest::newRow("no scroll area") << 3000 << false << true;
    }
    void madeWhenInView()
    {
        QFETCH(int, gap);
        QFETCH(bool, scrolls);
        QFETCH(bool, madeAfterFirstFrame);
        int made = 0;
        auto *place = new InViewWidget(
            [&made] {
                ++made;
                auto *content = new QLineEdit(u"made"_s);
                content->setObjectName(u"content"_s);
                return content;
            },
            120);
        QCOMPARE(place->sizeHint().height(), 120);
        std::unique_ptr<QWidget> root;
        if (scrolls) {
            root = paneWith(gap, place);
        } else {
            root = std::make_unique<QWidget>();
            (new QVBoxLayout(root.get()))->addWidget(place);
        }
        root->show();
        if (scrolls)
            QCOMPARE(made, 0);
        settle();
        QCOMPARE(made, madeAfterFirstFrame ? 1 : 0);
        if (scrolls) {
            auto *area = static_cast<QScrollArea *>(root.get());
            area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
            settle();
        }
        QCOMPARE(made, 1);
        auto *content = place->findChild<QLineEdit *>(u"content"_s);
        QVERIFY(content && content->isVisible() && content->height() > 0);
        QCOMPARE(place->content(), content);
        // Made once, whatever comes after.
        QCOMPARE(place->ensureBuilt(), content);
        QCOMPARE(made, 1);
    }

    // Tab into a place not made yet makes it and lands on its first control, and Tab goes on
    // through its controls to what follows the place, as if it had always been there.
    void tabMakesIt()
    {
        auto *place = new InViewWidget(
            [] {
                auto *content = new QWidget;
                auto *column = new QVBoxLayout(content);
                auto *label = new QLineEdit(u"first"_s);
                label->setObjectName(u"first"_s);
                column->addWidget(label);
                auto *second = new QLineEdit(u"second"_s);
                second->setObjectName(u"second"_s);
                column->addWidget(second);
                return content;
            },
            120);
        QLineEdit *before = nullptr;
        QLineEdit *after = nullptr;
        std::unique_ptr<QScrollArea> area = paneWith(3000, place, &before, &after);
        area->show();
        QVERIFY(QTest::qWaitForWindowExposed(area.get()));
        settle();
        QVERIFY(!place->content());
        before->setFocus();
        QTest::keyClick(before, Qt::Key_Tab);
        QVERIFY(place->content());
        QTRY_COMPARE(QApplication::focusWidget(), place->findChild<QLineEdit *>(u"first"_s));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), place->findChild<QLineEdit *>(u"second"_s));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), after);
    }
};

ORVANE_TEST_MAIN(TstDesignStudioInView)
#include "tst_design_studio_in_view.moc"
