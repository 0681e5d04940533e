// The label grid's screen: the lines and their totals, the options panel storing what is typed,
// the preview from a long press, the small window's notice, and the gate of its right.
#include "app/core/container.h"
#include "app/helpers/pdf_preview_common.h"
#include "app/helpers/shared_pref.h"
#include "app/modules/pending/pending_screens.h"
#include "app/modules/print_labels/views/barcode_print_preview2.h"
#include "app/modules/print_labels_v2/controllers/print_labels_v2_controller.h"
#include "app/modules/print_labels_v2/print_labels_v2_screens.h"
#include "app/modules/print_labels_v2/views/print_labels_v2_view.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/custom_toggle_button.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/permission_checker_view.h"
#include "platform/json_preference_store.h"
#include "support/entry_screen_visit.h"
#include "support/found.h"
#include "support/shop_session.h"
#include "support/test_main.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace label_grid_screen_test {

ProductModel product(const QString &name, double mrp)
{
    ProductVariationModel b;
    b.subSku = name.toUpper() + u"-1"_s;
    b.mrpInc = mrp;
    b.salePriceInc = mrp - 10;
    ProductModel p;
    p.id = name;
    p.name = name;
    p.sku = name.toUpper();
    p.variationLines = QList{b};
    return p;
}

class TstPrintLabelsV2Screen : public QObject
{
    Q_OBJECT

    std::unique_ptr<entry_screen::Visit> m_visit;
    QTemporaryDir m_dir;

    PrintLabelsV2Controller *controller() const
    {
        return Container::find<PrintLabelsV2Controller>();
    }
    template<typename V>
    V *open(QSize size)
    {
        m_visit->navigator->resize(size);
        PageStack::push(routes::printLabelsV2);
        V *screen = nullptr;
        (void)QTest::qWaitFor([&] {
            screen = m_visit->navigator->currentWidget()->findChild<V *>();
            return screen && screen->isVisible() && controller() && controller()->optionsRead();
        });
        return screen;
    }

private Q_SLOTS:
    void initTestCase()
    {
        registerPendingScreens();
        registerPrintLabelsV2Screens();
    }
    void init()
    {
        // The options are the device's: a store of the test's own, empty at each case.
        QFile::remove(m_dir.filePath(u"prefs.json"_s));
        auto store = std::make_unique<JsonPreferenceStore>(m_dir.filePath(u"prefs.json"_s));
        store->load();
        SharedPref::useStore(std::move(store));
        m_visit = std::make_unique<entry_screen::Visit>();
        QVERIFY(m_visit->start([](SessionFixture &f) { return shop_session::start(f); },
                               routes::sales));
    }
    void cleanup()
    {
        m_visit.reset();
        SharedPref::close();
    }

    // Typing a count changes the totals at once, "x" leaves them; the options panel opens from
    // "More Options" and what is typed or switched there is stored at once.
    void linesAndOptions()
    {
        auto *screen = open<PrintLabelsV2LargeView>({1366, 768});
        QVERIFY(screen);
        PrintLabelsV2Controller *c = controller();
        QVERIFY(c->selectProductHandler(product(u"Tea"_s, 120.5)));
        QVERIFY(c->selectProductHandler(product(u"Salt"_s, 30)));
        QCOMPARE(screen->totals()->text(), u"2 Labels from 2 items"_s);
        QLineEdit *count = nullptr;
        QTRY_VERIFY(found(count, qobject_cast<QLineEdit *>(screen->table()->cellInput(0, 1))));
        count->setFocus();
        QTest::keyClick(count, Qt::Key_Backspace);
        QTest::keyClicks(count, u"3"_s);
        QCOMPARE(screen->totals()->text(), u"4 Labels from 2 items"_s);
        QTest::keyClicks(count, u"x"_s);
        QCOMPARE(screen->totals()->text(), u"4 Labels from 2 items"_s);
        QCOMPARE(qobject_cast<QLineEdit *>(screen->table()->cellInput(0, 2))->placeholderText(),
                 u"120.50"_s);

        QVERIFY(!screen->optionsPanel()->isVisible());
        screen->optionsButton()->click();
        QTRY_VERIFY(screen->optionsPanel()->isVisible());
        QLineEdit *perRow = screen->optionField(u"NO.of Item Per Row"_s);
        QVERIFY(perRow);
        QCOMPARE(perRow->text(), u"5"_s);
        perRow->setFocus();
        perRow->selectAll();
        QTest::keyClicks(perRow, u"4"_s);
        QCOMPARE(perRow->text(), u"4"_s);
        QCOMPARE(c->options().itemsPerRow, u"4"_s);
        QTRY_COMPARE(QCoro::waitFor(SharedPref::readString(PrefKeys::itemPerRow)),
                     std::optional<QString>(u"4"_s));
        auto *mrp = screen->optionsPanel()->findChild<CustomToggleButton *>(u"MRP"_s);
        QVERIFY(mrp);
        QTest::mouseClick(mrp->switchFace(), Qt::LeftButton);
        QTRY_COMPARE(QCoro::waitFor(SharedPref::readBool(PrefKeys::labelShowMrpV2)),
                     std::optional<bool>(false));
    }

