#include "app/helpers/entry_save.h"

#include "app/core/toast_center.h"
#include "app/data/api/failure_toast.h"
#include "app/routes/page_stack.h"
#include "app/widgets/alert_helper.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace entry_save {

namespace {

// How far behind this machine's clock the server's may run for a stored document to still count
// as made after the first try.
constexpr qint64 clockSkewSeconds = 120;

} // namespace

bool Unanswered::sameForm(const Mark &again) const
{
    // Totals are compared to well below a paisa: the server echoes what was sent, but a number
    // read back from text may differ from it in its last binary digit.
    return again.party == sent.party && again.lines == sent.lines &&
           std::abs(again.total - sent.total) < 1e-6;
}

bool Unanswered::couldBe(const Mark &stored) const
{
    if (!sameForm(stored))
        return false;
    if (!stored.createdAt || !stored.createdAt->isValid() || !firstTry.isValid())
        return true;
    return *stored.createdAt >= firstTry.addSecs(-clockSkewSeconds);
}

QString timedOutText(const Words &words)
{
    return u"The server did not answer in time: the %1 may have been saved. Check the %2 before "
           "saving it again."_s.arg(words.kind, words.list);
}

QString foundQuestion(const Words &words, const QString &name)
{
    // Short enough for the question's two lines.
    return u"%1 may be this %2. Open it instead?"_s.arg(
        name.isEmpty() ? u"A saved "_s + words.kind : name, words.document);
}

QString foundSubtitle(const Words &words)
{
    return u"No saves the %1 again as a new %2."_s.arg(words.document, words.kind);
}

QString checkFailedQuestion(const Words &words)
{
    return u"Could not check whether the %1 was saved. Check again?"_s.arg(words.document);
}

QString checkFailedSubtitle(const Words &words)
{
    return u"Nothing is sent again until the check answers; No keeps the %1 here."_s.arg(
        words.document);
}

QString checkFailedText(const Words &words)
{
    return u"Could not check whether the %1 was saved: nothing was sent again."_s.arg(
        words.document);
}

QString openingRefusal(bool noLines, bool loading)
{
    if (noLines)
        return u"Can't continue with empty cart"_s;
    return loading ? u"Please wait while loading"_s : QString();
}

void tellFailure(const api::Error &error, const QString &named)
{
    api::failureToast(error, named.isEmpty() ? api::FailureToast::on()
                                             : api::FailureToast::followedBy(named));
}

api::Error quietRefusal()
{
    return api::Error{api::ErrorKind::cancelled, 200, {}, std::nullopt, u"not saved"_s};
}

QCoro::Task<bool> askUser(QString question, QString subtitle)
{
    return alertBox(std::move(question), std::move(subtitle));
}

void snackbarError(const QString &text)
{
    snackbarV2(AlertType::error, text);
}

void snackbarSuccess(const QString &text)
{
    snackbarV2(AlertType::success, text);
}

void leavePage()
{
    PageStack::back();
}

} // namespace entry_save
