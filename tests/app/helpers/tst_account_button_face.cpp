#include "app/helpers/account_button.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/svg_picture.h"
#include "support/session_fixture.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TstAccountButtonFace : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(m_fixture->start());
        m_fixture->seed();
    }
    void cleanup() { m_fixture.reset(); }

    // The face is a box of the screen (white, or the dark palette's third colour) with a border,
    // holding the user picture drawn in the theme's ink; the small face is round.
    void faceFollowsTheTheme_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("mobile");
        for (bool dark : {false, true}) {
            for (bool mobile : {false, true}) {
                QTest::addRow("%s, %s", dark ? "dark" : "light", mobile ? "small" : "large")
                    << dark << mobile;
            }
        }
    }

    void faceFollowsTheTheme()
    {
        QFETCH(bool, dark);
        QFETCH(bool, mobile);
        SessionFixture::useTheme(1, dark);
        QWidget window;
        AccountButton *button = mobile
                                    ? static_cast<AccountButton *>(new AccountButtonMobile({}, 32))
                                    : new AccountButtonLarge({}, 32);
        button->setParent(&window);
        window.resize(60, 60);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage face = button->grab().toImage().convertToFormat(QImage::Format_ARGB32);

        const QColor fill = dark ? ThemeHelper::getDarkThemeColor(3) : QColor(Qt::white);
        QCOMPARE(face.pixelColor(8, 16).rgb(), fill.rgb()); // inside, beside the picture
        const QColor ink = dark ? QColor(Qt::white) : QColor(0x07, 0x15, 0x24);
        QVERIFY(look_test::countPixels(face.copy(8, 8, 16, 16), ink, 40) > 0);
        QVERIFY(face.pixelColor(16, 0).rgb() != fill.rgb()); // the border along the top
        // The rounded box fills its corners' inside; the circle leaves them to the window.
        QCOMPARE(face.pixelColor(4, 4).rgb() == fill.rgb(), !mobile);
        look_test::saveScreenshot(
            button, u"account_button_face_%1_%2"_s.arg(dark ? u"dark"_s : u"light"_s,
                                                       mobile ? u"small"_s : u"large"_s));
    }

    void picturesExist_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void picturesExist()
    {
        QFETCH(bool, dark);
        QVERIFY(
            !SvgPicture::renderAsset(AccountButton::faceAsset(dark), QSizeF(18, 18), 1).isNull());
    }
};

ORVANE_TEST_MAIN(TstAccountButtonFace)
#include "tst_account_button_face.moc"
