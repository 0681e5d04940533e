#include "app/core/container.h"
#include "app/data/models/session_model.h"
#include "app/helpers/account_logout_dialog.h"
#include "app/helpers/auth_storage.h"
#include "app/helpers/settings_helper.h"
#include "app/helpers/startup_helper.h"
#include "app/helpers/syncing_overlay.h"
#include "app/session/userstate_controller.h"
#include "app/widgets/custom_text.h"
#include "support/screenshot_file.h"
#include "support/session_fixture.h"
#include "support/test_main.h"

#include <QDir>
#include <QGraphicsBlurEffect>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QVariantAnimation>
#include <QWindow>
#include <QtMath>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

StartupControllerModel checklist(std::optional<bool> isCompleted, std::optional<bool> isError,
                                 const QList<QString> &statuses)
{
    StartupControllerModel m;
    m.isCompleted = isCompleted;
    m.isError = isError;
    m.isLoading = isError ? std::optional(!*isError) : std::nullopt;
    for (qsizetype i = 0; i < statuses.size(); ++i)
        m.itemLines.append(ItemLine{StartupHelper::stepNames().at(i), statuses.at(i)});
    return m;
}

// Counts the paint events a widget receives: each time the covered content is rendered.
class PaintCount : public QObject
{
public:
    explicit PaintCount(QWidget *widget)
        : QObject(widget)
    {
        widget->installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

} // namespace

class TstSyncingOverlay : public QObject
{
    Q_OBJECT

    UserstateController *m_session = nullptr;
    std::unique_ptr<SessionFixture> m_fixture;
    MemorySecureStore *m_store = nullptr;
    std::unique_ptr<QWidget> m_host;
    QWidget *m_content = nullptr;
    SyncingOverlay *m_overlay = nullptr;

    QStringList shownSteps() const
    {
        QStringList names;
        for (QLabel *label : m_overlay->findChildren<QLabel *>(u"syncingStep"_s)) {
            if (label->isVisible())
                names << label->text();
        }
        return names;
    }

    QStringList shownMarks() const
    {
        QStringList marks;
        for (QWidget *w : m_overlay->findChildren<QWidget *>()) {
            if (w->objectName().startsWith(u"status"_s) && w->isVisible())
                marks << w->objectName();
        }
        return marks;
    }

    QPushButton *button(const QString &name) const
    {
        return m_overlay->findChild<QPushButton *>(name);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        StartupHelper::setRoundInterval(10ms);
    }

    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(m_fixture->start());
        m_store = &m_fixture->store();
        m_session = Container::find<UserstateController>();
        m_host = std::make_unique<QWidget>();
        m_host->resize(900, 640);
        m_content = new QLabel(u"Dashboard"_s, m_host.get());
        m_content->resize(m_host->size());
        m_overlay = new SyncingOverlay(m_host.get());
        m_overlay->setBlurTarget(m_content);
        m_host->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
    }

    void cleanup()
    {
        m_host.reset();
        m_fixture.reset();
    }

    void covers_data()
    {
        QTest::addColumn<std::optional<bool>>("isCompleted");
        QTest::addColumn<bool>("covering");
        QTest::newRow("no checklist yet") << std::optional<bool>() << false;
        QTest::newRow("running") << std::optional(false) << true;
        QTest::newRow("completed") << std::optional(true) << false;
    }

    // The content is covered and blurred only while a checklist has not completed.
    void covers()
    {
        QFETCH(std::optional<bool>, isCompleted);
        QFETCH(bool, covering);

        m_session->startupModel = checklist(isCompleted, false, {u"Pending"_s});
        QCOMPARE(m_overlay->isCovering(), covering);
        QCOMPARE(m_overlay->isVisible(), covering);
        QCOMPARE(qobject_cast<QGraphicsBlurEffect *>(m_content->graphicsEffect()) != nullptr,
                 covering);
        QCOMPARE(m_overlay->geometry(), m_host->rect());
        m_host->resize(700, 500);
        QCOMPARE(m_overlay->geometry(), m_host->rect());
        // A click on the covered content does not reach it.
        if (covering) {
            QWidget *hit = m_host->childAt(20, 20);
            QVERIFY(hit == m_overlay || m_overlay->isAncestorOf(hit));
        }
    }

