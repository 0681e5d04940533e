#include "app/theme/theme_helper.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/color_helper.h"
#include "look_test_support.h"
#include "support/test_main.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Counts what a button ran.
struct RoundTaps
{
    int taps = 0;
    int longPresses = 0;
};

RoundedIconButton::Options roundOptions(RoundTaps &counts, bool withLongPress)
{
    RoundedIconButton::Options o;
    o.icon = u":/assets/icons/plus.svg"_s;
    o.iconColor = ThemeHelper::roles().text;
    o.bgColor = ThemeHelper::roles().primaryTint20;
    o.splashColor = ThemeHelper::roles().primary;
    o.onTap = [&counts] { ++counts.taps; };
    if (withLongPress)
        o.onLongPress = [&counts] { ++counts.longPresses; };
    return o;
}

// Takes the presses that fall through a static face.
class PressTarget : public QWidget
{
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        ++presses;
        event->accept();
    }
};

} // namespace

class TestRoundedIconButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { Container::reset(); }

    void sizeFollowsIconPaddingAndMargin_data()
    {
        QTest::addColumn<int>("iconSize");
        QTest::addColumn<int>("padding");
        QTest::addColumn<int>("margin");
        QTest::addColumn<int>("side");
        QTest::newRow("defaults") << 16 << 8 << 0 << 32;
        QTest::newRow("margin") << 16 << 8 << 3 << 38;
        QTest::newRow("large icon") << 24 << 4 << 0 << 32;
    }
    void sizeFollowsIconPaddingAndMargin()
    {
        QFETCH(int, iconSize);
        QFETCH(int, padding);
        QFETCH(int, margin);
        QFETCH(int, side);
        RoundTaps counts;
        RoundedIconButton::Options o = roundOptions(counts, false);
        o.iconSize = iconSize;
        o.padding = padding;
        o.margin = margin;
        const RoundedIconButton button(o);
        QCOMPARE(button.sizeHint(), QSize(side, side));
        QCOMPARE(button.options().focusColor, o.bgColor); // focus colour defaults to the fill
    }

    void tapRipplesAndRunsTheAction()
    {
        RoundTaps counts;
        RoundedIconButton button(roundOptions(counts, false));
        button.show();
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(counts.taps, 1);
        QVERIFY(button.isRippling());
        QCOMPARE(button.rippleColor(), ThemeHelper::withOpacity(ThemeHelper::roles().primary, 0.3));
        // Outside the circle, in the square's corner, is not the button.
        QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(1, 1));
        QCOMPARE(counts.taps, 1);
        button.setFocus();
        QTest::keyClick(&button, Qt::Key_Return);
        QCOMPARE(counts.taps, 2);
    }

    void longPressRunsOnlyItsOwnAction()
    {
        RoundTaps counts;
        RoundedIconButton button(roundOptions(counts, true));
        button.show();
        const QPoint centre = button.rect().center();
        QTest::mousePress(&button, Qt::LeftButton, {}, centre);
        QTRY_COMPARE(counts.longPresses, 1);
        QTest::mouseRelease(&button, Qt::LeftButton, {}, centre);
        QCOMPARE(counts.taps, 0);
        QTest::mouseClick(&button, Qt::LeftButton, {}, centre);
        QCOMPARE(counts.taps, 1);
        QCOMPARE(counts.longPresses, 1);
    }

    void staticFaceLetsPressesThrough()
    {
        RoundTaps counts;
        RoundedIconButton::Options o = roundOptions(counts, true);
        o.isStatic = true;
        o.showBorder = true;
        PressTarget menu;
        auto *row = new QHBoxLayout(&menu);
        auto *face = new RoundedIconButton(o);
        row->addWidget(face);
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QCOMPARE(face->focusPolicy(), Qt::NoFocus);
        const QPoint at = face->mapTo(&menu, face->rect().center());
        QTest::mouseClick(menu.windowHandle(), Qt::LeftButton, {}, at);
        QCOMPARE(menu.presses, 1);
        QCOMPARE(counts.taps, 0);
        QVERIFY(!face->isRippling());
    }

    void mobileTakesFocusFillSplashAndTooltip_data()
    {
        QTest::addColumn<QString>("tooltip");
        QTest::newRow("with tooltip") << u"Pick a date"_s;
        QTest::newRow("without") << QString();
    }
    void mobileTakesFocusFillSplashAndTooltip()
    {
        QFETCH(QString, tooltip);
        int taps = 0;
        RoundedIconButtonMobile::Options o;
        o.icon = u":/assets/icons/calendar.svg"_s;
        o.iconColor = ThemeHelper::roles().primary;
        o.bgColor = ThemeHelper::roles().primaryTint20;
        o.onTap = [&taps] { ++taps; };
        o.tooltip = tooltip;
        RoundedIconButtonMobile button(o);
        QCOMPARE(button.toolTip(), tooltip);
        QCOMPARE(button.sizeHint(), QSize(36, 36));
        QCOMPARE(button.options().focusColor, o.bgColor);
        QCOMPARE(button.options().splashColor, o.iconColor);
        QVERIFY(!button.options().showBorder);
        button.show();
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(taps, 1);
    }

    // A face at rest is copied from a kept picture: it must be the pixels the button paints for
    // itself, each colour and border its own, at both pixel ratios, and a focused face is not
    // taken from the resting one.
    void keptFaceIsTheDrawnFace_data()
    {
        QTest::addColumn<QColor>("fill");
        QTest::addColumn<bool>("border");
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("plain") << QColor(0xffe0e7ff) << false << 1.0;
        QTest::newRow("bordered") << QColor(0xffffffff) << true << 1.0;
        QTest::newRow("another colour") << QColor(0xff3bcf88) << false << 1.0;
        QTest::newRow("half see-through") << QColor(0x803bcf88) << true << 1.0;
        QTest::newRow("ratio 2") << QColor(0xffe0e7ff) << true << 2.0;
    }
    void keptFaceIsTheDrawnFace()
    {
        QFETCH(QColor, fill);
        QFETCH(bool, border);
        QFETCH(qreal, ratio);
        RoundTaps counts;
        RoundedIconButton::Options o = roundOptions(counts, false);
        o.bgColor = fill;
        o.showBorder = border;
        RoundedIconButton button(o);
        button.resize(button.sizeHint());
        const auto shot = [&] {
            QImage image(button.size() * ratio, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::transparent);
            button.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
            return image;
        };
        // The first paint draws and keeps the face, the second copies it.
        const QImage drawn = shot();
        const QImage copied = shot();
        QCOMPARE(copied, drawn);
        // The circle as a painter draws it straight on the device; compared above the icon.
        QImage straight(button.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        straight.setDevicePixelRatio(ratio);
        straight.fill(Qt::transparent);
        {
            QPainter painter(&straight);
            painter.setRenderHint(QPainter::Antialiasing);
            const QRectF round(QPointF(0, 0), QSizeF(button.size()));
            QPainterPath path;
            path.addEllipse(round);
            painter.fillPath(path, fill);
            if (border) {
                painter.setPen(QPen(getBorderColor(getThemeStatus(), true), 1));
                painter.drawEllipse(round.adjusted(0.5, 0.5, -0.5, -0.5));
            }
        }
        int furthest = 0;
        for (int y = 0; y < straight.height() / 4; ++y) {
            for (int x = 0; x < straight.width(); ++x) {
                const QRgb a = drawn.pixel(x, y);
                const QRgb b = straight.pixel(x, y);
                furthest = std::max({furthest, qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b)),
                                     qAbs(qBlue(a) - qBlue(b)), qAbs(qAlpha(a) - qAlpha(b))});
            }
        }
        QVERIFY2(furthest <= 1, qPrintable(QString::number(furthest)));
        // Another colour of the same size has its own face.
        RoundedIconButton::Options other = o;
        other.bgColor = QColor(0xff112233);
        RoundedIconButton second(other);
        second.resize(button.size());
        QImage image(button.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        second.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        QVERIFY(image != drawn);
        // Focused, the face takes its focus colour over the resting one.
        RoundedIconButton::Options focusing = o;
        focusing.focusColor = QColor(0xff000000);
        QWidget window;
        auto *third = new RoundedIconButton(focusing, &window);
        third->resize(button.size());
        window.show();
        third->setFocus();
        QTRY_VERIFY(third->hasFocus());
        QImage focused(button.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        focused.setDevicePixelRatio(ratio);
        focused.fill(Qt::transparent);
        third->render(&focused, QPoint(), QRegion(), QWidget::DrawChildren);
        QVERIFY(focused != drawn);
    }

    void pictures()
    {
        for (const bool dark : {false, true}) {
            look_test::useTheme(0, dark);
            RoundTaps counts;
            QWidget row;
            auto *layout = new QHBoxLayout(&row);
            RoundedIconButton::Options plain = roundOptions(counts, false);
            RoundedIconButton::Options bordered = plain;
            bordered.showBorder = true;
            bordered.bgColor = ThemeHelper::roles().raised;
            RoundedIconButtonMobile::Options mobile;
            mobile.icon = u":/assets/icons/calendar.svg"_s;
            mobile.iconColor = ThemeHelper::roles().primary;
            mobile.bgColor = ThemeHelper::roles().primaryTint20;
            layout->addWidget(new RoundedIconButton(plain));
            layout->addWidget(new RoundedIconButton(bordered));
            layout->addWidget(new RoundedIconButtonMobile(mobile));
            layout->addStretch();
            row.resize(200, 60);
            row.show();
            QApplication::processEvents();
            // Three round buttons side by side, none squeezed out of its circle.
            const QList<QWidget *> buttons =
                row.findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
            QCOMPARE(buttons.size(), 3);
            for (const QWidget *button : buttons)
                QVERIFY(button->isVisible() && button->width() > 20 &&
                        qAbs(button->width() - button->height()) <= 2);
            look_test::saveScreenshot(&row, dark ? u"rounded-icon-buttons-dark"_s
                                                 : u"rounded-icon-buttons-light"_s);
        }
    }
};

ORVANE_TEST_MAIN(TestRoundedIconButton)
#include "tst_rounded_icon_button.moc"
