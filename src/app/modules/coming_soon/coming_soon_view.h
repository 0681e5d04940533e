#pragma once

#include <QColor>
#include <QWidget>

// One panel saying that a feature will come: the heading "Coming Soon..." and a line on the
// left two thirds, two decorative blocks at the bottom of the right third. The large variant
// sets the texts at 50 and 20, the small one at 30 and 10. Colours follow the theme.
class ComingSoonPanel : public QWidget
{
    Q_OBJECT
public:
    ComingSoonPanel(int headingSize, int lineSize, QWidget *parent = nullptr);

    static QString heading() { return QStringLiteral("Coming Soon..."); }
    static QString line() { return QStringLiteral("Hey! This feature will be available soon."); }

    int headingSize() const { return m_headingSize; }
    int lineSize() const { return m_lineSize; }
    // The colours in effect now.
    QColor panelColour() const;
    QColor headingColour() const;
    QColor lineColour() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_headingSize;
    int m_lineSize;
};

class ComingSoonLargeScreenView : public ComingSoonPanel
{
    Q_OBJECT
public:
    explicit ComingSoonLargeScreenView(QWidget *parent = nullptr)
        : ComingSoonPanel(50, 20, parent)
    {}
};

class ComingSoonSmallScreenView : public ComingSoonPanel
{
    Q_OBJECT
public:
    explicit ComingSoonSmallScreenView(QWidget *parent = nullptr)
        : ComingSoonPanel(30, 10, parent)
    {}
};

// "/coming-soon": the large panel on large and medium widths, the small one below 768.
class ComingSoonView : public QWidget
{
    Q_OBJECT
public:
    explicit ComingSoonView(QWidget *parent = nullptr);

    ComingSoonPanel *panel() const;
};
