#pragma once

#include "app/data/json/codec.h"

#include <QList>
#include <QString>

#include <optional>
#include <string>
#include <string_view>

// One node of a version-1 print template's widget tree. Most keys are generic: the same key
// holds another setting in another kind of node (`fullWidth` is bold on a text, `borderRadius`
// the angle of a rotation), so the record only keeps values and the renderers give them meaning.
// The font size travels under "Size"; a lower-case "size" is an unknown key.
struct TemplateWidgetModel
{
    QString id;
    std::optional<QString> title;
    std::optional<QString> title2;
    std::optional<QString> type;
    std::optional<double> size;
    QList<TemplateWidgetModel> children;
    QList<TemplateWidgetModel> tableFooter;
    QList<TemplateWidgetModel> tableStyles;
    QList<QString> valuesList;
    std::optional<double> height;
    std::optional<double> width;
    std::optional<QString> color;
    std::optional<QString> fillColor;
    std::optional<QString> boarderColor;
    std::optional<double> boarderWidth;
    std::optional<double> leftPadding;
    std::optional<double> rightPadding;
    std::optional<double> topPadding;
    std::optional<double> bottomPadding;
    std::optional<double> leftMargin;
    std::optional<double> rightMargin;
    std::optional<double> topMargin;
    std::optional<double> bottomMargin;
    std::optional<double> borderRadius;
    std::optional<bool> fullWidth;
    std::optional<bool> fullHeight;
    std::optional<qint64> flex;
    std::optional<bool> leftBorder;
    std::optional<bool> rightBorder;
    std::optional<bool> topBorder;
    std::optional<bool> bottomBorder;
    std::optional<QString> xAlignment;
    std::optional<QString> yAlignment;
    std::optional<QString> textHeight;
    std::optional<QString> textWidth;
    std::optional<QString> style;
    std::optional<QString> value;
    std::optional<bool> fixed;
    std::optional<bool> isLastPage;
    std::optional<bool> isTaxPage;
    std::optional<bool> isArabic;

    template<typename M = TemplateWidgetModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(
            field("id", &M::id), field("title", &M::title), field("title2", &M::title2),
            field("type", &M::type), field("Size", &M::size),
            field("children", &M::children, codec::emptyWhenAbsent),
            field("tableFooter", &M::tableFooter, codec::emptyWhenAbsent),
            field("tableStyles", &M::tableStyles, codec::emptyWhenAbsent),
            field("height", &M::height), field("width", &M::width), field("color", &M::color),
            field("fillColor", &M::fillColor), field("boarderColor", &M::boarderColor),
            field("boarderWidth", &M::boarderWidth), field("leftPadding", &M::leftPadding),
            field("rightPadding", &M::rightPadding), field("topPadding", &M::topPadding),
            field("bottomPadding", &M::bottomPadding), field("leftMargin", &M::leftMargin),
            field("rightMargin", &M::rightMargin), field("topMargin", &M::topMargin),
            field("bottomMargin", &M::bottomMargin),
            field("borderRadius", &M::borderRadius, codec::byDefault(0.0)),
            field("fullWidth", &M::fullWidth, codec::byDefault(false)),
            field("valuesList", &M::valuesList, codec::emptyWhenAbsent),
            field("fullHeight", &M::fullHeight, codec::byDefault(false)),
            field("flex", &M::flex, codec::byDefault(qint64(1))),
            field("leftBorder", &M::leftBorder, codec::byDefault(true)),
            field("rightBorder", &M::rightBorder, codec::byDefault(true)),
            field("topBorder", &M::topBorder, codec::byDefault(true)),
            field("bottomBorder", &M::bottomBorder, codec::byDefault(true)),
            field("xAlignment", &M::xAlignment), field("yAlignment", &M::yAlignment),
            field("textHeight", &M::textHeight), field("textWidth", &M::textWidth),
            field("fixed", &M::fixed, codec::trueOnly), field("value", &M::value),
            field("isTaxPage", &M::isTaxPage, codec::trueOnly),
            field("isLastPage", &M::isLastPage, codec::trueOnly),
            field("isArabic", &M::isArabic, codec::trueOnly), field("style", &M::style));
    }
    CODEC_RECORD(TemplateWidgetModel);
};

// The JSON text of a list of nodes / of one node (the legacy designer's copy buffer). The
// readers throw codec::ReadError on text that is not JSON of that shape.
QList<TemplateWidgetModel> templateWidgetModelsFromJson(std::string_view text);
TemplateWidgetModel templateWidgetModelFromJson(std::string_view text);
std::string templateWidgetModelToJson(const TemplateWidgetModel &node);
