#pragma once

// The catalogues of template fonts and icons that the session loads at sign-in. The template
// feature fills them when it registers, with its asset files; until then both are empty and the
// session loads no template fonts or icons.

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
