#include "app/theme/theme_helper.h"
#include "app/widgets/circular_progress.h"
#include "app/widgets/custom_app_bar.h"
#include "app/widgets/custom_loading.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/navigation_back.h"
#include "app/widgets/skelton.h"
#include "app/widgets/switch_to_desktop_mod_view.h"
#include "look_test_support.h"
#include "support/test_main.h"

#include <QDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace look_test;

namespace {

constexpr qsizetype sharedPurpleTheme = 1;

QStringList textsUnder(const QWidget *root)
{
    QStringList found;
    for (const CustomText *text : root->findChildren<CustomText *>())
        found.append(text->text());
    return found;
}

// A page in a window of the given size, shown.
struct SharedPage
{
    SharedPage(QWidget *content, QSize size)
    {
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(content);
        window.resize(size);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    QWidget window;
};

} // namespace

class TestSharedViews : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_backs = 0;
        setTopLevelBackHandler([this] { ++m_backs; });
    }
    void cleanup()
    {
        setTopLevelBackHandler({});
        Container::reset();
    }

    void switchToDesktopGoesBack_data();
    void switchToDesktopGoesBack();
    void backInsideADialogClosesTheDialog();
    void switchToDesktopLooksAsThemed_data();
    void switchToDesktopLooksAsThemed();

    void skeltonSizes_data();
    void skeltonSizes();
    void shimmerRunsOnlyWhileABoxIsVisible();

    void customLoadingIsAThemedBox_data();
    void customLoadingIsAThemedBox();
    void spinnerAnimatesOnlyWhileVisible();

    void customTextCutsWhatDoesNotFit_data();
    void customTextCutsWhatDoesNotFit();
    void oneLineTextIsOneLineHighAtAnyWidth();
    void wrappedTextLinesAtEachWidth_data();
    void wrappedTextLinesAtEachWidth();

private:
    int m_backs = 0;
};

void TestSharedViews::switchToDesktopGoesBack_data()
{
    QTest::addColumn<bool>("hideAppBar");
    QTest::newRow("with app bar") << false;
    QTest::newRow("without app bar") << true;
}

void TestSharedViews::switchToDesktopGoesBack()
{
    QFETCH(bool, hideAppBar);
    auto *view = new SwitchToDesktopModView(hideAppBar);
    SharedPage page(view, {700, 900});

    QCOMPARE(textsUnder(view), (QStringList{u"Switch Desktop for Full Functionality"_s,
                                            u"Desktop Delivers Full Functionality"_s}));
    QCOMPARE(view->findChild<CustomAppBar *>() != nullptr, !hideAppBar);
    QCOMPARE(view->findChildren<QToolButton *>().size(), hideAppBar ? 0 : 1);
    QCOMPARE(view->backButton()->text(), u"Back"_s);
    QCOMPARE(view->backButton()->width(), 100);

    QTest::mouseClick(view->backButton(), Qt::LeftButton);
    QCOMPARE(m_backs, 1);
    if (!hideAppBar) {
        QTest::mouseClick(view->appBar()->backButton(), Qt::LeftButton);
        QCOMPARE(m_backs, 2);
    }
}

void TestSharedViews::backInsideADialogClosesTheDialog()
{
    QWidget window;
    window.resize(900, 700);
    window.show();
    QDialog dialog(&window);
    auto *layout = new QVBoxLayout(&dialog);
    auto *view = new SwitchToDesktopModView(true);
    layout->addWidget(view);
    dialog.open();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    QTest::mouseClick(view->backButton(), Qt::LeftButton);
    QCOMPARE(rejected.count(), 1);
    QCOMPARE(m_backs, 0); // the page behind the dialog stays
}

void TestSharedViews::switchToDesktopLooksAsThemed_data()
{
    addLookRows();
}

