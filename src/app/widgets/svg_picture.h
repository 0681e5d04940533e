#pragma once

#include <QImage>
#include <QSvgRenderer>
#include <QWidget>

#include <functional>

// A vector picture from the application's assets (":/assets/..."), drawn at a fixed size,
// optionally tinted: every painted pixel takes the tint's colour, keeping its own opacity.
// The tint is asked for at paint time, so a theme colour follows the theme.
class SvgPicture : public QWidget
{
    Q_OBJECT
public:
    // An invalid size takes the picture's own.
    explicit SvgPicture(const QString &path, QSize size = {}, QWidget *parent = nullptr);

    void setTint(std::function<QColor()> tint);
    // Another picture in the same widget (a card refilled with another record); an invalid size
    // takes the picture's own.
    void setPicture(const QString &path, QSize size = {});
    // Keeps the picture's proportions.
    void setHeight(int height);
    bool isValid() const;

    QSize sizeHint() const override { return m_size; }

    // The picture rendered at `size` device-independent pixels, for a device pixel ratio.
    static QImage render(QSvgRenderer &renderer, QSizeF size, qreal dpr, const QColor &tint = {});
    // The picture at `path` rendered as above, kept for the next call with the same size, ratio
    // and tint: for painters that draw an icon on every repaint (hover, press), which would
    // otherwise parse and rasterise it each time. GUI thread only.
    static QImage renderAsset(const QString &path, QSizeF size, qreal dpr, const QColor &tint = {});
    // `picture` with every painted pixel in `tint`, keeping its opacity (as render() tints).
    static QImage tinted(const QImage &picture, const QColor &tint);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_path;
    QSize m_size;
    std::function<QColor()> m_tint;
    // The last rendering, kept while size, ratio and tint stay the same.
    QImage m_cache;
    QColor m_cacheTint;
};
