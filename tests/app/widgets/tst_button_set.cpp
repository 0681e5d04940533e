#include "app/core/app_assets.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/buttons/appbar_button.h"
#include "app/widgets/buttons/appbar_icon_button.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/buttons/custom_button_with_drop_down.h"
#include "app/widgets/buttons/excel_import_button.h"
#include "app/widgets/buttons/filter_bt_mobile.h"
#include "app/widgets/buttons/filter_button.h"
#include "app/widgets/buttons/form_icon_button.h"
#include "app/widgets/buttons/icon_button_to.h"
#include "app/widgets/buttons/main_tab_button.h"
#include "app/widgets/buttons/pdf_import_button.h"
#include "app/widgets/buttons/popmenu_button.h"
#include "app/widgets/buttons/refresh_bt_mobile.h"
#include "app/widgets/buttons/refresh_button.h"
#include "app/widgets/buttons/reset_button.h"
#include "app/widgets/buttons/rounded_back_button.h"
#include "app/widgets/circular_progress.h"
#include "app/widgets/color_helper.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/navigation_back.h"
#include "app/widgets/svg_picture.h"
#include "look_test_support.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"

#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using namespace look_test;

// Builds one of the named buttons around the tap action it is given.
using ButtonFactory = std::function<IconButtonV2 *(std::function<void()>)>;
Q_DECLARE_METATYPE(ButtonFactory)

namespace {

constexpr qsizetype buttonSetTheme = 1;

// Buttons in a row with room to spare after them.
struct ButtonBench : ShownWindow<QHBoxLayout>
{
    void show(QSize size = {600, 200})
    {
        box->addStretch();
        ShownWindow::show(size);
    }
};

// Where the caption starts after the picture part, or -1 when either is missing.
int captionGap(const IconButtonV2 *button)
{
    const auto pictures = button->findChildren<SvgPicture *>();
    const auto captions = button->findChildren<CustomText *>();
    if (pictures.isEmpty() || captions.isEmpty())
        return -1;
    return captions.first()->geometry().left() - pictures.last()->geometry().right() - 1;
}

} // namespace

class TestButtonSet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        loadAppFonts();
        initAppAssets();
    }
    void init()
    {
        m_toasts.clear();
        m_backs = 0;
        setTopLevelBackHandler([this] { ++m_backs; });
    }
    void cleanup()
    {
        setTopLevelBackHandler({});
        Container::reset();
    }

    void toolbarButtons_data();
    void toolbarButtons();
    void formIconButtonFollowsTheMode_data();
    void formIconButtonFollowsTheMode();
    void iconButtonToDrawsItsBorder_data();
    void iconButtonToDrawsItsBorder();
    void saveButtonSizeAndBusyState_data();
    void saveButtonSizeAndBusyState();
    void mainTabCorners_data();
    void mainTabCorners();
    void dropDownRunsOnlyWhatWasChosen_data();
    void dropDownRunsOnlyWhatWasChosen();
    void backButtonGoesBack_data();
    void backButtonGoesBack();
    void appBarButtons();
    void appBarButtonWithoutIcon_data();
    void appBarButtonWithoutIcon();
    void appBarButtonKeptFace_data();
    void appBarButtonKeptFace();
    void appBarButtonKeptTitle_data();
    void appBarButtonKeptTitle();
    void titlesFitTheSizeHint_data();
    void titlesFitTheSizeHint();
    void sheet_data();
    void sheet();

private:
    ToastRecorder m_toasts;
    int m_backs = 0;
};

