#pragma once

#include "app/session/pending_session_records.h"
#include "app/session/permanent_store.h"

#include <QList>

// The template fonts and icons loaded from the catalogues of pdf_config.h at sign-in; emptied
// when a session ends and loaded again, by appending, at the next sign-in.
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
