#include "app/core/app_assets.h"
#include "app/core/app_config.h"
#include "app/widgets/avathar_helper.h"
#include "look_test_support.h"
#include "support/fake_server.h"
#include "support/test_main.h"

#include <QBuffer>
#include <QHBoxLayout>
#include <QPainter>
#include <QSet>
#include <QTest>
#include <QtMath>

using namespace Qt::StringLiterals;
using namespace look_test;

namespace {

bool inPalette(const QColor &colour)
{
    for (const QRgb c : AvatharHelper::colors) {
        if (QColor::fromRgba(c).rgb() == colour.rgb())
            return true;
    }
    return false;
}

QImage paintedAvathar(const Avathar &look, const QImage &picture = {})
{
    QImage image(qCeil(look.diameter), qCeil(look.diameter), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    look.paint(painter, QRectF(image.rect()), picture);
    return image;
}

} // namespace

class TestAvatharHelper : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { loadAppFonts(); }
    void cleanup() { Container::reset(); }

    void initials_data();
    void initials();
    void randomColourCoversThePalette();
    void avatharSizes_data();
    void avatharSizes();
    void accountAvathars_data();
    void accountAvathars();
    void userPicture();
    void avatharLook();
};

void TestAvatharHelper::initials_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("initials");

    QTest::newRow("three words") << u"ravi kumar singh"_s << u"RK"_s;
    QTest::newRow("one word") << u"Ravi"_s << u"R"_s;
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("two leading blanks") << u"  ravi kumar"_s << QString();
    QTest::newRow("one leading blank") << u" ravi kumar"_s << u"R"_s;
    QTest::newRow("two blanks between") << u"ravi  kumar"_s << u"R"_s;
    QTest::newRow("accented") << u"émile zola"_s << u"ÉZ"_s;
    QTest::newRow("digits") << u"7 Hills Traders"_s << u"7H"_s;
}

void TestAvatharHelper::initials()
{
    QFETCH(QString, name);
    QFETCH(QString, initials);
    QCOMPARE(AvatharHelper::initials(name), initials);
    std::unique_ptr<AvatharWidget> avathar(AvatharHelper::getAvathar(name));
    QCOMPARE(avathar->shownText(), initials);
}

// Drawn afresh each time: over many calls every palette colour comes up, and nothing else.
void TestAvatharHelper::randomColourCoversThePalette()
{
    QSet<QRgb> seen;
    for (int i = 0; i < 500; ++i) {
        const QColor colour = AvatharHelper::getRandomColor();
        QVERIFY(inPalette(colour));
        QCOMPARE(colour.alpha(), 255);
        seen.insert(colour.rgba());
    }
    QCOMPARE(seen.size(), qsizetype(AvatharHelper::colors.size()));
}

void TestAvatharHelper::avatharSizes_data()
{
    QTest::addColumn<int>("kind"); // 0 default, 1 custom size, 2 filled, 3 filled in a colour
    QTest::addColumn<qreal>("diameter");
    QTest::addColumn<qreal>("fontSize");
    QTest::addColumn<int>("weight");
    QTest::addColumn<bool>("opaque");

    QTest::newRow("default") << 0 << 40.0 << 14.0 << 600 << false;
    QTest::newRow("custom size") << 1 << 32.0 << 12.0 << 500 << false;
    QTest::newRow("filled") << 2 << 48.0 << 18.0 << 600 << true;
    QTest::newRow("filled in a given colour") << 3 << 24.0 << 10.0 << 600 << true;
}

void TestAvatharHelper::avatharSizes()
{
    QFETCH(int, kind);
    QFETCH(qreal, diameter);
    QFETCH(qreal, fontSize);
    QFETCH(int, weight);
    QFETCH(bool, opaque);
    const QString name = u"Meera Nair"_s;
    const QColor given = QColor::fromRgba(0x80123456);
    std::unique_ptr<AvatharWidget> w;
    switch (kind) {
    case 0: w.reset(AvatharHelper::getAvathar(name)); break;
    case 1: w.reset(AvatharHelper::getAvatharCustomSize(name, diameter, fontSize)); break;
    case 2: w.reset(AvatharHelper::getAvatharFillColor(name, diameter, fontSize)); break;
    default: w.reset(AvatharHelper::getAvatharFillColor(name, diameter, fontSize, given)); break;
    }
    const Avathar &look = w->avathar();
    QCOMPARE(w->size(), QSize(qCeil(diameter), qCeil(diameter)));
    QCOMPARE(look.fontSize, fontSize);
    QCOMPARE(look.weight, weight);
    QCOMPARE(w->shownText(), u"MN"_s);
    if (opaque) {
        QCOMPARE(look.fill.alpha(), 255);
        QCOMPARE(look.ink, QColor(Qt::white));
        if (kind == 3)
            QCOMPARE(look.fill.rgb(), given.rgb());
        else
            QVERIFY(inPalette(look.fill));
    } else {
        // The palette colour at 10 % behind letters in the same colour.
        QVERIFY(inPalette(look.ink));
        QCOMPARE(look.fill.rgb(), look.ink.rgb());
        QCOMPARE(qRound(look.fill.alphaF() * 100), 10);
    }
}

