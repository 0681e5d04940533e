#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/custom_checkbox_mobile.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/custom_toggle_button.h"
#include "app/widgets/segmented_control_with_actions.h"
#include "look_test_support.h"
#include "support/test_main.h"

#include <QHBoxLayout>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The space between a control's caption and its switch.
int gapBeforeSwitch(QWidget *control, const QWidget *caption, const QWidget *face)
{
    control->resize(control->sizeHint());
    control->layout()->activate();
    return face->geometry().left() - (caption ? caption->geometry().right() + 1 : 0);
}

} // namespace

// The switches, the small-screen check box and the segmented control: what they show for a
// value, and what a tap reports.
class TestToggles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { Container::reset(); }

    // A flip reports the other value and changes nothing until the caller passes it back.
    void switchesReportTheFlippedValue_data()
    {
        QTest::addColumn<bool>("v2");
        QTest::addColumn<bool>("value");
        QTest::addColumn<bool>("byKey");
        QTest::newRow("cupertino off, tap") << false << false << false;
        QTest::newRow("cupertino on, tap") << false << true << false;
        QTest::newRow("material off, tap") << true << false << false;
        QTest::newRow("material on, space") << true << true << true;
    }
    void switchesReportTheFlippedValue()
    {
        QFETCH(bool, v2);
        QFETCH(bool, value);
        QFETCH(bool, byKey);
        QList<bool> reported;
        const auto report = [&](bool next) { reported.append(next); };
        std::unique_ptr<QWidget> control;
        ToggleSwitchFace *face = nullptr;
        if (v2) {
            auto *c = new CustomToggleButtonV2(value, report);
            face = c->switchFace();
            control.reset(c);
        } else {
            auto *c = new CustomToggleButton(u"Order Mode"_s, value, report, 5);
            face = c->switchFace();
            control.reset(c);
        }
        if (byKey)
            QTest::keyClick(face, Qt::Key_Space);
        else
            QTest::mouseClick(face, Qt::LeftButton);
        QCOMPARE(reported, QList<bool>{!value});
        QCOMPARE(face->value(), value);
        face->setValue(!value);
        QCOMPARE(face->value(), !value);
    }

    // Track colours: the primary colour or grey for the iOS-like switch, green or the mode's
    // grey for the material one.
    void trackColours_data()
    {
        QTest::addColumn<bool>("v2");
        QTest::addColumn<bool>("value");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("expected"); // "primary" or #AARRGGBB
        QTest::newRow("cupertino on") << false << true << false << u"primary"_s;
        QTest::newRow("cupertino off") << false << false << false << u"#ff9e9e9e"_s;
        QTest::newRow("material on") << true << true << false << u"#ff3bcf88"_s;
        QTest::newRow("material off light") << true << false << false << u"#ffe9e9e9"_s;
        QTest::newRow("material off dark") << true << false << true << u"#ff535353"_s;
    }
    void trackColours()
    {
        QFETCH(bool, v2);
        QFETCH(bool, value);
        QFETCH(bool, dark);
        QFETCH(QString, expected);
        look_test::useTheme(0, dark);
        ToggleSwitchFace face(v2 ? ToggleSwitchFace::Look::material
                                 : ToggleSwitchFace::Look::cupertino,
                              QSize(60, 30), nullptr);
        face.setValue(value);
        const QColor want =
            expected == u"primary"_s ? ThemeHelper::primaryColor() : QColor(expected);
        QCOMPARE(face.trackColour(), want);
    }

    // The status switch: green with the knob at the right when on, red with it at the left when
    // off, 2 points from the ends and 4 from the edges; a tap reports the negation and, taken by
    // nobody, leaves it as it was; a value passed back slides the knob to the other end.
    void statusSwitch_data()
    {
        QTest::addColumn<bool>("value");
        QTest::addColumn<bool>("byKey");
        QTest::newRow("on, tap") << true << false;
        QTest::newRow("off, tap") << false << false;
        QTest::newRow("off, space") << false << true;
    }
    void statusSwitch()
    {
        QFETCH(bool, value);
        QFETCH(bool, byKey);
        QList<bool> reported;
        look_test::ShownWindow<QHBoxLayout> shown;
        auto *face = new CustomSwitch(value, [&](bool next) { reported.append(next); });
        shown.box->addWidget(face);
        shown.show();
        const auto looksLike = [face](bool on) {
            const QRectF knob = face->knob();
            return face->trackColour() ==
                       QColor::fromRgba(on ? ThemeTone::success : ThemeTone::danger) &&
                   face->accessibleName() == (on ? u"ON"_s : u"OFF"_s) &&
                   knob == (on ? QRectF(26, 4, 12, 12) : QRectF(2, 4, 12, 12));
        };
        QCOMPARE(face->size(), QSize(40, 20));
        QVERIFY(looksLike(value));
        if (byKey) {
            face->setFocus();
            QTest::keyClick(face, Qt::Key_Space);
        } else {
            QTest::mouseClick(face, Qt::LeftButton);
        }
        QCOMPARE(reported, QList<bool>{!value});
        QVERIFY(looksLike(value));
        face->setValue(!value);
        QCOMPARE(face->value(), !value);
        QTRY_VERIFY(looksLike(!value));
    }

    // The V2 switch leaves no space without a title, 5 with one unless `gap` says otherwise;
    // its box is `width` by `height`.
    void v2GapAndBox_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("gap"); // -1: not given
        QTest::addColumn<int>("expected");
        QTest::newRow("no title") << QString() << -1 << 0;
        QTest::newRow("title") << u"Digital Menu"_s << -1 << 5;
        QTest::newRow("title and gap") << u"Is Child"_s << 12 << 12;
    }
    void v2GapAndBox()
    {
        QFETCH(QString, title);
        QFETCH(int, gap);
        QFETCH(int, expected);
        CustomToggleButtonV2::Options options;
        if (!title.isNull())
            options.title = title;
        if (gap >= 0)
            options.gap = gap;
        options.width = 50;
        options.height = 24;
        CustomToggleButtonV2 toggle(false, {}, options);
        QCOMPARE(gapBeforeSwitch(&toggle, toggle.caption(), toggle.switchFace()), expected);
        QCOMPARE(toggle.switchFace()->size(), QSize(50, 24));
        QCOMPARE(toggle.caption() != nullptr, !title.isNull());
    }

    // The iOS-like switch is 50 by 20 on a small window and 60 by 30 otherwise, after `gap`.
    void cupertinoBoxFollowsTheWindow_data()
    {
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<QSize>("box");
        QTest::newRow("small") << 700 << QSize(50, 20);
        QTest::newRow("large") << 1366 << QSize(60, 30);
    }
    void cupertinoBoxFollowsTheWindow()
    {
        QFETCH(int, windowWidth);
        QFETCH(QSize, box);
        QWidget window;
        window.resize(windowWidth, 600);
        auto *column = new QVBoxLayout(&window);
        auto *toggle = new CustomToggleButton(u"Show Variations Info:"_s, true, {}, 28, &window);
        column->addWidget(toggle);
        QCOMPARE(toggle->switchFace()->size(), box);
        QCOMPARE(gapBeforeSwitch(toggle, toggle->caption(), toggle->switchFace()), 28);
        QCOMPARE(toggle->caption()->textColor(), QColor(0xFF9E9E9E));
    }

    void checkboxReportsTheOtherValue_data()
    {
        QTest::addColumn<bool>("value");
        QTest::newRow("unticked") << false;
        QTest::newRow("ticked") << true;
    }
    void checkboxReportsTheOtherValue()
    {
        QFETCH(bool, value);
        QList<bool> reported;
        CustomCheckboxMobile box(u"Active"_s, value, [&](bool next) { reported.append(next); });
        box.resize(300, box.sizeHint().height());
        QCOMPARE(box.height(), 50);
        QTest::mouseClick(&box, Qt::LeftButton, {}, box.checkRect().center().toPoint());
        QCOMPARE(reported, QList<bool>{!value});
        QCOMPARE(box.value(), value);
        // The tick fills the circle green.
        box.setValue(true);
        const QImage image = box.grab().toImage();
        const QPointF centre = box.checkRect().center() * image.devicePixelRatio();
        QCOMPARE(image.pixelColor(int(centre.x()) + 4, int(centre.y()) + 4 + 1),
                 QColor(0xFF3BCF88));
    }

    // A tap reports the position, also of the selected segment; labels come from the builder
    // when there is one.
    void segmentTapReportsItsPosition()
    {
        QList<int> reported;
        struct FieldType
        {
            int code;
        };
        const QVariantList segments{QVariant(3), QVariant(7)};
        SegmentedControlWithActions::Options options;
        options.labelBuilder = [](int index) { return index == 0 ? u"Text"_s : u"Number"_s; };
        SegmentedControlWithActions control(
            segments, 0, [&](int index) { reported.append(index); }, options);
        control.resize(control.sizeHint());
        QCOMPARE(control.label(0), u"Text"_s);
        QCOMPARE(control.label(1), u"Number"_s);
        QTest::mouseClick(&control, Qt::LeftButton, {}, control.segmentRect(0).center());
        QTest::mouseClick(&control, Qt::LeftButton, {}, control.segmentRect(1).center());
        QCOMPARE(reported, (QList<int>{0, 1}));
        QCOMPARE(control.selectedIndex(), 0);
        SegmentedControlWithActions plain({u"Dr"_s, u"Cr"_s}, 1, {});
        QCOMPARE(plain.label(1), u"Cr"_s);
    }

    // A given selected colour shows on large windows only; small windows keep the default.
    void selectedColourOnlyOnLargeWindows_data()
    {
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<bool>("given");
        QTest::addColumn<QString>("expected");
        QTest::newRow("large, given") << 1366 << true << u"#ff3bcf88"_s;
        QTest::newRow("large, default") << 1366 << false << u"#ffffffff"_s;
        QTest::newRow("small, given") << 700 << true << u"#ffffffff"_s;
    }
    void selectedColourOnlyOnLargeWindows()
    {
        QFETCH(int, windowWidth);
        QFETCH(bool, given);
        QFETCH(QString, expected);
        QWidget window;
        window.resize(windowWidth, 400);
        SegmentedControlWithActions::Options options;
        if (given)
            options.selectedColor = QColor(0xFF3BCF88);
        auto *control = new SegmentedControlWithActions(
            {u"In Stock"_s, u"Out Stock"_s, u"All"_s, u"Stock Movement"_s}, 2, {}, options,
            &window);
        QCOMPARE(control->selectedColour(), QColor(expected));
        QCOMPARE(control->rowColour(), QColor(0xFFEBECF1));
    }

    void screenshots_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<int>("windowWidth");
        for (bool dark : {false, true}) {
            for (int width : {1366, 700})
                QTest::addRow("%s %d", dark ? "dark" : "light", width) << dark << width;
        }
    }
    void screenshots()
    {
        QFETCH(bool, dark);
        QFETCH(int, windowWidth);
        look_test::useTheme(0, dark);
        QWidget page;
        setPageSurface(&page);
        page.resize(windowWidth, 320);
        auto *column = new QVBoxLayout(&page);
        auto *row = new QHBoxLayout;
        row->addWidget(new CustomToggleButton(u"Order Mode"_s, true, {}, 5, &page));
        row->addWidget(new CustomToggleButton(u"Show Variations Info:"_s, false, {}, 5, &page));
        row->addStretch();
        column->addLayout(row);
        row = new QHBoxLayout;
        CustomToggleButtonV2::Options digital;
        digital.title = u"Digital Menu"_s;
        row->addWidget(new CustomToggleButtonV2(true, {}, digital, &page));
        row->addWidget(new CustomToggleButtonV2(false, {}, {}, &page));
        row->addStretch();
        column->addLayout(row);
        column->addWidget(new CustomCheckboxMobile(u"Active"_s, true, {}, &page));
        column->addWidget(
            new SegmentedControlWithActions(
                {u"In Stock"_s, u"Out Stock"_s, u"All"_s, u"Stock Movement"_s}, 1, {}, {}, &page),
            0, Qt::AlignLeft);
        column->addStretch();
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        {
            const QString missing = look_test::missingFrom(
                &page, {u"Order Mode"_s, u"Show Variations Info:"_s, u"Digital Menu"_s});
            QVERIFY2(missing.isEmpty(), qPrintable(missing));
        }
        look_test::saveScreenshot(
            &page, u"toggles-%1-%2"_s.arg(dark ? u"dark"_s : u"light"_s).arg(windowWidth));
    }
};

ORVANE_TEST_MAIN(TestToggles)
#include "tst_toggles.moc"
