#include "app/core/app_config.h"
#include "app/data/api/session_location.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/forms/category_selection_modal.h"
#include "dialog_test_support.h"
#include "support/fake_server.h"
#include "support/test_main.h"

#include <QCheckBox>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace dialog_test;

namespace {

// Drinks holds three leaves; Frozen holds Ice, which holds two; Bakery has no description.
const QByteArray tree = R"({"success":true,"data":[
 {"_id":"d","uId":"D1","name":"Drinks","description":"Cold and hot","children":[
   {"_id":"a","uId":"A1","name":"Tea","description":"Leaf"},
   {"_id":"b","uId":"B1","name":"Coffee","description":"Beans"},
   {"_id":"c","uId":"C1","name":"Juice","description":"Fresh"}]},
 {"_id":"f","uId":"F1","name":"Frozen","description":"Cold","children":[
   {"_id":"i","uId":"I1","name":"Ice","description":"Water","children":[
     {"_id":"x","uId":"X1","name":"Cubes"},{"_id":"y","uId":"Y1","name":"Crushed"}]}]},
 {"_id":"k","uId":"K1","name":"Bakery"}]})";

MultiSelectItem item(const QString &key, const char *id)
{
    return {key, boost::json::string(id)};
}

QStringList ids(const QList<MultiSelectItem> &items)
{
    QStringList out;
    for (const MultiSelectItem &i : items)
        out.append(QString::fromStdString(std::string(i.value.as_string())));
    return out;
}

// The row (or, for a parent, its header line) that shows `name`.
QWidget *rowOf(QWidget *root, const QString &name)
{
    for (CustomText *text : root->findChildren<CustomText *>(u"categoryName"_s)) {
        if (text->text() == name && text->isVisible())
            return text->parentWidget()->parentWidget();
    }
    return nullptr;
}

QCheckBox *boxOf(QWidget *root, const QString &name)
{
    QWidget *row = rowOf(root, name);
    return row ? row->findChild<QCheckBox *>(u"categoryBox"_s, Qt::FindDirectChildrenOnly)
               : nullptr;
}

void press(QWidget *w)
{
    QVERIFY(w);
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(4, 4));
    QApplication::processEvents();
}

void tick(QCheckBox *box)
{
    QVERIFY(box);
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    QApplication::processEvents();
}

} // namespace

class TestCategorySelectionModal : public QObject
{
    Q_OBJECT

    FakeServer *m_server = nullptr;
    std::unique_ptr<WindowFixture> m_host;
    QList<QList<MultiSelectItem>> m_calls;

    CategorySelectionMoalView *open(bool multi, QList<MultiSelectItem> before,
                                    QSize size = {1000, 768})
    {
        m_host = std::make_unique<WindowFixture>(size);
        if (!m_host->exposed())
            return nullptr;
        showCategorySelectionModal(
            [this](const QList<MultiSelectItem> &chosen) { m_calls.append(chosen); },
            std::move(before), multi, m_host->window());
        CustomDialogue *dialogue = surface(u"categorySelectionDialogue"_s);
        if (!dialogue)
            return nullptr;
        auto *view = dialogue->findChild<CategorySelectionMoalView *>();
        if (!QTest::qWaitFor([view] { return !view->isLoading(); }))
            return nullptr;
        QApplication::processEvents();
        return view;
    }

private Q_SLOTS:
    void init()
    {
        m_server = new FakeServer(this);
        QVERIFY(m_server->start());
        AppConfig config;
        config.baseUrl = m_server->baseUrl();
        config.apiKey = u"test-key"_s;
        AppConfig::setCurrent(config);
        m_server->onJson(u"GET"_s, u"category"_s, 200, tree);
        m_calls.clear();
    }
    void cleanup()
    {
        while (CustomDialogue *top = CustomDialogue::topmost())
            delete top;
        m_host.reset();
        delete m_server;
        m_server = nullptr;
        Container::reset();
    }

    void asksForTheNestedTree()
    {
        QVERIFY(open(true, {}));
        QCOMPARE(m_server->requests().size(), 1);
        QVERIFY(m_server->requests().first().path.endsWith(u"/category"_s));
        QCOMPARE(m_server->requests().first().query.toString(), u"isNested=true"_s);
    }

    // A parent's box stands for its direct children: one of three chosen leaves it unticked;
    // ticking fills in the others once each, unticking takes all three away.
    void parentBoxStandsForItsChildren()
    {
        CategorySelectionMoalView *view = open(true, {item(u"Coffee"_s, "b")});
        QVERIFY(view);
        press(rowOf(view, u"Drinks"_s));
        QVERIFY(rowOf(view, u"Coffee"_s));
        QVERIFY(view->expandedIds().contains(u"d"_s));
        QVERIFY(!boxOf(view, u"Drinks"_s)->isChecked());
        QVERIFY(boxOf(view, u"Coffee"_s)->isChecked());
        tick(boxOf(view, u"Drinks"_s));
        QCOMPARE(ids(view->selection()), (QStringList{u"b"_s, u"a"_s, u"c"_s}));
        QVERIFY(boxOf(view, u"Drinks"_s)->isChecked());
        const auto count = view->findChildren<CustomText *>();
        QVERIFY(std::any_of(count.cbegin(), count.cend(),
                            [](CustomText *t) { return t->text() == u"3 items selected"_s; }));
        tick(boxOf(view, u"Drinks"_s));
        QVERIFY(view->selection().isEmpty());
        // A leaf toggles itself, by its box or by a press on its row.
        press(rowOf(view, u"Tea"_s));
        tick(boxOf(view, u"Juice"_s));
        QCOMPARE(ids(view->selection()), (QStringList{u"a"_s, u"c"_s}));
        press(rowOf(view, u"Tea"_s));
        QCOMPARE(ids(view->selection()), QStringList{u"c"_s});
    }

