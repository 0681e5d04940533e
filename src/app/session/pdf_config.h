#pragma once

// The template designers' option lists and the catalogues of template fonts and icons that the
// session loads at sign-in. The catalogue files ship as resources under ":/" followed by their
// path.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One entry of the font or icon catalogue: its number, the name nodes select it by, the asset
// path of its file.
struct PdfFontModel
{
    QString id;
    QString name;
    QString path;

    bool operator==(const PdfFontModel &) const = default;
};
using PdfIconModel = PdfFontModel;

// A loaded template font: `id` is its position in PdfConfig::fontList counted from "0" (the
// catalogue counts from "1"), so lookups go by `name`.
struct PdfFontDataModel
{
    QString id;
    QString name;
    QByteArray data;

    bool operator==(const PdfFontDataModel &) const = default;
};

// A loaded template icon (PNG bytes); `id` as for fonts.
struct PdfIconDataModel
{
    QString id;
    QString name;
    QByteArray data;

    bool operator==(const PdfIconDataModel &) const = default;
};

struct PdfConfig
{
    // The catalogues; tests point them at files of their own.
    static QList<PdfFontModel> fontList;
    static QList<PdfIconModel> iconList;

    // The designer's font choice: "Default" (the page's standard font, never looked up), then
    // the catalogue's names.
    static QStringList fontNameList();
    static QStringList iconNameList();

    static const QStringList &fontStyleList();
    static const QStringList &textAlignmentList();
    static const QStringList &textDirectionList();
    static const QStringList &columnYAxisList();
    static const QStringList &columnXAxisList();
    static const QStringList &stackAlignmentList();
    static const QStringList &barcodeTypes();
    static const QStringList &posTextSizeList();
    static const QStringList &posTextFontList();
    static const QStringList &posTextAlignList();
    static const QStringList &posQrCodeType();
    static const QStringList &posBarcodeFontList();
    static const QStringList &posBarcodeAlignList();
};

// The first loaded font / icon of exactly that name, as the renderers look them up.
const PdfFontDataModel *findTemplateFont(const QList<PdfFontDataModel> &fonts, const QString &name);
const PdfIconDataModel *findTemplateIcon(const QList<PdfIconDataModel> &icons, const QString &name);
