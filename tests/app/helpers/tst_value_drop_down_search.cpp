// The designers' placeholder picker and number field: what a typed text offers and what a
// choice hands on; what a number field lets through as it is typed.
#include "app/helpers/template_values/table_value_helper.h"
#include "app/helpers/value_drop_down_search.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text_field.h"
#include "support/test_main.h"

#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

class TstValueDropDownSearch : public QObject
{
    Q_OBJECT

    static QStringList offered(SearchPickerBase &picker)
    {
        QStringList titles;
        for (int i = 0; i < picker.optionCount(); ++i)
            titles.append(picker.optionTile(i).title);
        return titles;
    }

private Q_SLOTS:
    void offers_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("name") << u"name"_s << QStringList{u"Product Name"_s, u"Unit Name"_s};
        QTest::newRow("any case") << u"UNIT N"_s << QStringList{u"Unit Name"_s};
        QTest::newRow("empty") << QString() << QStringList{};
    }
    void offers()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, titles);
        ValueDropDownSearch picker(TableValueHelper::tableValueList(), QString(), {});
        picker.show();
        picker.lineEdit()->setFocus();
        QTest::keyClicks(picker.lineEdit(), typed);
        picker.refreshOptions();
        QCOMPARE(offered(picker), titles);
    }

    void choiceAndStart()
    {
        std::optional<TemplateValueModel> chosen;
        ValueDropDownSearch picker(TableValueHelper::tableValueList(), u"$itemName"_s,
                                   [&chosen](const TemplateValueModel &v) { chosen = v; });
        QCOMPARE(picker.text(), u"Product Name"_s);
        picker.show();
        picker.setText(QString());
        QTest::keyClicks(picker.lineEdit(), u"unit name"_s);
        picker.refreshOptions();
        QCOMPARE(picker.optionCount(), 1);
        picker.chooseOption(0);
        QVERIFY(chosen);
        QCOMPARE(picker.text(), chosen->label);
        QCOMPARE(ValueDropDownSearch::labelOf(TableValueHelper::tableValueList(), u"$nothing"_s),
                 u"$nothing"_s);
    }

    // Typed key by key: what the field shows and hands on after each key.
    void numberField_data()
    {
        QTest::addColumn<bool>("signedField");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("changes");
        QTest::newRow("a fraction")
            << false << u"12.5"_s << QStringList{u"1"_s, u"12"_s, u"12."_s, u"12.5"_s};
        QTest::newRow("no second point")
            << false << u"1..2"_s << QStringList{u"1"_s, u"1."_s, u"1.2"_s};
        QTest::newRow("no minus") << false << u"-3"_s << QStringList{u"3"_s};
        QTest::newRow("signed") << true << u"-3"_s << QStringList{u"-"_s, u"-3"_s};
        QTest::newRow("trailing letter")
            << false << u"2.5x"_s << QStringList{u"2"_s, u"2."_s, u"2.5"_s};
    }
    void numberField()
    {
        QFETCH(bool, signedField);
        QFETCH(QString, typed);
        QFETCH(QStringList, changes);
        QStringList seen;
        CustomTextField field({.title = u"Font Size"_s,
                               .isNumberOnly = true,
                               .isSigned = signedField,
                               .onChanged = [&seen](const QString &t) { seen.append(t); }});
        field.show();
        QTest::keyClicks(field.input()->lineEdit(), typed);
        QCOMPARE(seen, changes);
        QCOMPARE(field.text(), changes.last());
        QCOMPARE(NumberPrefixValidator::numberPrefix(u"12.5.1x"_s), u"12.5"_s);
    }
};

ORVANE_TEST_MAIN(TstValueDropDownSearch)
#include "tst_value_drop_down_search.moc"
