#include "app/utils/constants.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TstConstants : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void indianStatesInPickerOrder()
    {
        const QMap<QString, QString> &states = indianStateList();
        QCOMPARE(states.size(), 39);
        QCOMPARE(states.firstKey(), u"01"_s);
        QCOMPARE(states.lastKey(), u"97"_s);
        QVERIFY(!states.contains(u"39"_s));
        QCOMPARE(states.value(u"25"_s), u"Daman And Diu (old)"_s);
        QCOMPARE(states.value(u"28"_s), u"Andhra Pradesh (Old)"_s);
        QCOMPARE(states.value(u"38"_s), u"Ladakh"_s);
        // The pickers show the codes in ascending order, which is the map's own.
        QCOMPARE(std::next(states.begin(), 25).value(), u"Dadra & Nagar Haveli and Daman & Diu"_s);
    }

    void statusListsDiffer()
    {
        QVERIFY(!projectStatusList().contains(u"Rejected"_s));
        QCOMPARE(productionVoucherStatusList().last(), u"Rejected"_s);
    }

    void expenseGroupsAreAccountTypes()
    {
        for (const QString &group : indirectExpenseAccTypes() + directExpenseAccTypes())
            QVERIFY2(accountTypes().contains(group), qPrintable(group));
        QCOMPARE(accountTypes().first(), u"sundry-creditors"_s);
        QCOMPARE(accountTypes().size(), 17);
    }

    void whatsappPlaceholders()
    {
        const QList<WhatsappTemplateValueModel> &values = whatsappTemplateValue();
        QCOMPARE(values.size(), 18);
        QCOMPARE(values.first(), (WhatsappTemplateValueModel{u"$phone"_s, u"Phone Number"_s}));
        QCOMPARE(values.at(16), (WhatsappTemplateValueModel{u"<br>"_s, u"New Line"_s}));
        QCOMPARE(values.at(17).value, u"$jobSheetNumber"_s);
        QCOMPARE(&whatsappTemplateValue(), &values); // built once and shared
    }
};

ORVANE_TEST_GUILESS_MAIN(TstConstants)
#include "tst_constants.moc"