void TestSharedViews::switchToDesktopLooksAsThemed()
{
    QFETCH(bool, dark);
    QFETCH(QSize, size);
    useTheme(sharedPurpleTheme, dark);
    auto *view = new SwitchToDesktopModView(false);
    SharedPage page(view, size);
    const QImage image = page.window.grab().toImage();
    saveScreenshot(&page.window, u"switch_to_desktop_%1_%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s)
                                     .arg(size.width())
                                     .arg(size.height()));

    // The card: white in light mode, dark colour 1 in dark mode, nearly the whole page.
    const QColor card = dark ? ThemeHelper::getDarkThemeColor(1) : QColor(Qt::white);
    QVERIFY(countPixels(image, card) > size.width() * size.height() / 2);
    // The primary "Back" button.
    QVERIFY(countPixels(view->backButton()->grab().toImage(), ThemeHelper::primaryColor()) >
            view->backButton()->width() * 10);
    // Text in the mode's ink.
    const QImage title = view->findChildren<CustomText *>().first()->grab().toImage();
    QVERIFY(countPixels(title, ThemeHelper::textColor(), 40) > 20);
}

void TestSharedViews::skeltonSizes_data()
{
    QTest::addColumn<std::optional<qreal>>("height");
    QTest::addColumn<std::optional<qreal>>("width");
    QTest::addColumn<std::optional<qreal>>("radius");
    QTest::addColumn<QSize>("expectedSize");
    QTest::addColumn<qreal>("expectedRadius");
    const std::optional<qreal> none;
    QTest::newRow("fills the parent") << none << none << none << QSize(300, 200) << 10.0;
    QTest::newRow("fixed box") << std::optional<qreal>(60) << std::optional<qreal>(120)
                               << std::optional<qreal>(3) << QSize(120, 60) << 3.0;
    QTest::newRow("full-width bar")
        << std::optional<qreal>(20) << none << std::optional<qreal>(3) << QSize(300, 20) << 3.0;
}

void TestSharedViews::skeltonSizes()
{
    QFETCH(std::optional<qreal>, height);
    QFETCH(std::optional<qreal>, width);
    QFETCH(std::optional<qreal>, radius);
    QFETCH(QSize, expectedSize);
    QFETCH(qreal, expectedRadius);
    // Light mode, whatever the test before left in the application palette: the faint
    // 0xFF111111 box is meant to show on a light page, while on a dark one only its highlight
    // does.
    useTheme(sharedPurpleTheme, false);
    QWidget parent;
    auto *layout = new QVBoxLayout(&parent);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *box = new Skelton(height, width, radius);
    layout->addWidget(box, 0, width ? Qt::AlignLeft | Qt::AlignTop : Qt::Alignment());
    if (height)
        layout->addStretch();
    parent.resize(300, 200);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QCOMPARE(box->size(), expectedSize);
    QCOMPARE(box->radius(), expectedRadius);
    // The box is drawn in a faded tone over its parent; the rounded corners leave the parent
    // showing.
    const QImage image = parent.grab().toImage();
    const QPoint corner = box->geometry().topLeft();
    const QColor behind = parent.palette().color(QPalette::Window);
    QVERIFY(countPixels(image.copy(QRect(corner, QSize(1, 1))), behind, 8) == 1);
    QVERIFY(countPixels(image.copy(QRect(box->geometry().center(), QSize(1, 1))), behind, 8) == 0);
}

void TestSharedViews::shimmerRunsOnlyWhileABoxIsVisible()
{
    QWidget parent;
    auto *layout = new QVBoxLayout(&parent);
    auto *a = new Skelton(50);
    auto *b = new Skelton(50);
    layout->addWidget(a);
    layout->addWidget(b);
    QVERIFY(!Skelton::isShimmerRunning());
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QVERIFY(Skelton::isShimmerRunning());
    a->hide();
    QVERIFY(Skelton::isShimmerRunning());
    delete b;
    QVERIFY(!Skelton::isShimmerRunning());
    a->show();
    QVERIFY(Skelton::isShimmerRunning());
    parent.hide();
    QVERIFY(!Skelton::isShimmerRunning());
}

void TestSharedViews::customLoadingIsAThemedBox_data()
{
    addLookRows();
}

