#include "app/session/pdf_config.h"

#include <algorithm>

using namespace Qt::StringLiterals;

QList<PdfFontModel> PdfConfig::fontList = {
    {u"1"_s, u"TitanOne Regular"_s, u"assets/fonts/TitanOne-Regular.ttf"_s},
    {u"2"_s, u"UbuntuMono"_s, u"assets/fonts/UbuntuMono-Regular.ttf"_s},
    {u"3"_s, u"Prata-Regular"_s, u"assets/fonts/Prata-Regular.ttf"_s},
    {u"4"_s, u"Arabic Iran Sans Web"_s, u"assets/fonts/IRANSansWeb(FaNum).ttf"_s},
    {u"5"_s, u"Malayalam Ambili Normal"_s, u"assets/fonts/ML-TTAmbili Normal.ttf"_s},
    {u"6"_s, u"Malayalam Ambili Bold"_s, u"assets/fonts/ML-TTAmbili Bold.ttf"_s},
    {u"7"_s, u"Malayalam Ambili Italic"_s, u"assets/fonts/ML-TTAmbili Italic.ttf"_s},
    {u"8"_s, u"Malayalam Ambili Bold Italic"_s, u"assets/fonts/ML-TTAmbili BoldItalic.ttf"_s},
    {u"9"_s, u"TTChandrika Bold"_s, u"assets/fonts/ML-TTChandrika Bold.ttf"_s},
    {u"10"_s, u"Arabic Iran Sans Web Bold"_s, u"assets/fonts/IRANSansWeb(FaNum) Bold.ttf"_s},
    {u"11"_s, u"Arabic GoldenLotus"_s, u"assets/fonts/GoldenLotus Regular.ttf"_s},
    {u"12"_s, u"Arabic NotoSans"_s, u"assets/fonts/NotoSansArabic-Regular.ttf"_s},
    {u"13"_s, u"Arabic NotoSans Medium"_s, u"assets/fonts/NotoSansArabic-Medium.ttf"_s},
    {u"14"_s, u"Arabic NotoSans Bold"_s, u"assets/fonts/NotoSansArabic-Bold.ttf"_s},
    {u"15"_s, u"Malayalam NotoSans"_s, u"assets/fonts/NotoSansMalayalam-Regular.ttf"_s},
    {u"16"_s, u"Malayalam Indulekha"_s, u"assets/fonts/ML_TT_Indulekha_Normal.ttf"_s},
    {u"17"_s, u"NotoSans"_s, u"assets/fonts/NotoSans-Regular.ttf"_s},
};

QList<PdfIconModel> PdfConfig::iconList = {
    {u"0"_s, u"Whatsapp"_s, u"assets/icons/whatsapp rounded.png"_s},
    {u"1"_s, u"Facebook"_s, u"assets/icons/facebook rounded.png"_s},
    {u"2"_s, u"Instagram"_s, u"assets/icons/instagram rounded.png"_s},
    {u"3"_s, u"Twitter"_s, u"assets/icons/twitter rounded.png"_s},
    {u"4"_s, u"Phone"_s, u"assets/icons/phone-call.png"_s},
    {u"5"_s, u"Email"_s, u"assets/icons/email_icon.png"_s},
};

QStringList PdfConfig::fontNameList()
{
    QStringList names{u"Default"_s};
    for (const PdfFontModel &font : fontList)
        names.append(font.name);
    return names;
}

QStringList PdfConfig::iconNameList()
{
    QStringList names;
    for (const PdfIconModel &icon : iconList)
        names.append(icon.name);
    return names;
}

const QStringList &PdfConfig::fontStyleList()
{
    static const QStringList list{u"Normal"_s, u"Italic"_s};
    return list;
}

const QStringList &PdfConfig::textAlignmentList()
{
    static const QStringList list{u"Default"_s, u"Left"_s, u"Center"_s, u"Right"_s, u"Justify"_s};
    return list;
}

const QStringList &PdfConfig::textDirectionList()
{
    static const QStringList list{u"LTR"_s, u"RTL"_s};
    return list;
}

const QStringList &PdfConfig::columnYAxisList()
{
    static const QStringList list{u"Start"_s,        u"End"_s,         u"Center"_s,
                                  u"SpaceBetween"_s, u"SpaceAround"_s, u"SpaceEvenly"_s};
    return list;
}

const QStringList &PdfConfig::columnXAxisList()
{
    static const QStringList list{u"Start"_s, u"End"_s, u"Center"_s, u"Stretch"_s};
    return list;
}

const QStringList &PdfConfig::stackAlignmentList()
{
    static const QStringList list{
        u"Center"_s,       u"TopLeft"_s,     u"TopCenter"_s,  u"TopRight"_s,    u"BottomLeft"_s,
        u"BottomCenter"_s, u"BottomRight"_s, u"CenterLeft"_s, u"CenterRight"_s, u"Custom"_s};
    return list;
}

const QStringList &PdfConfig::barcodeTypes()
{
    static const QStringList list{u"Code39"_s, u"Code128"_s, u"GS128"_s, u"DataMatrix"_s};
    return list;
}

const QStringList &PdfConfig::posTextSizeList()
{
    static const QStringList list{u"Size1"_s, u"Size2"_s, u"Size3"_s, u"Size4"_s,
                                  u"Size5"_s, u"Size6"_s, u"Size7"_s, u"Size8"_s};
    return list;
}

const QStringList &PdfConfig::posTextFontList()
{
    static const QStringList list{u"FontA"_s, u"FontB"_s};
    return list;
}

const QStringList &PdfConfig::posTextAlignList()
{
    static const QStringList list{u"Left"_s, u"Center"_s, u"Right"_s};
    return list;
}

const QStringList &PdfConfig::posQrCodeType()
{
    static const QStringList list{u"QRCorrection H"_s, u"QRCorrection L"_s, u"QRCorrection M"_s,
                                  u"QRCorrection Q"_s};
    return list;
}

const QStringList &PdfConfig::posBarcodeFontList()
{
    static const QStringList list{u"FontA"_s, u"FontB"_s,    u"FontC"_s,   u"FontD"_s,
                                  u"FontE"_s, u"SpecialA"_s, u"SpecialB"_s};
    return list;
}

const QStringList &PdfConfig::posBarcodeAlignList()
{
    static const QStringList list{u"Below"_s, u"Above"_s, u"Both"_s, u"None"_s};
    return list;
}

const PdfFontDataModel *findTemplateFont(const QList<PdfFontDataModel> &fonts, const QString &name)
{
    const auto it = std::find_if(fonts.cbegin(), fonts.cend(),
                                 [&name](const PdfFontDataModel &f) { return f.name == name; });
    return it == fonts.cend() ? nullptr : &*it;
}

const PdfIconDataModel *findTemplateIcon(const QList<PdfIconDataModel> &icons, const QString &name)
{
    const auto it = std::find_if(icons.cbegin(), icons.cend(),
                                 [&name](const PdfIconDataModel &i) { return i.name == name; });
    return it == icons.cend() ? nullptr : &*it;
}
