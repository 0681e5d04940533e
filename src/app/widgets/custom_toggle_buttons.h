#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class QVariantAnimation;

// A pill of equal cells, one per option, of which the cell whose option equals `value` is
// white with its text in the primary colour ("Product" / "Service" on the product form). It
// holds no choice of its own: a tap reports the cell's option, also when it is already the
// value, and the caller passes the new value back through setValue. An empty value (or one no
// option equals) leaves every cell unselected.
class CustomToggleButtons : public QWidget
{
    Q_OBJECT
public:
    // Without `width` the pill is 30 % of the window's width.
    CustomToggleButtons(QStringList options, QString value,
                        std::function<void(const QString &)> onChanged,
                        std::optional<int> width = std::nullopt, QWidget *parent = nullptr);

    void setValue(const QString &value);
    QString value() const { return m_value; }
    QStringList options() const { return m_options; }
    QRect cellRect(int index) const;
    // -1 when no cell is selected.
    int selectedIndex() const { return int(m_options.indexOf(m_value)); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    static constexpr int pillHeight = 43;
    static constexpr int animationMs = 200;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    int pillWidth() const;

    QStringList m_options;
    QString m_value;
    std::function<void(const QString &)> m_onChanged;
    std::optional<int> m_width;
    // How selected each cell looks, 0..1; moves towards the selection over animationMs.
    QList<qreal> m_shown;
    QList<qreal> m_from;
    QVariantAnimation *m_animation;
};