void TestSharedViews::customLoadingIsAThemedBox()
{
    QFETCH(bool, dark);
    QFETCH(QSize, size);
    useTheme(sharedPurpleTheme, dark);
    // As screens show it: centred in a page.
    QFrame page;
    setPageSurface(&page);
    auto *layout = new QVBoxLayout(&page);
    auto *loading = new CustomLoading;
    layout->addWidget(loading, 0, Qt::AlignCenter);
    page.resize(size);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    saveScreenshot(&page, u"custom_loading_%1_%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s)
                              .arg(size.width())
                              .arg(size.height()));

    QCOMPARE(textsUnder(loading), QStringList{u"Please wait"_s});
    QVERIFY(!loading->indicator()->value().has_value()); // it turns; no share is known
    const QImage shot = page.grab().toImage();
    const QRect box = loading->geometry();
    const QColor fill = dark ? ThemeHelper::getDarkThemeColor(3) : QColor(Qt::white);
    QCOMPARE(shot.pixelColor(box.center().x(), box.top() + 5), fill);
    QCOMPARE(shot.pixelColor(box.topLeft()), shot.pixelColor(5, 5)); // rounded corner
    // 50 at the sides, 30 above and below the indicator and the text.
    QCOMPARE(loading->indicator()->geometry().top(), 30);
    QVERIFY(loading->width() >= 100 + loading->indicator()->width());
}

void TestSharedViews::spinnerAnimatesOnlyWhileVisible()
{
    QWidget parent;
    auto *spinner = new CircularProgress(36, 5, &parent);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QVERIFY(spinner->isAnimating());
    spinner->setValue(0.5);
    QVERIFY(!spinner->isAnimating());
    spinner->setValue(std::nullopt);
    QVERIFY(spinner->isAnimating());
    parent.hide();
    QVERIFY(!spinner->isAnimating());
}

void TestSharedViews::customTextCutsWhatDoesNotFit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxLines");
    QTest::addColumn<bool>("overflow");
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("cut");
    const QString longText = u"Reach out to your admin for assistance and request the necessary "
                             u"permissions for the section."_s;
    QTest::newRow("one line, cut") << longText << 1 << true << 1 << true;
    QTest::newRow("two lines, cut") << longText << 2 << true << 2 << true;
    QTest::newRow("any number of lines") << longText << 0 << true << 4 << false;
    QTest::newRow("short text untouched") << u"Access Denied"_s << 1 << true << 1 << false;
    QTest::newRow("line breaks kept") << u"a\nb\nc"_s << 0 << true << 3 << false;
    QTest::newRow("line breaks past the limit") << u"a\nb\nc"_s << 2 << true << 2 << true;
    QTest::newRow("line breaks past one line") << u"Access\nDenied"_s << 1 << true << 1 << true;
    QTest::newRow("one line, nothing cut") << longText << 1 << false << 1 << false;
    QTest::newRow("empty") << QString() << 1 << true << 1 << false;
}

void TestSharedViews::customTextCutsWhatDoesNotFit()
{
    QFETCH(QString, text);
    QFETCH(int, maxLines);
    QFETCH(bool, overflow);
    QFETCH(int, lines);
    QFETCH(bool, cut);
    CustomText::Style style = CustomText::style(13, 400, Qt::AlignLeft, maxLines);
    style.overflow = overflow;
    CustomText label(text, style);
    label.resize(160, 200);
    const QStringList shown = label.shownLines();
    if (maxLines == 0)
        QVERIFY(shown.size() >= lines);
    else
        QCOMPARE(shown.size(), lines);
    QCOMPARE(shown.last().endsWith(u'…'), cut);
    QFont font = label.font();
    font.setPixelSize(13);
    const QFontMetricsF metrics(font);
    for (const QString &line : shown)
        QVERIFY2(!overflow || metrics.horizontalAdvance(line) <= 160.5, qPrintable(line));
    if (!overflow)
        QCOMPARE(shown.join(QString()), text);
}

