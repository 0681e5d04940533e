#pragma once

// The one save of every entry that makes a document (a till's bill, a sale return, a quotation,
// a purchase, a voucher): the refusal texts, the busy flag, the service, its failure told once,
// the event the lists follow, and back. It carries the rule for a save whose answer never came:
// the server may hold the document, so the entry keeps the form and says so, and the next save
// of the same form first looks for it among the kind's latest documents and offers to open it
// rather than booking it twice. An edit (a PATCH of a stored document) needs no look-up.

#include "app/core/busy_guard.h"
#include "app/core/rx.h"
#include "app/data/api/api_result.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <QCoroTask>

#include <functional>
#include <optional>

namespace entry_save {

// What tells one document from another after a save that went unanswered: its party, its total
// and its number of lines; a stored document also says when the server made it.
struct Mark
{
    QString party;
    double total = 0;
    qsizetype lines = 0;
    std::optional<QDateTime> createdAt;
};

// A creating save whose answer never came: what was sent, and when it was first sent.
struct Unanswered
{
    Mark sent;
    QDateTime firstTry;

    // The same form saved again: same party, total and lines.
    bool sameForm(const Mark &again) const;
    // A stored document that may be the unanswered one: the same form, made after the first try
    // (the server's clock may run a little behind this one's; a document without a creation time
    // is taken as a candidate, as the user is asked anyway).
    bool couldBe(const Mark &stored) const;
};

// The words the rule's texts use for the entry's document: "… may be this bill. Open it
// instead?", "the sale may have been saved", "Check the sales list".
struct Words
{
    QString document = QStringLiteral("bill");
    QString kind = QStringLiteral("sale");
    QString list = QStringLiteral("sales list");
};

// The texts, written once.
QString timedOutText(const Words &words);
QString foundQuestion(const Words &words, const QString &name);
QString foundSubtitle(const Words &words);
QString checkFailedQuestion(const Words &words);
QString checkFailedSubtitle(const Words &words);
QString checkFailedText(const Words &words);

// The refusal an entry's save opens with, in this order: a document of no lines ("Can't continue
// with empty cart"), then a load still running ("Please wait while loading"); empty when it has
// lines and nothing is loading.
QString openingRefusal(bool noLines, bool loading);

// A failed save told once, by the one failure table (a refused connection or an unknown server
// name says that the server cannot be reached and nothing was saved), then `named` when it is not
// empty.
void tellFailure(const api::Error &error, const QString &named = {});

// The load's result, its failure told once as tellFailure tells it: for a call handed to what
// reads only the result (an entry's document, through entry_screen::loadDocument).
template<typename R>
QCoro::Task<api::Result<R>> told(QCoro::Task<api::Result<R>> load)
{
    api::Result<R> result = co_await std::move(load);
    if (!result)
        tellFailure(result.error());
    co_return result;
}

// A reply the service read as "not saved" without a text of the server's (no "success" true):
// nothing is told, the form is kept.
api::Error quietRefusal();

// The toasts and the way back, kept out of the templates' includes.
void snackbarError(const QString &text);
void snackbarSuccess(const QString &text);
void leavePage();

// A question with a subtitle, answered by the user; the entry's tests answer it themselves.
using Ask = std::function<QCoro::Task<bool>(QString question, QString subtitle)>;
// The shared Yes/No question with its subtitle.
QCoro::Task<bool> askUser(QString question, QString subtitle);

template<typename R>
struct Sent;

// How a document is sent and looked for.
template<typename R>
struct Sending
{
    bool edit = false;
    // The post of a new document, or the patch of the stored one; the server's copy back.
    std::function<QCoro::Task<api::Result<R>>(R)> send;
    // The rule's parts, for a creating save (an edit needs none of them).
    std::function<Mark(const R &)> mark = {};
    // The kind's latest documents, in one request.
    std::function<QCoro::Task<api::Result<QList<R>>>()> latest = {};
    // The stored document's name in the question (its invoice number).
    std::function<QString(const R &)> nameOf = {};
    Words words = {};
    // What failed, said after the client's text of a failed save ("New Purchase Failed"); nothing
    // more when empty. A time-out is told as a save that may have been made, without it.
    QString failed = {};
    // Whether to open `stored` instead of saving again, and whether to check again after a
    // failed look-up; the shared question when unset.
    std::function<QCoro::Task<bool>(R stored, QString question, QString subtitle)> askOpen = {};
    Ask askAgain = {};
    // Told of the document the server holds (saved now, or the stored one opened) as soon as
    // that is known, whether or not the entry is still there: the entry's screen may close
    // while the save is on its way, and the lists that follow the event must not go on showing
    // what the server no longer holds (a draft billed, which could then be billed twice).
    std::function<void(const Sent<R> &)> stored = {};
};

// A record sent by a service that answers only whether it took it, its failures returned untold:
// the record sent is the one kept; a failure reaches the save as it came, which tells it once (a
// time-out as one that may have been saved); a reply that did not take the record (no "success"
// true) is told by nothing, the form kept.
template<typename R>
QCoro::Task<api::Result<R>> keptIfTaken(std::function<QCoro::Task<api::Result<bool>>(R)> service,
                                        R record)
{
    api::Result<bool> taken = co_await service(record);
    if (!taken)
        co_return taken.error();
    if (!*taken)
        co_return quietRefusal();
    co_return record;
}
template<typename R>
std::function<QCoro::Task<api::Result<R>>(R)>
keptIfTaken(std::function<QCoro::Task<api::Result<bool>>(R)> service)
{
    return [service = std::move(service)](R record) {
        return keptIfTaken<R>(service, std::move(record));
    };
}

// What came of a send: the document the server holds (saved now, or found and opened instead of
// saving again), or nothing (the failure has been told, the form is to be kept).
template<typename R>
struct Sent
{
    R document;
    bool found = false;
};

// Sends `built` as `how` says under the unanswered-save rule, whose state `pending` (the
// entry's own) keeps between saves. Nothing once `owner` went meanwhile, but `how.stored` has
// been told of a document the server took.
// `pending` is the owner's: it is touched only while the owner is alive.
// NOLINTBEGIN(cppcoreguidelines-avoid-reference-coroutine-parameters)
template<typename R>
QCoro::Task<std::optional<Sent<R>>> send(QObject *owner, std::optional<Unanswered> &pending,
                                         R built, Sending<R> how)
// NOLINTEND(cppcoreguidelines-avoid-reference-coroutine-parameters)
{
    const QPointer<QObject> alive(owner);
    const Ask askAgain = how.askAgain ? how.askAgain : Ask(askUser);
    const bool ruled = !how.edit && how.mark && how.latest;
    const std::optional<Mark> mark = ruled ? std::optional<Mark>(how.mark(built)) : std::nullopt;
    if (mark && pending && pending->sameForm(*mark)) {
        // Looked for until the look-up answers or the user stops: a save sent while the server
        // could not say whether it holds the document could book it twice.
        std::optional<R> stored;
        for (;;) {
            api::Result<QList<R>> latest = co_await how.latest();
            if (!alive)
                co_return std::nullopt;
            if (latest) {
                for (const R &candidate : *latest) {
                    if (pending && pending->couldBe(how.mark(candidate))) {
                        stored = candidate;
                        break;
                    }
                }
                break;
            }
            const bool again =
                co_await askAgain(checkFailedQuestion(how.words), checkFailedSubtitle(how.words));
            if (!alive)
                co_return std::nullopt;
            if (!again) {
                snackbarError(checkFailedText(how.words));
                co_return std::nullopt;
            }
        }
        if (stored) {
            const QString name = how.nameOf ? how.nameOf(*stored) : QString();
            QString question = foundQuestion(how.words, name);
            QString subtitle = foundSubtitle(how.words);
            bool open = false;
            if (how.askOpen)
                open = co_await how.askOpen(*stored, std::move(question), std::move(subtitle));
            else
                open = co_await askUser(std::move(question), std::move(subtitle));
            if (!alive)
                co_return std::nullopt;
            if (open) {
                pending.reset();
                Sent<R> opened{*stored, true};
                if (how.stored)
                    how.stored(opened);
                co_return opened;
            }
        }
    }
    const QDateTime tried = QDateTime::currentDateTime();
    api::Result<R> reply = co_await how.send(built);
    if (reply && how.stored)
        how.stored(Sent<R>{*reply, false});
    if (!alive)
        co_return std::nullopt;
    if (!reply) {
        // A write that ran out of time is no refusal: the server may have stored it, a new
        // document or an edit alike. The form is kept; a new document's next save looks for the
        // stored one first, while an edit sent again only patches the same document.
        if (reply.kind() == api::ErrorKind::timeout) {
            if (mark && (!pending || !pending->sameForm(*mark)))
                pending = Unanswered{*mark, tried};
            snackbarError(timedOutText(how.words));
        } else {
            tellFailure(reply.error(), how.failed);
        }
        co_return std::nullopt;
    }
    if (mark)
        pending.reset();
    co_return Sent<R>{std::move(*reply), false};
}

// The whole save of an entry's document.
template<typename R>
struct Save
{
    // The document to send, or the refusal told instead (the entry's checks, in their order).
    std::function<std::optional<R>(QString *refusal)> build;
    Sending<R> sending;
    // After the server took it (or the stored one was opened): the event the lists follow, told
    // even when the entry has gone meanwhile (Sending::stored).
    std::function<void(const Sent<R> &)> announce = {};
    // The success toast; none when empty.
    QString message = {};
    // Back to the page before once saved.
    bool back = true;
};

// The build of an entry whose builder gives its record, or none with the refusal (a `record`
// and a `refusal` member).
template<typename R, typename Builder>
std::function<std::optional<R>(QString *refusal)> builtBy(Builder builder)
{
    return [builder = std::move(builder)](QString *refusal) -> std::optional<R> {
        auto built = builder();
        if (!built.record && refusal)
            *refusal = built.refusal;
        return std::move(built.record);
    };
}

// The refusal is told; a second press while a save is on its way sends nothing; else the
// document goes out under `busy`, and once the server holds it the event (told even when the
// owner has gone meanwhile), the toast and the way back follow. Nothing is lost on a failure:
// the entry keeps all that was entered.
// NOLINTBEGIN(cppcoreguidelines-avoid-reference-coroutine-parameters)
template<typename R>
QCoro::Task<std::optional<Sent<R>>> save(QObject *owner, Rx<bool> &busy,
                                         std::optional<Unanswered> &pending, Save<R> how)
// NOLINTEND(cppcoreguidelines-avoid-reference-coroutine-parameters)
{
    QString refusal;
    std::optional<R> built = how.build(&refusal);
    if (!built) {
        if (!refusal.isEmpty())
            snackbarError(refusal);
        co_return std::nullopt;
    }
    // A second press while the first is on its way sends nothing (an entry whose build does not
    // say "Please wait while loading" is still never sent twice at once).
    if (busy())
        co_return std::nullopt;
    const QPointer<QObject> alive(owner);
    if (how.announce) {
        // Before what the sending was told to do itself: the recipe's event is the entry's.
        how.sending.stored = [announce = std::move(how.announce),
                              own = std::move(how.sending.stored)](const Sent<R> &sent) {
            announce(sent);
            if (own)
                own(sent);
        };
    }
    std::optional<Sent<R>> sent;
    {
        BusyGuard guard(busy);
        sent = co_await send(owner, pending, std::move(*built), std::move(how.sending));
        if (!alive)
            co_return std::nullopt;
    }
    if (!sent)
        co_return std::nullopt;
    if (how.back)
        leavePage();
    if (!how.message.isEmpty())
        snackbarSuccess(how.message);
    co_return sent;
}

} // namespace entry_save
