#include "app/utils/filename_santizer.h"

QString sanitizeFilename(const QString &input)
{
    static constexpr char16_t forbidden[] = u"/:*?\"<>|";
    QString result = input;
    for (QChar &c : result) {
        for (const char16_t f : forbidden) {
            if (f != 0 && c.unicode() == f) {
                c = u'_';
                break;
            }
        }
    }
    return result;
}
