#pragma once

// Helpers of the look's tests: a theme in force for one test, a shown window, pixel counts and
// screenshots.

#include "app/core/container.h"
#include "app/theme/built_in_themes.h"
#include "app/theme/theme_config_controller.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/painted_text.h"
#include "support/screenshot_file.h"

#include <QAbstractItemView>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QMetaProperty>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <algorithm>

namespace look_test {

inline QColor argb(QRgb value)
{
    return QColor::fromRgba(value);
}

// A "data:" address holding the picture as a PNG: a web picture loads it without a server.
inline QString pictureAddress(const QImage &picture)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

// A shown window holding widgets in one box (a column or a row), so that layouts settle and
// focus and painting behave as on screen.
template<typename Box>
struct ShownWindow
{
    QWidget window;
    Box *box = new Box(&window);

    template<typename W>
    W *add(W *widget)
    {
        box->addWidget(widget); // no alignment: a widget that grows would show it
        return widget;
    }
    void show(QSize size = {400, 300})
    {
        window.resize(size);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
};

// Registers a controller with built-in theme `index` in the given mode (Container::reset()
// removes it again).
inline ThemeConfigController *useTheme(qsizetype index, bool dark)
{
    Container::remove<ThemeConfigController>({}, true);
    return Container::put(new ThemeConfigController(themeList().at(index), dark),
                          {.tag = {}, .permanent = true});
}

inline int countPixels(const QImage &image, const QColor &colour, int tolerance = 2)
{
    const QImage rgb = image.convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb p = line[x];
            count += qAbs(qRed(p) - colour.red()) <= tolerance &&
                             qAbs(qGreen(p) - colour.green()) <= tolerance &&
                             qAbs(qBlue(p) - colour.blue()) <= tolerance
                         ? 1
                         : 0;
        }
    }
    return count;
}

// The window sizes every screenshot is taken at: a large and a small window class.
inline const QList<QSize> screenshotSizes{QSize(1366, 768), QSize(700, 900)};

// The rows of a look test, columns "dark" and "size": light and dark at each screenshot size.
inline void addLookRows()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QSize>("size");
    for (const bool dark : {false, true}) {
        for (const QSize &size : screenshotSizes) {
            QTest::addRow("%s %dx%d", dark ? "dark" : "light", size.width(), size.height())
                << dark << size;
        }
    }
}

// The texts `root` shows: those of its shown widgets that have one (labels, the kit's texts,
// buttons, fields), with their accessible names, and the texts a shown widget paints itself.
inline QStringList shownTexts(const QWidget *root)
{
    QStringList texts;
    const auto take = [&texts](const QWidget *w) {
        if (!w->isVisible())
            return;
        if (const auto *custom = qobject_cast<const CustomText *>(w)) {
            if (!custom->text().isEmpty())
                texts.append(custom->text());
        } else if (const int at = w->metaObject()->indexOfProperty("text"); at >= 0) {
            const QString text = w->metaObject()->property(at).read(w).toString();
            if (!text.isEmpty())
                texts.append(text);
        }
        if (!w->accessibleName().isEmpty())
            texts.append(w->accessibleName());
        for (const PaintedTexts *painted :
             w->findChildren<PaintedTexts *>(Qt::FindDirectChildrenOnly)) {
            for (const PaintedText *text : painted->texts()) {
                if (!text->text().isEmpty() && !text->geometry().isEmpty())
                    texts.append(text->text());
            }
        }
    };
    // The cells of a shown list or grid, as far as a screen holds them.
    const auto cells = [&texts](const QAbstractItemView *view) {
        const QAbstractItemModel *model = view->isVisible() ? view->model() : nullptr;
        if (!model)
            return;
        for (int row = 0; row < std::min(model->rowCount(), 200); ++row)
            for (int column = 0; column < model->columnCount(); ++column) {
                const QString text = model->index(row, column).data().toString();
                if (!text.isEmpty())
                    texts.append(text);
            }
    };
    take(root);
    for (const QWidget *w : root->findChildren<QWidget *>()) {
        take(w);
        if (const auto *view = qobject_cast<const QAbstractItemView *>(w))
            cells(view);
    }
    return texts;
}

// What a look test checks of what its picture shows: every text of `texts` on a shown widget
// of `root` (a text holding it counts) and every name of `names` a shown widget's. Empty when
// all are there, else what is missing, for the failure's message:
//     const QString missing = look_test::missingFrom(page, {u"Total"_s}, {u"saveButton"_s});
//     QVERIFY2(missing.isEmpty(), qPrintable(missing));
inline QString missingFrom(const QWidget *root, const QStringList &texts,
                           const QStringList &names = {})
{
    const QStringList shown = shownTexts(root);
    for (const QString &text : texts) {
        if (std::none_of(shown.cbegin(), shown.cend(),
                         [&](const QString &s) { return s.contains(text); }))
            return QStringLiteral("no text \"") + text + QStringLiteral("\" among: ") +
                   shown.join(QStringLiteral(" | "));
    }
    for (const QString &name : names) {
        const QList<QWidget *> named = root->findChildren<QWidget *>(name);
        if ((root->objectName() != name || !root->isVisible()) &&
            std::none_of(named.cbegin(), named.cend(),
                         [](const QWidget *w) { return w->isVisible(); }))
            return QStringLiteral("no shown widget named ") + name;
    }
    return {};
}

// Writes the widget's picture to $ORVANE_TEST_OUTPUT/<name>.png when that folder is named.
// A layout told of a change waits for its posted request, and a grab does not send it: the
// picture would show the widgets where they stood before the last change (a pager's text cut
// short, its buttons missing). A few rounds, as one layout's pass can ask its parent's again.
inline void saveScreenshot(QWidget *widget, const QString &name)
{
    const QString folder = qEnvironmentVariable("ORVANE_TEST_OUTPUT");
    if (folder.isEmpty())
        return;
    for (int round = 0; round < 4; ++round)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(screenshot_file::savePng(widget->grab(),
                                     QDir(folder).filePath(name + QStringLiteral(".png"))));
}

} // namespace look_test
