#include "app/core/container.h"
#include "app/widgets/audio/audio_recorder_button.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/chat/audio_message_widget_v2.h"
#include "app/widgets/code_pictures.h"
#include "app/widgets/custom_app_bar.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/media/media_engine.h"
#include "app/widgets/media_test_doubles.h"
#include "app/widgets/navigation_back.h"
#include "app/widgets/scanner/photo_capture_view.h"
#include "app/widgets/scanner/scan_qr_code_view.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A camera-sized frame with QR codes side by side, left to right.
QImage frameWithCodes(const QList<QByteArray> &codes)
{
    QList<QImage> pictures;
    for (const QByteArray &code : codes)
        pictures.append(code_pictures::qr(code));
    return code_pictures::frameWith(pictures);
}

// The rest of the page's window: the scanner closes itself by going back.
struct BackCounter
{
    int backs = 0;
    BackCounter()
    {
        setTopLevelBackHandler([this] { ++backs; });
    }
    ~BackCounter() { setTopLevelBackHandler({}); }
};

} // namespace

class TestMediaWidgets : public QObject
{
    Q_OBJECT

private:
    MediaDoubles m_media;
    ToastRecorder m_toasts;

private Q_SLOTS:
    void init()
    {
        look_test::useTheme(1, false);
        m_media = MediaDoubles();
        m_media.install();
        m_toasts.clear();
    }
    void cleanup()
    {
        MediaDoubles::uninstall();
        scanner::setFrameSourceFactory({});
        Container::reset();
    }

    void durationText_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << u"00:00"_s;
        QTest::newRow("under a second") << qint64(999) << u"00:00"_s;
        QTest::newRow("a minute and five") << qint64(65'000) << u"01:05"_s;
        QTest::newRow("just under an hour") << qint64(3'599'999) << u"59:59"_s;
        QTest::newRow("an hour and more") << qint64(3'725'000) << u"1:02:05"_s;
        QTest::newRow("ten hours") << qint64(36'000'000) << u"10:00:00"_s;
    }
    void durationText()
    {
        QFETCH(qint64, ms);
        QFETCH(QString, text);
        QCOMPARE(VoiceNoteRecorder::formatDuration(ms), text);
    }

    void waveformFillsFromTheRight()
    {
        WaveformPainter wave;
        for (int i = 0; i < 30; ++i)
            wave.amplitudes.append(0.2 + i * 0.02);
        wave.amplitudes[29] = 1.7; // out of range: drawn at most full height
        const QList<WaveformPainter::Bar> bars = wave.bars(QSizeF(320, 55));
        QCOMPARE(bars.size(), 80);
        for (int i = 0; i < 50; ++i)
            QCOMPARE(bars.at(i).rect.height(), 0.7 * 55 * 0.1);
        for (int i = 50; i < 79; ++i)
            QCOMPARE(bars.at(i).rect.height(), 0.7 * 55 * wave.amplitudes.at(i - 50));
        QCOMPARE(bars.at(79).rect.height(), 0.7 * 55);
        QCOMPARE(bars.at(3).rect, QRectF(12, (55 - 0.7 * 55 * 0.1) / 2, 3, 0.7 * 55 * 0.1));
        QCOMPARE(bars.at(0).colour, QColor::fromRgba(0x9900BCD4));

        wave.isPlaying = true;
        wave.progress = 0.5;
        const QList<WaveformPainter::Bar> playing = wave.bars(QSizeF(320, 55));
        QCOMPARE(playing.at(40).colour, QColor::fromRgba(0xFF4DD0E1));
        QCOMPARE(playing.at(41).colour, QColor::fromRgba(0x4D00BCD4));

        WaveformPainter idle;
        const QList<WaveformPainter::Bar> placeholder = idle.bars(QSizeF(8, 55));
        QCOMPARE(placeholder.size(), 2);
        QCOMPARE(placeholder.at(0).rect.height(), 0.3 * 55 * 0.4);
        QCOMPARE(placeholder.at(0).colour.alpha(), 51);
    }

