#include "app/data/models/custom_field_widget_model.h"
#include "record_test_support.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QString readCustomFields(const QByteArray &text)
{
    try {
        return QString::number(customFieldWidgetModelsFromJson(text.toStdString()).size());
    } catch (const codec::ReadError &e) {
        return u"error "_s + e.key();
    }
}

} // namespace

class TstCustomFieldWidgetModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:

    void emptyFieldHasFalseFlagsAndNoOptions()
    {
        const CustomFieldWidgetModel field = CustomFieldWidgetModel::fromJson({});
        QVERIFY(field.options.isEmpty());
        QVERIFY(!field.isRequired && !field.isUnique && !field.isEncrypted &&
                !field.enabledInFilterMenu && !field.showInListView);
        QCOMPARE(QString::fromStdString(codec::encode(field.toJson())),
                 uR"({"_id":null,"title":null,"sortIndex":null,"type":null,"ref":null,)"
                 uR"("template":null,"subType":null,"isRequired":false,"isUnique":false,)"
                 uR"("isEncrypted":false,"defaultValue":null,"fixedLength":null,)"
                 uR"("enabledInFilterMenu":false,"showInListView":false,"options":[]})"_s);
    }

    void listReader_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("result");
        QTest::newRow("empty") << QByteArray("[]") << u"0"_s;
        QTest::newRow("two fields") << QByteArray(R"([{"title":"A"},{"options":null}])") << u"2"_s;
        QTest::newRow("option not an object")
            << QByteArray(R"([{"options":[{"label":"A","value":"a"},"b"]}])")
            << u"error [0].options[1]"_s;
        QTest::newRow("option label as number")
            << QByteArray(R"([{"options":[{"label":1}]}])") << u"error [0].options[0].label"_s;
        QTest::newRow("absent value") << QByteArray("null") << u"error "_s;
        QTest::newRow("object") << QByteArray(R"({"title":"A"})") << u"error "_s;
    }

    void listReader()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, result);
        QCOMPARE(readCustomFields(text), result);
    }
};

ORVANE_TEST_GUILESS_MAIN(TstCustomFieldWidgetModel)
#include "tst_custom_field_widget_model.moc"