void TestButtonSet::toolbarButtons_data()
{
    QTest::addColumn<ButtonFactory>("make");
    QTest::addColumn<QString>("title");
    // Space between the picture part and the caption; -1 where there is no caption.
    QTest::addColumn<int>("gap");
    QTest::addColumn<bool>("onPrimary");

    const auto row = [](const char *name, const ButtonFactory &make, const QString &title, int gap,
                        bool onPrimary = false) {
        QTest::newRow(name) << make << title << gap << onPrimary;
    };
    row(
        "excel without title", [](auto tap) { return new ExcelButton(std::move(tap)); }, QString(),
        -1);
    row(
        "excel with title", [](auto tap) { return new ExcelButton(std::move(tap), u"Summary"_s); },
        u"Summary"_s, 5);
    row(
        "pdf default", [](auto tap) { return new PdfButton(std::move(tap)); }, u"PDF"_s, 5);
    row(
        "pdf empty title", [](auto tap) { return new PdfButton(std::move(tap), QString()); },
        QString(), -1);
    row(
        "pdf with title", [](auto tap) { return new PdfButton(std::move(tap), u"P. Accounts"_s); },
        u"P. Accounts"_s, 5);
    // An icon and a caption are 3 apart without a gap of their own.
    row(
        "refresh", [](auto tap) { return new RefreshButton(std::move(tap)); }, QString(), -1);
    row(
        "refresh with title", [](auto tap) { return new RefreshButton(std::move(tap), true); },
        u"Refresh"_s, 3);
    row(
        "refresh mobile", [](auto tap) { return new RefreshButtonMobile(std::move(tap)); },
        QString(), -1);
    row(
        "filter mobile", [](auto tap) { return new FilterButtonMobile(std::move(tap)); }, QString(),
        -1);
    row(
        "filter", [](auto tap) { return new FilterButton(std::move(tap)); }, u"Filter"_s, 3, true);
    row(
        "reset", [](auto tap) { return new ResetButton(std::move(tap)); }, u"Reset"_s, 3);
    row(
        "form icon",
        [](auto tap) { return new FormIconButton(u":/assets/icons/plus.svg"_s, std::move(tap)); },
        QString(), -1);
}

void TestButtonSet::toolbarButtons()
{
    QFETCH(ButtonFactory, make);
    QFETCH(QString, title);
    QFETCH(int, gap);
    QFETCH(bool, onPrimary);
    useTheme(buttonSetTheme, false);
    ButtonBench bench;
    int taps = 0;
    IconButtonV2 *button = bench.add(make([&] { ++taps; }));
    bench.show();
    // A toolbar button keeps the size of its content in a bar with room to spare.
    QCOMPARE(button->size(), button->sizeHint());
    QCOMPARE(button->options().title, title);
    const QList<CustomText *> captions = button->findChildren<CustomText *>();
    QCOMPARE(captions.size(), title.isNull() ? 0 : 1);
    if (!title.isNull())
        QCOMPARE(captions.first()->text(), title);
    QCOMPARE(captionGap(button), gap);
    if (title.isNull()) {
        // The picture alone, centred, with nothing after it.
        const QList<SvgPicture *> pictures = button->findChildren<SvgPicture *>();
        QCOMPARE(pictures.size(), 1);
        const QRect picture = pictures.first()->geometry();
        QCOMPARE(picture.left(), button->width() - 1 - picture.right());
        QCOMPARE(button->sizeHint().width(),
                 picture.width() + 2 * button->options().horizontalPadding);
    }
    if (onPrimary) {
        QCOMPARE(button->options().bgColor, ThemeHelper::primaryColor());
        QCOMPARE(button->options().titleColor, QColor(Qt::white));
        QCOMPARE(button->options().iconColor, QColor(Qt::white));
    }
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(taps, 1);
}

void TestButtonSet::formIconButtonFollowsTheMode_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QColor>("iconColor");
    QTest::newRow("light") << false << argb(ThemeTone::ink);
    QTest::newRow("dark") << true << QColor(Qt::white);
}

