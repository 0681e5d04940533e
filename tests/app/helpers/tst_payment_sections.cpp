// The payment options and lines the payment pages share, over a source of their own: what a tap
// and a long press take, the accounts followed as they change, the amounts at the source's
// decimals, and a source gone before its widgets.
#include "app/core/provided.h"
#include "app/helpers/payment_sections.h"
#include "app/helpers/picker_sources.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_text.h"
#include "support/test_main.h"

#include <QTest>

#include <memory>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

class Accounts : public PaymentAccountListSource
{
public:
    RxList<AccountModel> accounts;
    const RxList<AccountModel> &paymentAccountList() const override { return accounts; }
};

AccountModel account(const QString &id, const QString &name)
{
    AccountModel a;
    if (!id.isEmpty())
        a.id = id;
    a.name = name;
    return a;
}

TransactionModel paid(const QString &name, double amount)
{
    TransactionModel line;
    line.name = name;
    line.amount = amount;
    return line;
}

class Source
    : public QObject
    , public PaymentLinesSource
{
public:
    RxList<TransactionModel> lines;
    QList<std::tuple<QString, QString, bool>> taken;
    QList<qsizetype> removed;
    int decimals = 2;
    bool prints = false;

    const RxList<TransactionModel> &paymentLineList() const override { return lines; }
    void takePayment(const QString &accountId, const QString &name, bool print) override
    {
        taken.append({accountId, name, print});
    }
    void removePayment(qsizetype index) override { removed.append(index); }
    int paymentDecimals() const override { return decimals; }
    bool printsWhenPaid() const override { return prints; }
};

void tapPaymentControl(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

} // namespace

class TstPaymentSections : public QObject
{
    Q_OBJECT

    Accounts m_accounts;

private Q_SLOTS:
    void init()
    {
        m_accounts.accounts.assign(
            {account(u"BANK"_s, u"HDFC Bank"_s), account(QString(), u"Till"_s)});
        provided::provide<PaymentAccountListSource>([this] { return &m_accounts; });
    }
    void cleanup() { provided::provide<PaymentAccountListSource>({}); }

    // A tap takes the option's account and caption with printing; a long press is offered only
    // by a source that prints, and pays without printing.
    void optionsTake_data()
    {
        QTest::addColumn<bool>("prints");
        QTest::newRow("prints when paid") << true;
        QTest::newRow("never prints") << false;
    }
    void optionsTake()
    {
        QFETCH(bool, prints);
        Source source;
        source.prints = prints;
        PaymentAccountsSections sections(source);
        sections.show();
        QCOMPARE(sections.options().size(), 3);
        QCOMPARE(sections.options().at(0)->options().title, u"Advance Balance"_s);
        QCOMPARE(sections.optionIcons(),
                 (QList<PaymentAccountsSections::Icon>{PaymentAccountsSections::Icon::advance,
                                                       PaymentAccountsSections::Icon::bank,
                                                       PaymentAccountsSections::Icon::cash}));
        for (IconButtonV2 *option : sections.options())
            tapPaymentControl(option);
        using Taken = std::tuple<QString, QString, bool>;
        QCOMPARE(source.taken, (QList<Taken>{{QString(), u"Advance Balance"_s, true},
                                             {u"BANK"_s, u"HDFC Bank"_s, true},
                                             {QString(), u"Till"_s, true}}));
        const auto &longPress = sections.options().at(1)->options().onTap2;
        QCOMPARE(bool(longPress), prints);
        if (longPress) {
            longPress();
            QCOMPARE(source.taken.last(), (Taken{u"BANK"_s, u"HDFC Bank"_s, false}));
        }
    }

    void optionsFollowTheAccounts()
    {
        Source source;
        PaymentAccountsSections sections(source);
        m_accounts.accounts.assign({account(u"CASH"_s, u"Cash"_s)});
        QTRY_COMPARE(sections.options().size(), 2);
        QCOMPARE(sections.options().at(1)->options().title, u"Cash"_s);
    }

    void linesAtTheSourcesDecimals_data()
    {
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("shown");
        QTest::newRow("two") << 2 << u"250.50"_s;
        QTest::newRow("three") << 3 << u"250.500"_s;
        QTest::newRow("none") << 0 << u"251"_s;
    }
    void linesAtTheSourcesDecimals()
    {
        QFETCH(int, decimals);
        QFETCH(QString, shown);
        Source source;
        source.decimals = decimals;
        source.lines.assign({paid(u"Cash"_s, 100), paid(u"Bank"_s, 250.5)});
        PaymentLines lines(source, {});
        lines.show();
        QCOMPARE(lines.rows().size(), 2);
        QCOMPARE(lines.rows().at(1).name->text(), u"Bank"_s);
        QCOMPARE(lines.rows().at(1).amount->text(), shown);
        QVERIFY(!lines.clearAllButton());
        tapPaymentControl(lines.rows().at(1).remove);
        QCOMPARE(source.removed, QList<qsizetype>{1});
        source.lines.assign({paid(u"Cash"_s, 100)});
        QTRY_COMPARE(lines.rows().size(), 1);
    }

    // A page can outlive the document it paid for a moment (the page stack closes it after):
    // its buttons then do nothing.
    void sourceGoneFirst()
    {
        auto source = std::make_unique<Source>();
        source->lines.assign({paid(u"Cash"_s, 100)});
        PaymentAccountsSections sections(*source);
        PaymentLines lines(*source, {.compact = true, .clearAll = true});
        sections.show();
        lines.show();
        QVERIFY(lines.clearAllButton());
        IconButtonV2 *remove = lines.rows().at(0).remove;
        source.reset();
        tapPaymentControl(sections.options().at(1));
        tapPaymentControl(remove);
        m_accounts.accounts.assign({account(u"CASH"_s, u"Cash"_s)});
        QTRY_COMPARE(sections.options().size(), 2);
    }
};

ORVANE_TEST_MAIN(TstPaymentSections)
#include "tst_payment_sections.moc"
