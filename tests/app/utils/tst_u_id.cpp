#include "app/utils/u_id.h"
#include "support/test_main.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

class TestUId : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shortLowerCaseHexThatDiffers()
    {
        static const QRegularExpression shape(u"^[0-9a-f]{8}$"_s);
        const QString first = generateUId();
        const QString second = generateUId();
        QVERIFY2(shape.match(first).hasMatch(), qPrintable(first));
        QVERIFY2(shape.match(second).hasMatch(), qPrintable(second));
        QVERIFY(first != second);
    }
};

ORVANE_TEST_GUILESS_MAIN(TestUId)
#include "tst_u_id.moc"
