#include "app/helpers/quick_add_dialogs.h"
#include "app/helpers/select_variation_controller.h"
#include "app/helpers/select_variation_view.h"
#include "app/routes/app_navigator.h"
#include "app/routes/page_stack.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/grid/data_grid.h"
#include "app/widgets/grid/grid_state_panel.h"
#include "app/widgets/grid/record_table_model.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/tile_grid.h"
#include "support/found.h"
#include "support/session_fixture.h"
#include "support/test_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

VariationModel master(const QString &id, const QString &name)
{
    VariationModel v;
    v.id = id;
    v.name = name;
    return v;
}

// A pack size of the product: its sub-SKU, its "Size" (none for an empty value) and its expiry.
ProductVariationModel pack(const QString &id, const QString &subSku, const QString &size,
                           double stock, std::optional<QDate> expires = {})
{
    ProductVariationModel v;
    v.id = id;
    v.subSku = subSku;
    if (!size.isEmpty()) {
        product_variation_model::Variation part;
        part.id = master(u"var-size"_s, u"Size"_s);
        part.value = size;
        v.variation1 = part;
    }
    if (expires)
        v.expiresOn = DateTimeValue::local(QDateTime(*expires, QTime(0, 0)));
    v.inStock = stock;
    v.mrpInc = 520;
    v.salePriceInc = 499.5;
    v.purchasePriceExc = 400;
    v.purchasePriceTax = 20;
    return v;
}

ProductModel ghee()
{
    ProductModel p;
    p.id = u"p1"_s;
    p.name = u"Ghee"_s;
    return p;
}

QList<ProductVariationModel> packs()
{
    return {pack(u"v1"_s, u"GH-S"_s, u"S"_s, 4),
            pack(u"v2"_s, u"GH-L"_s, u"L"_s, 0, QDate(2027, 3, 5)),
            pack(u"v3"_s, u"GH-XL"_s, QString(), 2)};
}

QStringList column(const DataGrid *grid, const QString &field)
{
    const int at = grid->model()->columnOf(field);
    QStringList texts;
    for (int row = 0; row < grid->model()->rowCount(); ++row)
        texts.append(grid->model()->text(row, at));
    return texts;
}

} // namespace

