#include "export_file.h"

#include "export_table.h"

#include "app/utils/filename_santizer.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace grid_export {

QString fileNameComponent(const QString &text)
{
    QString name = sanitizeFilename(text);
    for (QChar &c : name) {
        if (c == u'\\' || c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = u'_';
    }
    if (!name.isEmpty() && name.count(u'.') == name.size())
        return u"_"_s;
    return name;
}

QString reportFileName(const QString &businessName, const QString &title, const QString &extension)
{
    const QString business = businessName.isEmpty() ? u"Orvane"_s : businessName;
    return fileNameComponent(business) + u"-Reports-"_s + fileNameComponent(title) + u'.' +
           fileNameComponent(extension);
}

QString writeExportFile(const QString &folder, const QString &fileName, const QByteArray &bytes)
{
    if (fileName.isEmpty() || fileName != fileNameComponent(fileName) || fileName.contains(u'/'))
        throw ExportError(u"\"%1\" is not a file name."_s.arg(fileName));
    const QDir dir(folder);
    if (!dir.exists())
        throw ExportError(u"The folder %1 does not exist."_s.arg(QDir::toNativeSeparators(folder)));
    QString path = dir.filePath(fileName);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw ExportError(
            u"Could not write %1: %2"_s.arg(QDir::toNativeSeparators(path), file.errorString()));
    if (file.write(bytes) != bytes.size() || !file.commit())
        throw ExportError(
            u"Could not write %1: %2"_s.arg(QDir::toNativeSeparators(path), file.errorString()));
    return path;
}

} // namespace grid_export
