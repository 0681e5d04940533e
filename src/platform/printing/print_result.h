#pragma once

#include <QString>

// The outcome of one send or print job. A failure always carries a message a person can act on
// ("Connection refused", "No USB printer named ..."); nothing is reported as done unless the
// bytes were handed to the printer's connection or the job to the print system.
struct PrintResult
{
    bool ok = false;
    QString error;

    static PrintResult success() { return {true, {}}; }
    static PrintResult failure(QString message) { return {false, std::move(message)}; }
    explicit operator bool() const { return ok; }
};
