#pragma once

#include "app/core/rx.h"
#include "app/data/models/invoice_value_model.h"
#include "app/data/models/multi_select_item.h"
#include "app/data/models/template_model.h"
#include "app/helpers/design_studio/designer_nodes.h"
#include "app/helpers/design_studio/template_helper/invoice/invoice_design.h"
#include "app/helpers/design_studio/template_helper/screen/screen_pages.h"
#include "app/helpers/template_helper/invoice_controller.h"
#include "app/helpers/template_helper/print_document.h"
#include "app/routes/arguments/printing.h"

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The version-1 designer's state: its own copy of the template being designed (the designers'
// shared part, designer_nodes.h: every edit goes to the node of that copy with the id asked
// for), the selected node, the rendered PDF, receipt bytes and preview, and what renders and
// test-prints the template. Registered under InvoiceController while the studio is open, so the
// previews select and light nodes through it.
class LegacyDesignController
    : public InvoiceController
    , public design_studio::DesignerNodes<TemplateWidgetModel>
{
    Q_OBJECT
public:
    using Node = TemplateWidgetModel;

    // Opened with `arguments`; none opens a new "Invoice" on "A4" with no sample.
    explicit LegacyDesignController(std::optional<route_args::InvoiceStudio> arguments,
                                    QObject *parent = nullptr);

    RxList<MultiSelectItem> selectedLocations;
    // Always empty; the colour rows append it to their captions, so refreshing it redraws them.
    Rx<QString> colorRefresh;
    std::optional<TemplateHelper::PrintDocument> sampleDocument;
    Rx<QByteArray> posBytes;
    Rx<QByteArray> pdfBytes{QByteArray(8, '\0')};
    Rx<bool> isPdfView{true};
    Rx<bool> isCopied{false};
    Rx<design_studio::PreviewPages> previewItems;
    Rx<qint64> selectedLibraryIndex{0};
    // The error of the latest render that failed; empty after one that succeeded.
    Rx<QString> renderError;
    const QStringList barcodeTypes{QStringLiteral("Code39"), QStringLiteral("Code128"),
                                   QStringLiteral("GS128"), QStringLiteral("DataMatrix")};

    // Renders the template as it stands; only the latest of overlapping renders is kept, and a
    // failure keeps what was shown and says why once.
    QCoro::Task<> getData() override;
    // The test print of the last render on the printers marked for invoices.
    QCoro::Task<> printTest();

    void getRefresh() override;
    void addWidget(qint64 index);
    Node getWidget() override;
    Node getWidgetPos() override;
    // A receipt table whose column widths do not fill the 12-unit line is not saved.
    std::optional<QString> saveRefusal() const override;

    // The card colour of the selected node: the primary colour, at 20 % in the light theme.
    static QColor getOnSelectedColor();

    // What draws a page template to its PDF (TemplateHelper::getTemplate unless replaced): a
    // stand-in can end two renders in either order.
    using PdfRenderer = std::function<QCoro::Task<design_studio::invoice_v2::InvoiceDesign>(
        TemplateModel, TemplateHelper::PrintDocument)>;
    void setPdfRenderer(PdfRenderer renderer) { m_renderPdf = std::move(renderer); }

private:
    void renderFailed(const QString &why);

    quint64 m_renderSerial = 0;
    PdfRenderer m_renderPdf;
};
