#pragma once

#include "app/data/json/codec.h"

#include <QList>
#include <QString>

#include <optional>
#include <string>
#include <string_view>

// One node of a version-2 print template's widget tree: page (PDF) and receipt templates alike.
// A node uses only the keys of its kind (`type`); the others stay empty. `children`,
// `tableStyles` and `tableFooter` are empty when made in code and written as null then, but
// read as empty lists, so a node written and read back differs only in those defaults.
struct TemplateWidgetModelV2
{
    QString id;
    std::optional<QString> title;
    std::optional<QString> titleArabic;
    std::optional<QString> type;
    std::optional<double> fontSize;
    std::optional<double> letterSpace;
    std::optional<double> height;
    std::optional<double> width;
    std::optional<double> boarderWidth;
    std::optional<bool> fixed;
    std::optional<QString> textColor;
    std::optional<QString> value;
    std::optional<QString> valueType;
    std::optional<QString> customFieldValueRef;
    std::optional<QString> customFieldTitle;
    std::optional<qint64> flex;
    std::optional<bool> isBold;
    std::optional<bool> isTextSuffix;
    std::optional<bool> fullHeight;
    std::optional<bool> fullWidth;
    std::optional<bool> isLastPage;
    std::optional<bool> isTaxPage;
    std::optional<QString> textFont;
    std::optional<QString> textStyle;
    std::optional<QString> textAlign;
    std::optional<QString> textDirection;
    std::optional<QString> fillColor;
    std::optional<QString> borderColor;
    std::optional<QString> xAlignment;
    std::optional<QString> yAlignment;
    std::optional<QString> barcodeType;
    std::optional<QString> color;
    std::optional<QString> tableHeaderBgColor;
    std::optional<QString> tableHeaderTextColor;
    std::optional<QString> tableHeaderBorderColor;
    std::optional<double> tableHeaderPadding;
    std::optional<bool> tableHeaderIsBold;
    std::optional<QString> tableItemBgColor;
    std::optional<QString> tableItemBgColor2;
    std::optional<QString> tableItemTextColor;
    std::optional<QString> tableItemBorderColor;
    std::optional<QString> tableItemColorMode;
    std::optional<double> tableItemPadding;
    std::optional<bool> tableItemIsBold;
    std::optional<bool> tableItemNameIsSeparate;
    std::optional<QString> tableFooterBgColor;
    std::optional<QString> tableFooterTextColor;
    std::optional<QString> tableFooterBorderColor;
    std::optional<double> tableFooterPadding;
    std::optional<bool> tableFooterIsBold;
    std::optional<QString> tableHeaderTextAlign;
    std::optional<QString> tableItemTextAlign;
    std::optional<QString> tableFooterTextAlign;
    std::optional<double> leftPadding;
    std::optional<double> rightPadding;
    std::optional<double> topPadding;
    std::optional<double> bottomPadding;
    std::optional<double> leftMargin;
    std::optional<double> rightMargin;
    std::optional<double> topMargin;
    std::optional<double> bottomMargin;
    std::optional<double> borderRadius;
    std::optional<double> angle;
    std::optional<bool> leftBorder;
    std::optional<bool> rightBorder;
    std::optional<bool> topBorder;
    std::optional<bool> bottomBorder;
    std::optional<bool> showBarcodeValue;
    std::optional<bool> showNarration;
    std::optional<bool> isArabic;
    std::optional<bool> showTableBorder;
    std::optional<bool> showTableFooter;
    std::optional<bool> showTax;
    std::optional<QString> stackAlignment;
    std::optional<QString> alignment;
    std::optional<double> stackXAlignment;
    std::optional<double> stackYAlignment;
    std::optional<double> positionedLeft;
    std::optional<double> positionedRight;
    std::optional<double> positionedTop;
    std::optional<double> positionedBottom;
    std::optional<bool> posTextReverse;
    std::optional<bool> posTextTurn90;
    std::optional<bool> posTextUnderLine;
    std::optional<QList<TemplateWidgetModelV2>> children;
    std::optional<QList<TemplateWidgetModelV2>> tableFooter;
    std::optional<QList<TemplateWidgetModelV2>> tableStyles;
    std::optional<QString> posTextHeight;
    std::optional<QString> posTextWidth;
    QList<QString> valuesList;