void TestButtonSet::formIconButtonFollowsTheMode()
{
    QFETCH(bool, dark);
    QFETCH(QColor, iconColor);
    useTheme(buttonSetTheme, dark);
    ButtonBench bench;
    auto *button = bench.add(new FormIconButton(u":/assets/icons/plus.svg"_s, [] {}));
    bench.show();
    QCOMPARE(button->options().iconColor, iconColor);
    QCOMPARE(button->options().verticalPadding, 8);
    const QColor fill = ThemeHelper::withOpacity(ThemeHelper::primaryColor(), 0.2);
    QCOMPARE(button->options().bgColor, fill);
    // The icon is drawn in that colour over the tinted fill.
    button->clearFocus(); // the focus green would replace the fill
    QTRY_COMPARE(button->currentFill(), fill);
    const QImage image = button->grab().toImage();
    // Thin strokes are blended at their edges; the fill is far from either icon colour.
    QVERIFY(countPixels(image, iconColor, 90) > 5);
}

void TestButtonSet::iconButtonToDrawsItsBorder_data()
{
    QTest::addColumn<std::optional<bool>>("showBorder");
    QTest::newRow("not said") << std::optional<bool>();
    QTest::newRow("hidden") << std::optional<bool>(false);
}

void TestButtonSet::iconButtonToDrawsItsBorder()
{
    QFETCH(std::optional<bool>, showBorder);
    useTheme(buttonSetTheme, false);
    ButtonBench bench;
    IconButtonV2::Options options;
    options.title = u"Locations"_s;
    options.isLoading = true; // the front is never busy
    if (showBorder)
        options.showBorder = *showBorder;
    auto *button = bench.add(new IconButtonTo(
        Qt::white, argb(ThemeTone::ink), argb(ThemeTone::ink), [] {}, options));
    auto *other = bench.add(new QLineEdit);
    QPalette white = bench.window.palette();
    white.setColor(QPalette::Window, Qt::white);
    bench.window.setPalette(white);
    bench.window.setAutoFillBackground(true);
    bench.show();
    QVERIFY(!button->isLoading());
    other->setFocus(); // the focus green would hide the fill
    QTRY_COMPARE(button->currentFill(), QColor(Qt::white));
    // A hidden border keeps its place: the content does not move.
    const QImage image = bench.window.grab().toImage();
    const QPoint edge(button->geometry().center().x(), button->geometry().top());
    const bool drawn = image.pixelColor(edge).rgb() != QColor(Qt::white).rgb();
    QCOMPARE(drawn, showBorder.value_or(true));
    QCOMPARE(button->findChild<CustomText *>()->geometry().left(), 7);
}

void TestButtonSet::saveButtonSizeAndBusyState_data()
{
    QTest::addColumn<bool>("expanded");
    QTest::addColumn<bool>("loading");
    QTest::addColumn<QSize>("size");
    QTest::newRow("fixed") << false << false << QSize(200, 45);
    QTest::newRow("expanded in a 45 high bar") << true << false << QSize(500, 45);
    QTest::newRow("busy") << false << true << QSize(200, 45);
}

void TestButtonSet::saveButtonSizeAndBusyState()
{
    QFETCH(bool, expanded);
    QFETCH(bool, loading);
    QFETCH(QSize, size);
    useTheme(buttonSetTheme, false);
    QWidget bar;
    bar.setFixedSize(500, 45);
    auto *row = new QHBoxLayout(&bar);
    row->setContentsMargins(0, 0, 0, 0);
    int taps = 0;
    SaveButton::Options options;
    options.onTap = [&] { ++taps; };
    options.isExpanded = expanded;
    options.isLoading = loading;
    auto *save = new SaveButton(options);
    row->addWidget(save, 0, expanded ? Qt::Alignment() : Qt::AlignLeft);
    if (!expanded)
        row->addStretch();
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QCOMPARE(save->size(), size);
    QTest::mouseClick(save, Qt::LeftButton);
    QCOMPARE(taps, loading ? 0 : 1);
    QCOMPARE(m_toasts.contains(AlertType::warning, u"Please wait while we process your request"_s),
             loading);
    QCOMPARE(save->findChildren<CircularProgress *>().size(), loading ? 1 : 0);
    if (loading) {
        // A white spinner on the primary fill, no caption.
        QVERIFY(save->findChildren<CustomText *>().isEmpty());
        QVERIFY(countPixels(save->grab().toImage(), Qt::white, 30) > 5);
    }
}

