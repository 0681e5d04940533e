// The built-in themes: their palettes as stored, the lookups by id, and the settings record a
// fresh installation stores with one of them.

#include "app/data/models/record_test_support.h"
#include "app/data/models/settings_model.h"
#include "app/theme/built_in_themes.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QString written(const SettingsModel &s)
{
    return QString::fromStdString(settingsModelToJson(s));
}

} // namespace

class TstBuiltInThemes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A fresh installation stores the second built-in theme and null for everything else.
    void freshRecordWithThemeKeepsKeyOrder()
    {
        SettingsModel s;
        s.theme = themeList().at(1);
        const QString text = written(s);
        const QString theme = QString::fromStdString(codec::encode(themeList().at(1).toJson()));
        QCOMPARE(text, uR"({"logoPath":null,"posSettings":null,"defaultPosPrinterDesign":null,)"
                       uR"("repair":null,"theme":)"_s +
                           theme + uR"(,"production":null,"printer":null,"notification":null})"_s);
        QCOMPARE(settingsModelFromJson(text.toStdString()).theme, s.theme);
    }

    void builtInThemes_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::newRow("default") << 0 << u"1.02"_s << u"Default Theme"_s;
        QTest::newRow("purple") << 1 << u"2.0"_s << u"Purple Theme"_s;
        QTest::newRow("green") << 2 << u"3.0"_s << u"Green Theme"_s;
        QTest::newRow("black") << 3 << u"4.0"_s << u"Black Theme"_s;
    }

    void builtInThemes()
    {
        QFETCH(int, index);
        QFETCH(QString, id);
        QFETCH(QString, name);
        QCOMPARE(themeList().size(), 4);
        const ThemeModel &theme = themeList().at(index);
        QCOMPARE(theme.id, std::optional(id));
        QCOMPARE(theme.name, std::optional(name));
        // Written and read back, absent colours included, it is the same theme.
        QCOMPARE(ThemeModel::fromJson(theme.toJson()), theme);
        QCOMPARE(ThemeModel::fromJson(codec::parseObject(codec::encode(theme.toJson()))), theme);
        QVERIFY(isBuiltInThemeId(id));
        QCOMPARE(&builtInThemeById(id), &theme);
    }

    // The stored form of the purple theme's light navigation palette, byte for byte.
    void purpleNavPaletteAsStored()
    {
        const NavBarTheme &nav = *themeList().at(1).navBarLightTheme;
        QCOMPARE(QString::fromStdString(codec::encode(nav.toJson())),
                 uR"({"bgColor":"0xffffffff","selectedIconColor":"0xffffffff",)"
                 uR"("unSelectedIconColor":"0xff6963b5","selectedTitleColor":"0xff3c3333",)"
                 uR"("unSelectedTitleColor":"0xff3c3333","hoverColor":null,)"
                 uR"("selectedIconBgColor":"0xff6963b5","unselectedIconBgColor":"0x00043B87",)"
                 uR"("selectedTitleBgColor":"0xFFEBECF1","unselectedTitleBgColor":null,)"
                 uR"("otherWidgetBgColor":"0xFFEBECF1","subTitleColor":"0xff3c3333"})"_s);
    }

    void palettesOfTheBuiltInThemes()
    {
        const QList<ThemeModel> &themes = themeList();
        const ThemeColorModel &defaultLight = *themes[0].lightTheme;
        QVERIFY(!defaultLight.gradients);
        QVERIFY(!defaultLight.color1 && !defaultLight.color2 && !defaultLight.color3 &&
                !defaultLight.color4);
        QVERIFY(!themes[0].darkTheme->gradients);
        QVERIFY(!themes[2].darkTheme->gradients);
        QCOMPARE(themes[2].lightTheme->gradients->gradient1->color1,
                 std::optional(u"0xFF287d70"_s));
        QCOMPARE(themes[1].darkTheme->borderColor, std::optional(u"0xFF575859"_s));
        QCOMPARE(themes[3].darkTheme->gradients, themes[3].lightTheme->gradients);
        for (const ThemeModel &t : themes) {
            QCOMPARE(t.darkTheme->primaryColor, t.lightTheme->primaryColor);
            QCOMPARE(t.darkTheme->color4, std::optional(u"0xFF393D44"_s));
            QVERIFY(!t.navBarLightTheme->hoverColor && !t.navBarDarkTheme->hoverColor);
            QVERIFY(!t.navBarLightTheme->unselectedTitleBgColor);
        }
        QCOMPARE(themes[0].navBarLightTheme->bgColor, std::optional(u"0xff051838"_s));
        QCOMPARE(themes[2].navBarDarkTheme->selectedTitleBgColor, std::optional(u"0xFF287f71"_s));
    }

    // Identity is the id alone: a stored theme with a built-in id keeps its own colours.
    void storedThemeWithBuiltInIdKeepsItsColours()
    {
        const ThemeModel t = ThemeModel::fromJson(codec::parseObject(
            R"({"id":"2.0","name":"Mine","lightTheme":{"primaryColor":"0xFF112233"}})"));
        QVERIFY(isBuiltInThemeId(t.id));
        QCOMPARE(t.lightTheme->primaryColor, std::optional(u"0xFF112233"_s));
        QCOMPARE(t.name, std::optional(u"Mine"_s));
    }

    void lookupByUnknownIdFallsBackToTheFirst_data()
    {
        QTest::addColumn<std::optional<QString>>("id");
        QTest::newRow("no id") << std::optional<QString>();
        QTest::newRow("unknown id") << std::optional(u"9.9"_s);
        QTest::newRow("id differs in form") << std::optional(u"2"_s);
    }

    void lookupByUnknownIdFallsBackToTheFirst()
    {
        QFETCH(std::optional<QString>, id);
        QVERIFY(!isBuiltInThemeId(id));
        QCOMPARE(builtInThemeById(id).name, std::optional(u"Default Theme"_s));
    }
};

ORVANE_TEST_GUILESS_MAIN(TstBuiltInThemes)
#include "tst_built_in_themes.moc"