// A one-line text is as tall at every width, so it asks its layouts for no height-for-width
// pass; a text that wraps does, and a change of style from one to the other is followed.
void TestSharedViews::oneLineTextIsOneLineHighAtAnyWidth()
{
    const QString text = u"Reach out to your admin for assistance"_s;
    CustomText label(text, CustomText::style(13, 400, Qt::AlignLeft, 1));
    QVERIFY(!label.hasHeightForWidth());
    QVERIFY(!label.sizePolicy().hasHeightForWidth());
    QCOMPARE(label.heightForWidth(20), label.heightForWidth(400));
    QCOMPARE(label.sizeHint().height(), label.heightForWidth(20));
    label.setStyle(CustomText::style(13, 400, Qt::AlignLeft, 0));
    QVERIFY(label.hasHeightForWidth());
    QVERIFY(label.sizePolicy().hasHeightForWidth());
    QVERIFY(label.heightForWidth(40) > label.heightForWidth(400));
    label.setText(u"Access Denied"_s);
    QCOMPARE(label.sizeHint().width(),
             CustomText(u"Access Denied"_s, label.style()).sizeHint().width());
}

// A wrapping text gives the lines of the width asked, whatever widths were asked before it
// (a layout pass asks several in turn): whole where it fits, even by a pixel, broken where it
// does not, its own breaks and the line limit kept; a change of text or style is followed.
void TestSharedViews::wrappedTextLinesAtEachWidth_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxLines");
    QTest::addColumn<QStringList>("wide"); // the lines 400 pixels wide
    QTest::newRow("one paragraph") << u"Cleaned the contacts and ran the test again"_s << 0
                                   << QStringList{u"Cleaned the contacts and ran the test again"_s};
    QTest::newRow("spaces at the ends")
        << u"  Told the customer  "_s << 3 << QStringList{u"Told the customer"_s};
    QTest::newRow("paragraphs") << u"Screen\nBattery\nSpeaker"_s << 0
                                << QStringList{u"Screen"_s, u"Battery"_s, u"Speaker"_s};
    QTest::newRow("paragraphs past the limit")
        << u"Screen\nBattery\nSpeaker"_s << 2 << QStringList{u"Screen"_s, u"Battery…"_s};
    QTest::newRow("a line separator") << (u"Part No"_s + QChar(QChar::LineSeparator) + u"1000"_s)
                                      << 0 << QStringList{u"Part No"_s, u"1000"_s};
}

void TestSharedViews::wrappedTextLinesAtEachWidth()
{
    QFETCH(QString, text);
    QFETCH(int, maxLines);
    QFETCH(QStringList, wide);
    const CustomText::Style style = CustomText::style(13, 400, Qt::AlignLeft, maxLines);
    CustomText label(text, style);
    const int natural = label.sizeHint().width();
    // The lines a text of its own lays out at `width`, asked nothing before.
    const auto fresh = [&](int width) {
        CustomText once(text, style);
        once.resize(width, 200);
        return once.shownLines();
    };
    const QList<int> widths{natural, 60, natural - 2, 400, 30, natural, 60};
    for (int width : widths) {
        label.resize(width, 200);
        const QStringList lines = label.shownLines();
        QCOMPARE(lines, fresh(width));
        QCOMPARE(label.heightForWidth(width), CustomText(text, style).heightForWidth(width));
    }
    label.resize(400, 200);
    QCOMPARE(label.shownLines(), wide);
    if (wide.size() == 1) {
        // Whole at its own width, and broken a few pixels narrower.
        label.resize(natural, 200);
        QCOMPARE(label.shownLines(), wide);
        if (text == text.trimmed()) {
            label.resize(natural - 3, 200);
            QVERIFY2(label.shownLines().size() > 1, qPrintable(label.shownLines().join(u'|')));
        }
    }
    // The lines follow the text and the style at a width already asked.
    label.resize(400, 200);
    label.setText(u"Wants the old screen back"_s);
    QCOMPARE(label.shownLines(), QStringList{u"Wants the old screen back"_s});
    label.setStyle(CustomText::style(13, 400, Qt::AlignLeft, 1));
    label.resize(30, 200);
    QCOMPARE(label.shownLines().size(), 1);
    QVERIFY(label.shownLines().first().endsWith(u'…'));
}

ORVANE_TEST_MAIN(TestSharedViews)
#include "tst_shared_views.moc"
