#include "app/theme/theme_helper.h"
#include "app/widgets/custom_stepper.h"
#include "app/widgets/custom_stepper_widget.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/deferred_widget.h"
#include "look_test_support.h"
#include "support/test_main.h"
#include "support/window_fixture.h"

#include <QDir>
#include <QLabel>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QColor green(0x3B, 0xCF, 0x88);
const QColor stage(0x1E, 0x6F, 0xD9);

StageChangeLog entered(const char *stageId, QDateTime when)
{
    StageChangeLog log;
    log.newStage = QString::fromLatin1(stageId);
    log.date = DateTimeValue::local(when);
    return log;
}

QList<StepItem> threeStages()
{
    return {
        {u"s1"_s, u"New"_s, stage}, {u"s2"_s, u"Qualified"_s, stage}, {u"s3"_s, u"Won"_s, stage}};
}

QString textOf(QWidget *root, const QString &name)
{
    auto *text = root->findChild<CustomText *>(name);
    return text ? text->text() : u"<none>"_s;
}

// Runs once, as the widget it watches is first painted.
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(std::function<void()> seen)
        : m_seen(std::move(seen))
    {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_seen) {
            m_seen();
            m_seen = {};
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_seen;
};

QColor faintStage()
{
    QColor c = stage;
    c.setAlphaF(0.2f);
    return c;
}

} // namespace

class TestSteppers : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowFixture> m_host;

    template<typename W>
    W *place(W *widget, QSize size = {1366, 768})
    {
        m_host = std::make_unique<WindowFixture>(size);
        auto *central = new QWidget;
        auto *column = new QVBoxLayout(central);
        widget->setParent(central);
        column->addWidget(widget);
        column->addStretch();
        m_host->window()->setCentralWidget(central);
        if (!m_host->exposed())
            return nullptr;
        return widget;
    }

