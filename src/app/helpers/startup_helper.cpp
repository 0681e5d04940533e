#include "app/helpers/startup_helper.h"

#include "app/core/container.h"
#include "app/data/json/codec.h"
#include "app/session/userstate_controller.h"
#include "app/theme/theme_helper.h"
#include "app/utils/log.h"
#include "app/widgets/app_assets.h"
#include "app/widgets/snackbar.h"
#include "app/widgets/svg_picture.h"

#include <QDebug>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <qcoro/qcorotimer.h>

#include <exception>

using namespace Qt::StringLiterals;

namespace {

const QString pendingStatus = u"Pending"_s;
const QString loadingStatus = u"loading"_s;
const QString completedStatus = u"completed"_s;
const QString errorStatus = u"error"_s;

std::chrono::milliseconds &interval()
{
    static std::chrono::milliseconds value = std::chrono::seconds(2);
    return value;
}

int &roundCount()
{
    static int value = StartupHelper::maxRounds;
    return value;
}

// Raised by every new checklist (a new sign-in). A series of an earlier checklist stops at its
// next round instead of judging steps it was not started for. Retry keeps the number: its
// series belongs to the same checklist and may overlap the one still running.
quint64 &generation()
{
    static quint64 value = 0;
    return value;
}

UserstateController *startupSession()
{
    return Container::find<UserstateController>();
}

// The steps in display order; the session loads "Day Register" itself, every other step's
// loader is provided by the feature that owns its list.
const QList<QString> &stepOrder()
{
    static const QList<QString> names{u"Categories"_s,
                                      u"Users Master"_s,
                                      u"Variations"_s,
                                      u"Brands"_s,
                                      u"Day Register"_s,
                                      u"Repair Status Master"_s,
                                      u"Repair Checklist Master"_s};
    return names;
}

const QString sessionStep = u"Day Register"_s;

QHash<QString, StartupHelper::Loader> &providedLoaders()
{
    static QHash<QString, StartupHelper::Loader> loaders;
    return loaders;
}

// The step's name as the checklist spells it, or empty for none.
QString stepNamed(const QString &name)
{
    for (const QString &step : stepOrder()) {
        if (step.compare(name, Qt::CaseInsensitive) == 0)
            return step;
    }
    return {};
}

// The marks beside the steps, drawn rather than composed so that each is one small widget.
class StatusMark : public QWidget
{
public:
    enum class Kind { pending, loading, completed, error, none };

    StatusMark(Kind kind, QWidget *parent)
        : QWidget(parent)
        , m_kind(kind)
    {
        static const char *const names[] = {"statusPending", "statusLoading", "statusCompleted",
                                            "statusError", "statusNone"};
        setObjectName(QString::fromLatin1(names[int(kind)]));
        const int side = kind == Kind::loading ? 30 : 25;
        setFixedSize(side, side);
        setAttribute(Qt::WA_TranslucentBackground);
        if (kind == Kind::loading) {
            // Eight dots; one turn every 1.2 s.
            auto *timer = new QTimer(this);
            timer->setInterval(1200 / dotCount);
            connect(timer, &QTimer::timeout, this, [this] {
                m_phase = (m_phase + 1) % dotCount;
                update();
            });
            timer->start();
        }
    }

    Kind kind() const { return m_kind; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor primary = ThemeHelper::primaryColor();
        switch (m_kind) {
        case Kind::pending: {
            QColor fill = primary;
            fill.setAlphaF(0.1);
            drawDisc(p, fill);
            drawTick(p, Qt::gray);
            break;
        }
        case Kind::completed:
            drawDisc(p, primary);
            drawTick(p, Qt::white);
            break;
        case Kind::loading: drawSpinner(p, primary); break;
        case Kind::error:
        case Kind::none: break;
        }
    }

private:
    static constexpr int dotCount = 8;

    void drawDisc(QPainter &p, const QColor &colour)
    {
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawEllipse(rect());
    }

    // A tick 15 wide, centred.
    void drawTick(QPainter &p, const QColor &colour)
    {
        const QPointF c = QRectF(rect()).center();
        QPainterPath tick;
        tick.moveTo(c + QPointF(-6.0, 0.5));
        tick.lineTo(c + QPointF(-2.0, 4.5));
        tick.lineTo(c + QPointF(7.0, -4.5));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(colour, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(tick);
    }

    void drawSpinner(QPainter &p, const QColor &colour)
    {
        const QPointF c = QRectF(rect()).center();
        const qreal radius = width() / 2.0 - 4.0;
        p.setPen(Qt::NoPen);
        for (int i = 0; i < dotCount; ++i) {
            // The dot at the phase is the brightest; the ones behind it fade out.
            const int age = (m_phase - i + dotCount) % dotCount;
            QColor dot = colour;
            dot.setAlphaF(1.0 - age / qreal(dotCount));
            p.setBrush(dot);
            const qreal angle = 2 * M_PI * i / dotCount;
            p.drawEllipse(c + QPointF(radius * std::cos(angle), radius * std::sin(angle)), 3.0,
                          3.0);
        }
    }

    Kind m_kind;
    int m_phase = 0;
};

} // namespace

namespace {

bool &stepsWithoutLoaderComplete()
{
    static bool enabled = false;
    return enabled;
}

} // namespace

void StartupHelper::setStepsWithoutLoaderComplete(bool enabled)
{
    stepsWithoutLoaderComplete() = enabled;
}

void StartupHelper::provideLoader(const QString &stepName, Loader loader)
{
    const QString step = stepNamed(stepName);
    Q_ASSERT_X(!step.isEmpty() && step != sessionStep, "StartupHelper::provideLoader",
               "not a step a feature loads");
    if (loader)
        providedLoaders().insert(step, loader);
    else
        providedLoaders().remove(step);
}

bool StartupHelper::hasLoader(const QString &stepName)
{
    const QString step = stepNamed(stepName);
    return step == sessionStep || providedLoaders().contains(step);
}

const QList<QString> &StartupHelper::stepNames()
{
    return stepOrder();
}

std::chrono::milliseconds StartupHelper::roundInterval()
{
    return interval();
}

void StartupHelper::setRoundInterval(std::chrono::milliseconds value)
{
    interval() = value;
}

int StartupHelper::rounds()
{
    return roundCount();
}

void StartupHelper::setRounds(int count)
{
    roundCount() = count;
}

void StartupHelper::handleLoading(const QString &userType)
{
    if (userType == u"orvane_hrm_user")
        return;
    UserstateController *controller = startupSession();
    if (!controller) {
        snackbarV2(AlertType::error, u"Startup Controller ERRFLD"_s);
        return;
    }
    ++generation();
    controller->startupModel.update([](StartupControllerModel &model) {
        model.itemLines.clear();
        for (const QString &name : stepNames())
            model.itemLines.append(ItemLine{name, pendingStatus});
        model.errors.clear();
        model.isCompleted = false;
        model.isLoading = true;
    });
    doHandler();
}

void StartupHelper::setStatusHandler(const QString &name, const QString &status)
{
    UserstateController *controller = startupSession();
    if (!controller)
        return;
    const QList<ItemLine> &lines = controller->startupModel().itemLines;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].name.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        if (lines[i].status == status)
            return;
        controller->startupModel.update(
            [i, &status](StartupControllerModel &model) { model.itemLines[i].status = status; });
        return;
    }
}

