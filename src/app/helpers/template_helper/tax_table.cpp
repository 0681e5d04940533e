#include "app/helpers/design_studio/template_helper/pdf/hsn_table.h"
#include "app/helpers/design_studio/template_helper/pdf/tax_texts.h"
#include "app/helpers/template_helper/table_support.h"
#include "app/helpers/template_helper/template_helper.h"
#include "app/utils/formatting.h"

using namespace Qt::StringLiterals;

namespace hsn_pdf {

using namespace legacy_pdf;

// The styles of the table drawn before the summary in this document, which the summary takes
// over so that it looks like the table above it.
struct Styles
{
    pdf::TextStyle head;
    pdf::TextStyle item;
    QColor headFill;
    TemplateWidgetModel itemNode;
    QMarginsF itemPadding;
};

Styles currentStyles()
{
    const SharedTableStyles &shared = sharedTableStyles();
    Styles s;
    s.head.size = shared.taxTableHeadStyle.size.value_or(10);
    s.head.color = templateColor(shared.taxTableHeadStyle.color, Qt::black);
    s.head.bold = shared.taxTableHeadBold.value_or(false);
    s.item.size = shared.taxTableItemStyle.size.value_or(10);
    s.item.color = templateColor(shared.taxTableItemStyle.color, Qt::black);
    s.item.bold = shared.taxTableItemBold.value_or(false);
    s.headFill = templateColor(shared.taxTableHeadStyle.fillColor, QColor(Qt::white));
    s.itemNode = shared.taxTableItemStyle;
    s.itemPadding = cellPadding(shared.taxTableItemStyle);
    return s;
}

// What the sale and purchase page layouts differ in: the number form, the grid's width, the code
// column's share and alignment, whether the rows close their frame at the bottom, the total's
// title.
design_studio::HsnPageLook pageLook(bool purchase)
{
    const Styles styles = currentStyles();
    const pdf::BorderSide grid{purchase ? 1.0 : 0.5, Qt::black};
    design_studio::HsnPageLook look;
    look.amount = purchase ? &formatting::twoDecimals : &formatting::money;
    look.codeShare = purchase ? 3 : 2;
    look.headerLines = grid;
    look.headerFill = styles.headFill;
    look.headerText = styles.head;
    look.paddedTaxTitles = false;
    look.localTaxTitleLines = grid;
    look.integratedTaxTitleLines = grid;
    look.bodyLines = grid;
    const TemplateWidgetModel &item = styles.itemNode;
    look.entryFrame.top = side(item, item.topBorder.value_or(false));
    look.entryFrame.left = side(item, item.leftBorder.value_or(false));
    look.entryFrame.right = side(item, item.rightBorder.value_or(false));
    if (purchase)
        look.entryFrame.bottom = side(item, item.bottomBorder.value_or(false));
    look.itemText = styles.item;
    look.codePadding = styles.itemPadding;
    look.codeAlign = purchase ? pdf::TextAlign::left : pdf::TextAlign::center;
    look.totalTitle = purchase ? u"Total"_s : u"Total "_s;
    look.totalPadding = styles.itemPadding;
    return look;
}

// Tax outside one state stands under "IGST", the SGST column kept empty, and the total row
// totals it there too.
design_studio::HsnRollLook rollLook()
{
    const Styles styles = currentStyles();
    design_studio::HsnRollLook look;
    look.amount = &formatting::money;
    look.keepsStateColumn = true;
    look.blankMissingRate = true;
    look.headerFill = styles.headFill;
    look.text = styles.item;
    look.codePadding = styles.itemPadding;
    look.totalPadding = styles.itemPadding;
    return look;
}

} // namespace hsn_pdf

pdf::ElementPtr TemplateHelper::taxTable(const std::optional<sale_model::TaxData> &taxData,
                                         bool intraState, int pageNumber, int itemPageCount,
                                         int linesPerPage, const QString &pageFormat)
{
    if (legacy_pdf::isRoll(pageFormat))
        return design_studio::hsnRollTable(taxData, intraState, hsn_pdf::rollLook());
    if (linesPerPage <= 0)
        linesPerPage = 10;
    return design_studio::hsnPageTable(
        design_studio::taxTableWindow(taxData, pageNumber, itemPageCount, linesPerPage, false),
        taxData, intraState, hsn_pdf::pageLook(false));
}

pdf::ElementPtr TemplateHelper::taxTablePurchase(const std::optional<sale_model::TaxData> &taxData,
                                                 bool intraState, int pageNumber, int itemPageCount,
                                                 int linesPerPage)
{
    if (linesPerPage <= 0)
        linesPerPage = 10;
    return design_studio::hsnPageTable(
        design_studio::taxTableWindow(taxData, pageNumber, itemPageCount, linesPerPage, false),
        taxData, intraState, hsn_pdf::pageLook(true));
}
