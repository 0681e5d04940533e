#include "app/session/pdf_asset_store.h"

#include "app/session/pdf_config.h"

#include <QFile>

#include <algorithm>

namespace {

// Appends the catalogue's files that the list does not hold yet; the first file that cannot be
// read ends the walk. Entries already loaded (by an earlier sign-in of this process) are not
// added again, and an entry that failed then is tried again.
template<typename Model>
void loadCatalogue(const QList<PdfAssetEntry> &catalogue, QList<Model> &loaded)
{
    for (qsizetype i = 0; i < catalogue.size(); ++i) {
        const QString id = QString::number(i);
        const bool present = std::any_of(loaded.cbegin(), loaded.cend(),
                                         [&id](const Model &m) { return m.id == id; });
        if (present)
            continue;
        QFile file(catalogue[i].assetPath);
        if (!file.open(QIODevice::ReadOnly))
            return;
        loaded.append(Model{id, catalogue[i].name, file.readAll()});
    }
}

} // namespace

void PdfAssetStore::getInvoiceFonts()
{
    loadCatalogue(PdfConfig::fontList, invoiceFonts);
}

void PdfAssetStore::getInvoiceIcons()
{
    loadCatalogue(PdfConfig::iconList, invoiceIcons);
}

void PdfAssetStore::reset()
{
    invoiceIcons.clear();
    invoiceFonts.clear();
}
