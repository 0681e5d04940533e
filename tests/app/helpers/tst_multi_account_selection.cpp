#include "../widgets/dialog_test_support.h"
#include "app/core/container.h"
#include "app/core/provided.h"
#include "app/helpers/multi_account_selection.h"
#include "app/helpers/picker_sources.h"
#include "app/helpers/voucher_series_select_dropdown.h"
#include "app/modules/pending/accounts_controller.h"
#include "app/modules/pending/pending_screens.h"
#include "support/test_main.h"

#include <QCheckBox>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace dialog_test;

namespace {

AccountModel account(const char *id, std::optional<QString> name)
{
    AccountModel a;
    a.id = QString::fromLatin1(id);
    a.name = std::move(name);
    return a;
}

MultiSelectItem item(const QString &key, const char *id)
{
    return {key, boost::json::string(id)};
}

QCheckBox *row(QWidget *root, const QString &name)
{
    for (QCheckBox *box : root->findChildren<QCheckBox *>(u"multiSelectionRow"_s)) {
        // A name shows as written: its "&" is not taken for a shortcut mark.
        if (box->text() == QString(name).replace(u'&', u"&&"_s))
            return box;
    }
    return nullptr;
}

void clickOn(QWidget *w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2));
}

// The categories as the inventory offers them, without the inventory.
struct CategoryDouble : CategoryListSource
{
    api::RecordList<CategoryModel> list{[]() -> QCoro::Task<api::Result<QList<CategoryModel>>> {
        co_return QList<CategoryModel>{};
    }};
    const api::RecordList<CategoryModel> &categoryList() const override { return list; }
};

} // namespace

class TestMultiAccountSelection : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowFixture> m_host;
    RxList<AccountModel> m_accounts;
    CategoryDouble m_categories;
    int m_calls = 0;

    multi_selection::Callback counter()
    {
        return [this](const QVariant &value) {
            QVERIFY(!value.isValid());
            ++m_calls;
        };
    }
    void openHost(QSize size)
    {
        m_host = std::make_unique<WindowFixture>(size);
        QVERIFY(m_host->exposed());
    }