void TestAvatharHelper::accountAvathars_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("glyph");
    QTest::addColumn<QString>("letters");
    QTest::addColumn<int>("weight");

    const int none = int(Avathar::Glyph::none);
    QTest::newRow("bank") << u"Bank Accounts"_s << u"Federal Bank"_s << int(Avathar::Glyph::bank)
                          << QString() << 600;
    QTest::newRow("cash") << u"Cash-in-hand"_s << u"Cash Counter"_s << int(Avathar::Glyph::cash)
                          << QString() << 600;
    QTest::newRow("debtor") << u"sundry-debtors"_s << u"ravi kumar"_s << none << u"RK"_s << 500;
    QTest::newRow("creditor") << u"sundry-creditors"_s << u"Kochi Traders"_s << none << u"KT"_s
                              << 600;
    QTest::newRow("other kind") << u"Direct Expenses"_s << u"Rent"_s << none << u"R"_s << 600;
    QTest::newRow("no name") << u"sundry-debtors"_s << QString() << none << QString() << 500;
}

void TestAvatharHelper::accountAvathars()
{
    QFETCH(QString, type);
    QFETCH(QString, name);
    QFETCH(int, glyph);
    QFETCH(QString, letters);
    QFETCH(int, weight);
    AccountModel account;
    account.type = type;
    if (!name.isEmpty())
        account.name = name;
    std::unique_ptr<AvatharWidget> w(AvatharHelper::getAccountAvathar(account));
    QCOMPARE(int(w->avathar().glyph), glyph);
    QCOMPARE(w->shownText(), letters);
    QCOMPARE(w->avathar().weight, weight);
    QCOMPARE(w->size(), QSize(40, 40));
    // A glyph is drawn in the avatar's colour in the middle of the circle.
    const QImage image = paintedAvathar(w->avathar());
    const int inked = countPixels(image, w->avathar().ink, 40);
    if (glyph != int(Avathar::Glyph::none) || !letters.isEmpty())
        QVERIFY2(inked > 15, qPrintable(QString::number(inked)));
    else
        QCOMPARE(inked, 0);
}

// A user with a photo shows it (fetched once, without the API's headers); without one, the
// initials of the name.
void TestAvatharHelper::userPicture()
{
    FakeServer server;
    QVERIFY(server.start());
    QImage photo(20, 20, QImage::Format_RGB32);
    photo.fill(QColor(10, 200, 30));
    QByteArray png;
    QBuffer buffer(&png);
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QVERIFY(photo.save(&buffer, "PNG"));
    server.on(u"GET"_s, u"uploads/ravi.png"_s,
              {.status = 200, .body = png, .contentType = "image/png", .delayMs = 0});

    UserModel plain;
    plain.name = u"Ravi Kumar"_s;
    std::unique_ptr<AvatharWidget> letters(AvatharHelper::getUserAvathar(plain, 36, 13));
    QCOMPARE(letters->shownText(), u"RK"_s);
    QCOMPARE(letters->size(), QSize(36, 36));
    QCOMPARE(letters->avathar().fontSize, 13.0);

    UserModel pictured = plain;
    pictured.dpImage = MediaModel{};
    pictured.dpImage->path = server.baseUrl() + u"/uploads/ravi.png"_s;
    std::unique_ptr<AvatharWidget> face(AvatharHelper::getUserAvathar(pictured));
    QCOMPARE(face->shownText(), QString());
    QCOMPARE(face->size(), QSize(32, 32));
    QTRY_VERIFY(face->hasPicture());
    QVERIFY(countPixels(face->grab().toImage(), QColor(10, 200, 30), 3) > 300);
    QCOMPARE(server.requests().size(), 1);
    QVERIFY(server.requests().first().header("x-api-key").isEmpty());
    // A second avatar of the same photo asks nothing more.
    std::unique_ptr<AvatharWidget> again(AvatharHelper::getUserAvathar(pictured));
    QVERIFY(again->hasPicture());
    QCOMPARE(server.requests().size(), 1);

    // A picture record without an address shows an empty circle, not letters.
    UserModel noPath = plain;
    noPath.dpImage = MediaModel{};
    std::unique_ptr<AvatharWidget> empty(AvatharHelper::getUserAvathar(noPath));
    QCOMPARE(empty->shownText(), QString());
    QVERIFY(!empty->hasPicture());
}

// A row of avatars as a person sees them, light and dark.
void TestAvatharHelper::avatharLook()
{
    for (const bool dark : {false, true}) {
        useTheme(0, dark);
        ShownWindow<QHBoxLayout> w;
        w.window.setObjectName(u"avatharRow"_s);
        AccountModel bank;
        bank.type = u"Bank Accounts"_s;
        AccountModel cash;
        cash.type = u"Cash-in-hand"_s;
        AccountModel debtor;
        debtor.type = u"sundry-debtors"_s;
        debtor.name = u"ravi kumar"_s;
        w.add(AvatharHelper::getAvathar(u"Anitha Menon"_s));
        w.add(AvatharHelper::getAvatharCustomSize(u"Joseph"_s, 32, 14));
        w.add(AvatharHelper::getAvatharFillColor(u"Priya Das"_s, 48, 18));
        w.add(AvatharHelper::getAccountAvathar(bank));
        w.add(AvatharHelper::getAccountAvathar(cash));
        w.add(AvatharHelper::getAccountAvathar(debtor));
        w.show({360, 80});
        saveScreenshot(&w.window, dark ? u"avathars-dark"_s : u"avathars-light"_s);
    }
}

ORVANE_TEST_MAIN(TestAvatharHelper)
#include "tst_avathar_helper.moc"
