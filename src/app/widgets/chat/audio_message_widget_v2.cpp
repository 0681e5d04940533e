#include "app/widgets/chat/audio_message_widget_v2.h"

#include "app/widgets/audio/audio_recorder_button.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/media/audio_backend.h"
#include "app/widgets/svg_picture.h"

#include <QHBoxLayout>
#include <QLoggingCategory>
#include <QPainter>
#include <QPointer>
#include <QSlider>
#include <QVBoxLayout>

#include <QCoroSignal>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(audioMessageLog, "orvane.media.player")

// The round green play/pause button.
class AudioBubbleButton : public QAbstractButton
{
public:
    explicit AudioBubbleButton(QWidget *parent)
        : QAbstractButton(parent)
    {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        setFixedSize(38, 38);
    }
    void setPlaying(bool playing)
    {
        m_playing = playing;
        setAccessibleName(playing ? u"Pause"_s : u"Play"_s);
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(hasFocus() ? QPen(Qt::white, 2) : Qt::NoPen);
        painter.setBrush(QColor::fromRgba(0xFF43A047));
        painter.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
        const QString icon =
            m_playing ? u":/assets/icons/pause.svg"_s : u":/assets/icons/play.svg"_s;
        const QImage image =
            SvgPicture::renderAsset(icon, QSizeF(20, 20), devicePixelRatioF(), Qt::white);
        painter.drawImage(QRectF(9, 9, 20, 20), image);
    }

private:
    bool m_playing = false;
};

// The small rounded chip that shows the playback rate.
class SpeedChip : public QAbstractButton
{
public:
    explicit SpeedChip(QWidget *parent)
        : QAbstractButton(parent)
    {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        setFixedSize(36, 20);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(hasFocus() ? QPen(QColor::fromRgba(0xFF1B5E20), 1.5) : Qt::NoPen);
        painter.setBrush(QColor::fromRgba(0xFF81C784));
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
        QFont font = painter.font();
        font.setPixelSize(11);
        font.setWeight(QFont::DemiBold);
        painter.setFont(font);
        painter.setPen(QColor::fromRgba(0xFF1B5E20));
        painter.drawText(rect(), Qt::AlignCenter, text());
    }
};

// The green bubble behind the controls.
class AudioBubble : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(0xFFC8E6C9));
        painter.drawRoundedRect(QRectF(rect()), 14, 14);
    }
};

} // namespace

CompactSliderAudioWidget::CompactSliderAudioWidget(const QString &audioUrl,
                                                   qint64 fallbackDurationMs, QWidget *parent)
    : QWidget(parent)
    , m_audioUrl(audioUrl)
    , m_fallbackDuration(fallbackDurationMs)
    , m_player(media::makePlayback(this))
{
    setObjectName(u"compactSliderAudioWidget"_s);
    connect(m_player, &AudioPlayback::stateChanged, this, [this](AudioPlayback::State state) {
        m_isPlaying = state == AudioPlayback::State::playing;
        if (state == AudioPlayback::State::completed) {
            m_currentPosition = 0;
            m_progress = 0;
        }
        refresh();
    });
    connect(m_player, &AudioPlayback::positionChanged, this, [this](qint64 position) {
        if (m_isDragging)
            return;
        m_currentPosition = position;
        if (m_totalDuration > 0)
            m_progress = double(position) / double(m_totalDuration);
        refresh();
    });
    connect(m_player, &AudioPlayback::durationChanged, this, [this](qint64 duration) {
        m_totalDuration = duration;
        refresh();
    });
    connect(m_player, &AudioPlayback::failed, this, [](const QString &error) {
        qCDebug(audioMessageLog).noquote() << u"Error playing audio: "_s + error;
    });

    // The bubble sits at the end of its row.
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    auto *bubble = new AudioBubble(this);
    m_bubble = bubble;
    bubble->setObjectName(u"audioBubble"_s);
    bubble->setFixedHeight(55);
    bubble->setMinimumWidth(70);
    row->addWidget(bubble);

    auto *inside = new QHBoxLayout(bubble);
    inside->setContentsMargins(8, 4, 10, 4);
    inside->setSpacing(8);
    auto *button = new AudioBubbleButton(bubble);
    button->setObjectName(u"audioPlayButton"_s);
    button->setPlaying(false);
    m_playButton = button;
    connect(m_playButton, &QAbstractButton::clicked, this,
            [this] { QCoro::connect(togglePlayPause(), this, [] {}); });
    inside->addWidget(m_playButton);

    auto *column = new QWidget(bubble);
    column->setFixedWidth(170);
    auto *lines = new QVBoxLayout(column);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(0);
    auto *top = new QHBoxLayout;
    top->setSpacing(4);
    m_slider = new QSlider(Qt::Horizontal, column);
    m_slider->setObjectName(u"audioSlider"_s);
    m_slider->setRange(0, sliderSteps);
    QPalette sliderColours = m_slider->palette();
    sliderColours.setColor(QPalette::Highlight, QColor::fromRgba(0xFF43A047));
    sliderColours.setColor(QPalette::Button, QColor::fromRgba(0xFF2E7D32));
    m_slider->setPalette(sliderColours);
    connect(m_slider, &QSlider::sliderMoved, this,
            [this](int value) { onSliderChanged(double(value) / sliderSteps); });
    connect(m_slider, &QSlider::sliderReleased, this,
            [this] { QCoro::connect(onSliderChangeEnd(), this, [] {}); });
    top->addWidget(m_slider, 1);
    m_speedChip = new SpeedChip(column);
    m_speedChip->setObjectName(u"audioSpeedChip"_s);
    connect(m_speedChip, &QAbstractButton::clicked, this, [this] { setPlaybackSpeed(); });
    top->addWidget(m_speedChip);
    lines->addLayout(top);
    CustomText::Style timeStyle = CustomText::style(11, 400, Qt::AlignLeft, 1);
    timeStyle.color = QColor::fromRgba(0xFF616161);
    m_time = new CustomText(QString(), timeStyle, column);
    m_time->setObjectName(u"audioTime"_s);
    lines->addWidget(m_time);
    inside->addWidget(column);
    refresh();
}

void CompactSliderAudioWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // At most three quarters of the window, never narrower than its controls.
    m_bubble->setMaximumWidth(
        std::max(m_bubble->minimumSizeHint().width(), window()->width() * 3 / 4));
}

QString CompactSliderAudioWidget::timeText() const
{
    if (m_currentPosition != 0)
        return VoiceNoteRecorder::formatDuration(m_currentPosition);
    if (m_totalDuration >= 1)
        return VoiceNoteRecorder::formatDuration(m_totalDuration);
    return VoiceNoteRecorder::formatDuration(m_fallbackDuration);
}

QString CompactSliderAudioWidget::speedText() const
{
    return QString::number(m_playbackSpeed, 'f', 1) + u'x';
}

void CompactSliderAudioWidget::playFromStart()
{
    if (m_audioUrl.isEmpty()) {
        qCDebug(audioMessageLog) << "Error playing audio: no location";
        return;
    }
    if (!m_sourceSet) {
        m_player->setSource(QUrl(m_audioUrl));
        m_sourceSet = true;
    }
    m_player->seek(0);
    m_player->play();
}

QCoro::Task<> CompactSliderAudioWidget::togglePlayPause()
{
    QPointer<CompactSliderAudioWidget> self(this);
    if (m_isPlaying) {
        m_player->pause();
        co_return;
    }
    if (m_currentPosition == 0) {
        playFromStart();
        co_return;
    }
    m_player->play();
    const auto resumed =
        co_await qCoro(m_player, &AudioPlayback::stateChanged, std::chrono::seconds(3));
    if (!self)
        co_return;
    if (!resumed) {
        qCDebug(audioMessageLog) << "Seek timeout - position updated in UI only";
        playFromStart();
    }
}

void CompactSliderAudioWidget::onSliderChanged(double value)
{
    m_isDragging = true;
    m_progress = value;
    if (m_totalDuration > 0)
        m_currentPosition = std::llround(value * double(m_totalDuration));
    refresh();
}

QCoro::Task<> CompactSliderAudioWidget::onSliderChangeEnd()
{
    QPointer<CompactSliderAudioWidget> self(this);
    const double value = double(m_slider->value()) / sliderSteps;
    const qint64 target = std::llround(value * double(m_totalDuration));
    m_player->seek(target);
    if (m_isPlaying) {
        // The player answers a seek with its new position; a player that does not within 3
        // seconds leaves the thumb where the user put it.
        const auto moved =
            co_await qCoro(m_player, &AudioPlayback::positionChanged, std::chrono::seconds(3));
        if (!self)
            co_return;
        if (!moved)
            qCDebug(audioMessageLog) << "Seek timeout - position updated in UI only";
    }
    m_isDragging = false;
    refresh();
}

void CompactSliderAudioWidget::setPlaybackSpeed()
{
    if (m_playbackSpeed == 1.0)
        m_playbackSpeed = 1.5;
    else if (m_playbackSpeed == 1.5)
        m_playbackSpeed = 2.0;
    else if (m_playbackSpeed == 2.0)
        m_playbackSpeed = 0.5;
    else
        m_playbackSpeed = 1.0;
    m_player->setRate(m_playbackSpeed);
    refresh();
}

void CompactSliderAudioWidget::refresh()
{
    static_cast<AudioBubbleButton *>(m_playButton)->setPlaying(m_isPlaying);
    m_speedChip->setText(speedText());
    m_speedChip->setAccessibleName(u"Playback speed "_s + speedText());
    if (!m_slider->isSliderDown()) {
        const QSignalBlocker quiet(m_slider);
        m_slider->setValue(int(std::lround(std::clamp(m_progress, 0.0, 1.0) * sliderSteps)));
    }
    m_time->setText(timeText());
}
