#include "app/data/models/template_model.h"

using namespace Qt::StringLiterals;

CODEC_RECORD_DEFINE(ExternalImage);
CODEC_RECORD_DEFINE(TemplateModel);

namespace {

struct TemplateTypeRow
{
    TemplateTypes type;
    const char16_t *name;
    const char16_t *prefKey;
};

constexpr TemplateTypeRow templateTypeRows[] = {
    {TemplateTypes::Invoice, u"Invoice", u"invoiceTemplateList"},
    {TemplateTypes::JobSheet, u"JobSheet", u"jobsheetTemplateList"},
    {TemplateTypes::Barcode, u"Barcode", u"barcodeTemplateList"},
    {TemplateTypes::PurchaseVoucher, u"PurchaseVoucher", u"purchaseTemplateList"},
    {TemplateTypes::Voucher, u"Voucher", u"paymentVoucherTemplateList"},
    {TemplateTypes::InvoicePos, u"InvoicePos", u"invoicePOSTemplateList"},
    {TemplateTypes::KOT, u"KOT", u"kotTemplateList"},
    {TemplateTypes::KotPos, u"KotPos", u"kotPOSTemplateList"},
    {TemplateTypes::JobSheetLabel, u"JobSheetLabel", u"jobsheetLabelTemplateList"},
};

const TemplateTypeRow &templateTypeRow(TemplateTypes type)
{
    return templateTypeRows[int(type)];
}

// A tree as the server keeps it in the bodies: the JSON text of its node list.
template<typename Node>
QString templateTreeText(const QList<Node> &nodes)
{
    return QString::fromStdString(codec::listToJson(nodes));
}

// The keys both designers send, up to the tree; `version` only in the version-2 body.
QByteArray templateSaveBody(const TemplateModel &t, bool version2)
{
    codec::Writer w;
    w.add("id", t.id).add("title", t.title);
    if (version2)
        w.add("version", qint64(2));
    w.add("locations", std::optional<QList<QString>>(t.locations))
        .add("pageFormat", t.pageFormat)
        .add("business", t.business)
        .add("location", t.location)
        .add("type", t.type)
        .add("isDefault", t.isDefault.value_or(false))
        .add("margin", t.margin)
        .add("itemLinePerPage", t.itemLinePerPage)
        .add("isHsnSummary", t.isHsnSummary)
        .add("noOfItemPerPage", t.noOfItemPerPage)
        .add("noOfItemPerRow", t.noOfItemPerRow)
        .add("height", t.height)
        .add("width", t.width)
        .add("verticalPadding", t.verticalPadding)
        .add("horizontalPadding", t.horizontalPadding)
        .add("hsnLinePerPage", t.hsnLinePerPage)
        .add("isPrivate", t.isPrivate.value_or(false))
        .add("pageHeight", t.pageHeight)
        .add("pageWidth", t.pageWidth)
        .add("aspectRatio", t.aspectRatio)
        .add("isHeightInfinity", t.isHeightInfinity)
        .add("thumbnail", t.thumbnail)
        .add("subType", t.subType);
    if (version2)
        w.add("widgetLinesV2", templateTreeText(t.widgetLinesV2));
    else
        w.add("widgetLines", templateTreeText(t.widgetLines));
    return codec::encodeBytes(w.take());
}

// One listed template with the tree of its version decoded from its text. Already a list (or
// absent, or null) is taken as it is; any other kind is left for the reader to refuse.
boost::json::object templateWithTreeDecoded(const boost::json::object &listed)
{
    boost::json::object out(listed, boost::json::storage_ptr());
    const boost::json::value *version = out.if_contains("version");
    const bool version2 = version && version->is_number() && version->to_number<double>() >= 2;
    const char *treeKey = version2 ? "widgetLinesV2" : "widgetLines";
    boost::json::value *tree = out.if_contains(treeKey);
    if (!tree || tree->is_null()) {
        out[treeKey] = boost::json::array();
    } else if (tree->is_string()) {
        const boost::json::string_view text = tree->get_string();
        boost::json::value nodes;
        try {
            nodes = codec::parse(std::string_view(text.data(), text.size()));
        } catch (const codec::ReadError &) {
            throw codec::ReadError(QString::fromLatin1(treeKey),
                                   u"expected the JSON text of a node list"_s);
        }
        if (!nodes.is_array())
            throw codec::ReadError(QString::fromLatin1(treeKey),
                                   u"expected the JSON text of a node list"_s);
        *tree = std::move(nodes);
    }
    return out;
}

} // namespace

QList<TemplateTypes> templateTypesInOrder()
{
    QList<TemplateTypes> types;
    for (const TemplateTypeRow &row : templateTypeRows)
        types.append(row.type);
    return types;
}

QString templateTypeName(TemplateTypes type)
{
    return QString::fromUtf16(templateTypeRow(type).name);
}

QString templateTypeText(TemplateTypes type)
{
    return u"TemplateTypes."_s + templateTypeName(type);
}

std::optional<TemplateTypes> templateTypeFromName(const QString &name)
{
    for (const TemplateTypeRow &row : templateTypeRows) {
        if (name == QStringView(row.name))
            return row.type;
    }
    return std::nullopt;
}

QString templateListPrefKey(TemplateTypes type)
{
    return QString::fromUtf16(templateTypeRow(type).prefKey);
}

QList<TemplateModel> templateModelsFromJson(std::string_view text)
{
    return codec::listFromJson<TemplateModel>(text);
}

TemplateModel templateModelFromServer(const boost::json::object &listed)
{
    return TemplateModel::fromJson(templateWithTreeDecoded(listed));
}

std::string templateModelsToJson(const QList<TemplateModel> &templates)
{
    return codec::listToJson(templates);
}

QByteArray templateModelV2Body(const TemplateModel &t)
{
    return templateSaveBody(t, true);
}

QByteArray templateModelV1Body(const TemplateModel &t)
{
    return templateSaveBody(t, false);
}

QByteArray templateModelImportBody(const TemplateModel &t, const QString &business)
{
    const bool version2 = t.isVersion2();
    codec::Writer w;
    // No id: the copy is a new template of the importing business, never the shared one's.
    w.add("title", t.title)
        .add("version", t.version)
        .add("pageFormat", t.pageFormat)
        .add("business", business)
        .add("location", t.location)
        .add("type", t.type)
        .add("isDefault", t.isDefault.value_or(false))
        .add("margin", t.margin)
        .add("itemLinePerPage", t.itemLinePerPage)
        .add("height", t.height)
        .add("width", t.width)
        .add("horizontalMargin", t.horizontalPadding)
        .add("verticalMargin", t.verticalPadding)
        .add("hsnLinePerPage", t.hsnLinePerPage)
        .add("noOfItemPerPage", t.noOfItemPerPage)
        .add("noOfItemPerRow", t.noOfItemPerRow)
        .add("isHsnSummary", t.isHsnSummary)
        .add("horizontalPadding", t.horizontalPadding)
        .add("verticalPadding", t.verticalPadding)
        .add("thumbnail", t.thumbnail)
        .add("pageHeight", t.pageHeight)
        .add("pageWidth", t.pageWidth)
        .add("aspectRatio", t.aspectRatio)
        .add("isHeightInfinity", t.isHeightInfinity);
    if (version2)
        w.addNull("widgetLines").add("widgetLinesV2", templateTreeText(t.widgetLinesV2));
    else
        w.add("widgetLines", templateTreeText(t.widgetLines)).addNull("widgetLinesV2");
    return codec::encodeBytes(w.take());
}
