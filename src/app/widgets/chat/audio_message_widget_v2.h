#pragma once

#include <QAbstractButton>
#include <QString>
#include <QWidget>

#include <QCoroTask>

class AudioPlayback;
class CustomText;
class QSlider;

// The compact player of an audio attachment: a green bubble with play/pause, a seek slider, a
// speed chip and the time. The file is streamed from its location when first played; nothing
// is saved to disk. Failures go to the debug log only: the controls stay usable.
class CompactSliderAudioWidget : public QWidget
{
    Q_OBJECT
public:
    // `fallbackDurationMs` is shown until the player knows the file's length.
    CompactSliderAudioWidget(const QString &audioUrl, qint64 fallbackDurationMs,
                             QWidget *parent = nullptr);

    QString audioUrl() const { return m_audioUrl; }
    bool isPlaying() const { return m_isPlaying; }
    bool isDragging() const { return m_isDragging; }
    qint64 currentPosition() const { return m_currentPosition; }
    qint64 totalDuration() const { return m_totalDuration; }
    double progress() const { return m_progress; }
    double playbackSpeed() const { return m_playbackSpeed; }
    QString timeText() const;
    QString speedText() const;

    QAbstractButton *playButton() const { return m_playButton; }
    QAbstractButton *speedChip() const { return m_speedChip; }
    QSlider *slider() const { return m_slider; }

    // The slider's resolution: its value runs 0..sliderSteps for progress 0..1.
    static constexpr int sliderSteps = 1000;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QCoro::Task<> togglePlayPause();
    void onSliderChanged(double value);
    QCoro::Task<> onSliderChangeEnd();
    void setPlaybackSpeed();
    void playFromStart();
    void refresh();

    QString m_audioUrl;
    qint64 m_fallbackDuration;
    AudioPlayback *m_player;
    bool m_isPlaying = false;
    bool m_isDragging = false;
    bool m_sourceSet = false;
    qint64 m_currentPosition = 0;
    qint64 m_totalDuration = 0;
    double m_progress = 0;
    double m_playbackSpeed = 1.0;

    QWidget *m_bubble = nullptr;
    QAbstractButton *m_playButton;
    QSlider *m_slider;
    QAbstractButton *m_speedChip;
    CustomText *m_time;
};
