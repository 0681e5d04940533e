#pragma once

// Spreadsheet readers no one here wrote, run on exported files: SheetJS (node, from
// tools/node_modules), openpyxl (python3) and Gnumeric's ssconvert. A reader that is not
// installed gives a run with `missing` set, for the test to skip on; scripts/setup installs all
// three.

#include <QByteArray>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace outside_readers {

struct Run
{
    bool ok = false;
    bool missing = false;
    QByteArray out;
    QString error;
    QJsonObject json() const { return QJsonDocument::fromJson(out).object(); }
};

inline QString sourceDir()
{
    return qEnvironmentVariable("ORVANE_SOURCE_DIR");
}

inline Run run(const QString &program, const QStringList &arguments,
               const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    Run result;
    if (program.isEmpty()) {
        result.missing = true;
        return result;
    }
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForStarted(30'000) || !process.waitForFinished(120'000)) {
        result.error = program + QStringLiteral(" did not run: ") + process.errorString();
        return result;
    }
    result.out = process.readAllStandardOutput();
    result.ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!result.ok)
        result.error = program + QStringLiteral(": ") +
                       QString::fromUtf8(process.readAllStandardError() + result.out);
    return result;
}

inline QString script(const QString &name)
{
    return sourceDir() + QStringLiteral("/tests/app/utils/export/") + name;
}

// {"sheetCount", "cells": {"A1": {"type", "value", "shown", "format"}}}: "shown" is the text
// SheetJS formats under the cell's number format.
inline Run sheetJs(const QString &xlsxPath)
{
    const QString modules = sourceDir() + QStringLiteral("/tools/node_modules");
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    if (node.isEmpty() || !QFileInfo::exists(modules + QStringLiteral("/xlsx/package.json")))
        return run({}, {});
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("NODE_PATH"), modules);
    return run(node, {script(QStringLiteral("sheetjs_cells.cjs")), xlsxPath}, environment);
}

// The python3 that has openpyxl: the one on the path, else the system's (where Debian's
// python3-openpyxl installs it); empty when neither has it.
inline QString openpyxlPython()
{
    static const QString found = [] {
        QStringList candidates{QStandardPaths::findExecutable(QStringLiteral("python3")),
                               QStringLiteral("/usr/bin/python3")};
        for (const QString &python : candidates) {
            if (python.isEmpty() || !QFileInfo::exists(python))
                continue;
            if (run(python, {QStringLiteral("-c"), QStringLiteral("import openpyxl")}).ok)
                return python;
        }
        return QString();
    }();
    return found;
}

// {"sheetCount", "cells": {"A1": {"type", "value", "format"}}} as openpyxl reads the file.
inline Run openpyxl(const QString &xlsxPath)
{
    return run(openpyxlPython(), {script(QStringLiteral("openpyxl_cells.py")), xlsxPath});
}

// Gnumeric converts a file (a workbook, or a CSV as a spreadsheet program opens it) to another
// by the extension of `target`.
inline Run gnumeric(const QString &source, const QString &target, const QStringList &options = {})
{
    return run(QStandardPaths::findExecutable(QStringLiteral("ssconvert")),
               options + QStringList{source, target});
}

// The text Gnumeric shows in each cell of the first sheet, row by row, as CSV with every field
// quoted (read it with a CSV reader).
inline Run gnumericShownText(const QString &xlsxPath, const QString &csvPath)
{
    return gnumeric(xlsxPath, csvPath,
                    {QStringLiteral("--export-type=Gnumeric_stf:stf_assistant"),
                     QStringLiteral("-O"),
                     QStringLiteral("format=preserve quoting-mode=always separator=, eol=unix")});
}

// The rows of a CSV text whose fields may be quoted ("" inside quotes is one quote; a line
// break inside quotes belongs to the field).
inline QList<QStringList> csvRows(const QString &text)
{
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    bool any = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                field += c;
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
            any = true;
        } else if (c == u',') {
            row.append(field);
            field.clear();
        } else if (c == u'\n' || c == u'\r') {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            row.append(field);
            rows.append(row);
            row.clear();
            field.clear();
            any = false;
        } else {
            field += c;
            any = true;
        }
    }
    if (any || !field.isEmpty() || !row.isEmpty()) {
        row.append(field);
        rows.append(row);
    }
    return rows;
}

} // namespace outside_readers
