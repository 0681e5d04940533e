#pragma once

#include <QColor>
#include <QVariantList>
#include <QWidget>

#include <functional>
#include <optional>

// A row of pill segments of which one is selected ("Offline" / "Online", "Dr" / "Cr", the stock
// views). It holds no choice: a tap reports the segment's position, also for the selected one,
// and the caller passes the new position back through setSelectedIndex.
class SegmentedControlWithActions : public QWidget
{
    Q_OBJECT
public:
    struct Options
    {
        // Each segment's text; without it the element itself, read as a text.
        std::function<QString(int)> labelBuilder;
        // Defaults: 0xFFEBECF1 / the dark colour 3 behind the row; white / the dark colour 2
        // under the selected segment. On a small window the selected segment ignores
        // `selectedColor`.
        std::optional<QColor> bgColor;
        std::optional<QColor> selectedColor;
    };

    SegmentedControlWithActions(QVariantList segments, int selectedIndex,
                                std::function<void(int)> onSelect, Options options = {},
                                QWidget *parent = nullptr);

    void setSelectedIndex(int index);
    int selectedIndex() const { return m_selected; }
    QString label(int index) const;
    QRect segmentRect(int index) const;
    QColor rowColour() const;
    QColor selectedColour() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    struct Metrics
    {
        int outer;    // above and below the row
        QMargins row; // inside the row
        QSize pad;    // around each segment's text
    };
    Metrics metrics() const;
    QFont segmentFont(bool selected) const;
    QList<QRect> layoutSegments() const;

    QVariantList m_segments;
    int m_selected;
    std::function<void(int)> m_onSelect;
    Options m_options;
};
