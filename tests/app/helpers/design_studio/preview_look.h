#pragma once

// The look tests of the designers' previews: a preview's pages shown in a pane that fills a
// window, its picture saved, and the paper checked white in either theme.

#include "app/widgets/preview/preview_view.h"

#include "../../widgets/look_test_support.h"

#include <QHBoxLayout>
#include <QString>
#include <QStringList>
#include <QTest>

#include <vector>

namespace preview_look {

// The rows of a preview look test, columns "kind", "dark" and "size": every kind in light and
// dark at each screenshot size.
inline void addKindRows(const QStringList &kinds)
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QSize>("size");
    for (const QString &kind : kinds)
        for (const bool dark : {false, true})
            for (const QSize &size : look_test::screenshotSizes)
                QTest::addRow("%s %s %dx%d", qPrintable(kind), dark ? "dark" : "light",
                              size.width(), size.height())
                    << kind << dark << size;
}

inline void showPages(const std::vector<pdf::ElementPtr> &pages, preview::Interaction *interaction,
                      QSize size, const QString &name)
{
    look_test::ShownWindow<QHBoxLayout> window;
    window.box->setContentsMargins(0, 0, 0, 0);
    auto *pane = window.add(new preview::Pane);
    QVERIFY(!pages.empty());
    pane->setPages(pages, interaction);
    window.show(size);
    QTRY_VERIFY(pane->pageViews().first()->height() > 0);
    look_test::saveScreenshot(&window.window, name);
    const QImage shot = pane->pageViews().first()->grab().toImage();
    QVERIFY(look_test::countPixels(shot, Qt::white) > shot.width() * shot.height() / 10);
}

// The file name of a look: "<prefix>_<kind>_<light|dark>_<width>x<height>".
inline QString shotName(const QString &prefix, QString kind, bool dark, QSize size)
{
    return QStringLiteral("%1_%2_%3_%4x%5")
        .arg(prefix, kind.replace(u' ', u'_'),
             dark ? QStringLiteral("dark") : QStringLiteral("light"))
        .arg(size.width())
        .arg(size.height());
}

} // namespace preview_look
