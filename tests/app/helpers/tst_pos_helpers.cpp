#include "../widgets/look_test_support.h"
#include "app/helpers/pos_helpers.h"
#include "app/widgets/bottom_sheet_mobile.h"
#include "support/session_fixture.h"
#include "support/test_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

#include <QCoroTask>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

// The choice a scan ends in, driven as a user would: a sheet of codes, tapped or closed.
class TstPosHelpers : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;

    static BottomSheetMobile *openSheet()
    {
        BottomSheetMobile *found = nullptr;
        (void)QTest::qWaitFor([&] {
            for (QWidget *w : QApplication::allWidgets())
                if (w->objectName() == QLatin1String(pos_helpers::scanChoiceSheetName) &&
                    w->isVisible())
                    found = qobject_cast<BottomSheetMobile *>(w);
            return found != nullptr;
        });
        return found;
    }

    static QList<QAbstractButton *> tilesOf(BottomSheetMobile *sheet)
    {
        return sheet->findChildren<QAbstractButton *>(
            QLatin1String(pos_helpers::scanChoiceTileName));
    }

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(m_fixture->start());
        m_fixture->seed();
    }
    void cleanup() { m_fixture.reset(); }

    void noneOrOneNeedsNoSheet_data()
    {
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QStringList>("toasts");
        QTest::newRow("nothing read")
            << QStringList{} << QString() << QStringList{u"No Results Found, Please Try Again"_s};
        QTest::newRow("one code") << QStringList{u"8901234567890"_s} << u"8901234567890"_s
                                  << QStringList{};
    }
    void noneOrOneNeedsNoSheet()
    {
        QFETCH(QStringList, codes);
        QWidget page;
        page.resize(700, 900);
        page.show();
        const QString result = QCoro::waitFor(pos_helpers::chooseScannedCode(&page, codes));
        QTEST(result, "result");
        QTEST(m_fixture->toasts().texts(), "toasts");
        if (!codes.isEmpty())
            return;
        QCOMPARE(m_fixture->toasts().toasts().first().first, AlertType::warning);
    }

    // Three codes: three tiles in the scanner's order; the second tapped is the second returned.
    // Closing the sheet without a tap gives nothing.
    void severalCodesAsk_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("result");
        QTest::newRow("tap the second") << u"tap"_s << u"B-2"_s;
        QTest::newRow("close button") << u"close"_s << QString();
        QTest::newRow("back key") << u"escape"_s << QString();
    }
    void severalCodesAsk()
    {
        QFETCH(QString, how);
        QWidget page;
        page.resize(700, 900);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        std::optional<QString> result;
        // Outside the coroutine: GCC 12 refuses a braced list inside one.
        const QStringList codes{u"A-1"_s, u"B-2"_s, u"C-3"_s};
        auto run = [&]() -> QCoro::Task<> {
            result = co_await pos_helpers::chooseScannedCode(&page, codes);
        };
        auto task = run();

        BottomSheetMobile *sheet = openSheet();
        QVERIFY(sheet);
        const QList<QAbstractButton *> tiles = tilesOf(sheet);
        QCOMPARE(tiles.size(), 3);
        QCOMPARE((QStringList{tiles[0]->text(), tiles[1]->text(), tiles[2]->text()}),
                 (QStringList{u"A-1"_s, u"B-2"_s, u"C-3"_s}));
        if (how == u"tap"_s) {
            QTest::mouseClick(tiles[1], Qt::LeftButton);
        } else if (how == u"close"_s) {
            auto *close = sheet->findChild<QAbstractButton *>(
                QLatin1String(pos_helpers::scanChoiceCloseName));
            QVERIFY(close);
            QTest::mouseClick(close, Qt::LeftButton);
        } else {
            QTest::keyClick(sheet, Qt::Key_Escape);
        }
        QTRY_VERIFY(result.has_value());
        QTEST(*result, "result");
        QVERIFY(m_fixture->toasts().texts().isEmpty());
    }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        SessionFixture::useTheme(1, dark);
        QWidget page;
        page.resize(size);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        std::optional<QString> result;
        const QStringList codes{u"8901234567890"_s, u"https://orvane.example/p/AX12"_s, u"A1001"_s};
        auto run = [&]() -> QCoro::Task<> {
            result = co_await pos_helpers::chooseScannedCode(&page, codes);
        };
        auto task = run();
        BottomSheetMobile *sheet = openSheet();
        QVERIFY(sheet);
        QTest::qWait(50);
        look_test::saveScreenshot(sheet,
                                  u"scan_choice_sheet_%1_%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s)
                                      .arg(size.width())
                                      .arg(size.height()));
        static_cast<QDialog *>(sheet)->reject();
        QTRY_VERIFY(result.has_value());
    }
};

ORVANE_TEST_MAIN(TstPosHelpers)
#include "tst_pos_helpers.moc"
