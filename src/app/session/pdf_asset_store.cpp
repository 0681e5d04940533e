#include "app/session/pdf_asset_store.h"

#include "app/core/app_assets.h"
#include "app/session/pdf_config.h"
#include "app/utils/log.h"

#include <QFile>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A catalogue path ("assets/fonts/...") names a resource; an absolute path (a test's own file)
// is read as it is.
QString templateAssetFile(const QString &path)
{
    if (path.startsWith(u'/') || path.startsWith(u':'))
        return path;
    return u":/"_s + path;
}

// Appends the catalogue's files that the list does not hold yet. A file that cannot be read is
// logged and skipped: stopping there would leave every font after it missing without a word.
// Entries already loaded (by an earlier sign-in of this process) are not added again, and an
// entry that failed then is tried again.
template<typename Model>
void loadCatalogue(const QList<PdfFontModel> &catalogue, QList<Model> &loaded)
{
    for (qsizetype i = 0; i < catalogue.size(); ++i) {
        const QString id = QString::number(i);
        const bool present = std::any_of(loaded.cbegin(), loaded.cend(),
                                         [&id](const Model &m) { return m.id == id; });
        if (present)
            continue;
        QFile file(templateAssetFile(catalogue[i].path));
        if (!file.open(QIODevice::ReadOnly)) {
            writeLog(u"[ERROR] Template asset "_s + catalogue[i].path + u" cannot be read: "_s +
                     file.errorString());
            continue;
        }
        loaded.append(Model{id, catalogue[i].name, file.readAll()});
    }
    // Kept in catalogue order, so that a file found at a later sign-in takes its place.
    std::stable_sort(loaded.begin(), loaded.end(),
                     [](const Model &a, const Model &b) { return a.id.toInt() < b.id.toInt(); });
}

} // namespace

void PdfAssetStore::getInvoiceFonts()
{
    initAppAssets();
    loadCatalogue(PdfConfig::fontList, invoiceFonts);
}

void PdfAssetStore::getInvoiceIcons()
{
    initAppAssets();
    loadCatalogue(PdfConfig::iconList, invoiceIcons);
}

void PdfAssetStore::reset()
{
    invoiceIcons.clear();
    invoiceFonts.clear();
}