    void pulseKeepsTheBlurredContent_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    // The mark pulses, and the step marks turn, without the covered content being rendered and
    // blurred again for each frame; a new size of the window has it blurred afresh. What the
    // window shows is what a fresh rendering of it shows.
    void pulseKeepsTheBlurredContent()
    {
        QFETCH(bool, dark);
        SessionFixture::useTheme(1, dark);
        auto *paints = new PaintCount(m_content);
        BusinessModel business;
        business.name = u"Malabar Fresh Mart"_s;
        m_session->business = business;
        m_session->startupModel = checklist(false, false, {u"loading"_s, u"Pending"_s});
        QTRY_VERIFY(paints->count > 0);
        QTest::qWait(50);

        paints->count = 0;
        SyncingMark *mark = m_overlay->mark();
        const qreal before = mark->scale();
        auto *markPaints = new PaintCount(mark);
        QTest::qWait(300);
        QVERIFY(!qFuzzyCompare(mark->scale(), before));
        QVERIFY(markPaints->count > 1);
        QCOMPARE(paints->count, 0);

        // The window's size changed: the content is rendered and blurred afresh.
        m_host->resize(800, 600);
        m_content->resize(m_host->size());
        QTRY_VERIFY(paints->count > 0);

        auto *pulse = m_overlay->findChild<QVariantAnimation *>();
        QVERIFY(pulse);
        for (const qreal scale : {1.0, 1.1, SyncingMark::maxScale}) {
            pulse->pause();
            mark->setScale(scale);
            paints->count = 0;
            QTest::qWait(50);
            QCOMPARE(paints->count, 0);
            const QImage shown = m_host->screen()
                                     ->grabWindow(m_host->winId())
                                     .toImage()
                                     .convertToFormat(QImage::Format_RGB32);
            const QImage fresh = m_host->grab().toImage().convertToFormat(QImage::Format_RGB32);
            QCOMPARE(shown.size(), fresh.size());
            QVERIFY2(shown == fresh, qPrintable(u"at scale %1"_s.arg(scale)));
            pulse->resume();
        }
    }

    // Steps not yet completed are listed with their marks; "Retry" only once it gave up.
    void showsUnfinishedSteps()
    {
        m_session->startupModel =
            checklist(false, false, {u"completed"_s, u"loading"_s, u"Pending"_s, u"error"_s});
        QCOMPARE(shownSteps(), (QStringList{u"Users Master"_s, u"Variations"_s, u"Brands"_s}));
        QCOMPARE(shownMarks(),
                 (QStringList{u"statusLoading"_s, u"statusPending"_s, u"statusError"_s}));
        QVERIFY(!button(u"syncingRetry"_s)->isVisible());
        QVERIFY(button(u"syncingLogout"_s)->isVisible());

        StartupHelper::setStatusHandler(u"variations"_s, u"completed"_s);
        QCOMPARE(shownSteps(), (QStringList{u"Users Master"_s, u"Brands"_s}));

        m_session->startupModel.update([](StartupControllerModel &m) { m.isError = true; });
        QVERIFY(button(u"syncingRetry"_s)->isVisible());

        if (const QString out = qEnvironmentVariable("ORVANE_TEST_OUTPUT"); !out.isEmpty()) {
            QVERIFY(QDir().mkpath(out));
            QVERIFY(screenshot_file::savePng(m_host->grab(), out + u"/syncing_overlay.png"_s));
        }
    }

    // The cover's texts and the business's pulsing mark: the logo when the local settings hold
    // a logo path (the product logo for an empty path), else the business name, else nothing.
    void markAndTexts_data()
    {
        QTest::addColumn<std::optional<QString>>("logoPath");
        QTest::addColumn<std::optional<QString>>("businessName");
        QTest::addColumn<QString>("shows"); // "logo", "product logo" or "text"
        QTest::addColumn<QString>("text");

        QTest::newRow("no logo path: the business name")
            << std::optional<QString>() << std::optional(u"Malabar Fresh Mart"_s) << u"text"_s
            << u"Malabar Fresh Mart"_s;
        QTest::newRow("empty logo path: the product logo")
            << std::optional(QString()) << std::optional(u"Malabar Fresh Mart"_s)
            << u"product logo"_s << QString();
        QTest::newRow("a logo path: the business logo")
            << std::optional(u"logo"_s) << std::optional(u"Malabar Fresh Mart"_s) << u"logo"_s
            << QString();
        QTest::newRow("neither logo path nor name: empty text")
            << std::optional<QString>() << std::optional<QString>() << u"text"_s << QString();
    }