void TestButtonSet::mainTabCorners_data()
{
    QTest::addColumn<bool>("first");
    QTest::addColumn<bool>("last");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QList<qreal>>("radii"); // top-left, top-right, bottom-right, bottom-left
    QTest::newRow("first") << true << false << false << QList<qreal>{5, 0, 0, 5};
    QTest::newRow("middle") << false << false << false << QList<qreal>{0, 0, 0, 0};
    QTest::newRow("last") << false << true << false << QList<qreal>{0, 5, 5, 0};
    QTest::newRow("first selected") << true << false << true << QList<qreal>{5, 5, 5, 5};
    QTest::newRow("middle selected") << false << false << true << QList<qreal>{5, 5, 5, 5};
    QTest::newRow("last selected") << false << true << true << QList<qreal>{5, 5, 5, 5};
}

void TestButtonSet::mainTabCorners()
{
    QFETCH(bool, first);
    QFETCH(bool, last);
    QFETCH(bool, selected);
    QFETCH(QList<qreal>, radii);
    useTheme(buttonSetTheme, false);
    ButtonBench bench;
    MainTabButton::Options options;
    options.title = u"Ongoing"_s;
    options.isFirst = first;
    options.isLast = last;
    options.width = 120;
    auto *tab = bench.add(new MainTabButton(options));
    bench.show();
    QCOMPARE(tab->size(), QSize(120, 45));
    QVERIFY(!tab->hasShadow());
    tab->setSelected(selected);
    const std::array<qreal, 4> corners = tab->cornerRadii();
    QCOMPARE(QList<qreal>(corners.begin(), corners.end()), radii);
    QCOMPARE(tab->hasShadow(), selected);
    const QColor fill = selected ? ThemeHelper::primaryColor() : ThemeHelper::roles().raised;
    QTRY_COMPARE(tab->currentFill().rgba(), fill.rgba());
    QCOMPARE(tab->titleColor(), selected ? QColor(Qt::white) : argb(ThemeTone::ink));
    // A square corner's outermost pixel is the border's, as on the middle of the top edge; a
    // rounded one leaves it to what is behind.
    tab->setGraphicsEffect(nullptr); // the shadow would paint around the box
    const QImage image = tab->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QColor edge = image.pixelColor(image.width() / 2, 0);
    const QList<QPoint> cornerPixels{{0, 0},
                                     {image.width() - 1, 0},
                                     {image.width() - 1, image.height() - 1},
                                     {0, image.height() - 1}};
    for (qsizetype i = 0; i < cornerPixels.size(); ++i) {
        const QColor pixel = image.pixelColor(cornerPixels.at(i));
        const bool asEdge = qAbs(pixel.red() - edge.red()) + qAbs(pixel.green() - edge.green()) +
                                qAbs(pixel.blue() - edge.blue()) <
                            12;
        QCOMPARE(asEdge, radii.at(i) == 0);
    }
}

void TestButtonSet::dropDownRunsOnlyWhatWasChosen_data()
{
    QTest::addColumn<int>("choice"); // -1 the main part, -2 the menu dismissed
    QTest::addColumn<QStringList>("ran");
    QTest::newRow("main part") << -1 << QStringList{u"new"_s};
    QTest::newRow("customer") << 0 << QStringList{u"customer"_s};
    QTest::newRow("expense") << 2 << QStringList{u"expense"_s};
    QTest::newRow("dismissed") << -2 << QStringList{};
}