    // The top box of a parent whose only child has children adds that child alone.
    void grandparentAddsTheMiddleCategory()
    {
        CategorySelectionMoalView *view = open(true, {});
        QVERIFY(view);
        tick(boxOf(view, u"Frozen"_s));
        QCOMPARE(ids(view->selection()), QStringList{u"i"_s});
    }

    void backCallsNothingConfirmHandsOver_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("calls");
        QTest::newRow("back") << u"Back"_s << 0;
        QTest::newRow("confirm") << u"Confirm"_s << 1;
    }
    void backCallsNothingConfirmHandsOver()
    {
        QFETCH(QString, button);
        QFETCH(int, calls);
        const QList<MultiSelectItem> before{item(u"Coffee"_s, "b")};
        CategorySelectionMoalView *view = open(true, before);
        QVERIFY(view);
        tick(boxOf(view, u"Bakery"_s));
        QPointer<CustomDialogue> dialogue = surface(u"categorySelectionDialogue"_s);
        QTest::mouseClick(dialog_test::button(dialogue, button), Qt::LeftButton);
        QTRY_VERIFY(dialogue.isNull());
        QCOMPARE(m_calls.size(), calls);
        if (calls)
            QCOMPARE(ids(m_calls.first()), (QStringList{u"b"_s, u"k"_s}));
    }

    // Single mode: one tap hands over exactly that category and closes; a parent's box picks the
    // parent itself.
    void singleTapChooses_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("byBox");
        QTest::addColumn<QString>("id");
        QTest::newRow("leaf row") << u"Bakery"_s << false << u"k"_s;
        QTest::newRow("leaf box") << u"Bakery"_s << true << u"k"_s;
        QTest::newRow("parent box") << u"Drinks"_s << true << u"d"_s;
    }
    void singleTapChooses()
    {
        QFETCH(QString, name);
        QFETCH(bool, byBox);
        QFETCH(QString, id);
        CategorySelectionMoalView *view = open(false, {item(u"Tea"_s, "a")});
        QVERIFY(view);
        QVERIFY(!dialog_test::button(view, u"Confirm"_s));
        QPointer<CustomDialogue> dialogue = surface(u"categorySelectionDialogue"_s);
        if (byBox)
            tick(boxOf(view, name));
        else
            press(rowOf(view, name));
        QTRY_VERIFY(dialogue.isNull());
        QCOMPARE(m_calls.size(), 1);
        QCOMPARE(ids(m_calls.first()), QStringList{id});
        QCOMPARE(m_calls.first().first().key, name);
    }

    void subtitleWithoutDescription()
    {
        CategorySelectionMoalView *view = open(true, {});
        QVERIFY(view);
        const QWidget *bakery = rowOf(view, u"Bakery"_s);
        QCOMPARE(bakery->findChild<CustomText *>(u"categorySubtitle"_s)->text(), u"(K1) "_s);
    }

    // A failed tree still shows the bar, no rows and the count of what was passed in.
    void failedTreeKeepsTheCount()
    {
        m_server->onJson(u"GET"_s, u"category"_s, 500, R"({"success":false,"message":"down"})");
        CategorySelectionMoalView *view = open(true, {item(u"Tea"_s, "a"), item(u"Ice"_s, "i")});
        QVERIFY(view);
        QVERIFY(view->categories().isEmpty());
        QVERIFY(!rowOf(view, u"Drinks"_s));
        const auto texts = view->findChildren<CustomText *>();
        QVERIFY(std::any_of(texts.cbegin(), texts.cend(),
                            [](CustomText *t) { return t->text() == u"2 items selected"_s; }));
    }

    // At 1000 px a press beside the dialog closes it without calling back; small windows keep it.
    void pressBeside_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("closes");
        QTest::newRow("1000") << 1000 << true;
        QTest::newRow("700") << 700 << false;
    }
    void pressBeside()
    {
        QFETCH(int, width);
        QFETCH(bool, closes);
        QVERIFY(open(true, {}, {width, 800}));
        QPointer<CustomDialogue> dialogue = surface(u"categorySelectionDialogue"_s);
        if (width < 768)
            QCOMPARE(dialogue->box().size(), QSize(630, 560));
        pressOutside(dialogue);
        QTest::qWait(50);
        QCOMPARE(dialogue.isNull(), closes);
        QVERIFY(m_calls.isEmpty());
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
        CategorySelectionMoalView *view = open(true, {item(u"Coffee"_s, "b")}, size);
        QVERIFY(view);
        press(rowOf(view, u"Drinks"_s));
        press(rowOf(view, u"Frozen"_s));
        press(rowOf(view, u"Ice"_s));
        picture(surface(u"categorySelectionDialogue"_s), u"category-tree"_s, dark);
    }
};

ORVANE_TEST_MAIN(TestCategorySelectionModal)
#include "tst_category_selection_modal.moc"
