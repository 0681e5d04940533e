#include "app/widgets/audio/audio_recorder_button.h"

#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/media/audio_backend.h"
#include "app/widgets/svg_picture.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRandomGenerator>
#include <QVBoxLayout>

#include <QCoroTask>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace {

QColor rgbWithAlpha(QRgb rgb, int alpha)
{
    QColor colour = QColor::fromRgba(rgb);
    colour.setAlpha(alpha);
    return colour;
}

QColor blend(const QColor &from, const QColor &to, double t)
{
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * t),
                            float(from.greenF() + (to.greenF() - from.greenF()) * t),
                            float(from.blueF() + (to.blueF() - from.blueF()) * t));
}

// The box the bars are drawn in.
class WaveformBox : public QWidget
{
public:
    WaveformBox(const WaveformPainter *wave, QWidget *parent)
        : QWidget(parent)
        , m_wave(wave)
    {
        setFixedHeight(55);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(rgbWithAlpha(0xFF00BCD4, 60), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
        m_wave->paint(painter, size());
    }

private:
    const WaveformPainter *m_wave;
};

} // namespace

QList<WaveformPainter::Bar> WaveformPainter::bars(QSizeF size) const
{
    const int n = int(std::floor(size.width() / 4));
    const double h = size.height();
    QList<Bar> result;
    result.reserve(std::max(n, 0));
    const bool active = !amplitudes.isEmpty() || isRecording;
    const qsizetype count = amplitudes.size();
    for (int i = 0; i < n; ++i) {
        double height = 0;
        QColor colour;
        if (active) {
            const qsizetype index = i + count - n;
            const double value =
                index >= 0 && index < count ? std::clamp(amplitudes.at(index), 0.1, 1.0) : 0.1;
            height = 0.7 * h * value;
            if (isRecording) {
                const double t = 0.25 * (std::sin(2 * std::numbers::pi * animationValue) + 1);
                colour = blend(QColor::fromRgba(0xFF4DD0E1), QColor::fromRgba(0xFFB2EBF2), t);
            } else if (!isPlaying) {
                colour = rgbWithAlpha(0xFF00BCD4, 153);
            } else if (i <= n * progress) {
                colour = QColor::fromRgba(0xFF4DD0E1);
            } else {
                colour = rgbWithAlpha(0xFF00BCD4, 77);
            }
        } else {
            height = 0.3 * h * (0.4 + 0.3 * std::sin(0.3 * i));
            colour = rgbWithAlpha(0xFF00BCD4, 51);
        }
        result.append({QRectF(4.0 * i, (h - height) / 2, 3, height), colour});
    }
    return result;
}

void WaveformPainter::paint(QPainter &painter, QSizeF size) const
{
    painter.save();
    painter.setPen(Qt::NoPen);
    for (const Bar &bar : bars(size)) {
        painter.setBrush(bar.colour);
        painter.drawRoundedRect(bar.rect, 1.5, 1.5);
    }
    if (isPlaying && (!amplitudes.isEmpty() || isRecording)) {
        const double x = progress * size.width();
        painter.setPen(QPen(QColor::fromRgba(0xFFB2EBF2), 1));
        painter.drawLine(QPointF(x, 10), QPointF(x, size.height() - 10));
    }
    painter.restore();
}

RecorderMainButton::RecorderMainButton(QWidget *parent)
    : QAbstractButton(parent)
{
    setObjectName(u"recorderMainButton"_s);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Forward and back without end while recording; still otherwise, so an idle panel costs
    // nothing.
    m_pulse.setDuration(2000);
    m_pulse.setStartValue(0.8);
    m_pulse.setEndValue(1.2);
    m_pulse.setEasingCurve(QEasingCurve::InOutCubic);
    connect(&m_pulse, &QVariantAnimation::valueChanged, this, [this] { update(); });
    connect(&m_pulse, &QVariantAnimation::finished, this, [this] {
        if (!m_recording)
            return;
        m_pulse.setDirection(m_pulse.direction() == QAbstractAnimation::Forward
                                 ? QAbstractAnimation::Backward
                                 : QAbstractAnimation::Forward);
        m_pulse.start();
    });
}

void RecorderMainButton::setRecording(bool recording)
{
    if (recording == m_recording)
        return;
    m_recording = recording;
    setAccessibleName(recording ? u"Stop recording"_s : u"Start recording"_s);
    if (recording) {
        m_pulse.setDirection(QAbstractAnimation::Forward);
        m_pulse.start();
    } else {
        m_pulse.stop();
    }
    update();
}

void RecorderMainButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = QRectF(rect()).center();
    const double radius = 30 * scale();
    const QColor from = QColor::fromRgba(m_recording ? 0xFFEF5350 : 0xFF26C6DA);
    const QColor to = QColor::fromRgba(m_recording ? 0xFFE53935 : 0xFF00ACC1);
    // The glow: rings of the state colour fading outwards.
    for (int ring = 3; ring >= 1; --ring) {
        QColor glow = from;
        glow.setAlpha(28);
        painter.setPen(Qt::NoPen);
        painter.setBrush(glow);
        painter.drawEllipse(centre, radius + 3 * ring, radius + 3 * ring);
    }
    QLinearGradient gradient(centre - QPointF(radius, radius), centre + QPointF(radius, radius));
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    painter.setBrush(gradient);
    if (hasFocus())
        painter.setPen(QPen(Qt::white, 2));
    painter.drawEllipse(centre, radius, radius);
    const QString icon = m_recording ? u":/assets/icons/stop.svg"_s : u":/assets/icons/mic.svg"_s;
    const double side = 28 * scale();
    QSvgRenderer renderer(icon);
    const QImage image =
        SvgPicture::render(renderer, QSizeF(side, side), devicePixelRatioF(), Qt::white);
    painter.drawImage(QRectF(centre - QPointF(side / 2, side / 2), QSizeF(side, side)), image);
}

VoiceNoteErrorDialog::VoiceNoteErrorDialog(const QString &message, QWidget *parent)
    : QDialog(parent)
    , m_message(message)
{
    setObjectName(u"voiceNoteErrorDialog"_s);
    setWindowTitle(u"Error"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(12);
    CustomText::Style title = CustomText::style(18, 600);
    title.color = QColor::fromRgba(0xFFEB6363);
    layout->addWidget(new CustomText(u"Error"_s, title, this));
    layout->addWidget(new CustomText(message, CustomText::style(14, 400), this));
    auto *ok = new QPushButton(u"OK"_s, this);
    ok->setObjectName(u"okButton"_s);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignRight);
}

VoiceNoteRecorder::VoiceNoteRecorder(std::function<void(const QString &)> onSave, QWidget *parent)
    : QWidget(parent)
    , m_onSave(std::move(onSave))
    , m_capture(media::makeCapture(this))
    , m_player(media::makePlayback(this))
{
    setObjectName(u"voiceNoteRecorder"_s);
    setAttribute(Qt::WA_StyledBackground, false);

    m_durationTimer.setInterval(100);
    connect(&m_durationTimer, &QTimer::timeout, this, [this] {
        ++m_ticks;
        m_recordingDuration = qint64(m_ticks) * 100;
        refresh();
    });
    m_amplitudeTimer.setInterval(50);
    connect(&m_amplitudeTimer, &QTimer::timeout, this, &VoiceNoteRecorder::addAmplitude);
    m_waveAnimation.setDuration(100);
    m_waveAnimation.setStartValue(0.0);
    m_waveAnimation.setEndValue(1.0);
    connect(&m_waveAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        m_wave.animationValue = v.toDouble();
        m_waveBox->update();
    });
    connect(&m_waveAnimation, &QVariantAnimation::finished, this, [this] {
        m_wave.animationValue = 0;
        m_waveBox->update();
    });

    connect(m_player, &AudioPlayback::stateChanged, this, [this](AudioPlayback::State state) {
        m_isPlaying = state == AudioPlayback::State::playing;
        if (state == AudioPlayback::State::completed) {
            m_isPlaying = false;
            m_playbackPosition = 0;
            m_wave.progress = 0;
        }
        refresh();
    });
    connect(m_player, &AudioPlayback::positionChanged, this, [this](qint64 position) {
        m_playbackPosition = position;
        if (m_totalDuration > 0)
            m_wave.progress = std::clamp(double(position) / double(m_totalDuration), 0.0, 1.0);
        refresh();
    });
    connect(m_player, &AudioPlayback::failed, this, [this](const QString &error) {
        m_isPlaying = false;
        refresh();
        showErrorDialog(u"Failed to play recording: "_s + error);
    });

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 12);
    column->setSpacing(10);
    m_waveBox = new WaveformBox(&m_wave, this);
    m_waveBox->setObjectName(u"waveform"_s);
    column->addWidget(m_waveBox);

    CustomText::Style timeStyle = CustomText::style(16, 600, Qt::AlignHCenter, 1);
    timeStyle.color = Qt::white;
    m_time = new CustomText(QString(), timeStyle, this);
    m_time->setObjectName(u"recorderTime"_s);
    column->addWidget(m_time);

    auto *controls = new QHBoxLayout;
    controls->setSpacing(0);
    const auto small = [this](const QString &icon, QRgb colour, const QString &name,
                              std::function<void()> onTap) {
        RoundedIconButton::Options options;
        options.icon = icon;
        options.iconColor = QColor::fromRgba(colour);
        options.bgColor = rgbWithAlpha(colour, 50);
        options.splashColor = rgbWithAlpha(colour, 90);
        options.iconSize = 20;
        options.padding = 10;
        options.onTap = std::move(onTap);
        auto *button = new RoundedIconButton(options, this);
        button->setObjectName(name);
        button->setAccessibleName(name);
        return button;
    };
    m_delete = small(u":/assets/icons/delete.svg"_s, 0xFFEF5350, u"deleteRecording"_s,
                     [this] { deleteRecording(); });
    m_main = new RecorderMainButton(this);
    connect(m_main, &QAbstractButton::clicked, this, [this] {
        if (m_switching)
            return;
        if (m_isRecording)
            QCoro::connect(stopRecording(), this, [] {});
        else
            QCoro::connect(startRecording(), this, [] {});
    });
    m_play = small(u":/assets/icons/play.svg"_s, 0xFF00BCD4, u"playRecording"_s,
                   [this] { playPause(); });
    m_save = small(u":/assets/icons/save.svg"_s, 0xFF00BCD4, u"saveRecording"_s,
                   [this] { confirmSave(); });
    controls->addStretch(1);
    controls->addWidget(m_delete);
    controls->addStretch(1);
    controls->addWidget(m_main);
    controls->addStretch(1);
    controls->addWidget(m_play);
    controls->addStretch(1);
    controls->addWidget(m_save);
    controls->addStretch(1);
    column->addLayout(controls);

    CustomText::Style hintStyle = CustomText::style(13, 400, Qt::AlignHCenter, 1);
    hintStyle.color = QColor::fromRgba(0xB3FFFFFF);
    m_hint = new CustomText(QString(), hintStyle, this);
    m_hint->setObjectName(u"recorderHint"_s);
    column->addWidget(m_hint);
    refresh();
}

