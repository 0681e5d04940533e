#pragma once

#include <QDir>
#include <QString>
#include <QTest>

// The pictures a picker must refuse although their headers read (tests/data/pictures): one cut
// short in the middle of its data, a header claiming 40000 × 40000 pixels, and a legal
// 6000 × 6000 picture, whose pixels are more than Qt decodes for any view of the program. A
// picture picker's test adds these rows and checks that each is refused naming its file.
namespace bad_pictures {

inline QString path(const QString &name)
{
    return QDir(qEnvironmentVariable("ORVANE_SOURCE_DIR"))
        .filePath(QStringLiteral("tests/data/pictures/") + name);
}

// Rows of a `_data` table: the file's name and what its refusal says after the name.
inline void addRows()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("reason");
    QTest::newRow("cut short") << QStringLiteral("cut-short.png")
                               << QStringLiteral("the picture is damaged or cut short");
    QTest::newRow("40000 x 40000") << QStringLiteral("40000x40000.png")
                                   << QStringLiteral("the picture is 40000 × 40000 pixels");
    QTest::newRow("6000 x 6000") << QStringLiteral("6000x6000.png")
                                 << QStringLiteral("the picture is 6000 × 6000 pixels");
}

// The refusal's start for the row's file.
inline QString refusalOf(const QString &file, const QString &reason)
{
    return QStringLiteral("Cannot use \"%1\": %2").arg(file, reason);
}

} // namespace bad_pictures
