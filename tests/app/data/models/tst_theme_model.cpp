#include "app/data/models/theme_model.h"
#include "record_test_support.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

ThemeColorModel readPalette(std::string_view json)
{
    return ThemeColorModel::fromJson(codec::parseObject(json));
}

} // namespace

class TstThemeModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:

    void paletteWriterPutsBorderBeforeSurfaces()
    {
        ThemeColorModel p;
        p.borderColor = u"0xFF313236"_s;
        QCOMPARE(QString::fromStdString(codec::encode(p.toJson())),
                 uR"({"primaryColor":null,"appbarBgColor":null,"bgColor":null,)"
                 uR"("borderColor":"0xFF313236","color1":null,"color2":null,"color3":null,)"
                 uR"("color4":null,"gradients":null})"_s);
    }

    void gradients_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("hasGradients");
        QTest::addColumn<bool>("hasGradient1");
        QTest::newRow("missing") << QByteArray("{}") << false << false;
        QTest::newRow("null") << QByteArray(R"({"gradients":null})") << false << false;
        QTest::newRow("empty") << QByteArray(R"({"gradients":{}})") << true << false;
        QTest::newRow("given") << QByteArray(
                                      R"({"gradients":{"gradient1":{"color1":"0xFF000000"}}})")
                               << true << true;
    }

    void gradients()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, hasGradients);
        QFETCH(bool, hasGradient1);
        const ThemeColorModel p = readPalette(json.toStdString());
        QCOMPARE(p.gradients.has_value(), hasGradients);
        QCOMPARE(hasGradients && p.gradients->gradient1.has_value(), hasGradient1);
    }

    void nestedKeysAreNotLookedForAtTheTop()
    {
        const ThemeModel t = ThemeModel::fromJson(
            codec::parseObject(R"({"id":"2.0","lightTheme":null,"primaryColor":"0xFF000000"})"));
        QVERIFY(!t.lightTheme);
        QVERIFY(!t.darkTheme);
    }

    void keysMatchExactly()
    {
        const NavBarTheme n = NavBarTheme::fromJson(codec::parseObject(
            R"({"unselectedIconColor":"0xFF000001","UnselectedIconBgColor":"0xFF000002",)"
            R"("unSelectedIconBgColor":"0xFF000003","unSelectedTitleColor":"0xFF000004"})"));
        QVERIFY(!n.unSelectedIconColor);
        QVERIFY(!n.unselectedIconBgColor);
        QCOMPARE(n.unSelectedTitleColor, std::optional(u"0xFF000004"_s));
    }
};

ORVANE_TEST_GUILESS_MAIN(TstThemeModel)
#include "tst_theme_model.moc"