private Q_SLOTS:
    void cleanup()
    {
        m_host.reset();
        Container::reset();
    }

    void cellWidths_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("small");
        QTest::addColumn<int>("width");
        QTest::newRow("ten") << u"0123456789"_s << false << 125;
        QTest::newRow("fourteen") << u"Follow up call"_s << false << 165;
        QTest::newRow("eleven, small") << u"Negotiation"_s << true << 110;
        QTest::newRow("eight, small") << u"Proposal"_s << true << 100;
    }
    void cellWidths()
    {
        QFETCH(QString, title);
        QFETCH(bool, small);
        QFETCH(int, width);
        QCOMPARE(CustomStepper::cellWidth(title, small), width);
    }

    // Colour, tick and date of each step by where it stands and what the logs say.
    void steps_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<QList<StageChangeLog>>("logs");
        QTest::addColumn<QList<QColor>>("fills");
        QTest::addColumn<QStringList>("dates"); // "" for none
        const QDateTime first(QDate(2024, 3, 5), QTime(15, 45));
        const QDateTime later(QDate(2024, 3, 9), QTime(9, 5));
        const QColor grey(0xEE, 0xEE, 0xEE);
        QTest::newRow("second current, first logged")
            << 1 << QList<StageChangeLog>{entered("s1", first)} << QList<QColor>{green, stage, grey}
            << QStringList{u"05-03-2024 03:45 PM"_s, {}, {}};
        QTest::newRow("passed over without a log")
            << 2 << QList<StageChangeLog>{} << QList<QColor>{faintStage(), faintStage(), stage}
            << QStringList{{}, {}, {}};
        QTest::newRow("current logged, ahead logged")
            << 0 << QList<StageChangeLog>{entered("s1", first), entered("s3", later)}
            << QList<QColor>{stage, grey, green}
            << QStringList{u"05-03-2024 03:45 PM"_s, {}, u"09-03-2024 09:05 AM"_s};
        QTest::newRow("first of two logs counts")
            << 1 << QList<StageChangeLog>{entered("s1", first), entered("s1", later)}
            << QList<QColor>{green, stage, grey} << QStringList{u"05-03-2024 03:45 PM"_s, {}, {}};
        QTest::newRow("none current, no logs")
            << -1 << QList<StageChangeLog>{} << QList<QColor>{grey, grey, grey}
            << QStringList{{}, {}, {}};
    }
    void steps()
    {
        QFETCH(int, current);
        QFETCH(QList<StageChangeLog>, logs);
        QFETCH(QList<QColor>, fills);
        QFETCH(QStringList, dates);
        look_test::useTheme(0, false);
        QStringList tapped;
        auto *stepper = place(new CustomStepper(threeStages(), current, logs,
                                                [&tapped](const QString &id) { tapped << id; }));
        QVERIFY(stepper);
        for (int i = 0; i < 3; ++i) {
            QWidget *cell = stepper->cell(i);
            QCOMPARE(stepper->fillColor(i), fills.at(i));
            const bool ticked = fills.at(i) == green;
            QCOMPARE(cell->findChild<QWidget *>(u"stepTick"_s) != nullptr, ticked);
            QCOMPARE(cell->findChild<CustomText *>(u"stepDate"_s) != nullptr,
                     !dates.at(i).isEmpty());
            if (!dates.at(i).isEmpty())
                QCOMPARE(textOf(cell, u"stepDate"_s), dates.at(i));
            auto *caption = cell->findChild<CustomText *>(u"stepCaption"_s);
            const bool white = i == current || ticked;
            QCOMPARE(caption->textColor() == QColor(Qt::white), white);
        }
        QTest::mouseClick(stepper->cell(2), Qt::LeftButton, {}, QPoint(20, 10));
        QCOMPARE(tapped, QStringList{u"s3"_s});
    }

    void darkAheadIsPaletteFour()
    {
        look_test::useTheme(0, true);
        auto *stepper = place(new CustomStepper(threeStages(), -1, {}));
        QVERIFY(stepper);
        QCOMPARE(stepper->fillColor(0), ThemeHelper::getDarkThemeColor(4));
    }

    void smallWindowStrip()
    {
        auto *stepper = place(new CustomStepper(threeStages(), 0, {}), {700, 900});
        QVERIFY(stepper);
        QVERIFY(stepper->isSmall());
        QCOMPARE(stepper->height(), 49);
        QCOMPARE(stepper->cell(0)->width(), 100);
    }

    // The ends of the shape: only the first is curved on the left, the last rounded on the right;
    // a lone step has the first's shape.
    void shapes_data()
    {
        QTest::addColumn<bool>("first");
        QTest::addColumn<bool>("last");
        QTest::addColumn<bool>("leftCurve");
        QTest::addColumn<bool>("point");
        QTest::newRow("first") << true << false << true << true;
        QTest::newRow("only") << true << true << true << true;
        QTest::newRow("middle") << false << false << false << true;
        QTest::newRow("last") << false << true << false << false;
    }
    void shapes()
    {
        QFETCH(bool, first);
        QFETCH(bool, last);
        QFETCH(bool, leftCurve);
        QFETCH(bool, point);
        const QPainterPath path = StepperPainter(Qt::red, first, last).path(QSizeF(100, 50));
        // a = 15, m = 25: at mid-height the notch reaches in to x 15, the inward curve to 7.5;
        // the point reaches out to 100, the rounded end to 92.5.
        QCOMPARE(path.contains(QPointF(10, 25)), leftCurve);
        QVERIFY(!path.contains(QPointF(3, 25)));
        QCOMPARE(path.contains(QPointF(97, 25)), point);
        QVERIFY(path.contains(QPointF(50, 25)));
    }

    void statusLogs_data()
    {
        QTest::addColumn<QList<CustomStepperDataModel>>("steps");
        QTest::addColumn<QList<int>>("connectorPieces"); // per row, 0 for none
        QTest::newRow("one step") << QList<CustomStepperDataModel>{{u"Added"_s, u"05-03-2024"_s,
                                                                    true, false}}
                                  << QList<int>{0};
        QTest::newRow("done, current, ahead")
            << QList<CustomStepperDataModel>{{u"Added"_s, u"05-03-2024"_s, true, false},
                                             {u"In repair"_s, u"06-03-2024"_s, false, true},
                                             {u"Ready"_s, QString(), false, false}}
            << QList<int>{1, 2, 0};
    }
    void statusLogs()
    {
        QFETCH(QList<CustomStepperDataModel>, steps);
        QFETCH(QList<int>, connectorPieces);
        RxList<CustomStepperDataModel> list;
        list.assign(steps);
        auto *card = place(new CustomStepperWidget(u"Status Logs"_s, list));
        QVERIFY(card);
        const QList<QWidget *> rows = card->findChildren<QWidget *>(u"stepRow"_s);
        QCOMPARE(rows.size(), steps.size());
        const QColor primary = ThemeHelper::roles().primary;
        for (int i = 0; i < rows.size(); ++i) {
            QCOMPARE(CustomStepperWidget::stepTexts(rows.at(i)),
                     (QStringList{steps.at(i).title, steps.at(i).date, u"Step %1"_s.arg(i + 1)}));
            auto *connector = rows.at(i)->findChild<StepConnector *>();
            QCOMPARE(connector ? int(connector->pieces().size()) : 0, connectorPieces.at(i));
            // The row draws its mark at its top left, a dot inside a ring, in the primary colour
            // up to the current step and grey after it; the line starts under the mark.
            const QImage face = rows.at(i)->grab().toImage();
            const QColor mark =
                steps.at(i).isCompleted || steps.at(i).isCurrent ? primary : QColor(Qt::gray);
            QCOMPARE(face.pixelColor(10, 10), mark);
            QVERIFY(face.pixelColor(10, 4) != mark);
            if (connector)
                QCOMPARE(connector->mapTo(rows.at(i), QPoint(0, 0)), QPoint(0, 20));
            if (connector && steps.at(i).isCurrent) {
                QCOMPARE(connector->pieces().at(0).length, 35);
                QCOMPARE(connector->pieces().at(0).color, primary);
                QCOMPARE(qRound(connector->pieces().at(1).color.alphaF() * 100), 10);
            } else if (connector) {
                QCOMPARE(connector->pieces().at(0).length, 40);
            }
        }
    }

    // Over the card's plain face a step's mark is copied from a picture drawn once over that
    // face: it must give the pixels the mark drawn in place gives (a render into another pixel
    // format takes that way), in each look, for a step passed and one ahead, after the other
    // look's marks were kept.
    void marksKeptOverTheCard_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void marksKeptOverTheCard()
    {
        QFETCH(bool, dark);
        RxList<CustomStepperDataModel> list;
        list.assign({{u"Added"_s, u"05-03-2024"_s, true, false},
                     {u"In repair"_s, u"06-03-2024"_s, false, true},
                     {u"Ready"_s, QString(), false, false}});
        const auto painted = [&](QImage::Format format) {
            CustomStepperWidget card(u"Status Logs"_s, list);
            card.resize(400, 300);
            QImage image(card.size(), format);
            image.fill(Qt::transparent);
            card.render(&image);
            return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        };
        look_test::useTheme(0, !dark);
        painted(QImage::Format_ARGB32_Premultiplied);
        look_test::useTheme(0, dark);
        const QImage inPlace = painted(QImage::Format_RGBA8888_Premultiplied);
        QCOMPARE(painted(QImage::Format_ARGB32_Premultiplied), inPlace);
        QCOMPARE(painted(QImage::Format_ARGB32_Premultiplied), inPlace);
    }

    // A long history makes its first rows with the card (as many as the page asks for, when it
    // asks) and the rest after its first frame: in the end every step is there once, in order,
    // joined to the next but the last, and the card stood as tall before the rest came as after.
    void longStatusLogsComeWhole_data()
    {
        QTest::addColumn<int>("atOnce"); // 0: as many as the card makes unless told
        QTest::addColumn<int>("first");
        QTest::newRow("as the card makes them") << 0 << 3;
        QTest::newRow("a page's first screenful") << 6 << 6;
        QTest::newRow("none asked for") << -1 << 1;
    }
    void longStatusLogsComeWhole()
    {
        QFETCH(int, atOnce);
        QFETCH(int, first);
        QList<CustomStepperDataModel> steps;
        for (int i = 0; i < 120; ++i)
            steps.append({u"Status %1"_s.arg(i), u"05-03-2024"_s, i < 80, i == 80});
        RxList<CustomStepperDataModel> list;
        list.assign(steps);
        auto *card = atOnce == 0 ? new CustomStepperWidget(u"Status Logs"_s, list)
                                 : new CustomStepperWidget(u"Status Logs"_s, list, atOnce);
        QCOMPARE(card->findChildren<QWidget *>(u"stepRow"_s).size(), first);
        QVERIFY(card->findChild<QWidget *>(u"laterSteps"_s));
        const int before = card->sizeHint().height();
        QVERIFY(place(card));
        QTRY_COMPARE(card->findChildren<QWidget *>(u"stepRow"_s).size(), steps.size());
        // Rows made below the fold show on the loop's turn after they are made.
        QTRY_VERIFY(std::ranges::all_of(card->findChildren<QWidget *>(u"stepRow"_s),
                                        [](const QWidget *row) { return row->isVisible(); }));
        QCOMPARE(card->sizeHint().height(), before);
        // In the card's order: those made with it, then those made later.
        const QList<QWidget *> rows = card->findChildren<QWidget *>(u"stepRow"_s);
        for (int i = 0; i < rows.size(); ++i) {
            QCOMPARE(CustomStepperWidget::stepTexts(rows.at(i)),
                     (QStringList{steps.at(i).title, steps.at(i).date, u"Step %1"_s.arg(i + 1)}));
            auto *connector = rows.at(i)->findChild<StepConnector *>();
            QCOMPARE(connector != nullptr, i + 1 < rows.size());
            if (connector)
                QCOMPARE(connector->pieces().size(), steps.at(i).isCurrent ? 2 : 1);
        }
    }

    // Put into a page already shown (as a reload's panels are), the frame that first shows the
    // card shows every row that lies in view, wherever the card stands, and none of those below
    // the fold is made for it; as the rest come, the card keeps the height it first had, so what
    // stands under it does not move.
    void rowsOfTheFirstFrame_data()
    {
        QTest::addColumn<int>("above");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("placesMade"); // of the places for the rows after the first ones
        QTest::newRow("all in view") << 0 << 900 << 3;
        QTest::newRow("the top in view") << 0 << 300 << 1;
        QTest::newRow("below the fold") << 700 << 500 << 0;
    }
    void rowsOfTheFirstFrame()
    {
        QFETCH(int, above);
        QFETCH(int, height);
        QFETCH(int, placesMade);
        QList<CustomStepperDataModel> steps;
        for (int i = 0; i < 10; ++i)
            steps.append({u"Status %1"_s.arg(i), u"05-03-2024"_s, i < 6, i == 6});
        RxList<CustomStepperDataModel> list;
        list.assign(steps);
        // The page's heading stands in view whatever the card's place: it paints with every
        // frame that shows the page.
        auto *heading = new QLabel(u"Job sheet"_s);
        auto *column = new QVBoxLayout;
        column->addWidget(heading);
        auto *content = new QWidget;
        content->setLayout(column);
        auto *page = new QScrollArea;
        page->setWidgetResizable(true);
        page->setWidget(content);
        m_host = std::make_unique<WindowFixture>(QSize(600, height));
        m_host->window()->setCentralWidget(page);
        QVERIFY(m_host->exposed());
        QTRY_VERIFY(heading->isVisible());
        QTest::qWait(20);

        auto *card = new CustomStepperWidget(u"Status Logs"_s, list);
        QList<bool> madeAtFirstPaint;
        QList<bool> inViewAtFirstPaint;
        int firstHeight = 0;
        FirstPaint probe([&] {
            const QRect seen(QPoint(0, 0), page->viewport()->size());
            for (auto *place : card->findChildren<DeferredWidget *>(u"stepsInView"_s)) {
                madeAtFirstPaint.append(place->content() != nullptr);
                const QRect at(place->mapTo(page->viewport(), QPoint(0, 0)), place->size());
                inViewAtFirstPaint.append(at.intersects(seen));
            }
            firstHeight = card->height();
        });
        heading->installEventFilter(&probe);
        auto *spacer = new QWidget;
        spacer->setFixedHeight(above);
        column->addWidget(spacer);
        column->addWidget(card);
        column->addStretch();
        heading->update();
        QTRY_VERIFY(firstHeight > 0);
        QCOMPARE(madeAtFirstPaint, inViewAtFirstPaint);
        QCOMPARE(madeAtFirstPaint.count(true), placesMade);
        QTRY_COMPARE(card->findChildren<QWidget *>(u"stepRow"_s).size(), steps.size());
        QTest::qWait(20);
        QCOMPARE(card->height(), firstHeight);
    }

    void screenshots_data() { look_test::addLookRows(); }
    void screenshots()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        look_test::useTheme(0, dark);
        m_host = std::make_unique<WindowFixture>(size);
        auto *central = new QWidget;
        m_host->window()->setCentralWidget(central);
        auto *column = new QVBoxLayout(central);
        const QDateTime when(QDate(2024, 3, 5), QTime(15, 45));
        QList<StepItem> stages = threeStages();
        stages.append({u"s4"_s, u"Follow up call"_s, stage});
        column->addWidget(new CustomStepper(stages, 1, {entered("s1", when)}, {}, central));
        RxList<CustomStepperDataModel> list;
        list.assign({{u"Added"_s, u"05-03-2024"_s, true, false},
                     {u"In repair"_s, u"06-03-2024"_s, false, true},
                     {u"Ready"_s, QString(), false, false}});
        column->addWidget(new CustomStepperWidget(u"Status Logs"_s, list, central));
        column->addStretch();
        QVERIFY(m_host->exposed());
        look_test::saveScreenshot(m_host->window(),
                                  u"steppers-%1-%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s)
                                      .arg(size.width())
                                      .arg(size.height()));
    }
};

ORVANE_TEST_MAIN(TestSteppers)
#include "tst_steppers.moc"