    // A long press on "Print" previews the grid without a printer chosen; a tap without one
    // says so.
    void printAndPreview()
    {
        auto *screen = open<PrintLabelsV2LargeView>({1366, 768});
        QVERIFY(screen);
        QVERIFY(controller()->selectProductHandler(product(u"Tea"_s, 120.5)));
        screen->printButton()->click();
        QTRY_COMPARE(m_visit->session->toasts().texts().last(),
                     u"Printer is not available/configured"_s);
        QTest::mousePress(screen->printButton(), Qt::LeftButton);
        BarcodePrintPreview2 *preview = nullptr;
        QTRY_VERIFY(found(
            preview, qobject_cast<BarcodePrintPreview2 *>(m_visit->navigator->currentWidget())));
        QTest::mouseRelease(screen->printButton(), Qt::LeftButton);
        QCOMPARE(preview->objectName(), u"barcodePrintPreviewV2"_s);
        QTRY_VERIFY(preview->preview() && preview->preview()->loaded());
        QCOMPARE(preview->preview()->pageCount(), 1);
    }

    // A small window only says that labels are made on a desktop; "Back" leaves.
    void smallWindowNotice()
    {
        auto *screen = open<PrintLabelsV2MobileView>({700, 900});
        QVERIFY(screen);
        QStringList texts;
        for (const CustomText *t : screen->findChildren<CustomText *>())
            texts << t->text();
        QVERIFY(texts.contains(u"Switch Desktop for Full Functionality"_s));
        QAbstractButton *back = nullptr;
        for (QAbstractButton *b : screen->findChildren<QAbstractButton *>())
            if (b->accessibleName() == u"Back")
                back = b;
        QVERIFY(back);
        back->click();
        QTRY_VERIFY(!qobject_cast<PrintLabelsV2View *>(m_visit->navigator->currentWidget()));
    }

    void accessDenied_data()
    {
        QTest::addColumn<QSize>("size");
        for (const QSize &size : look_test::screenshotSizes)
            QTest::addRow("%dx%d", size.width(), size.height()) << size;
    }
    void accessDenied()
    {
        QFETCH(QSize, size);
        m_visit->session->signInAs({u"View Sales"_s});
        m_visit->navigator->resize(size);
        PageStack::push(routes::printLabelsV2);
        PrintLabelsV2View *view = nullptr;
        QTRY_VERIFY(
            found(view, qobject_cast<PrintLabelsV2View *>(m_visit->navigator->currentWidget())));
        QVERIFY(!view->gate()->isGranted());
        QVERIFY(view->gate()->deniedPage());
    }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        look_test::useTheme(1, dark);
        m_visit->navigator->resize(size);
        PageStack::push(routes::printLabelsV2);
        PrintLabelsV2Controller *c = nullptr;
        QTRY_VERIFY(found(c, controller()) && c->optionsRead());
        QVERIFY(c->selectProductHandler(product(u"Tea"_s, 120.5)));
        QVERIFY(c->selectProductHandler(product(u"Basmati Rice 5kg"_s, 650)));
        c->showOptions.set(true);
        QTest::qWait(150);
        const QString mode = dark ? u"dark"_s : u"light"_s;
        const QString at = u"%1_%2x%3"_s.arg(mode).arg(size.width()).arg(size.height());
        look_test::saveScreenshot(m_visit->navigator.get(), u"print_labels_v2_"_s + at);
        if (size.width() < 768)
            return;
        QVERIFY(c->startPrint2());
        BarcodePrintPreview2 *preview = nullptr;
        QTRY_VERIFY(found(
            preview, qobject_cast<BarcodePrintPreview2 *>(m_visit->navigator->currentWidget())));
        QTRY_VERIFY(preview->preview() && preview->preview()->loaded());
        QTest::qWait(150);
        look_test::saveScreenshot(m_visit->navigator.get(), u"print_labels_v2_preview_"_s + at);
    }
};

} // namespace label_grid_screen_test

using label_grid_screen_test::TstPrintLabelsV2Screen;

ORVANE_TEST_MAIN(TstPrintLabelsV2Screen)
#include "tst_print_labels_v2_screen.moc"