void TestButtonSet::dropDownRunsOnlyWhatWasChosen()
{
    QFETCH(int, choice);
    QFETCH(QStringList, ran);
    useTheme(buttonSetTheme, false);
    ButtonBench bench;
    QStringList calls;
    auto *button = bench.add(new CustomButtonWithDropDown(
        u"New"_s, u":/assets/icons/plus.svg"_s, ThemeHelper::roles().raised,
        [&] { calls.append(u"new"_s); }, {u"Customer"_s, u"Supplier"_s, u"Expense"_s},
        {[&] { calls.append(u"customer"_s); }, [&] { calls.append(u"supplier"_s); },
         [&] { calls.append(u"expense"_s); }}));
    bench.show();
    if (choice == -1) {
        QTest::mouseClick(button->mainButton(), Qt::LeftButton);
    } else {
        QTest::mouseClick(button->dropDownButton(), Qt::LeftButton);
        QTRY_VERIFY(button->menu()->isVisible());
        QCOMPARE(button->menu()->actions().size(), 3);
        if (choice >= 0)
            button->menu()->actions().at(choice)->trigger();
        button->menu()->close();
    }
    QCOMPARE(calls, ran);
}

void TestButtonSet::backButtonGoesBack_data()
{
    QTest::addColumn<bool>("inDialog");
    QTest::newRow("in a dialog") << true;
    QTest::newRow("on a page") << false;
}

void TestButtonSet::backButtonGoesBack()
{
    QFETCH(bool, inDialog);
    useTheme(buttonSetTheme, false);
    QDialog dialog;
    QWidget page;
    QWidget *host = inDialog ? static_cast<QWidget *>(&dialog) : &page;
    auto *column = new QVBoxLayout(host);
    auto *back = new CustomBackButton;
    column->addWidget(back);
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host));
    QCOMPARE(back->size(), QSize(28, 28));
    QTest::mouseClick(back, Qt::LeftButton);
    // Inside a dialog the dialog closes and the page under it stays; on a page the navigator
    // goes back one step.
    QCOMPARE(dialog.isVisible(), false);
    QCOMPARE(m_backs, inDialog ? 0 : 1);
    if (inDialog)
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TestButtonSet::appBarButtons()
{
    useTheme(buttonSetTheme, false);
    ButtonBench bench;
    int taps = 0;
    int longPresses = 0;
    auto *large = bench.add(new AppBarButton(
        u"Add New"_s, u"plus"_s, [&] { ++taps; }, [&] { ++longPresses; }));
    int mobileTaps = 0;
    auto *mobile = bench.add(new AppBarButtonMobile(u"plus"_s, [&] { ++mobileTaps; }));
    bench.show();
    QCOMPARE(large->height(), 33);
    QCOMPARE(mobile->size(), QSize(32, 32));
    // The primary disc fills the height inside the padding, 2 from the left edge's padding.
    QCOMPARE(large->discRect(), QRectF(5, 3, 27, 27));
    QTest::mouseClick(large, Qt::LeftButton);
    QCOMPARE(taps, 1);
    QTest::mousePress(large, Qt::LeftButton);
    QTRY_COMPARE(longPresses, 1);
    QTest::mouseRelease(large, Qt::LeftButton);
    QCOMPARE(taps, 1); // the long press was not also a tap
    QTest::mouseClick(mobile, Qt::LeftButton);
    QCOMPARE(mobileTaps, 1);
    const QImage image = large->grab().toImage();
    QCOMPARE(image.pixelColor(large->discRect().center().toPoint() + QPoint(0, 10)).rgb(),
             ThemeHelper::primaryColor().rgb());
}

void TestButtonSet::appBarButtonKeptFace_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<bool>("down");
    for (const bool dark : {false, true}) {
        const char *look = dark ? "dark" : "light";
        QTest::addRow("%s", look) << dark << u"plus"_s << false;
        QTest::addRow("%s pressed", look) << dark << u"plus"_s << true;
        QTest::addRow("%s without icon", look) << dark << QString() << false;
    }
}