VoiceNoteRecorder::~VoiceNoteRecorder()
{
    m_durationTimer.stop();
    m_amplitudeTimer.stop();
    // The recorded file stays in the temporary folder for the owner.
}

QString VoiceNoteRecorder::formatDuration(qint64 ms)
{
    const qint64 totalSeconds = std::max<qint64>(ms, 0) / 1000;
    const qint64 hours = totalSeconds / 3600;
    const qint64 minutes = (totalSeconds / 60) % 60;
    const qint64 seconds = totalSeconds % 60;
    const QString minutesAndSeconds =
        u"%1:%2"_s.arg(minutes, 2, 10, QLatin1Char('0')).arg(seconds, 2, 10, QLatin1Char('0'));
    return hours > 0 ? QString::number(hours) + u':' + minutesAndSeconds : minutesAndSeconds;
}

VoiceNoteRecorder::Phase VoiceNoteRecorder::phase() const
{
    if (m_isRecording)
        return Phase::recording;
    if (m_hasRecording)
        return m_isPlaying ? Phase::playing : Phase::ready;
    return Phase::idle;
}

QString VoiceNoteRecorder::timeText() const
{
    QString text = formatDuration(m_isRecording ? m_recordingDuration : m_playbackPosition);
    if (m_hasRecording && !m_isRecording)
        text += u" / "_s + formatDuration(m_totalDuration);
    return text;
}

QString VoiceNoteRecorder::hintText() const
{
    if (m_isRecording)
        return u"Recording... Tap to stop"_s;
    if (m_hasRecording && m_isPlaying)
        return u"Playing voice note"_s;
    if (m_hasRecording)
        return u"Voice note ready to play"_s;
    return u"Tap to start recording"_s;
}

int VoiceNoteRecorder::barCount() const
{
    return int(std::floor(m_waveBox->width() / 4.0));
}

QString VoiceNoteRecorder::nextRecordingPath() const
{
    // Two recordings within one millisecond must not share a file, or the second would report
    // the first one's path as its own.
    const QDir temp(QDir::tempPath());
    qint64 stamp = QDateTime::currentMSecsSinceEpoch();
    QString path;
    do {
        path = temp.filePath(u"voice_note_%1.m4a"_s.arg(stamp++));
    } while (QFileInfo::exists(path) || (m_recordingPath && *m_recordingPath == path));
    return path;
}