    void markAndTexts()
    {
        QFETCH(std::optional<QString>, logoPath);
        QFETCH(std::optional<QString>, businessName);
        QFETCH(QString, shows);
        QFETCH(QString, text);

        QTemporaryDir dir;
        QImage picture(400, 300, QImage::Format_RGB32);
        picture.fill(Qt::red);
        if (logoPath && !logoPath->isEmpty()) {
            logoPath = dir.filePath(u"logo.png"_s);
            QVERIFY(picture.save(*logoPath));
        }
        m_session->settings.update([&](SettingsModel &s) { s.logoPath = logoPath; });
        BusinessModel business;
        business.name = businessName;
        m_session->business = business;
        m_session->startupModel = checklist(false, false, {u"loading"_s});

        auto *title = m_overlay->findChild<QLabel *>(u"syncingTitle"_s);
        auto *subtitle = m_overlay->findChild<QLabel *>(u"syncingSubtitle"_s);
        QVERIFY(title && subtitle);
        QCOMPARE(title->text(), u"Syncing Data"_s);
        QCOMPARE(title->font().pixelSize(), 24);
        QCOMPARE(title->font().weight(), QFont::DemiBold);
        QCOMPARE(subtitle->text(), u"Please wait while we sync your data"_s);
        QCOMPARE(subtitle->font().pixelSize(), 15);
        QCOMPARE(subtitle->font().weight(), QFont::Light);
        QVERIFY(subtitle->isVisible());

        SyncingMark *mark = m_overlay->mark();
        QVERIFY(mark->isVisible());
        if (shows == u"text"_s) {
            QVERIFY(mark->logo().isNull());
            QCOMPARE(mark->text(), text);
            QFont font = mark->font();
            font.setPixelSize(SyncingMark::textPixelSize);
            font.setWeight(QFont::DemiBold);
            QCOMPARE(mark->baseSize(), QSize(QFontMetrics(font).horizontalAdvance(text),
                                             QFontMetrics(font).height()));
        } else {
            QVERIFY(!mark->logo().isNull());
            QCOMPARE(mark->baseSize(), QSize(200, 150));
            if (shows == u"logo"_s)
                QCOMPARE(mark->logo().pixelColor(10, 10), QColor(Qt::red));
            else
                QVERIFY(mark->logo().pixelColor(10, 10) != QColor(Qt::red));
        }
        // It pulses up to 1.2 times its size, and has room for that.
        QTRY_VERIFY(mark->scale() > 1.05);
        QVERIFY(mark->scale() <= SyncingMark::maxScale + 1e-9);
        QVERIFY(mark->width() >= qFloor(mark->baseSize().width() * SyncingMark::maxScale));

        QWidget *panel = m_overlay->stepPanel();
        QCOMPARE(panel->width(), 300);
        QVERIFY(panel->height() >= 10 && panel->height() <= 300);
        if (const QString out = qEnvironmentVariable("ORVANE_TEST_OUTPUT"); !out.isEmpty()) {
            QVERIFY(QDir().mkpath(out));
            QVERIFY(screenshot_file::savePng(
                m_host->grab(),
                out + u"/syncing_overlay_"_s +
                    QString::fromUtf8(QTest::currentDataTag()).replace(u' ', u'_').remove(u':') +
                    u".png"_s));
        }
    }