// Over a bar of one plain colour the face is copied from a picture drawn once; it must be the
// face the button draws in place (into an image of another pixel order the button draws it
// afresh), to the pixel, in the look and state it is in now, not the one of its first paint.
// The title is left out: text is drawn a shade apart in the two pixel orders.
void TestButtonSet::appBarButtonKeptFace()
{
    QFETCH(bool, dark);
    QFETCH(QString, icon);
    QFETCH(bool, down);
    QWidget bar;
    bar.setAutoFillBackground(true);
    auto *button = new AppBarButton(
        QString(), icon, [] {}, {}, &bar);
    const auto paintOver = [&](const QColor &colour,
                               QImage::Format format = QImage::Format_ARGB32_Premultiplied) {
        QPalette palette = bar.palette();
        palette.setColor(QPalette::Window, colour);
        bar.setPalette(palette);
        bar.resize(106, 45);
        button->setGeometry(8, 6, 90, 33);
        QImage image(bar.size(), format);
        image.fill(Qt::transparent);
        bar.render(&image);
        return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    // The paints before, in the other look and at rest, keep pictures the row must not reuse.
    useTheme(buttonSetTheme, !dark);
    paintOver(ThemeHelper::roles().surface);
    useTheme(buttonSetTheme, dark);
    paintOver(ThemeHelper::roles().surface);
    button->setDown(down);
    const QColor under = ThemeHelper::roles().surface;
    const QImage kept = paintOver(under);
    const QImage inPlace = paintOver(under, QImage::Format_RGBA8888_Premultiplied);
    QCOMPARE(kept, inPlace);
    // A second paint, from the picture now kept, is the same.
    QCOMPARE(paintOver(under), inPlace);
}

void TestButtonSet::appBarButtonKeptTitle_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("down");
    for (const bool dark : {false, true}) {
        const char *look = dark ? "dark" : "light";
        QTest::addRow("%s", look) << dark << u"Refresh"_s << u"plus"_s << 96 << false;
        QTest::addRow("%s without icon", look)
            << dark << u"Batch Update"_s << QString() << 110 << false;
        QTest::addRow("%s cut short", look)
            << dark << u"Generate Invoice"_s << u"plus"_s << 90 << false;
        QTest::addRow("%s pressed", look) << dark << u"Estimate"_s << u"plus"_s << 96 << true;
    }
}

