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
