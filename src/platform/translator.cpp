#include "platform/translator.h"

namespace {

class NoTranslator final : public Translator
{
public:
    bool isAvailable() const override { return false; }
    QCoro::Task<std::optional<QString>> translate(QString, QString, QString) override
    {
        co_return std::nullopt;
    }
};

std::unique_ptr<Translator> &installed()
{
    static std::unique_ptr<Translator> translator = std::make_unique<NoTranslator>();
    return translator;
}

} // namespace

Translator &Translator::current()
{
    return *installed();
}

void Translator::install(std::unique_ptr<Translator> translator)
{
    installed() = translator ? std::move(translator) : std::make_unique<NoTranslator>();
}
