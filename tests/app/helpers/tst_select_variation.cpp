#include "app/helpers/quick_add_dialogs.h"
#include "app/helpers/select_variation_view.h"
#include "app/routes/app_navigator.h"
#include "app/routes/page_stack.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/grid/data_grid.h"
#include "app/widgets/grid/record_table_model.h"
#include "app/widgets/look_test_support.h"
#include "support/session_fixture.h"
#include "support/test_main.h"

#include <QTableView>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

ProductVariationModel line(const QString &id, QStringList values, double stock)
{
    ProductVariationModel v;
    v.id = id;
    std::optional<product_variation_model::Variation> *parts[] = {&v.variation1, &v.variation2,
                                                                  &v.variation3};
    for (qsizetype i = 0; i < values.size() && i < 3; ++i) {
        product_variation_model::Variation part;
        part.value = values[i];
        *parts[i] = part;
    }
    v.inStock = stock;
    v.salePriceInc = 499.5;
    return v;
}

ProductModel shirt()
{
    ProductModel p;
    p.id = u"p1"_s;
    p.name = u"Cotton Shirt"_s;
    return p;
}

QList<ProductVariationModel> shirtLines()
{
    return {line(u"v1"_s, {u"Red"_s, u"M"_s}, 4), line(u"v2"_s, {u"Blue"_s, u""_s, u"XL"_s}, 0),
            line(u"v3"_s, {}, 2)};
}

void clickRow(SelectVariationView *view, int row)
{
    DataGrid *grid = view->table();
    const QRect cell = grid->view()->visualRect(grid->model()->index(row, 0));
    QTest::mouseClick(grid->view()->viewport(), Qt::LeftButton, {}, cell.center());
}

} // namespace

class TstSelectVariation : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;
    std::unique_ptr<AppNavigator> m_navigator;
    std::optional<std::optional<ProductVariationModel>> m_result; // outer: completed

    void choose(QSize window)
    {
        m_navigator->resize(window);
        QCoreApplication::processEvents();
        QCoro::connect(selectVariationHandlerView(shirt(), shirtLines(), m_navigator.get()),
                       m_navigator.get(),
                       [this](std::optional<ProductVariationModel> v) { m_result = v; });
    }

    SelectVariationView *shownView() const
    {
        if (CustomDialogue *dialog = CustomDialogue::topmost())
            return dialog->findChild<SelectVariationView *>();
        return m_navigator->findChild<SelectVariationMobileView *>();
    }

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(m_fixture->start());
        m_result.reset();
        m_navigator = std::make_unique<AppNavigator>();
        m_navigator->registerRoute(u"/home"_s, [](const std::any &) { return new QWidget; });
        m_navigator->push(u"/home"_s);
        m_navigator->show();
        m_navigator->activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(m_navigator.get()));
    }

    void cleanup()
    {
        while (CustomDialogue *dialog = CustomDialogue::topmost()) {
            dialog->reject();
            QCoreApplication::processEvents();
        }
        m_navigator.reset();
        m_fixture.reset();
    }

    void rowsShowTheLines()
    {
        QCOMPARE(SelectVariationView::variationText(shirtLines()[0]), u"Red / M"_s);
        QCOMPARE(SelectVariationView::variationText(shirtLines()[1]), u"Blue / XL"_s);
        QCOMPARE(SelectVariationView::variationText(shirtLines()[2]), QString());
    }

    // A dialog from 768 up (the whole width below 1366, three quarters above), a page below;
    // a click on a row completes with that line, leaving without one with nothing.
    void choosingCompletesWithTheLine_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<bool>("choose");
        QTest::addColumn<int>("boxWidth"); // 0: a page
        for (bool pick : {true, false}) {
            const char *how = pick ? "chosen" : "left";
            QTest::addRow("large, %s", how) << QSize(1400, 800) << pick << 1050;
            QTest::addRow("medium, %s", how) << QSize(1000, 800) << pick << 1000;
            QTest::addRow("small, %s", how) << QSize(700, 900) << pick << 0;
        }
    }

    void choosingCompletesWithTheLine()
    {
        QFETCH(QSize, window);
        QFETCH(bool, choose);
        QFETCH(int, boxWidth);
        this->choose(window);
        QTRY_VERIFY(shownView());
        SelectVariationView *view = shownView();
        QCOMPARE(view->table()->model()->rowCount(), 3);
        if (boxWidth) {
            CustomDialogue *dialog = CustomDialogue::topmost();
            QVERIFY(!dialog->isDismissible());
            QCOMPARE(dialog->box().width(), boxWidth);
            QVERIFY(!qobject_cast<SelectVariationMobileView *>(view));
        } else {
            QVERIFY(!CustomDialogue::topmost());
            QCOMPARE(m_navigator->routes().size(), 2);
        }
        if (choose) {
            clickRow(view, 1);
            QTRY_VERIFY(m_result.has_value());
            QVERIFY(m_result->has_value());
            QCOMPARE((*m_result)->id, std::optional(u"v2"_s));
        } else {
            view->goBack();
            QTRY_VERIFY(m_result.has_value());
            QVERIFY(!m_result->has_value());
        }
        QTRY_VERIFY(!CustomDialogue::topmost());
        QCOMPARE(m_navigator->routes(), QStringList{u"/home"_s});
    }

    void chooserLooks_data() { look_test::addLookRows(); }
    void chooserLooks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        SessionFixture::useTheme(1, dark);
        choose(size);
        QTRY_VERIFY(shownView());
        QTest::qWait(50);
        QWidget *shown = CustomDialogue::topmost()
                             ? static_cast<QWidget *>(CustomDialogue::topmost())
                             : m_navigator.get();
        look_test::saveScreenshot(shown,
                                  u"select_variation_%1_%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s)
                                      .arg(size.width())
                                      .arg(size.height()));
    }
};

ORVANE_TEST_MAIN(TstSelectVariation)
#include "tst_select_variation.moc"