// Over a bar of one plain colour the title is kept in the face's picture: it must be the title
// written over the face in place (as over a bar of any other ground), to the pixel, cut short
// the same. One pixel of the bar under the button's corner, where the face leaves the bar
// showing, is another colour: over that the button writes in place.
void TestButtonSet::appBarButtonKeptTitle()
{
    QFETCH(bool, dark);
    QFETCH(QString, title);
    QFETCH(QString, icon);
    QFETCH(int, width);
    QFETCH(bool, down);
    useTheme(buttonSetTheme, dark);
    QWidget bar;
    bar.setAutoFillBackground(true);
    QPalette palette = bar.palette();
    palette.setColor(QPalette::Window, ThemeHelper::roles().surface);
    bar.setPalette(palette);
    bar.resize(width + 16, 45);
    auto *odd = new QWidget(&bar);
    odd->setAutoFillBackground(true);
    QPalette oddPalette = odd->palette();
    oddPalette.setColor(QPalette::Window, ThemeHelper::roles().surface.darker(120));
    odd->setPalette(oddPalette);
    odd->setGeometry(8, 6, 1, 1);
    auto *button = new AppBarButton(
        title, icon, [] {}, {}, &bar);
    button->setGeometry(8, 6, width, 33);
    button->setDown(down);
    const auto paint = [&bar] {
        QImage image(bar.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        bar.render(&image);
        return image;
    };
    odd->hide();
    const QImage kept = paint();
    // The second paint copies the picture the first kept.
    QCOMPARE(paint(), kept);
    odd->show();
    QImage inPlace = paint();
    QVERIFY(inPlace.pixel(8, 6) != kept.pixel(8, 6));
    inPlace.setPixel(8, 6, kept.pixel(8, 6));
    QCOMPARE(inPlace, kept);
    if (width < button->sizeHint().width())
        QVERIFY(button->shownTitle().endsWith(QChar(0x2026)));
}

void TestButtonSet::appBarButtonWithoutIcon_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

// An action without a picture ("Batch Update") is its title alone: no primary disc left empty
// in front of it and no room kept for one, the title as far from either edge.
void TestButtonSet::appBarButtonWithoutIcon()
{
    QFETCH(bool, dark);
    useTheme(buttonSetTheme, dark);
    ButtonBench bench;
    const QString title = u"Batch Update"_s;
    auto *bare = bench.add(new AppBarButton(title, QString(), [] {}));
    auto *iconed = bench.add(new AppBarButton(title, u"plus"_s, [] {}));
    bench.show();
    QVERIFY(bare->discRect().isEmpty());
    QCOMPARE(bare->height(), 33);
    QCOMPARE(bare->size(), bare->sizeHint());
    QCOMPARE(bare->shownTitle(), title);
    // No room is kept for the disc it does not draw.
    QVERIFY(bare->sizeHint().width() + iconed->discRect().width() <= iconed->sizeHint().width());

    const QImage image = bare->grab().toImage();
    const QRgb panel = ThemeHelper::roles().raised.rgb();
    const QRgb primary = ThemeHelper::primaryColor().rgb();
    int firstInk = -1;
    int lastInk = -1;
    // Inside the border and clear of the rounded corners.
    for (int y = 6; y < image.height() - 6; ++y) {
        for (int x = 3; x < image.width() - 3; ++x) {
            const QRgb at = image.pixel(x, y);
            QVERIFY2(at != primary, qPrintable(u"primary colour at %1,%2"_s.arg(x).arg(y)));
            if (at != panel) {
                firstInk = firstInk < 0 ? x : std::min(firstInk, x);
                lastInk = std::max(lastInk, x);
            }
        }
    }
    QVERIFY(firstInk >= 0);
    const int before = firstInk;
    const int after = image.width() - 1 - lastInk;
    QVERIFY2(std::abs(before - after) <= 3,
             qPrintable(
                 u"title ink from %1 to %2 of %3"_s.arg(firstInk).arg(lastInk).arg(image.width())));
}

void TestButtonSet::titlesFitTheSizeHint_data()
{
    QTest::addColumn<bool>("tab");
    QTest::addColumn<QString>("title");
    // The titles the top bars and the tab rows use.
    for (const QString &title :
         {u"POS"_s, u"Sale"_s, u"Refresh"_s, u"Add New"_s, u"Invoice"_s, u"Get QR"_s, u"Add Task"_s,
          u"Add Bundle"_s, u"Cart"_s, u"Tables"_s, u"Repair"_s, u"Projects"_s})
        QTest::addRow("top bar %s", qPrintable(title)) << false << title;
    for (const QString &title : {u"Ongoing"_s, u"Completed"_s, u"Pending"_s, u"All Sales"_s})
        QTest::addRow("tab %s", qPrintable(title)) << true << title;
}

// At its size hint a button shows its whole title; squeezed, it cuts the title short. Titles
// are drawn with fractional advances: a hint rounded down cut them at their own size.
void TestButtonSet::titlesFitTheSizeHint()
{
    QFETCH(bool, tab);
    QFETCH(QString, title);
    useTheme(buttonSetTheme, false);
    std::unique_ptr<QWidget> button;
    std::function<QString()> shown;
    if (tab) {
        MainTabButton::Options options;
        options.title = title;
        auto *made = new MainTabButton(options);
        shown = [made] { return made->shownTitle(); };
        button.reset(made);
    } else {
        auto *made = new AppBarButton(title, u"plus"_s, [] {});
        shown = [made] { return made->shownTitle(); };
        button.reset(made);
    }
    button->resize(button->sizeHint());
    QCOMPARE(shown(), title);
    button->resize(button->sizeHint() - QSize(12, 0));
    QVERIFY2(shown().endsWith(QChar(0x2026)), qPrintable(shown()));
}

void TestButtonSet::sheet_data()
{
    addLookRows();
}

void TestButtonSet::sheet()
{
    QFETCH(bool, dark);
    QFETCH(QSize, size);
    useTheme(buttonSetTheme, dark);
    QWidget page;
    setPageSurface(&page);
    auto *grid = new QGridLayout(&page);
    grid->setSpacing(14);
    const int columns = size.width() > 1000 ? 6 : 3;
    int at = 0;
    const auto put = [&](QWidget *widget) {
        grid->addWidget(widget, at / columns, at % columns, Qt::AlignLeft | Qt::AlignVCenter);
        ++at;
    };
    SaveButton::Options save;
    save.onTap = [] {};
    put(new SaveButton(save));
    put(new CancelButton);
    SaveButton::Options busy;
    busy.isLoading = true;
    put(new SaveButton(busy));
    put(new FilterButton([] {}));
    put(new ResetButton([] {}));
    put(new RefreshButton([] {}));
    put(new RefreshButton([] {}, true));
    put(new RefreshButtonMobile([] {}));
    put(new FilterButtonMobile([] {}));
    put(new ExcelButton([] {}));
    put(new ExcelButton([] {}, u"Summary"_s));
    put(new PdfButton([] {}));
    put(new PdfButton([] {}, QString()));
    put(new FormIconButton(u":/assets/icons/plus.svg"_s, [] {}));
    IconButtonV2::Options add;
    add.title = u"Add"_s;
    add.icon = u":/assets/icons/plus.svg"_s;
    put(new IconButtonTo(
        ThemeHelper::roles().raised, ThemeHelper::textColor(), ThemeHelper::textColor(), [] {},
        add));
    put(new AppBarButton(u"Add New"_s, u"plus"_s, [] {}));
    put(new AppBarButtonMobile(u"cart"_s, [] {}));
    AppbarIconButton::Options badge;
    badge.svgIcon = u":/assets/icons/whatsapp_icon.svg"_s;
    badge.badgeCount = 3;
    put(new AppbarIconButton(badge));
    put(new CustomBackButton);
    put(new CustomPopMenuButton(u"Action"_s, {u"Edit"_s, u"Delete"_s}, {[] {}, [] {}}));
    put(new CustomButtonWithDropDown(u"New"_s, u":/assets/icons/plus.svg"_s,
                                     ThemeHelper::roles().raised, [] {},
                                     {u"Customer"_s, u"Supplier"_s, u"Expense"_s}, {}));
    auto *tabs = new QWidget;
    auto *tabRow = new QHBoxLayout(tabs);
    tabRow->setContentsMargins(4, 4, 4, 4);
    tabRow->setSpacing(0);
    const QStringList titles{u"Ongoing"_s, u"Widgets"_s, u"Past"_s};
    for (qsizetype i = 0; i < titles.size(); ++i) {
        MainTabButton::Options tab;
        tab.title = titles.at(i);
        tab.isFirst = i == 0;
        tab.isLast = i == titles.size() - 1;
        tab.isSelected = i == 1;
        tab.width = 110;
        tabRow->addWidget(new MainTabButton(tab));
    }
    const int tabsRow = at / columns + 1;
    grid->addWidget(tabs, tabsRow, 0, 1, columns, Qt::AlignLeft);
    grid->setRowStretch(tabsRow + 1, 1);
    grid->setColumnStretch(columns, 1);
    page.resize(size);
    page.show();
    QVERIFY(QTest::qWaitForWindowActive(&page));
    // At rest: the first button would otherwise show the focus green.
    if (QWidget *focused = QApplication::focusWidget())
        focused->clearFocus();
    QTest::qWait(250); // let the focus fade finish before the picture is taken
    saveScreenshot(&page, u"button_set_%1_%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s)
                              .arg(size.width())
                              .arg(size.height()));
    // The primary fills, the spreadsheet's green and the badge's red are drawn in both modes.
    const QImage image = page.grab().toImage();
    QVERIFY(countPixels(image, ThemeHelper::primaryColor(), 2) > 2000);
    QVERIFY(countPixels(image, argb(ThemeTone::successStrong), 10) > 30);
    QVERIFY(countPixels(image, argb(ThemeTone::danger), 10) > 50);
}

ORVANE_TEST_MAIN(TestButtonSet)
#include "tst_button_set.moc"