    void recordPlaySaveAndDelete()
    {
        m_media.fileDuration = 4200;
        QStringList saved;
        look_test::ShownWindow<QVBoxLayout> shown;
        auto *panel = shown.add(new VoiceNoteRecorder([&saved](const QString &p) { saved << p; }));
        shown.show({500, 300});
        QCOMPARE(panel->phase(), VoiceNoteRecorder::Phase::idle);
        QCOMPARE(panel->hintText(), u"Tap to start recording"_s);
        QVERIFY(!panel->playButton()->isVisible());

        // The keyboard starts it as a tap does.
        panel->mainButton()->setFocus();
        QTest::keyClick(panel->mainButton(), Qt::Key_Space);
        QTRY_COMPARE(panel->phase(), VoiceNoteRecorder::Phase::recording);
        const QString first = *panel->recordingPath();
        QCOMPARE(QFileInfo(first).absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
        QVERIFY(QFileInfo(first).fileName().startsWith(u"voice_note_"_s));
        QVERIFY(first.endsWith(u".m4a"_s));
        QCOMPARE(panel->hintText(), u"Recording... Tap to stop"_s);
        QTRY_VERIFY(panel->recordingDuration() >= 300);
        QTRY_VERIFY(panel->waveform().amplitudes.size() >= 5);
        for (const double a : panel->waveform().amplitudes)
            QVERIFY(a >= 0.2 && a < 1.0);
        look_test::saveScreenshot(&shown.window, u"voice_note_recording"_s);

        QTest::mouseClick(panel->mainButton(), Qt::LeftButton);
        QTRY_COMPARE(panel->phase(), VoiceNoteRecorder::Phase::ready);
        QCOMPARE(panel->totalDuration(), 4200); // the file's own length over the count
        QCOMPARE(panel->timeText(), u"00:00 / 00:04"_s);
        QCOMPARE(panel->hintText(), u"Voice note ready to play"_s);
        QVERIFY(panel->playButton()->isVisible());
        const qint64 counted = panel->recordingDuration();
        QTest::qWait(250);
        QCOMPARE(panel->recordingDuration(), counted); // the timers stopped
        look_test::saveScreenshot(&shown.window, u"voice_note_ready"_s);

        FakePlayback *player = m_media.playbacks.first();
        QTest::mouseClick(panel->playButton(), Qt::LeftButton);
        QCOMPARE(player->calls,
                 (QStringList{u"source "_s + QUrl::fromLocalFile(first).toString(), u"play"_s}));
        QCOMPARE(panel->phase(), VoiceNoteRecorder::Phase::playing);
        QCOMPARE(panel->hintText(), u"Playing voice note"_s);
        Q_EMIT player->positionChanged(2100);
        QCOMPARE(panel->waveform().progress, 0.5);
        QCOMPARE(panel->timeText(), u"00:02 / 00:04"_s);

        QTest::mouseClick(panel->saveButton(), Qt::LeftButton);
        QCOMPARE(player->calls.last(), u"pause"_s);
        QCOMPARE(saved, QStringList{first});
        QCOMPARE(panel->phase(), VoiceNoteRecorder::Phase::ready);

        // A paused note goes on; the end brings it back to the start.
        QTest::mouseClick(panel->playButton(), Qt::LeftButton);
        QCOMPARE(player->calls.last(), u"play"_s);
        QCOMPARE(player->calls.count(u"source "_s + QUrl::fromLocalFile(first).toString()), 1);
        Q_EMIT player->stateChanged(AudioPlayback::State::completed);
        QCOMPARE(panel->phase(), VoiceNoteRecorder::Phase::ready);
        QCOMPARE(panel->playbackPosition(), 0);
        QCOMPARE(panel->waveform().progress, 0.0);

        // A second recording reports only itself and leaves the first file.
        QTest::mouseClick(panel->mainButton(), Qt::LeftButton);
        QTRY_COMPARE(panel->phase(), VoiceNoteRecorder::Phase::recording);
        const QString second = *panel->recordingPath();
        QVERIFY(second != first);
        QTest::mouseClick(panel->mainButton(), Qt::LeftButton);
        QTRY_COMPARE(panel->phase(), VoiceNoteRecorder::Phase::ready);
        QTest::mouseClick(panel->saveButton(), Qt::LeftButton);
        QCOMPARE(saved, (QStringList{first, second}));
        QVERIFY(QFileInfo::exists(first));

        QTest::mouseClick(panel->deleteButton(), Qt::LeftButton);
        QCOMPARE(panel->phase(), VoiceNoteRecorder::Phase::idle);
        QVERIFY(!QFileInfo::exists(second));
        QVERIFY(!panel->recordingPath());
        QCOMPARE(panel->timeText(), u"00:00"_s);
        QVERIFY(panel->waveform().amplitudes.isEmpty());
        QFile::remove(first);
    }

    void countedLengthWhenTheFileCannotTell()
    {
        m_media.fileDuration.reset();
        look_test::ShownWindow<QVBoxLayout> shown;
        auto *panel = shown.add(new VoiceNoteRecorder([](const QString &) {}));
        shown.show({500, 300});
        QTest::mouseClick(panel->mainButton(), Qt::LeftButton);
        QTRY_VERIFY(panel->recordingDuration() >= 200);
        QTest::mouseClick(panel->mainButton(), Qt::LeftButton);
        QTRY_COMPARE(panel->phase(), VoiceNoteRecorder::Phase::ready);
        QTest::qWait(2300); // the length reader gives up
        QCOMPARE(panel->totalDuration(), panel->recordingDuration());
        QCOMPARE(panel->totalDuration() % 100, 0);
        QFile::remove(*panel->recordingPath());
    }

    void deletingAGoneFileStillResets()
    {
        look_test::ShownWindow<QVBoxLayout> shown;
        auto *panel = shown.add(new VoiceNoteRecorder([](const QString &) {}));
        shown.show({500, 300});
        m_media.fileDuration = 1000;
        QTest::mouseClick(panel->mainButton(), Qt::LeftButton);
        QTRY_COMPARE(panel->phase(), VoiceNoteRecorder::Phase::recording);
        QTest::mouseClick(panel->mainButton(), Qt::LeftButton);
        QTRY_COMPARE(panel->phase(), VoiceNoteRecorder::Phase::ready);
        QVERIFY(QFile::remove(*panel->recordingPath()));
        QTest::mouseClick(panel->deleteButton(), Qt::LeftButton);
        QCOMPARE(panel->phase(), VoiceNoteRecorder::Phase::idle);
        QVERIFY(!panel->findChild<VoiceNoteErrorDialog *>());
    }

    void recorderFailures_data()
    {
        QTest::addColumn<bool>("atStart");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("phase");
        QTest::newRow("start") << true << u"Failed to start recording: no microphone"_s
                               << int(VoiceNoteRecorder::Phase::idle);
        QTest::newRow("stop") << false << u"Failed to stop recording: device lost"_s
                              << int(VoiceNoteRecorder::Phase::recording);
    }
    void recorderFailures()
    {
        QFETCH(bool, atStart);
        QFETCH(QString, message);
        QFETCH(int, phase);
        look_test::ShownWindow<QVBoxLayout> shown;
        auto *panel = shown.add(new VoiceNoteRecorder([](const QString &) {}));
        shown.show({500, 300});
        if (atStart) {
            m_media.lastCapture->startError = u"no microphone"_s;
        } else {
            QTest::mouseClick(panel->mainButton(), Qt::LeftButton);
            QTRY_COMPARE(panel->phase(), VoiceNoteRecorder::Phase::recording);
            m_media.lastCapture->stopError = u"device lost"_s;
        }
        const qint64 before = panel->recordingDuration();
        QTest::mouseClick(panel->mainButton(), Qt::LeftButton);
        QTRY_VERIFY(panel->findChild<VoiceNoteErrorDialog *>());
        auto *dialog = panel->findChild<VoiceNoteErrorDialog *>();
        QCOMPARE(dialog->message(), message);
        QCOMPARE(int(panel->phase()), phase);
        QTest::qWait(250);
        // Timers run only while the recording does.
        QCOMPARE(panel->recordingDuration() > before, !atStart);
        QTest::mouseClick(dialog->findChild<QPushButton *>(u"okButton"_s), Qt::LeftButton);
        QTRY_VERIFY(!panel->findChild<VoiceNoteErrorDialog *>());
        if (panel->recordingPath())
            QFile::remove(*panel->recordingPath());
    }

    void speedChipCycles()
    {
        CompactSliderAudioWidget player(u"http://127.0.0.1:9/a.mp3"_s, 10'000);
        QStringList labels;
        for (int tap = 0; tap < 4; ++tap) {
            QTest::mouseClick(player.speedChip(), Qt::LeftButton);
            labels << player.speedChip()->text();
        }
        QCOMPARE(labels, (QStringList{u"1.5x"_s, u"2.0x"_s, u"0.5x"_s, u"1.0x"_s}));
        QCOMPARE(m_media.lastPlayback->calls,
                 (QStringList{u"rate 1.5"_s, u"rate 2.0"_s, u"rate 0.5"_s, u"rate 1.0"_s}));
    }

    void playerTimeAndPlaying()
    {
        look_test::ShownWindow<QVBoxLayout> shown;
        auto *player = shown.add(new CompactSliderAudioWidget(u"http://h/v.mp3"_s, 10'000));
        shown.show({500, 120});
        FakePlayback *backend = m_media.lastPlayback;
        QCOMPARE(player->timeText(), u"00:10"_s);
        look_test::saveScreenshot(&shown.window, u"audio_player_idle"_s);

        QTest::mouseClick(player->playButton(), Qt::LeftButton);
        QCOMPARE(backend->calls, (QStringList{u"source http://h/v.mp3"_s, u"seek 0"_s, u"play"_s}));
        QVERIFY(player->isPlaying());
        Q_EMIT backend->durationChanged(65'000);
        QCOMPARE(player->timeText(), u"01:05"_s);
        Q_EMIT backend->positionChanged(13'000);
        QCOMPARE(player->timeText(), u"00:13"_s);
        QCOMPARE(player->slider()->value(), 200);

        // Position events do not move a thumb the user holds.
        player->slider()->setSliderDown(true);
        player->slider()->setSliderPosition(500);
        QVERIFY(player->isDragging());
        QCOMPARE(player->currentPosition(), 32'500);
        Q_EMIT backend->positionChanged(14'000);
        QCOMPARE(player->currentPosition(), 32'500);
        QCOMPARE(player->slider()->value(), 500);
        backend->calls.clear();
        player->slider()->setSliderDown(false);
        QCOMPARE(backend->calls, QStringList{u"seek 32500"_s});
        Q_EMIT backend->positionChanged(32'500);
        QTRY_VERIFY(!player->isDragging());

        // The end of the file: the next tap plays from the start again.
        Q_EMIT backend->stateChanged(AudioPlayback::State::completed);
        QVERIFY(!player->isPlaying());
        QCOMPARE(player->currentPosition(), 0);
        QCOMPARE(player->slider()->value(), 0);
        backend->calls.clear();
        QTest::mouseClick(player->playButton(), Qt::LeftButton);
        QCOMPARE(backend->calls, (QStringList{u"seek 0"_s, u"play"_s}));
        look_test::saveScreenshot(&shown.window, u"audio_player_playing"_s);
    }

    void sliderBeforeTheLengthIsKnownSeeksToTheStart()
    {
        look_test::ShownWindow<QVBoxLayout> shown;
        auto *player = shown.add(new CompactSliderAudioWidget(u"http://h/v.m4a"_s, 7'000));
        shown.show({500, 120});
        player->slider()->setSliderDown(true);
        player->slider()->setSliderPosition(600);
        QCOMPARE(player->progress(), 0.6);
        QCOMPARE(player->currentPosition(), 0);
        QCOMPARE(player->timeText(), u"00:07"_s);
        player->slider()->setSliderDown(false);
        QCOMPARE(m_media.lastPlayback->calls, QStringList{u"seek 0"_s});
        QVERIFY(!player->isDragging());
    }

    void resumeThatHangsRestarts()
    {
        CompactSliderAudioWidget player(u"http://h/v.mp3"_s, 10'000);
        FakePlayback *backend = m_media.lastPlayback;
        QTest::mouseClick(player.playButton(), Qt::LeftButton);
        Q_EMIT backend->durationChanged(20'000);
        Q_EMIT backend->positionChanged(5'000);
        QTest::mouseClick(player.playButton(), Qt::LeftButton);
        QVERIFY(!player.isPlaying());
        backend->answerPlay = false;
        backend->calls.clear();
        QTest::mouseClick(player.playButton(), Qt::LeftButton);
        QCOMPARE(backend->calls, QStringList{u"play"_s});
        QTRY_COMPARE_WITH_TIMEOUT(backend->calls, (QStringList{u"play"_s, u"seek 0"_s, u"play"_s}),
                                  5000);
    }

    void scanWindow_data()
    {
        QTest::addColumn<QSizeF>("area");
        QTest::addColumn<QRectF>("window");
        QTest::newRow("400 wide") << QSizeF(400, 600) << QRectF(20, 198.75, 360, 202.5);
        QTest::newRow("1000 wide") << QSizeF(1000, 800) << QRectF(50, 146.875, 900, 506.25);
        QTest::newRow("wide and low") << QSizeF(1366, 500) << QRectF(283, 25, 800, 450);
    }
    void scanWindow()
    {
        QFETCH(QSizeF, area);
        QFETCH(QRectF, window);
        ScannerOverlay overlay;
        overlay.scanWindow = ScannerOverlay::windowFor(area);
        QCOMPARE(overlay.windowRect(area), window);
        const QPainterPath veil = overlay.veil(area);
        QVERIFY(!veil.contains(window.center()));
        QVERIFY(veil.contains(window.topLeft() + QPointF(1, 1))); // the rounded corner is veiled
        QVERIFY(veil.contains(QPointF(area.width() - 1, 1)));
        // One dash for every 15 of outline, the last cut by the outline's end.
        QPainterPath outline;
        outline.addRoundedRect(window, 12, 12);
        int dashes = 0;
        const QPainterPath pieces = overlay.dashes(area);
        for (int i = 0; i < pieces.elementCount(); ++i)
            dashes += pieces.elementAt(i).isMoveTo() ? 1 : 0;
        QCOMPARE(dashes, int(std::ceil(outline.length() / 15)));
    }

    void scanningTwoCodesReportsBothAndCloses()
    {
        BackCounter back;
        QPointer<InjectedFrameSource> source;
        scanner::setFrameSourceFactory([&source](QObject *parent) {
            source = new InjectedFrameSource(parent);
            return source.data();
        });
        QList<QStringList> scans;
        look_test::ShownWindow<QVBoxLayout> shown;
        auto *view =
            shown.add(new ScanQrCodeView([&scans](const QStringList &codes) { scans << codes; }));
        shown.show({700, 900});
        QVERIFY(source && source->startedOnce);

        source->inject(frameWithCodes({}));
        QTRY_COMPARE(m_toasts.texts(), QStringList{u"No Results Found, Try Again"_s});
        QCOMPARE(m_toasts.first().first, AlertType::error);
        QVERIFY(scans.isEmpty());
        QCOMPARE(back.backs, 0);

        source->inject(frameWithCodes({"INV-0042", "https://orvane.example/p/7"}));
        QTRY_COMPARE(scans.size(), 1);
        QCOMPARE(scans.first(), (QStringList{u"INV-0042"_s, u"https://orvane.example/p/7"_s}));
        QCOMPARE(back.backs, 1);
        // A later frame after the close reports nothing more.
        source->inject(frameWithCodes({"X"}));
        QTest::qWait(300);
        QCOMPARE(scans.size(), 1);
        QVERIFY(view->preview()->hasPicture());
    }

    // Linear codes as large as a phone held close shows them: ZXing-cpp 1.4 aborted the program
    // on a code it met on several scan lines.
    void codesOfEveryKindAreRead_data()
    {
        using code_pictures::symbol;
        QTest::addColumn<QImage>("frame");
        QTest::addColumn<QStringList>("codes");
        QTest::newRow("EAN-13, large")
            << code_pictures::frameWith({symbol(BARCODE_EANX, "590123412345", 6)})
            << QStringList{u"5901234123457"_s};
        QTest::newRow("EAN-13, small")
            << code_pictures::frameWith({symbol(BARCODE_EANX, "590123412345", 2)})
            << QStringList{u"5901234123457"_s};
        QTest::newRow("Code 128, large")
            << code_pictures::frameWith({symbol(BARCODE_CODE128, "ORV-12345", 6)})
            << QStringList{u"ORV-12345"_s};
        QTest::newRow("UPC-A keeps its 12 digits")
            << code_pictures::frameWith({symbol(BARCODE_UPCA, "01234567890", 4)})
            << QStringList{u"012345678905"_s};
        QTest::newRow("turned a quarter")
            << code_pictures::frameWith(
                   {symbol(BARCODE_CODE128, "A1001", 4).transformed(QTransform().rotate(90))})
            << QStringList{u"A1001"_s};
        // Each reader finds its own codes; the page gets them in reading order, top row first.
        QImage mixed(960, 540, QImage::Format_RGB32);
        mixed.fill(Qt::white);
        {
            QPainter painter(&mixed);
            painter.drawImage(380, 30, symbol(BARCODE_EANX, "890123456789", 4));
            painter.drawImage(60, 340, code_pictures::qr("INV-0042"));
        }
        QTest::newRow("EAN-13 above a QR code")
            << mixed << QStringList{u"8901234567890"_s, u"INV-0042"_s};
    }
    void codesOfEveryKindAreRead()
    {
        QFETCH(QImage, frame);
        QVERIFY(!frame.isNull());
        BackCounter back;
        QPointer<InjectedFrameSource> source;
        scanner::setFrameSourceFactory([&source](QObject *parent) {
            source = new InjectedFrameSource(parent);
            return source.data();
        });
        QList<QStringList> scans;
        ScanQrCodeView view([&scans](const QStringList &codes) { scans << codes; });
        QVERIFY(source);
        source->inject(frame);
        QTRY_COMPARE(scans.size(), 1);
        QTEST(scans.first(), "codes");
    }

    // A picture on which ZXing-cpp 1.4 fails an assertion (found by fuzz_frames; stored as the
    // fuzz target reads its input: a scale, the width less one, grey pixels). It used to abort
    // the program; now it costs the reader process, and the next frame is read by a new one.
    void aPictureThatKillsTheReaderEndsNothing()
    {
        QFile file(QDir(qEnvironmentVariable("ORVANE_SOURCE_DIR"))
                       .filePath(u"tests/data/scanner/zxing-assert-frame.bin"_s));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.size() > 3);
        const int scale = 1 + quint8(bytes[0]) % 3;
        const int width = 1 + (quint8(bytes[1]) | (quint8(bytes[2]) << 8)) % 1024;
        const int height = int((bytes.size() - 3) / width);
        QImage picture(width * scale, height * scale, QImage::Format_Grayscale8);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.scanLine(y)[x] = uchar(bytes[3 + (y / scale) * width + x / scale]);

        QPointer<InjectedFrameSource> source;
        scanner::setFrameSourceFactory([&source](QObject *parent) {
            source = new InjectedFrameSource(parent);
            return source.data();
        });
        BackCounter back;
        QList<QStringList> scans;
        ScanQrCodeView view([&scans](const QStringList &codes) { scans << codes; });
        source->inject(picture);
        QTRY_COMPARE(m_toasts.texts(), QStringList{u"No Results Found, Try Again"_s});
        source->inject(
            code_pictures::frameWith({code_pictures::symbol(BARCODE_EANX, "590123412345", 4)}));
        QTRY_COMPARE(scans.size(), 1);
        QCOMPARE(scans.first(), QStringList{u"5901234123457"_s});
    }

    void codeWithoutTextGivesAnEmptyText()
    {
        BackCounter back;
        scanner::setFrameSourceFactory(
            [](QObject *parent) { return new InjectedFrameSource(parent); });
        QStringList got;
        ScanQrCodeView view([&got](const QStringList &codes) { got = codes; });
        view.handleDetection({u"A"_s, std::nullopt, u"C"_s});
        QCOMPARE(got, (QStringList{u"A"_s, QString(), u"C"_s}));
        QCOMPARE(back.backs, 1);
    }

    void torchAndCameraSwitch()
    {
        QPointer<InjectedFrameSource> source;
        scanner::setFrameSourceFactory([&source](QObject *parent) {
            source = new InjectedFrameSource(parent);
            return source.data();
        });
        ScanQrCodeView view([](const QStringList &) {});
        auto *torch = static_cast<RoundedIconButton *>(view.torchButton());
        QCOMPARE(torch->options().icon, u":/assets/icons/flash_off.svg"_s);
        QTest::mouseClick(torch, Qt::LeftButton);
        QVERIFY(view.torchOn());
        QCOMPARE(torch->options().icon, u":/assets/icons/flash_on.svg"_s);
        QTest::mouseClick(torch, Qt::LeftButton);
        QVERIFY(!view.torchOn());
        QCOMPARE(torch->options().icon, u":/assets/icons/flash_off.svg"_s);
        QCOMPARE(source->torchCalls, (QList<bool>{true, false}));
        QTest::mouseClick(view.switchButton(), Qt::LeftButton);
        QCOMPARE(source->switches, 1);
    }

    // The scanner reads codes with the back camera; the photo page takes its user with the
    // front one. Among the cameras the first facing that way is opened, else the default.
    void theCameraEachPageAsksFor()
    {
        QList<QPointer<InjectedFrameSource>> sources;
        scanner::setFrameSourceFactory([&sources](QObject *parent) {
            sources.append(new InjectedFrameSource(parent));
            return sources.last().data();
        });
        ScanQrCodeView scanner([](const QStringList &) {});
        PhotoCaptureView photo([](const QImage &) {});
        QCOMPARE(sources.size(), 2);
        QVERIFY(!sources.at(0)->prefersFrontCamera());
        QVERIFY(sources.at(1)->prefersFrontCamera());
    }

    void theCameraChosen_data()
    {
        using F = media::engine::CameraFacing;
        QTest::addColumn<QList<F>>("cameras");
        QTest::addColumn<int>("fallback");
        QTest::addColumn<F>("wanted");
        QTest::addColumn<int>("chosen");
        QTest::newRow("front wanted, one of two") << QList{F::back, F::front} << 0 << F::front << 1;
        QTest::newRow("back wanted, one of two") << QList{F::front, F::back} << 0 << F::back << 1;
        QTest::newRow("front wanted, a webcam that does not say")
            << QList{F::unspecified, F::unspecified} << 1 << F::front << 1;
        QTest::newRow("front wanted, only a back one") << QList{F::back} << 0 << F::front << 0;
    }
    void theCameraChosen()
    {
        using F = media::engine::CameraFacing;
        QFETCH(QList<F>, cameras);
        QFETCH(int, fallback);
        QFETCH(F, wanted);
        QFETCH(int, chosen);
        QCOMPARE(media::engine::chooseCamera(cameras, fallback, wanted), qsizetype(chosen));
    }

    void withoutACameraThePageOpensEmptyAndGoesBack()
    {
        BackCounter back;
        look_test::ShownWindow<QVBoxLayout> shown;
        // The real camera source: a build machine has no camera.
        auto *view = shown.add(new ScanQrCodeView([](const QStringList &) { QFAIL("no scan"); }));
        shown.show({700, 900});
        QTest::qWait(200);
        QVERIFY(!view->preview()->hasPicture());
        QTest::mouseClick(view->appBar()->backButton(), Qt::LeftButton);
        QCOMPARE(back.backs, 1);
    }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        look_test::useTheme(1, dark);
        const QString suffix =
            u"%1_%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s).arg(size.width()).arg(size.height());

        QPointer<InjectedFrameSource> source;
        scanner::setFrameSourceFactory([&source](QObject *parent) {
            source = new InjectedFrameSource(parent);
            return source.data();
        });
        {
            look_test::ShownWindow<QVBoxLayout> shown;
            shown.box->setContentsMargins(0, 0, 0, 0);
            auto *view = shown.add(new ScanQrCodeView([](const QStringList &) {}));
            shown.show(size);
            QImage picture(640, 480, QImage::Format_RGB32);
            picture.fill(QColor(90, 110, 100));
            view->preview()->setFrame(picture);
            const QRectF window = view->preview()->overlay().windowRect(view->preview()->size());
            QVERIFY(window.top() >= 0 && window.bottom() <= view->preview()->height());
            QVERIFY(qAbs(view->bottomPanel()->height() * 9 - view->preview()->height() * 4) <= 9);
            look_test::saveScreenshot(&shown.window, u"scanner_"_s + suffix);
        }
        {
            m_media.fileDuration = 65'000;
            look_test::ShownWindow<QVBoxLayout> shown;
            auto *panel = shown.add(new VoiceNoteRecorder([](const QString &) {}));
            shown.add(new CompactSliderAudioWidget(u"http://h/a.mp3"_s, 10'000));
            shown.box->addStretch(1);
            shown.show(size);
            QTest::mouseClick(panel->mainButton(), Qt::LeftButton);
            QTRY_VERIFY(panel->waveform().amplitudes.size() > 10);
            QTest::mouseClick(panel->mainButton(), Qt::LeftButton);
            QTRY_COMPARE(panel->totalDuration(), 65'000);
            look_test::saveScreenshot(&shown.window, u"voice_note_and_player_"_s + suffix);
            QFile::remove(*panel->recordingPath());
        }
    }
};

ORVANE_TEST_MAIN(TestMediaWidgets)
#include "tst_media_widgets.moc"
