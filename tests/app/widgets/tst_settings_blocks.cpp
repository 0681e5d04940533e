#include "app/theme/theme_helper.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/custom_toggle_button.h"
#include "app/widgets/settings_button.h"
#include "app/widgets/tooggle_swich_card_v2.h"
#include "look_test_support.h"
#include "support/test_main.h"

#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace look_test;

namespace {

// A card in a shown window of the given width, as a settings page holds it.
struct CardWindow
{
    QWidget window;
    TooggleSwichCardV2 *card = nullptr;

    CardWindow(TooggleSwichCardOptions options, int width)
    {
        auto *column = new QVBoxLayout(&window);
        card = new TooggleSwichCardV2(std::move(options));
        column->addWidget(card);
        column->addStretch();
        window.resize(width, 400);
        window.show();
    }
};

} // namespace

class TstSettingsBlocks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { useTheme(1, false); }
    void cleanup() { Container::reset(); }

    // The markers say where a setting lives: only an exact false / true shows one.
    void cardMarkers_data()
    {
        QTest::addColumn<std::optional<bool>>("isSynced");
        QTest::addColumn<std::optional<bool>>("isUserSetting");
        QTest::addColumn<QStringList>("markers");
        QTest::newRow("neither") << std::optional<bool>() << std::optional<bool>() << QStringList{};
        QTest::newRow("synced") << std::optional(true) << std::optional<bool>() << QStringList{};
        QTest::newRow("this device")
            << std::optional(false) << std::optional<bool>() << QStringList{u"device"_s};
        QTest::newRow("the user's")
            << std::optional<bool>() << std::optional(true) << QStringList{u"user"_s};
        QTest::newRow("not the user's")
            << std::optional<bool>() << std::optional(false) << QStringList{};
        QTest::newRow("both") << std::optional(false) << std::optional(true)
                              << QStringList{u"device"_s, u"user"_s};
    }
    void cardMarkers()
    {
        QFETCH(std::optional<bool>, isSynced);
        QFETCH(std::optional<bool>, isUserSetting);
        QFETCH(QStringList, markers);
        CardWindow shown(
            {.title = u"Enable MPIN"_s, .isSynced = isSynced, .isUserSetting = isUserSetting},
            1000);
        QTRY_VERIFY(shown.card->tile());
        QCOMPARE(shown.card->tile()->markers(), markers);
    }

    // The switch shows the owner's value only: a flip reports, and moves nothing by itself.
    void cardFollowsItsOwner()
    {
        QList<bool> reported;
        CardWindow shown({.title = u"Stock Transfer"_s,
                          .value = false,
                          .onChanged = [&reported](bool on) { reported.append(on); }},
                         1000);
        QTRY_VERIFY(shown.card->tile());
        ToggleSwitchFace *face = shown.card->tile()->switchButton()->switchFace();
        QTest::mouseClick(face, Qt::LeftButton);
        QCOMPARE(reported, QList<bool>{true});
        QVERIFY(!face->value());
        shown.card->setValue(true);
        QVERIFY(face->value());
        face->setFocus();
        QTest::keyClick(face, Qt::Key_Space);
        QCOMPARE(reported, (QList<bool>{true, false}));
    }

    // Below a window of 768 the small card, 100 high; the owner's value survives the swap.
    void cardFollowsTheWindowWidth()
    {
        CardWindow shown({.title = u"GST"_s, .value = true}, 1000);
        QTRY_VERIFY(shown.card->tile());
        QVERIFY(!shown.card->isSmall());
        QCOMPARE(shown.card->tile()->height(), 90);
        shown.window.resize(700, 400);
        QTRY_VERIFY(shown.card->isSmall());
        QCOMPARE(shown.card->tile()->height(), 100);
        QVERIFY(shown.card->tile()->value());
        QCOMPARE(shown.card->tile()->titleText()->style().size, 16);
    }

    // A long title is cut on one line, a long description after its third line.
    void cardCutsLongTexts()
    {
        const QString title = u"A title far longer than any card of three hundred and fifty "_s
                              u"pixels could ever show on one line"_s;
        const QString words = u"word "_s.repeated(80);
        CardWindow shown({.title = title, .description = words}, 1000);
        QTRY_VERIFY(shown.card->tile());
        QCOMPARE(shown.card->tile()->width(), 350);
        const QStringList titleLines = shown.card->tile()->titleText()->shownLines();
        QCOMPARE(titleLines.size(), 1);
        QVERIFY(titleLines.first().endsWith(u'…'));
        const QStringList lines = shown.card->tile()->descriptionText()->shownLines();
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines.last().endsWith(u'…'));
    }

    // The tiles measure themselves by their window and report a tap, by click or Space.
    void tilesSizeByTheWindow_data()
    {
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<QSize>("v2");
        QTest::addColumn<int>("gradientWidth");
        QTest::newRow("large") << 1366 << QSize(245, 140) << qRound(1366 * 0.35);
        QTest::newRow("small") << 700 << QSize(200, 120) << qRound(700 * 0.45);
    }
    void tilesSizeByTheWindow()
    {
        QFETCH(int, windowWidth);
        QFETCH(QSize, v2);
        QFETCH(int, gradientWidth);
        int taps = 0;
        ShownWindow<QVBoxLayout> shown;
        auto *plain =
            shown.add(new SettingsButtonV2({u"Design Studio"_s, u":/assets/icons/invoice.svg"_s,
                                            ThemeHelper::primaryColor(), [&taps] { ++taps; }}));
        auto *coloured = shown.add(new SettingsButton(
            {u"Groups"_s, u":/assets/icons/projects.svg"_s, ThemeHelper::primaryColor(),
             ThemeHelper::roles().success, [&taps] { ++taps; }}));
        shown.box->addStretch();
        shown.show({windowWidth, 900});
        QTRY_COMPARE(plain->size(), v2);
        QCOMPARE(coloured->sizeHint().width(), gradientWidth);
        QVERIFY(plain->iconSize() <= 40 && plain->titleSize() <= 15);
        QTest::mouseClick(plain, Qt::LeftButton);
        coloured->setFocus();
        QTest::keyClick(coloured, Qt::Key_Space);
        QCOMPARE(taps, 2);
    }

    void blocksLook_data() { addLookRows(); }
    void blocksLook()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        useTheme(1, dark);
        ShownWindow<QVBoxLayout> shown;
        shown.add(new TooggleSwichCardV2(
            {.title = u"Enable Negative Stock"_s, .value = true, .isSynced = false}));
        shown.add(new TooggleSwichCardV2(
            {.title = u"Enable MPIN"_s,
             .description =
                 u"Login, Delete, Edit,... functions will be protected with a 4 digit MPIN"_s,
             .isUserSetting = true}));
        shown.add(new SettingsButtonV2({u"Voucher Series"_s,
                                        u":/assets/icons/numbers.svg"_s,
                                        ThemeHelper::primaryColor(),
                                        {}}));
        shown.add(new SettingsButton({u"Stages"_s,
                                      u":/assets/icons/projects.svg"_s,
                                      ThemeHelper::primaryColor(),
                                      ThemeHelper::roles().success,
                                      {}}));
        shown.box->addStretch();
        shown.show(size);
        QTest::qWait(20);
        {
            const QString missing =
                look_test::missingFrom(&shown.window, {u"Enable Negative Stock"_s, u"Enable MPIN"_s,
                                                       u"Voucher Series"_s, u"Stages"_s});
            QVERIFY2(missing.isEmpty(), qPrintable(missing));
        }
        saveScreenshot(&shown.window,
                       u"settings-blocks-%1-%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s)
                           .arg(size.width())
                           .arg(size.height()));
    }
};

ORVANE_TEST_MAIN(TstSettingsBlocks)
#include "tst_settings_blocks.moc"
