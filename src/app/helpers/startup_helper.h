#pragma once

#include "app/data/json/codec.h"

#include <QList>
#include <QString>

#include <QCoroTask>

#include <chrono>
#include <functional>
#include <optional>

class QWidget;

// One step of the start-up checklist: a shared list loaded right after sign-in.
// `status` is one of "Pending", "loading", "completed", "error".
struct ItemLine
{
    QString name;
    QString status;

    template<typename M = ItemLine>
    static constexpr auto fields()
    {
        return codec::fields(codec::field("name", &M::name, codec::byDefault(u"")),
                             codec::field("status", &M::status, codec::byDefault(u"")));
    }
    CODEC_RECORD(ItemLine);
};

// The start-up checklist as the session controller holds it (`startupModel`). The flags start
// unset: the main layout covers its content only while `isCompleted` is false.
struct StartupControllerModel
{
    std::optional<bool> isLoading;
    std::optional<bool> isCompleted;
    std::optional<bool> isError;
    // Names of the steps that reported "error" in the last round.
    QList<QString> errors;
    QList<ItemLine> itemLines;

    template<typename M = StartupControllerModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("isLoading", &M::isLoading),
                             field("isCompleted", &M::isCompleted), field("isError", &M::isError),
                             field("errors", &M::errors, codec::emptyWhenAbsent),
                             field("itemLines", &M::itemLines, codec::emptyWhenAbsent));
    }
    CODEC_RECORD(StartupControllerModel);
};

// The start-up checklist: the loaders started at sign-in report their status here by step
// name, and a poll counts the finished steps every round, reruns the failed ones and gives up
// after `maxRounds`. The checklist lives in the session controller's `startupModel`; every
// operation is a no-op while no session controller is registered.
//
// A step's loader is provided by the feature that owns the step's list (provideLoader), which
// reports through setStatusHandler() when the load starts and ends; "Day Register" is the
// session's own.
class StartupHelper
{
public:
    // The step names, in display order.
    static const QList<QString> &stepNames();

    // Starts a step's load; false when there was nothing to run (its controller is gone).
    using Loader = std::function<bool()>;
    // Installs the loader of the step named `stepName` (letter case ignored); an empty loader
    // withdraws it. Not for "Day Register".
    static void provideLoader(const QString &stepName, Loader loader);
    static constexpr int maxRounds = 8;

    // Builds the checklist for a business user and starts the poll; nothing for a portal
    // employee ("orvane_hrm_user").
    static void handleLoading(const QString &userType);
    // Sets the status of the step named `name` (letter case ignored); unknown names do nothing.
    static void setStatusHandler(const QString &name, const QString &status);
    // One series of up to `rounds()` rounds.
    static QCoro::Task<void> doHandler();
    // Reruns the loaders of the steps named in `errors`.
    static void handleErroredProcess();
    // "Retry": every step that has not completed is run again in a new series.
    static void retryHandler();
    // The mark shown beside a step; the caller owns the widget.
    static QWidget *getStatusWidget(const QString &status, QWidget *parent = nullptr);

    // Time between rounds; 2 seconds unless a test shortens it.
    static std::chrono::milliseconds roundInterval();
    static void setRoundInterval(std::chrono::milliseconds interval);
    // Rounds in a series; `maxRounds` unless a test that shortens the round keeps the time the
    // checklist waits before it gives up.
    static int rounds();
    static void setRounds(int count);

    // Starts the loader of one step; false when none is provided or it ran nothing.
    static bool runLoader(const QString &stepName);

    // The program counts a step without a loader (its feature is not part of this build, so
    // there is nothing of it to load) as completed, instead of keeping the user behind "Syncing
    // Data" for a list that can never arrive. Off unless set, so tests can leave steps pending.
    static void setStepsWithoutLoaderComplete(bool enabled);
    // Whether a loader is provided for the step.
    static bool hasLoader(const QString &stepName);
};
