#pragma once

#include "app/session/pdf_config.h"
#include "app/session/permanent_store.h"

#include <QList>

// The template fonts and icons loaded from the catalogues of pdf_config.h at sign-in; emptied
// when a session ends and loaded again at the next sign-in. A file that cannot be read is
// logged and left out; the others load.
class PdfAssetStore
{
public:
    static PdfAssetStore *instance() { return permanentStore<PdfAssetStore>(); }

    QList<PdfIconDataModel> invoiceIcons;
    QList<PdfFontDataModel> invoiceFonts;

    void getInvoiceFonts();
    void getInvoiceIcons();
    void reset();
};