class TstSelectVariation : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;
    std::unique_ptr<AppNavigator> m_navigator;
    std::optional<std::optional<ProductVariationModel>> m_result; // outer: completed

    void choose(QSize window, QList<ProductVariationModel> offered = packs())
    {
        m_navigator->resize(window);
        QCoreApplication::processEvents();
        QCoro::connect(selectVariationHandlerView(ghee(), std::move(offered), m_navigator.get()),
                       m_navigator.get(),
                       [this](std::optional<ProductVariationModel> v) { m_result = v; });
    }
    SelectVariationView *dialogView() const
    {
        CustomDialogue *dialog = CustomDialogue::topmost();
        return dialog ? dialog->findChild<SelectVariationView *>() : nullptr;
    }
    SelectVariationMobileView *pageView() const
    {
        return m_navigator->findChild<SelectVariationMobileView *>();
    }
    static QWidget *backOf(QWidget *view)
    {
        for (auto *button : view->findChildren<QAbstractButton *>())
            if (button->accessibleName() == u"Back" && button->isVisibleTo(view))
                return button;
        return nullptr;
    }
    void grantCost(bool granted)
    {
        UserModel user = m_fixture->session().user();
        user.admin = granted;
        m_fixture->session().user = user;
    }

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(m_fixture->start());
        m_fixture->seed();
        LocationModel here;
        here.id = u"L1"_s;
        here.name = u"Kozhikode Main"_s;
        m_fixture->session().selectedLocation = here;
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

    // A row per pack, numbered in the order offered: no batch, the values one a line with the
    // expiry under them, and the cost only for those who may see it.
    void rowsOfTheGrid_data()
    {
        QTest::addColumn<bool>("costRight");
        QTest::newRow("administrator") << true;
        QTest::newRow("no cost right") << false;
    }
    void rowsOfTheGrid()
    {
        QFETCH(bool, costRight);
        grantCost(costRight);
        choose({1400, 800});
        QTRY_VERIFY(dialogView());
        DataGrid *grid = dialogView()->table();
        QCOMPARE(dialogView()->title(), u"Select a batch item"_s);
        QCOMPARE(column(grid, u"sn"_s), (QStringList{u"1"_s, u"2"_s, u"3"_s}));
        QCOMPARE(column(grid, u"sku"_s), (QStringList{u"GH-S"_s, u"GH-L"_s, u"GH-XL"_s}));
        QCOMPARE(column(grid, u"batch"_s), (QStringList{u"N/A"_s, u"N/A"_s, u"N/A"_s}));
        QCOMPARE(column(grid, u"variation"_s),
                 (QStringList{u"Size: S"_s, u"Size: L\nExpires on: 05-03-2027"_s, QString()}));
        QCOMPARE(column(grid, u"mrp"_s).first(), u"520"_s);
        QCOMPARE(column(grid, u"salePrice"_s).first(), u"499.5"_s);
        QCOMPARE(column(grid, u"stock"_s), (QStringList{u"4"_s, u"0"_s, u"2"_s}));
        const QString cost = costRight ? u"420"_s : u"0"_s;
        QCOMPARE(column(grid, u"purchasePrice"_s), (QStringList{cost, cost, cost}));
        QVERIFY(grid->view()->isColumnHidden(grid->model()->columnOf(u"id"_s)));
    }

    // Every column shows in the dialog without scrolling sideways, whatever its width.
    void everyColumnShows_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::newRow("1366x768") << QSize(1366, 768);
        QTest::newRow("1400x800") << QSize(1400, 800);
        QTest::newRow("1000x800") << QSize(1000, 800);
        QTest::newRow("768x700") << QSize(768, 700);
    }
    void everyColumnShows()
    {
        QFETCH(QSize, window);
        choose(window);
        QTRY_VERIFY(dialogView());
        QTableView *rows = dialogView()->table()->view();
        QTRY_COMPARE(rows->horizontalHeader()->length(), rows->viewport()->width());
        QCOMPARE(rows->horizontalScrollBar()->maximum(), 0);
        dialogView()->goBack();
        QTRY_VERIFY(m_result.has_value());
    }

    // The grid has the keys as it opens: Down moves to the next pack and Enter takes it.
    void keysChoose()
    {
        choose({1400, 800});
        QTRY_VERIFY(dialogView());
        QTableView *rows = dialogView()->table()->view();
        QTRY_VERIFY(rows->hasFocus());
        QCOMPARE(rows->currentIndex().row(), 0);
        QTest::keyClick(rows, Qt::Key_Down);
        QTest::keyClick(rows, Qt::Key_Down);
        QTest::keyClick(rows, Qt::Key_Up);
        QCOMPARE(rows->currentIndex().row(), 1);
        QTest::keyClick(rows, Qt::Key_Return);
        QTRY_VERIFY(m_result.has_value());
        QCOMPARE((*m_result)->id, std::optional(u"v2"_s));
        QTRY_VERIFY(!CustomDialogue::topmost());
    }

    // A dialog from 768 up (the whole width below 1366, three quarters above), a page below; a
    // click on a row or card completes with its pack, leaving without one with nothing. Two
    // packs of one id are told apart: the one clicked is the one handed over.
    void choosingCompletesWithThePack_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<bool>("pick");
        QTest::addColumn<int>("boxWidth"); // 0: a page
        for (bool pick : {true, false}) {
            const char *how = pick ? "chosen" : "left";
            QTest::addRow("large, %s", how) << QSize(1400, 800) << pick << 1050;
            QTest::addRow("medium, %s", how) << QSize(1000, 800) << pick << 1000;
            QTest::addRow("small, %s", how) << QSize(700, 900) << pick << 0;
        }
    }
    void choosingCompletesWithThePack()
    {
        QFETCH(QSize, window);
        QFETCH(bool, pick);
        QFETCH(int, boxWidth);
        QList<ProductVariationModel> offered = packs();
        offered[2].id = u"v2"_s; // a second line of the same id
        choose(window, offered);
        if (boxWidth) {
            QTRY_VERIFY(dialogView());
            CustomDialogue *dialog = CustomDialogue::topmost();
            QVERIFY(!dialog->isDismissible());
            QCOMPARE(dialog->box().width(), boxWidth);
            if (pick) {
                QTableView *rows = dialogView()->table()->view();
                const QModelIndex cell = rows->model()->index(2, 2);
                QTest::mouseClick(rows->viewport(), Qt::LeftButton, {},
                                  rows->visualRect(cell).center());
            } else {
                dialogView()->goBack();
            }
        } else {
            QTRY_VERIFY(pageView());
            QVERIFY(!CustomDialogue::topmost());
            QCOMPARE(m_navigator->routes().size(), 2);
            if (pick) {
                TileGrid *cards = pageView()->cards();
                QTRY_VERIFY(cards->tileAt(2));
                QTest::mouseClick(cards->tileAt(2), Qt::LeftButton);
            } else {
                pageView()->goBack();
            }
        }
        QTRY_VERIFY(m_result.has_value());
        QCOMPARE(m_result->has_value(), pick);
        if (pick)
            QCOMPARE((*m_result)->subSku, std::optional(u"GH-XL"_s));
        QTRY_VERIFY(!CustomDialogue::topmost());
        QCOMPARE(m_navigator->routes(), QStringList{u"/home"_s});
    }

    // Opened from a sheet (a batch page of a small window), the chooser comes above that sheet
    // where the user sees and taps it, and leaves the page stack and the sheet as they were.
    // Esc leaves it as its back control does.
    void fromASheetShowsAboveIt_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<bool>("pick");
        QTest::addColumn<bool>("escape");
        for (bool pick : {true, false}) {
            const char *how = pick ? "chosen" : "left";
            QTest::addRow("small, %s", how) << QSize(700, 900) << pick << false;
            QTest::addRow("large, %s", how) << QSize(1400, 800) << pick << false;
        }
        QTest::newRow("small, Esc") << QSize(700, 900) << false << true;
    }
    void fromASheetShowsAboveIt()
    {
        QFETCH(QSize, window);
        QFETCH(bool, pick);
        QFETCH(bool, escape);
        m_navigator->resize(window);
        QCoreApplication::processEvents();
        auto *inSheet = new QWidget;
        QPointer<CustomDialogue> sheet =
            CustomDialogue::showBottomSheet(m_navigator.get(), inSheet, {}, false);
        QTRY_VERIFY(sheet->isVisible());
        QCoro::connect(selectVariationHandlerView(ghee(), packs(), inSheet), m_navigator.get(),
                       [this](std::optional<ProductVariationModel> v) { m_result = v; });

        CustomDialogue *top = nullptr;
        QTRY_VERIFY(found(top, CustomDialogue::topmost()) && top != sheet);
        QVERIFY(top->isVisible());
        // The chooser, a layer over the sheet, takes the keys.
        QTRY_VERIFY(
            QApplication::focusWidget() &&
            (QApplication::focusWidget() == top || top->isAncestorOf(QApplication::focusWidget())));
        QCOMPARE(m_navigator->routes(), QStringList{u"/home"_s});
        if (auto *cardsView = top->findChild<SelectVariationMobileView *>()) {
            QVERIFY(window.width() < 768);
            TileGrid *cards = cardsView->cards();
            QTRY_VERIFY(cards->tileAt(2));
            if (pick)
                QTest::mouseClick(cards->tileAt(2), Qt::LeftButton);
            else if (escape)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            else
                QTest::mouseClick(backOf(cardsView), Qt::LeftButton);
        } else {
            auto *tableView = top->findChild<SelectVariationView *>();
            QVERIFY(tableView);
            QVERIFY(window.width() >= 768);
            QTableView *rows = tableView->table()->view();
            if (pick)
                QTest::mouseClick(rows->viewport(), Qt::LeftButton, {},
                                  rows->visualRect(rows->model()->index(2, 2)).center());
            else
                tableView->goBack();
        }
        QTRY_VERIFY(m_result.has_value());
        QCOMPARE(m_result->has_value(), pick);
        if (pick)
            QCOMPARE((*m_result)->subSku, std::optional(u"GH-XL"_s));
        QTRY_COMPARE(CustomDialogue::topmost(), sheet.data());
        QVERIFY(sheet->isVisible());
        QCOMPARE(m_navigator->routes(), QStringList{u"/home"_s});
    }

    // Nothing to offer: the dialog says so and gives nothing.
    void noStock()
    {
        choose({1400, 800}, {});
        QTRY_VERIFY(dialogView());
        DataGrid *grid = dialogView()->table();
        QTRY_COMPARE(grid->loadState(), DataGrid::LoadState::empty);
        const auto *said = grid->statePanel()->findChild<QLabel *>(u"emptyText"_s);
        QVERIFY(said);
        QCOMPARE(said->text(), u"There is no stock available at Kozhikode Main for this product"_s);
        dialogView()->goBack();
        QTRY_VERIFY(m_result.has_value());
        QVERIFY(!m_result->has_value());
    }

    // The page's search finds a pack by part of its sub-SKU in any letter case and by a value;
    // clearing it shows every pack again.
    void searchOfTheCards_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("sub-SKU in other case") << u"gh-x"_s << QStringList{u"GH-XL"_s};
        QTest::newRow("a value") << u"l"_s << QStringList{u"GH-L"_s, u"GH-XL"_s};
        QTest::newRow("nothing") << u"zz"_s << QStringList{};
        QTest::newRow("empty") << QString() << QStringList{u"GH-S"_s, u"GH-L"_s, u"GH-XL"_s};
    }
    void searchOfTheCards()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, found);
        SelectVariationController c;
        c.setDataOnInit(packs());
        c.onChange(text);
        QStringList skus;
        for (const ProductVariationModel &v : c.filteredVariations.get())
            skus.append(v.subSku.value_or(QString()));
        QCOMPARE(skus, found);
    }

    void pageSearchField()
    {
        choose({700, 900});
        QTRY_VERIFY(pageView());
        CustomInputFormFieldMobile *search = pageView()->searchField();
        QTRY_VERIFY(search->lineEdit()->hasFocus());
        QTest::keyClicks(search->lineEdit(), u"GH-X"_s);
        QTRY_COMPARE(pageView()->cards()->count(), 1);
        QTest::mouseClick(search->suffixButton(), Qt::LeftButton);
        QCOMPARE(search->lineEdit()->text(), QString());
        QTRY_COMPARE(pageView()->cards()->count(), 3);
        QVERIFY(!search->lineEdit()->hasFocus());
    }

    void pickerLooks_data() { look_test::addLookRows(); }
    void pickerLooks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        SessionFixture::useTheme(1, dark);
        choose(size);
        QTRY_VERIFY(dialogView() || pageView());
        QTest::qWait(100);
        QWidget *shown = CustomDialogue::topmost()
                             ? static_cast<QWidget *>(CustomDialogue::topmost())
                             : m_navigator.get();
        {
            const QString missing = look_test::missingFrom(shown, {u"GH-S"_s, u"GH-XL"_s});
            QVERIFY2(missing.isEmpty(), qPrintable(missing));
        }
        look_test::saveScreenshot(shown,
                                  u"select_variation_%1_%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s)
                                      .arg(size.width())
                                      .arg(size.height()));
    }
};

ORVANE_TEST_MAIN(TstSelectVariation)
#include "tst_select_variation.moc"