    template<typename M = TemplateWidgetModelV2>
    static constexpr auto fields()
    {
        using codec::field;
        const auto noNodes = codec::byDefault([] { return QList<TemplateWidgetModelV2>(); });
        return codec::fields(
            field("id", &M::id), field("title", &M::title), field("type", &M::type),
            field("valueType", &M::valueType, codec::byDefault(u"General")),
            field("customFieldValueRef", &M::customFieldValueRef),
            field("customFieldTitle", &M::customFieldTitle), field("fontSize", &M::fontSize),
            field("textColor", &M::textColor), field("isTaxPage", &M::isTaxPage),
            field("angle", &M::angle), field("isArabic", &M::isArabic),
            field("titleArabic", &M::titleArabic), field("isLastPage", &M::isLastPage),
            field("showTableBorder", &M::showTableBorder),
            field("showTableFooter", &M::showTableFooter), field("showTax", &M::showTax),
            field("showNarration", &M::showNarration),
            field("tableHeaderBgColor", &M::tableHeaderBgColor),
            field("tableHeaderTextColor", &M::tableHeaderTextColor),
            field("tableHeaderBorderColor", &M::tableHeaderBorderColor),
            field("tableHeaderPadding", &M::tableHeaderPadding),
            field("tableHeaderIsBold", &M::tableHeaderIsBold),
            field("tableItemBgColor", &M::tableItemBgColor),
            field("tableItemTextColor", &M::tableItemTextColor),
            field("tableItemBorderColor", &M::tableItemBorderColor),
            field("tableItemPadding", &M::tableItemPadding),
            field("tableItemIsBold", &M::tableItemIsBold),
            field("tableItemBgColor2", &M::tableItemBgColor2),
            field("tableItemColorMode", &M::tableItemColorMode),
            field("tableItemNameIsSeparate", &M::tableItemNameIsSeparate),
            field("tableFooterBgColor", &M::tableFooterBgColor),
            field("tableFooterTextColor", &M::tableFooterTextColor),
            field("tableFooterBorderColor", &M::tableFooterBorderColor),
            field("tableFooterPadding", &M::tableFooterPadding),
            field("tableFooterIsBold", &M::tableFooterIsBold),
            field("tableHeaderTextAlign", &M::tableHeaderTextAlign),
            field("tableItemTextAlign", &M::tableItemTextAlign),
            field("tableFooterTextAlign", &M::tableFooterTextAlign),
            field("tableStyles", &M::tableStyles, noNodes),
            field("children", &M::children, noNodes),
            field("tableFooter", &M::tableFooter, noNodes), field("value", &M::value),
            field("isBold", &M::isBold), field("textFont", &M::textFont),
            field("showBarcodeValue", &M::showBarcodeValue), field("textStyle", &M::textStyle),
            field("color", &M::color), field("textAlign", &M::textAlign),
            field("textDirection", &M::textDirection), field("letterSpace", &M::letterSpace),
            field("isTextSuffix", &M::isTextSuffix), field("height", &M::height),
            field("width", &M::width), field("fixed", &M::fixed),
            field("barcodeType", &M::barcodeType), field("fullHeight", &M::fullHeight),
            field("fullWidth", &M::fullWidth), field("boarderWidth", &M::boarderWidth),
            field("leftPadding", &M::leftPadding), field("rightPadding", &M::rightPadding),
            field("topPadding", &M::topPadding), field("bottomPadding", &M::bottomPadding),
            field("leftMargin", &M::leftMargin), field("rightMargin", &M::rightMargin),
            field("topMargin", &M::topMargin), field("bottomMargin", &M::bottomMargin),
            field("borderRadius", &M::borderRadius, codec::byDefault(0.0)),
            field("leftBorder", &M::leftBorder, codec::byDefault(true)),
            field("rightBorder", &M::rightBorder, codec::byDefault(true)),
            field("topBorder", &M::topBorder, codec::byDefault(true)),
            field("bottomBorder", &M::bottomBorder, codec::byDefault(true)),
            field("fillColor", &M::fillColor), field("borderColor", &M::borderColor),
            field("xAlignment", &M::xAlignment), field("yAlignment", &M::yAlignment),
            field("flex", &M::flex), field("stackAlignment", &M::stackAlignment),
            field("stackXAlignment", &M::stackXAlignment, codec::byDefault(0.0)),
            field("stackYAlignment", &M::stackYAlignment, codec::byDefault(0.0)),
            field("positionedLeft", &M::positionedLeft),
            field("positionedRight", &M::positionedRight),
            field("positionedTop", &M::positionedTop),
            field("positionedBottom", &M::positionedBottom),
            field("posTextHeight", &M::posTextHeight), field("posTextWidth", &M::posTextWidth),
            field("posTextReverse", &M::posTextReverse), field("posTextTurn90", &M::posTextTurn90),
            field("posTextUnderLine", &M::posTextUnderLine, codec::byDefault(false)),
            field("alignment", &M::alignment),
            field("valuesList", &M::valuesList, codec::emptyWhenAbsent));
    }
    CODEC_RECORD(TemplateWidgetModelV2);
};

// The JSON text of a list of nodes / of one node (the designer's copy buffer). The readers
// throw codec::ReadError on text that is not JSON of that shape.
QList<TemplateWidgetModelV2> templateWidgetModelsV2FromJson(std::string_view text);
TemplateWidgetModelV2 templateWidgetModelV2FromJson(std::string_view text);
std::string templateWidgetModelV2ToJson(const TemplateWidgetModelV2 &node);
