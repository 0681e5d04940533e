#pragma once

#include "app/data/json/codec.h"
#include "app/data/models/template_widget_model.h"
#include "app/data/models/template_widget_model_v2.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>
#include <string>
#include <string_view>

// A picture an image node of a template shows; `devicePath` is set once it was fetched.
struct ExternalImage
{
    std::optional<QString> url;
    std::optional<QString> name;
    std::optional<QString> devicePath;

    template<typename M = ExternalImage>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("url", &M::url), field("name", &M::name),
                             field("devicePath", &M::devicePath));
    }
    CODEC_RECORD(ExternalImage);
};

// The nine kinds of template, in the gallery's tab order. A template carries the name of its
// kind in `type`.
enum class TemplateTypes {
    Invoice,
    JobSheet,
    Barcode,
    PurchaseVoucher,
    Voucher,
    InvoicePos,
    KOT,
    KotPos,
    JobSheetLabel,
};

// Every kind, in the gallery's order.
QList<TemplateTypes> templateTypesInOrder();
// "Invoice", "JobSheet", ...: what `type` holds and what the gallery sends as its query.
QString templateTypeName(TemplateTypes type);
// "TemplateTypes.Invoice", ...
QString templateTypeText(TemplateTypes type);
std::optional<TemplateTypes> templateTypeFromName(const QString &name);
// The preference key under which the business's own templates of the kind are kept.
QString templateListPrefKey(TemplateTypes type);

// A print template: the page settings of one design and its widget tree, `widgetLinesV2` for
// `version` 2 and above, `widgetLines` for version 1 (or none). Written as the local lists keep
// it; the server's create and update bodies are the functions below.
struct TemplateModel
{
    std::optional<QString> id;
    std::optional<qint64> version;
    std::optional<QString> title;
    std::optional<QString> pageFormat;
    std::optional<QString> business;
    QList<QString> locations;
    std::optional<QString> location;
    std::optional<QString> type;
    std::optional<QString> subType;
    std::optional<QString> thumbnail;
    std::optional<double> margin;
    std::optional<bool> isDefault;
    std::optional<bool> isPrivate;
    std::optional<bool> isHsnSummary;
    std::optional<bool> isHeightInfinity;
    std::optional<qint64> itemLinePerPage;
    std::optional<qint64> hsnLinePerPage;
    std::optional<qint64> noOfItemPerPage;
    std::optional<qint64> noOfItemPerRow;
    std::optional<double> height;
    std::optional<double> width;
    std::optional<double> horizontalPadding;
    std::optional<double> verticalPadding;
    std::optional<double> pageHeight;
    std::optional<double> pageWidth;
    std::optional<double> aspectRatio;
    QList<TemplateWidgetModel> widgetLines;
    QList<TemplateWidgetModelV2> widgetLinesV2;
    QList<ExternalImage> externalImages;

    // The version the template's tree belongs to: an absent version counts as 1.
    bool isVersion2() const { return version.value_or(1) >= 2; }

    template<typename M = TemplateModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(
            field("_id", &M::id), field("locations", &M::locations, codec::emptyWhenAbsent),
            field("title", &M::title), field("pageFormat", &M::pageFormat),
            field("version", &M::version), field("business", &M::business),
            field("location", &M::location), field("type", &M::type), field("subType", &M::subType),
            field("thumbnail", &M::thumbnail), field("margin", &M::margin),
            field("height", &M::height), field("width", &M::width),
            field("horizontalPadding", &M::horizontalPadding),
            field("verticalPadding", &M::verticalPadding), field("isDefault", &M::isDefault),
            field("isPrivate", &M::isPrivate),
            field("isHsnSummary", &M::isHsnSummary, codec::trueOnly),
            field("isHeightInfinity", &M::isHeightInfinity, codec::trueOnly),
            field("itemLinePerPage", &M::itemLinePerPage),
            field("noOfItemPerPage", &M::noOfItemPerPage),
            field("noOfItemPerRow", &M::noOfItemPerRow), field("aspectRatio", &M::aspectRatio),
            field("pageHeight", &M::pageHeight), field("pageWidth", &M::pageWidth),
            field("hsnLinePerPage", &M::hsnLinePerPage, codec::byDefault(qint64(0))),
            field("widgetLines", &M::widgetLines, codec::emptyWhenAbsent),
            field("widgetLinesV2", &M::widgetLinesV2, codec::emptyWhenAbsent),
            field("externalImages", &M::externalImages, codec::emptyWhenAbsent));
    }
    CODEC_RECORD(TemplateModel);
};

// The local lists of the preference store: a JSON list of templates as toJson writes them.
// The reader throws codec::ReadError on anything else.
QList<TemplateModel> templateModelsFromJson(std::string_view text);
std::string templateModelsToJson(const QList<TemplateModel> &templates);

// A template as the server lists it: the tree of its own version (`widgetLinesV2` for version 2
// and above, `widgetLines` otherwise) arrives as the JSON text of its node list and is decoded
// before the record is read; an absent or null one is an empty tree, a list is taken as it is.
// Throws codec::ReadError naming the tree's key when its text is not a JSON list.
TemplateModel templateModelFromServer(const boost::json::object &listed);

// The designers' create and update bodies: the version-2 one sends `version` 2 and the
// version-2 tree, the version-1 one no version and the version-1 tree; either tree goes as the
// JSON text of its node list, the id under `id`.
QByteArray templateModelV2Body(const TemplateModel &t);
QByteArray templateModelV1Body(const TemplateModel &t);
// The gallery's import of a shared template as an own copy of `business` (the signed-in one):
// no id, the tree of the template's version as JSON text, the other tree null, the paddings
// repeated as margins, "isDefault" false unless the template's is true.
QByteArray templateModelImportBody(const TemplateModel &t, const QString &business);
