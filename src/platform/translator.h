#pragma once

#include <QString>

#include <QCoroTask>

#include <memory>
#include <optional>

// A text translation service outside this system. The program installs the one it is configured
// for; without one, the client in place says it has no service and translates nothing, so a
// caller can tell the user instead of waiting.
class Translator
{
public:
    virtual ~Translator() = default;

    // False when no translation service is configured.
    virtual bool isAvailable() const = 0;
    // `text` from the language `from` into `to` (ISO 639-1 codes, "en", "ar"); nothing when the
    // service is missing or did not answer.
    virtual QCoro::Task<std::optional<QString>> translate(QString text, QString from,
                                                          QString to) = 0;

    // The client in place: the installed one, or one without a service.
    static Translator &current();
    // Puts a client in place (a test's fake); null puts back the one without a service.
    static void install(std::unique_ptr<Translator> translator);
};
