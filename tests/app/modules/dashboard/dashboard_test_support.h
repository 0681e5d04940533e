#pragma once

// What the tests of the dashboard area's pages share.

#include "app/widgets/custom_text.h"

#include <QStringList>
#include <QWidget>

// The texts of the CustomText children of `root` of that object name, in order.
inline QStringList shownTexts(const QWidget *root, const QString &name)
{
    QStringList out;
    for (const CustomText *t : root->findChildren<CustomText *>(name))
        out << t->text();
    return out;
}