QCoro::Task<> VoiceNoteRecorder::startRecording()
{
    QPointer<VoiceNoteRecorder> self(this);
    m_switching = true;
    const QString path = nextRecordingPath();
    m_recordingPath = path;
    const std::optional<QString> error = co_await m_capture->start(path);
    if (!self)
        co_return;
    m_switching = false;
    if (error) {
        showErrorDialog(u"Failed to start recording: "_s + *error);
        co_return;
    }
    m_isRecording = true;
    m_hasRecording = false;
    m_recordingDuration = 0;
    m_ticks = 0;
    m_wave.amplitudes.clear();
    m_durationTimer.start();
    m_amplitudeTimer.start();
    refresh();
}

QCoro::Task<> VoiceNoteRecorder::stopRecording()
{
    QPointer<VoiceNoteRecorder> self(this);
    m_switching = true;
    const std::optional<QString> error = co_await m_capture->stop();
    if (!self)
        co_return;
    m_switching = false;
    if (error) {
        showErrorDialog(u"Failed to stop recording: "_s + *error);
        co_return;
    }
    m_isRecording = false;
    m_hasRecording = true;
    m_totalDuration = m_recordingDuration;
    m_durationTimer.stop();
    m_amplitudeTimer.stop();
    m_waveAnimation.stop();
    m_wave.animationValue = 0;
    refresh();
    if (!m_recordingPath)
        co_return;
    const std::optional<qint64> length = co_await media::readDuration(*m_recordingPath);
    if (!self)
        co_return;
    if (length && m_hasRecording && !m_isRecording) {
        m_totalDuration = *length;
        refresh();
    }
}

void VoiceNoteRecorder::addAmplitude()
{
    if (!isVisible())
        return;
    m_wave.amplitudes.append(0.2 + 0.8 * QRandomGenerator::global()->generateDouble());
    while (m_wave.amplitudes.size() > 100)
        m_wave.amplitudes.removeFirst();
    m_waveAnimation.stop();
    m_waveAnimation.start();
    m_waveBox->update();
}

void VoiceNoteRecorder::playPause()
{
    if (!m_hasRecording || m_isRecording)
        return;
    if (m_isPlaying) {
        m_player->pause();
        return;
    }
    if (!m_recordingPath)
        return;
    // A paused note goes on where it stopped; another file starts from its beginning.
    if (m_loadedPath != m_recordingPath) {
        m_player->setSource(QUrl::fromLocalFile(*m_recordingPath));
        m_loadedPath = m_recordingPath;
    }
    m_player->play();
}

void VoiceNoteRecorder::confirmSave()
{
    if (m_isPlaying)
        m_player->pause();
    if (m_hasRecording && m_recordingPath && m_onSave)
        m_onSave(*m_recordingPath);
}

void VoiceNoteRecorder::deleteRecording()
{
    m_player->stop();
    m_player->setSource(QUrl());
    m_loadedPath.reset();
    if (m_recordingPath && QFileInfo::exists(*m_recordingPath)) {
        QFile file(*m_recordingPath);
        if (!file.remove()) {
            showErrorDialog(u"Failed to delete recording: "_s + file.errorString());
            return;
        }
    }
    m_hasRecording = false;
    m_isPlaying = false;
    m_recordingDuration = 0;
    m_playbackPosition = 0;
    m_totalDuration = 0;
    m_wave.amplitudes.clear();
    m_wave.progress = 0;
    m_recordingPath.reset();
    refresh();
}

void VoiceNoteRecorder::showErrorDialog(const QString &message)
{
    auto *dialog = new VoiceNoteErrorDialog(message, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void VoiceNoteRecorder::refresh()
{
    m_wave.isRecording = m_isRecording;
    m_wave.isPlaying = m_isPlaying;
    m_time->setText(timeText());
    m_hint->setText(hintText());
    m_main->setRecording(m_isRecording);
    const bool finished = m_hasRecording && !m_isRecording;
    m_delete->setVisible(finished);
    m_play->setVisible(finished);
    m_save->setVisible(finished);
    m_play->setIconAsset(m_isPlaying ? u":/assets/icons/pause.svg"_s
                                     : u":/assets/icons/play.svg"_s);
    m_play->setAccessibleName(m_isPlaying ? u"pausePlayback"_s : u"playRecording"_s);
    m_waveBox->update();
}

void VoiceNoteRecorder::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, width(), height());
    gradient.setColorAt(0, QColor::fromRgba(0xFF0D1B3E));
    gradient.setColorAt(1, QColor::fromRgba(0xFF142850));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawRoundedRect(QRectF(rect()), 16, 16);
}
