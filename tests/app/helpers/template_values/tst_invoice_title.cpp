#include "app/helpers/template_values/invoice_title.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TstInvoiceTitle : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void title_data()
    {
        QTest::addColumn<std::optional<bool>>("isReturn");
        QTest::addColumn<std::optional<sale_model::TaxData>>("taxData");
        QTest::addColumn<QString>("expected");

        sale_model::TaxData b2b;
        b2b.customerTreatment = u"B2B"_s;
        const sale_model::TaxData blank;
        QTest::newRow("sale with tax")
            << std::optional(false) << std::optional(b2b) << u"Tax Invoice (B2B)"_s;
        QTest::newRow("return with tax")
            << std::optional(true) << std::optional(b2b) << u"Revised Tax Invoice (B2B)"_s;
        QTest::newRow("tax data without treatment")
            << std::optional(false) << std::optional(blank) << u"Tax Invoice ()"_s;
        QTest::newRow("no tax data")
            << std::optional(false) << std::optional<sale_model::TaxData>() << u"Invoice"_s;
        QTest::newRow("return without tax data")
            << std::optional(true) << std::optional<sale_model::TaxData>() << u"Revised Invoice"_s;
        QTest::newRow("unset flag is no return")
            << std::optional<bool>() << std::optional(b2b) << u"Tax Invoice (B2B)"_s;
    }
    void title()
    {
        QFETCH(std::optional<bool>, isReturn);
        QFETCH(std::optional<sale_model::TaxData>, taxData);
        QFETCH(QString, expected);
        QCOMPARE(TemplateHelper::getInvoiceTitle(isReturn, taxData), expected);
    }
};

ORVANE_TEST_GUILESS_MAIN(TstInvoiceTitle)
#include "tst_invoice_title.moc"
