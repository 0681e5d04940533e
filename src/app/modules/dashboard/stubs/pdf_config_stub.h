#pragma once

// Stand-in for the template feature's catalogues of fonts and icons until that feature lands
// with its asset files; it replaces this file with its own PdfConfig. Until then both
// catalogues are empty and the session loads no template fonts or icons.

#include <QList>
#include <QString>

struct PdfAssetEntry
{
    QString id;
    QString name;
    // Where the file is read from (a resource path such as ":/assets/...").
    QString assetPath;
};

struct PdfConfig
{
    static inline QList<PdfAssetEntry> fontList;
    static inline QList<PdfAssetEntry> iconList;
};