private Q_SLOTS:
    void initTestCase() { registerPendingScreens(); }
    void init()
    {
        m_calls = 0;
        m_accounts.assign({account("a1", u"Asha Traders"_s), account("a2", u"Bala Stores"_s),
                           account("a3", u"Chitra & Co"_s)});
    }
    void cleanup()
    {
        while (CustomDialogue *top = CustomDialogue::topmost())
            delete top;
        m_host.reset();
        Container::reset();
    }

    // The rows edit a draft: only Submit hands it to the caller; the callback runs either way.
    void ticksReachTheCallerOnlyOnSubmit_data()
    {
        QTest::addColumn<QString>("close");
        QTest::addColumn<QStringList>("expected"); // ids, in the order of the selection
        QTest::newRow("submit") << u"Submit"_s << QStringList{u"a2"_s, u"a1"_s};
        QTest::newRow("cancel") << u"Cancel"_s << QStringList{u"a2"_s};
    }
    void ticksReachTheCallerOnlyOnSubmit()
    {
        QFETCH(QString, close);
        QFETCH(QStringList, expected);
        openHost({1366, 768});
        RxList<MultiSelectItem> selection;
        selection.assign({item(u"Bala Stores"_s, "a2")});
        showMultiAccountFilter(&selection, counter(), m_accounts, m_host->window());
        QPointer<CustomDialogue> dialogue = surface(u"multiSelectionDialogue"_s);
        QVERIFY(dialogue);
        QVERIFY(!row(dialogue, u"Asha Traders"_s)->isChecked());
        QVERIFY(row(dialogue, u"Bala Stores"_s)->isChecked());
        clickOn(row(dialogue, u"Asha Traders"_s));
        QVERIFY(row(dialogue, u"Asha Traders"_s)->isChecked());
        QCOMPARE(selection.size(), 1);
        QTest::mouseClick(button(dialogue, close), Qt::LeftButton);
        QTRY_VERIFY(dialogue.isNull());
        QTRY_COMPARE(m_calls, 1);
        QStringList ids;
        for (const MultiSelectItem &chosen : selection.get())
            ids.append(QString::fromStdString(std::string(chosen.value.as_string())));
        QCOMPARE(ids, expected);
    }

    // Two items of one id tick the row; unticking drops both. A nameless account is a blank row
    // that can still be chosen.
    void duplicatesAndNamelessRows()
    {
        openHost({1366, 768});
        m_accounts.append(account("a4", std::nullopt));
        RxList<MultiSelectItem> selection;
        selection.assign({item(u"Chitra"_s, "a3"), item(u"Chitra & Co"_s, "a3")});
        showMultiAccountFilter(&selection, counter(), m_accounts, m_host->window());
        CustomDialogue *dialogue = surface(u"multiSelectionDialogue"_s);
        QVERIFY(row(dialogue, u"Chitra & Co"_s)->isChecked());
        clickOn(row(dialogue, u"Chitra & Co"_s));
        QVERIFY(!row(dialogue, u"Chitra & Co"_s)->isChecked());
        clickOn(row(dialogue, QString()));
        QTest::mouseClick(button(dialogue, u"Submit"_s), Qt::LeftButton);
        QTRY_COMPARE(m_calls, 1);
        QVERIFY(selection.get() == QList<MultiSelectItem>{item(QString(), "a4")});
    }

    // A list that shrinks while the dialog is open leaves the rows as they were.
    void sourceShrinkingMeanwhileIsHarmless()
    {
        openHost({1366, 768});
        RxList<MultiSelectItem> selection;
        showMultiAccountFilter(&selection, counter(), m_accounts, m_host->window());
        CustomDialogue *dialogue = surface(u"multiSelectionDialogue"_s);
        m_accounts.assign({});
        clickOn(row(dialogue, u"Chitra & Co"_s));
        QTest::mouseClick(button(dialogue, u"Submit"_s), Qt::LeftButton);
        QTRY_COMPARE(m_calls, 1);
        QVERIFY(selection.get() == QList<MultiSelectItem>{item(u"Chitra & Co"_s, "a3")});
    }

    // At 1000 px only the category dialog goes on a press beside it (and still calls back); on a
    // small window none does.
    void pressBesideTheDialog_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("closes");
        for (int width : {1000, 700}) {
            QTest::addRow("accounts %d", width) << u"accounts"_s << width << false;
            QTest::addRow("categories %d", width) << u"categories"_s << width << (width == 1000);
            QTest::addRow("voucher series %d", width) << u"series"_s << width << false;
        }
    }
    void pressBesideTheDialog()
    {
        QFETCH(QString, kind);
        QFETCH(int, width);
        QFETCH(bool, closes);
        openHost({width, 800});
        CategoryModel category;
        category.id = u"c1"_s;
        category.name = u"Snacks"_s;
        m_categories.list.update([&](QList<CategoryModel> &list) { list = {category}; });
        provided::provide<CategoryListSource>([this] { return &m_categories; });
        auto *series = Container::put(new VoucherSeriesController, {.tag = {}, .permanent = true});
        VoucherSeriesModel s;
        s.id = u"v1"_s;
        s.name = u"Retail"_s;
        series->voucherSeries.assign({s});

        RxList<MultiSelectItem> selection;
        if (kind == u"accounts"_s)
            showMultiAccountFilter(&selection, counter(), m_accounts, m_host->window());
        else if (kind == u"categories"_s)
            showMultiCategoryFilter(&selection, counter(), m_host->window());
        else
            showVoucherSeriesSelectDropdown(&selection, counter(), m_host->window());
        QPointer<CustomDialogue> dialogue = surface(u"multiSelectionDialogue"_s);
        QVERIFY(dialogue);
        const QString name = kind == u"accounts"_s     ? u"Asha Traders"_s
                             : kind == u"categories"_s ? u"Snacks"_s
                                                       : u"Retail"_s;
        QVERIFY(row(dialogue, name));
        if (width < 768) {
            QCOMPARE(dialogue->box().size(), QSize(qRound(width * 0.9), qRound(800 * 0.7)));
        }
        pressOutside(dialogue);
        QTest::qWait(50);
        QCOMPARE(dialogue.isNull(), closes);
        QCOMPARE(m_calls, closes ? 1 : 0);
    }

    void screenshots_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QSize>("size");
        for (bool dark : {false, true}) {
            for (QSize size : screenshotSizes)
                QTest::addRow("%s %dx%d", dark ? "dark" : "light", size.width(), size.height())
                    << dark << size;
        }
    }
    void screenshots()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        look_test::useTheme(0, dark);
        openHost(size);
        RxList<MultiSelectItem> selection;
        selection.assign({item(u"Bala Stores"_s, "a2")});
        showMultiAccountFilter(&selection, counter(), m_accounts, m_host->window());
        picture(surface(u"multiSelectionDialogue"_s), u"multi-account-filter"_s, dark);
    }
};

ORVANE_TEST_MAIN(TestMultiAccountSelection)
#include "tst_multi_account_selection.moc"
