#pragma once

// What the tests of the dashboard area's pages share.

#include "app/widgets/custom_text.h"
#include "app/widgets/painted_text.h"

#include <QRect>
#include <QStringList>
#include <QWidget>

// The texts of `root`'s descendants of that name, in order: the CustomText children's and the
// texts their widgets paint themselves under that name.
inline QStringList shownTexts(const QWidget *root, const QString &name)
{
    QStringList out;
    for (const QObject *child : root->findChildren<QObject *>()) {
        if (const auto *text = qobject_cast<const CustomText *>(child)) {
            if (text->objectName() == name)
                out << text->text();
        } else if (const auto *painted = qobject_cast<const PaintedTexts *>(child)) {
            for (const PaintedText *text : painted->texts()) {
                if (text->name() == name)
                    out << text->text();
            }
        }
    }
    return out;
}

// Where the first text of that name stands in `root`, a painted one included; empty if none.
inline QRect shownTextPlace(const QWidget *root, const QString &name)
{
    for (const QObject *child : root->findChildren<QObject *>()) {
        if (const auto *text = qobject_cast<const CustomText *>(child)) {
            if (text->objectName() == name)
                return QRect(text->mapTo(root, QPoint()), text->size());
        } else if (const auto *painted = qobject_cast<const PaintedTexts *>(child)) {
            const auto *host = static_cast<const QWidget *>(painted->parent());
            for (const PaintedText *text : painted->texts()) {
                if (text->name() == name)
                    return QRect(host->mapTo(root, text->geometry().topLeft()),
                                 text->geometry().size());
            }
        }
    }
    return {};
}
