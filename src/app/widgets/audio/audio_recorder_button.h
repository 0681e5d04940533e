#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QDialog>
#include <QList>
#include <QPointer>
#include <QRectF>
#include <QTimer>
#include <QVariantAnimation>
#include <QWidget>

#include <QCoroTask>

#include <functional>
#include <optional>

class AudioCapture;
class AudioPlayback;
class CustomText;
class QPainter;
class RoundedIconButton;

// The bars of the voice-note panel. While recording they are an animation, not a level meter:
// the panel feeds them random heights so the user sees that the microphone is running.
struct WaveformPainter
{
    QList<double> amplitudes;
    bool isRecording = false;
    double animationValue = 0; // the shimmer, 0..1
    double progress = 0;       // share of the recording played, 0..1
    bool isPlaying = false;

    struct Bar
    {
        QRectF rect;
        QColor colour;
    };
    // The bars for a box of `size`, left to right, on a pitch of 4.
    QList<Bar> bars(QSizeF size) const;
    void paint(QPainter &painter, QSizeF size) const;
};

// The round record/stop button: cyan with a microphone, or red with a stop mark, pulsing.
class RecorderMainButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit RecorderMainButton(QWidget *parent = nullptr);

    void setRecording(bool recording);
    bool isRecording() const { return m_recording; }
    double scale() const { return m_recording ? m_pulse.currentValue().toDouble() : 1.0; }
    QSize sizeHint() const override { return {84, 84}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_recording = false;
    QVariantAnimation m_pulse;
};

// A short voice note: record, listen, delete or hand the finished file to the owner, whose
// callback gets its path on Save. The file is written to the temporary folder and stays there;
// the owner uploads it.
class VoiceNoteRecorder : public QWidget
{
    Q_OBJECT
public:
    enum class Phase { idle, recording, ready, playing };

    explicit VoiceNoteRecorder(std::function<void(const QString &)> onSave,
                               QWidget *parent = nullptr);
    ~VoiceNoteRecorder() override;

    // "MM:SS"; from an hour on "H:MM:SS".
    static QString formatDuration(qint64 ms);

    Phase phase() const;
    std::optional<QString> recordingPath() const { return m_recordingPath; }
    qint64 recordingDuration() const { return m_recordingDuration; }
    qint64 totalDuration() const { return m_totalDuration; }
    qint64 playbackPosition() const { return m_playbackPosition; }
    const WaveformPainter &waveform() const { return m_wave; }
    QString timeText() const;
    QString hintText() const;

    RecorderMainButton *mainButton() const { return m_main; }
    RoundedIconButton *deleteButton() const { return m_delete; }
    RoundedIconButton *playButton() const { return m_play; }
    RoundedIconButton *saveButton() const { return m_save; }
    QWidget *waveformBox() const { return m_waveBox; }

    // How many bars the box holds now.
    int barCount() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QCoro::Task<> startRecording();
    QCoro::Task<> stopRecording();
    void playPause();
    void confirmSave();
    void deleteRecording();
    void addAmplitude();
    void showErrorDialog(const QString &message);
    void refresh();
    QString nextRecordingPath() const;

    std::function<void(const QString &)> m_onSave;
    AudioCapture *m_capture;
    AudioPlayback *m_player;
    bool m_isRecording = false;
    bool m_hasRecording = false;
    bool m_isPlaying = false;
    bool m_switching = false; // a start or stop is under way
    std::optional<QString> m_recordingPath;
    std::optional<QString> m_loadedPath; // the file the player holds
    qint64 m_recordingDuration = 0;
    qint64 m_playbackPosition = 0;
    qint64 m_totalDuration = 0;
    int m_ticks = 0;
    QTimer m_durationTimer;
    QTimer m_amplitudeTimer;
    QVariantAnimation m_waveAnimation;
    WaveformPainter m_wave;

    QWidget *m_waveBox;
    CustomText *m_time;
    RoundedIconButton *m_delete;
    RecorderMainButton *m_main;
    RoundedIconButton *m_play;
    RoundedIconButton *m_save;
    CustomText *m_hint;
};

// "Error" in red over the message, with "OK".
class VoiceNoteErrorDialog : public QDialog
{
    Q_OBJECT
public:
    VoiceNoteErrorDialog(const QString &message, QWidget *parent);
    QString message() const { return m_message; }

private:
    QString m_message;
};
