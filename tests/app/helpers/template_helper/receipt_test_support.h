#pragma once

// Receipt templates built node by node, and what a printer makes of their bytes (the printer
// model of tests/support, written from the command reference apart from the encoder).

#include "app/data/models/printer_model.h"
#include "app/data/models/template_model.h"
#include "app/session/session_state.h"
#include "support/escpos_printer.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>

#include <functional>

namespace receipt_test {

// Bills print on the receipt printers only: no PDF job to wait for or clean up.
inline void printOnPosPrintersOnly(SessionState &session)
{
    SettingsModel settings = session.settings();
    SettingsModel::Printer switches;
    switches.isPosPrinterActive = true;
    switches.isPdfPrinterActive = false;
    settings.printer = switches;
    session.settings = settings;
}

// A network receipt printer on this machine; the test's listener takes its port.
inline PrinterModel loopbackPrinter(const QString &name)
{
    PrinterModel printer;
    printer.name = name;
    printer.type = QStringLiteral("PrinterType.network");
    printer.method = 0;
    printer.address = QStringLiteral("127.0.0.1");
    return printer;
}

inline QByteArray hex(const char *spaced)
{
    return QByteArray::fromHex(QByteArray(spaced).replace(' ', ""));
}

inline QString spacedHex(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

inline TemplateWidgetModel v1Node(const QString &type,
                                  const std::function<void(TemplateWidgetModel &)> &set = {})
{
    TemplateWidgetModel n;
    n.id = type;
    n.type = type;
    if (set)
        set(n);
    return n;
}

inline TemplateModel v1Template(const QString &type, QList<TemplateWidgetModel> nodes,
                                const QString &pageFormat = QStringLiteral("Roll80"))
{
    TemplateModel t;
    t.type = type;
    t.pageFormat = pageFormat;
    t.widgetLines = std::move(nodes);
    return t;
}

// A printed stream as the printer model reads it; fails the test on a command it does not know.
struct Printed
{
    EscPosPrinter printer;
    bool ok = false;
    QString error;

    Printed(const QByteArray &bytes, int dots = 576, bool doubleByteAtReset = false)
        : printer(dots, doubleByteAtReset)
    {
        ok = printer.feed(bytes);
        error = printer.error();
    }

    // The texts of the printed lines, in order; an empty line is "".
    QStringList lines() const
    {
        QStringList out;
        for (const EscPosPrinter::Output &o : printer.outputs())
            if (o.kind == EscPosPrinter::Kind::Line)
                out.append(QString::fromLatin1(o.text()));
        return out;
    }
    // The runs of one printed line: the columns with something in them, left to right.
    static QStringList cells(const EscPosPrinter::Output &line)
    {
        QStringList out;
        for (const EscPosPrinter::Run &run : line.runs)
            out.append(QString::fromLatin1(run.text));
        return out;
    }
    QList<EscPosPrinter::Output> of(EscPosPrinter::Kind kind) const
    {
        QList<EscPosPrinter::Output> out;
        for (const EscPosPrinter::Output &o : printer.outputs())
            if (o.kind == kind)
                out.append(o);
        return out;
    }
    // The printed lines that have text, with their runs.
    QList<EscPosPrinter::Output> textLines() const { return printer.lines(); }
};

// A golden file of tests/data/receipts as bytes: two hex digits a byte, blanks and line breaks
// between them. ORVANE_WRITE_GOLDEN=1 rewrites the file from `actual` instead.
inline QByteArray golden(const QString &name, const QByteArray &actual)
{
    const QString path = qEnvironmentVariable("ORVANE_SOURCE_DIR") +
                         QStringLiteral("/tests/data/receipts/") + name + QStringLiteral(".hex");
    if (qEnvironmentVariableIntValue("ORVANE_WRITE_GOLDEN") == 1) {
        QFile out(path);
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            for (qsizetype i = 0; i < actual.size(); i += 16)
                out.write(actual.mid(i, 16).toHex(' ').toUpper() + '\n');
        }
        return actual;
    }
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    return QByteArray::fromHex(in.readAll().simplified().replace(' ', ""));
}

} // namespace receipt_test