    // Every listed step done but the checklist not yet complete: an empty list, and the cover
    // stays. Many steps never push the panel past its height.
    void stepPanelLimits()
    {
        m_session->startupModel =
            checklist(false, false, {u"completed"_s, u"completed"_s, u"completed"_s});
        QVERIFY(m_overlay->isVisible());
        QVERIFY(shownSteps().isEmpty());
        QWidget *panel = m_overlay->stepPanel();
        QVERIFY(panel->isVisible());
        QVERIFY(panel->height() >= 10 && panel->height() <= 300);

        QList<QString> many;
        for (qsizetype i = 0; i < StartupHelper::stepNames().size(); ++i)
            many << u"loading"_s;
        m_session->startupModel = checklist(false, false, many);
        QCOMPARE(shownSteps().size(), many.size());
        QVERIFY(panel->height() <= 300);
        QCOMPARE(panel->width(), 300);
    }

    // "Retry" starts a new series in which every unfinished step is run again.
    void retry()
    {
        m_session->startupModel =
            checklist(false, true, {u"completed"_s, u"loading"_s, u"Pending"_s});
        QTest::mouseClick(button(u"syncingRetry"_s), Qt::LeftButton);
        QCOMPARE(m_session->startupModel().itemLines.at(1).status, u"error"_s);
        QCOMPARE(m_session->startupModel().itemLines.at(2).status, u"error"_s);
        QCOMPARE(m_session->startupModel().isError, std::optional(false));
        QVERIFY(!button(u"syncingRetry"_s)->isVisible());
        QCOMPARE(shownMarks(), (QStringList{u"statusError"_s, u"statusError"_s}));
    }

    void logout_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("authKey"); // of the saved login afterwards; "-": no logout
        QTest::newRow("Yes keeps the key") << u"Yes"_s << u"key-1"_s;
        QTest::newRow("No clears it") << u"No"_s << QString();
        QTest::newRow("closed without answer") << QString() << u"-"_s;
    }

    // The way out of a checklist that cannot finish: the save-account question, then logout.
    void logout()
    {
        QFETCH(QString, answer);
        QFETCH(QString, authKey);

        SessionModel saved;
        saved.userId = u"u1"_s;
        saved.authKey = u"key-1"_s;
        saved.isDefault = true;
        m_store->setEntry(AuthStorage::authDataKey,
                          QString::fromStdString(sessionModelsToJson({saved})));
        m_store->setEntry(AuthStorage::isLoginKey, u"true"_s);
        UserModel user;
        user.id = u"u1"_s;
        m_session->user = user;
        m_session->token = u"tok"_s;
        m_session->startupModel = checklist(false, true, {u"loading"_s});
        QSignalSpy requested(m_overlay, &SyncingOverlay::logoutRequested);

        QTest::mouseClick(button(u"syncingLogout"_s), Qt::LeftButton);
        // The one logout question of the program.
        auto *question = m_host->findChild<AccountLogoutView *>();
        QVERIFY(question);
        QVERIFY(question->isVisible());
        const QList<CustomText *> texts = question->findChildren<CustomText *>();
        QVERIFY(std::any_of(texts.cbegin(), texts.cend(), [](const CustomText *t) {
            return t->text() == u"Do you want to save this account?"_s;
        }));
        if (answer.isEmpty()) {
            QTest::mouseClick(question->cancelButton(), Qt::LeftButton);
            QCOMPARE(requested.size(), 0);
            QCOMPARE(m_session->token(), u"tok"_s);
            QVERIFY(m_overlay->isVisible());
            QVERIFY(m_store->entries().contains(AuthStorage::isLoginKey));
            return;
        }
        QTest::mouseClick(answer == u"Yes" ? question->yesButton() : question->noButton(),
                          Qt::LeftButton);
        QCOMPARE(requested.size(), 1);
        QCOMPARE(requested.at(0).at(0).toBool(), answer == u"Yes");
        QTRY_COMPARE(m_session->token(), QString());
        QTRY_VERIFY(!m_overlay->isVisible());
        QTRY_VERIFY(!m_store->entries().contains(AuthStorage::isLoginKey));
        const QList<SessionModel> after =
            sessionModelsFromJson(m_store->entries().value(AuthStorage::authDataKey).toStdString());
        QCOMPARE(after.size(), 1);
        QCOMPARE(after.first().authKey, authKey);
        QVERIFY(!after.first().isDefault);
    }
};

ORVANE_TEST_MAIN(TstSyncingOverlay)
#include "tst_syncing_overlay.moc"
