#include "app/helpers/account_button.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/svg_picture.h"
#include "support/session_fixture.h"
#include "support/test_main.h"

#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QWidgetAction>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(AccountButton::Face)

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

    // "Switch F.Y" over the year in green, "(N/A)" for a year without a name; a disabled entry
    // is grey and a click on it does nothing, an enabled one is chosen by a click on its row.
    void yearEntryHasTwoLines_data()
    {
        QTest::addColumn<QString>("year"); // empty: a year without a name
        QTest::addColumn<bool>("disabled");
        QTest::addColumn<QString>("shown");
        QTest::newRow("named") << u"2024-25"_s << false << u"(2024-25)"_s;
        QTest::newRow("unnamed") << QString() << false << u"(N/A)"_s;
        QTest::newRow("disabled") << u"2024-25"_s << true << u"(2024-25)"_s;
    }

    void yearEntryHasTwoLines()
    {
        QFETCH(QString, year);
        QFETCH(bool, disabled);
        QFETCH(QString, shown);
        FinancialYearModel financialYear;
        if (!year.isEmpty())
            financialYear.name = year;
        m_fixture->session().financialYear = financialYear;
        AccountButtonLarge button(disabled ? QList<int>{6} : QList<int>{});
        std::unique_ptr<QMenu> menu(button.buildMenu());
        QWidgetAction *entry = nullptr;
        for (QAction *action : menu->actions()) {
            if (action->text().startsWith(u"Switch F.Y"_s))
                entry = qobject_cast<QWidgetAction *>(action);
        }
        QVERIFY(entry);
        QCOMPARE(entry->text(), u"Switch F.Y "_s + shown);
        menu->popup(QPoint(0, 0));
        QVERIFY(QTest::qWaitForWindowExposed(menu.get()));
        QWidget *row = entry->requestWidget(menu.get());
        if (!row)
            row = menu->findChild<QWidget *>(u"financialYearRow"_s);
        QVERIFY(row && row->isVisible());
        QStringList lines;
        for (const QLabel *label : row->findChildren<QLabel *>()) {
            if (!label->text().isEmpty())
                lines << label->text();
        }
        QCOMPARE(lines, (QStringList{u"Switch F.Y"_s, shown}));
        auto *name = row->findChild<QLabel *>(u"financialYearName"_s);
        const QColor nameColour = name->palette().color(QPalette::WindowText);
        QCOMPARE(nameColour == ThemeHelper::roles().success, !disabled);
        QCOMPARE(entry->isEnabled(), !disabled);
        look_test::saveScreenshot(
            menu.get(), u"account_menu_year_"_s +
                            QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_'));

        QSignalSpy chosen(entry, &QAction::triggered);
        QTest::mouseClick(row, Qt::LeftButton);
        QCOMPARE(chosen.size(), disabled ? 0 : 1);
    }

    // The parameters of the face: the large button's picture size (none: the picture's own 18)
    // and corners (none: square), the small one's radius (0 or less: a circle) and own icon.
    void faceParameters_data()
    {
        QTest::addColumn<bool>("mobile");
        QTest::addColumn<AccountButton::Face>("face");
        QTest::addColumn<int>("inkWidth");      // the picture's ink, ±2; 0: not measured
        QTest::addColumn<bool>("cornerFilled"); // the pixel (2, 2) is the face's fill
        QTest::addColumn<bool>("ownIcon");
        const auto face = [](int side, std::optional<int> iconSize, std::optional<int> radius,
                             bool icon = false) {
            AccountButton::Face f{side, side, iconSize, radius, {}};
            if (icon) {
                QPixmap red(20, 20);
                red.fill(Qt::red);
                f.icon = QIcon(red);
            }
            return f;
        };
        QTest::newRow("large, own picture size")
            << false << face(40, {}, 10) << 16 << false << false;
        QTest::newRow("large, iconSize 30") << false << face(40, 30, 10) << 24 << false << false;
        QTest::newRow("large, square") << false << face(40, {}, std::nullopt) << 0 << true << false;
        QTest::newRow("small, rounded") << true << face(40, {}, 4) << 0 << true << false;
        QTest::newRow("small, circle") << true << face(40, {}, 0) << 0 << false << false;
        QTest::newRow("small, own icon") << true << face(40, {}, 0, true) << 0 << false << true;
    }
    void faceParameters()
    {
        QFETCH(bool, mobile);
        QFETCH(AccountButton::Face, face);
        QFETCH(int, inkWidth);
        QFETCH(bool, cornerFilled);
        QFETCH(bool, ownIcon);
        SessionFixture::useTheme(1, false);
        QWidget window;
        AccountButton *button =
            mobile ? static_cast<AccountButton *>(new AccountButtonMobile({}, face, &window))
                   : new AccountButtonLarge({}, face, &window);
        QCOMPARE(button->size(), QSize(face.width, face.height));
        window.resize(80, 80);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage shot = button->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(shot.pixelColor(2, 2).rgb() == QColor(Qt::white).rgb(), cornerFilled);
        const QPoint centre(shot.width() / 2, shot.height() / 2);
        QCOMPARE(shot.pixelColor(centre).rgb() == QColor(Qt::red).rgb(), ownIcon);
        if (inkWidth > 0) {
            int left = shot.width(), right = -1;
            for (int y = 2; y < shot.height() - 2; ++y) {
                for (int x = 2; x < shot.width() - 2; ++x) {
                    if (qGray(shot.pixel(x, y)) < 128) {
                        left = std::min(left, x);
                        right = std::max(right, x);
                    }
                }
            }
            QVERIFY2(std::abs(right - left + 1 - inkWidth) <= 2,
                     qPrintable(u"ink %1 px wide"_s.arg(right - left + 1)));
        }
    }

    // The arrow keys walk onto the two-line year entry, which shows it is the current one,
    // and Enter chooses it.
    void arrowKeysReachTheYearEntry_data()
    {
        QTest::addColumn<bool>("mobile");
        QTest::newRow("large") << false;
        QTest::newRow("small") << true;
    }
    void arrowKeysReachTheYearEntry()
    {
        QFETCH(bool, mobile);
        AccountButton *button = mobile ? static_cast<AccountButton *>(new AccountButtonMobile())
                                       : new AccountButtonLarge();
        std::unique_ptr<AccountButton> owner(button);
        std::unique_ptr<QMenu> menu(button->buildMenu());
        QWidgetAction *entry = nullptr;
        for (QAction *action : menu->actions()) {
            if (action->text().startsWith(u"Switch F.Y"_s))
                entry = qobject_cast<QWidgetAction *>(action);
        }
        QVERIFY(entry);
        menu->popup(QPoint(0, 0));
        QVERIFY(QTest::qWaitForWindowExposed(menu.get()));
        QWidget *row = menu->findChild<QWidget *>(u"financialYearRow"_s);
        QVERIFY(row);
        const QImage idle = row->grab().toImage();
        for (qsizetype step = 0; step < menu->actions().size() && menu->activeAction() != entry;
             ++step)
            QTest::keyClick(menu.get(), Qt::Key_Down);
        QCOMPARE(menu->activeAction(), entry);
        QVERIFY(row->grab().toImage() != idle);
        look_test::saveScreenshot(
            menu.get(), u"account_menu_year_active_%1"_s.arg(mobile ? u"small"_s : u"large"_s));
        QSignalSpy chosen(entry, &QAction::triggered);
        QTest::keyClick(menu.get(), Qt::Key_Return);
        QCOMPARE(chosen.size(), 1);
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
