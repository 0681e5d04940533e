#include "app/widgets/audio/audio_recorder_button.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/look_test_support.h"
#include "support/test_main.h"

#include <QAudioDevice>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMediaDevices>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The real recording path: Qt Multimedia (its GStreamer backend, with the plug-ins of
// scripts/setup) records from PulseAudio. A build machine has no
// microphone, so the test starts its own PulseAudio with a null sink, plays a tone into it and
// records the sink's monitor, then reads the file back with ffprobe.
class TestVoiceRecordingDevice : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_runtime;
    QProcess m_pulse;
    QProcess m_tone;
    QString m_why; // why the real path cannot run here

    bool pulseReady(const QString &server)
    {
        for (int attempt = 0; attempt < 50; ++attempt) {
            QProcess info;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(u"PULSE_SERVER"_s, server);
            info.setProcessEnvironment(env);
            info.start(u"pactl"_s, {u"info"_s});
            if (info.waitForFinished(2000) && info.exitCode() == 0)
                return true;
            QTest::qWait(100);
        }
        return false;
    }

private Q_SLOTS:
    void initTestCase()
    {
        const QString pulse = QStandardPaths::findExecutable(u"pulseaudio"_s);
        const QString ffmpeg = QStandardPaths::findExecutable(u"ffmpeg"_s);
        if (pulse.isEmpty() || ffmpeg.isEmpty() ||
            QStandardPaths::findExecutable(u"ffprobe"_s).isEmpty() ||
            QStandardPaths::findExecutable(u"pactl"_s).isEmpty()) {
            m_why = u"pulseaudio, pactl, ffmpeg or ffprobe is not installed (scripts/setup)"_s;
            return;
        }
        QVERIFY(m_runtime.isValid());
        const QString socket = m_runtime.filePath(u"native"_s);
        const QString server = u"unix:"_s + socket;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"XDG_RUNTIME_DIR"_s, m_runtime.path());
        env.insert(u"HOME"_s, m_runtime.path());
        m_pulse.setProcessEnvironment(env);
        m_pulse.setProcessChannelMode(QProcess::MergedChannels);
        m_pulse.start(pulse, {u"--daemonize=no"_s, u"--exit-idle-time=-1"_s, u"-n"_s,
                              u"--load=module-native-protocol-unix socket="_s + socket +
                                  u" auth-anonymous=1"_s,
                              u"--load=module-null-sink sink_name=orvane_null"_s,
                              // Qt lists no monitor sources: a plain source over the monitor is
                              // the microphone.
                              u"--load=module-remap-source master=orvane_null.monitor "
                              u"source_name=orvane_mic"_s});
        if (!m_pulse.waitForStarted(5000) || !pulseReady(server)) {
            m_why = u"PulseAudio did not start: "_s + QString::fromLocal8Bit(m_pulse.readAll());
            return;
        }
        qputenv("PULSE_SERVER", server.toUtf8());
        env.insert(u"PULSE_SERVER"_s, server);
        QProcess defaultSource;
        defaultSource.setProcessEnvironment(env);
        defaultSource.start(u"pactl"_s, {u"set-default-source"_s, u"orvane_mic"_s});
        QVERIFY(defaultSource.waitForFinished(5000));
        m_tone.setProcessEnvironment(env);
        m_tone.start(ffmpeg,
                     {u"-loglevel"_s, u"error"_s, u"-re"_s, u"-f"_s, u"lavfi"_s, u"-i"_s,
                      u"sine=frequency=440:duration=60"_s, u"-f"_s, u"pulse"_s, u"orvane_null"_s});
        QVERIFY(m_tone.waitForStarted(5000));
    }

    void cleanupTestCase()
    {
        for (QProcess *process : {&m_tone, &m_pulse}) {
            if (process->state() != QProcess::NotRunning) {
                process->terminate();
                if (!process->waitForFinished(3000))
                    process->kill();
                process->waitForFinished(3000);
            }
        }
    }

    void recordsAacInMpeg4()
    {
        if (!m_why.isEmpty())
            QSKIP(qPrintable(m_why));
        // The device list fills once the connection to the server is up.
        for (int wait = 0; wait < 50 && QMediaDevices::audioInputs().isEmpty(); ++wait)
            QTest::qWait(100);
        if (QMediaDevices::defaultAudioInput().isNull())
            QSKIP("Qt Multimedia sees no audio input on the PulseAudio server");
        look_test::useTheme(1, false);
        QStringList saved;
        look_test::ShownWindow<QVBoxLayout> shown;
        auto *panel = shown.add(new VoiceNoteRecorder([&saved](const QString &p) { saved << p; }));
        shown.show({500, 300});
        QTest::mouseClick(panel->mainButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(panel->phase(), VoiceNoteRecorder::Phase::recording, 10000);
        QTest::qWait(2500);
        QTest::mouseClick(panel->mainButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(panel->phase(), VoiceNoteRecorder::Phase::ready, 10000);
        const QString path = *panel->recordingPath();
        QVERIFY(QFile::exists(path));
        QTest::mouseClick(panel->saveButton(), Qt::LeftButton);
        QCOMPARE(saved, QStringList{path});

        QProcess probe;
        probe.start(u"ffprobe"_s, {u"-v"_s, u"error"_s, u"-show_streams"_s, u"-show_format"_s,
                                   u"-of"_s, u"json"_s, path});
        QVERIFY(probe.waitForFinished(10000));
        const QByteArray probed = probe.readAllStandardOutput();
        const QJsonObject info = QJsonDocument::fromJson(probed).object();
        const QJsonArray streams = info.value(u"streams"_s).toArray();
        QCOMPARE(streams.size(), 1);
        const QJsonObject audio = streams.first().toObject();
        QCOMPARE(audio.value(u"codec_name"_s).toString(), u"aac"_s);
        QCOMPARE(audio.value(u"profile"_s).toString(), u"LC"_s);
        QCOMPARE(audio.value(u"sample_rate"_s).toString(), u"44100"_s);
        QCOMPARE(audio.value(u"channels"_s).toInt(), 2);
        QVERIFY(info.value(u"format"_s)
                    .toObject()
                    .value(u"format_name"_s)
                    .toString()
                    .contains(u"mp4"_s));
        const double bitRate = audio.value(u"bit_rate"_s).toString().toDouble();
        QVERIFY2(bitRate > 96'000 && bitRate < 160'000, qPrintable(QString::number(bitRate)));
        // The total shown is the file's own length as the player reads it, not the count.
        const double seconds =
            info.value(u"format"_s).toObject().value(u"duration"_s).toString().toDouble();
        QVERIFY2(seconds > 0.5, qPrintable(QString::number(seconds)));
        QTRY_VERIFY2_WITH_TIMEOUT(
            qAbs(panel->totalDuration() - seconds * 1000) < 150,
            qPrintable(u"%1 against %2"_s.arg(panel->totalDuration()).arg(seconds)), 5000);
        QFile::remove(path);
    }
};

ORVANE_TEST_MAIN(TestVoiceRecordingDevice)
#include "tst_voice_recording_device.moc"
