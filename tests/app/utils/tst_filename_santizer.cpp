#include "app/utils/filename_santizer.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestFilenameSantizer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sanitize_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("invoice number") << u"INV/2024:05"_s << u"INV_2024_05"_s;
        QTest::newRow("all eight") << u"a/b:c*d?e\"f<g>h|i"_s << u"a_b_c_d_e_f_g_h_i"_s;
        QTest::newRow("runs stay as long") << u"//::"_s << u"____"_s;
        QTest::newRow("backslash kept") << u"a\\b"_s << u"a\\b"_s;
        QTest::newRow("blanks and dots kept") << u" Sale 12.pdf "_s << u" Sale 12.pdf "_s;
        QTest::newRow("other text untouched") << u"बिल №5 ©"_s << u"बिल №5 ©"_s;
        QTest::newRow("empty") << QString() << QString();
    }
    void sanitize()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(sanitizeFilename(input), expected);
    }
};

ORVANE_TEST_GUILESS_MAIN(TestFilenameSantizer)
#include "tst_filename_santizer.moc"