QCoro::Task<void> StartupHelper::doHandler()
{
    QPointer<UserstateController> controller(startupSession());
    if (!controller)
        co_return;
    const quint64 series = generation();
    controller->startupModel.update([](StartupControllerModel &model) {
        model.isLoading = true;
        model.isError = false;
    });

    // Read once: a series keeps the length it started with.
    const int lastRound = roundCount();
    for (int round = 1; round <= lastRound; ++round) {
        co_await QCoro::sleepFor(interval());
        // The session ended or a new checklist replaced this one: nothing left to follow.
        if (!controller || generation() != series || controller->startupModel().itemLines.isEmpty())
            co_return;

        if (stepsWithoutLoaderComplete()) {
            for (const ItemLine &line : QList<ItemLine>(controller->startupModel().itemLines)) {
                if (line.status != completedStatus && !hasLoader(line.name)) {
                    writeLog(u"[INFO] Start-up step \""_s + line.name +
                             u"\" has nothing to load in this build"_s);
                    setStatusHandler(line.name, completedStatus);
                }
            }
        }

        bool done = false;
        bool rerun = false;
        controller->startupModel.update([&](StartupControllerModel &model) {
            qsizetype completed = 0;
            model.errors.clear();
            for (const ItemLine &line : std::as_const(model.itemLines)) {
                if (line.status == completedStatus)
                    ++completed;
                else if (line.status == errorStatus)
                    model.errors.append(line.name);
            }
            done = completed == model.itemLines.size();
            rerun = !done && !model.errors.isEmpty();
            if (!done && round == lastRound) {
                model.isError = true;
                model.isLoading = false;
            }
        });
        if (done) {
            controller->startupModel.update([](StartupControllerModel &model) {
                model.isCompleted = true;
                model.isLoading = false;
            });
            co_return;
        }
        if (rerun)
            handleErroredProcess();
    }
}

void StartupHelper::handleErroredProcess()
{
    UserstateController *controller = startupSession();
    if (!controller)
        return;
    // A copy: a loader may report at once and change the model while this walks it.
    const QList<QString> errors = controller->startupModel().errors;
    for (const QString &name : errors)
        runLoader(name);
}

// Every step that has not completed counts as failed, not only those stuck in "loading": a
// step still "Pending" (its loader never started, or its controller came late) would otherwise
// never be run again and keep the user behind the overlay.
void StartupHelper::retryHandler()
{
    UserstateController *controller = startupSession();
    if (!controller)
        return;
    controller->startupModel.update([](StartupControllerModel &model) {
        for (ItemLine &line : model.itemLines) {
            if (line.status != completedStatus)
                line.status = errorStatus;
        }
    });
    doHandler();
}

bool StartupHelper::runLoader(const QString &stepName)
{
    const QString step = stepNamed(stepName);
    if (step.isEmpty())
        return false;
    if (step == sessionStep) {
        UserstateController *controller = startupSession();
        if (!controller)
            return false;
        controller->getDayRegister();
        return true;
    }
    // A copy: the loader may provide loaders itself while it runs.
    const Loader loader = providedLoaders().value(step);
    if (!loader || !loader()) {
        writeLog(u"[ERROR] Start-up step \""_s + step + u"\" has no loader to run"_s);
        return false;
    }
    return true;
}

QWidget *StartupHelper::getStatusWidget(const QString &status, QWidget *parent)
{
    const QString kind = status.toLower();
    StatusMark::Kind mark = StatusMark::Kind::none;
    if (kind == u"pending")
        mark = StatusMark::Kind::pending;
    else if (kind == u"loading")
        mark = StatusMark::Kind::loading;
    else if (kind == u"completed")
        mark = StatusMark::Kind::completed;
    else if (kind == u"error") {
        initAppAssets();
        auto *picture = new SvgPicture(u":/assets/svg/load_error.svg"_s, QSize(25, 25), parent);
        picture->setObjectName(u"statusError"_s);
        picture->setFixedSize(25, 25);
        return picture;
    }
    return new StatusMark(mark, parent);
}

CODEC_RECORD_DEFINE(ItemLine);
CODEC_RECORD_DEFINE(StartupControllerModel);
