#pragma once

#include <QColor>
#include <QWidget>

class CustomText;
class QFrame;
class QVBoxLayout;

// A short note on a tint of its own colour: the colour at 10 % opacity behind the text in that
// colour, with rounded corners.
class TintedNote : public QWidget
{
    Q_OBJECT
public:
    TintedNote(const QString &text, const QColor &colour, int weight, QMargins padding,
               QWidget *parent = nullptr);

    CustomText *label() const { return m_text; }
    QColor colour() const { return m_colour; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_colour;
    CustomText *m_text;
};

struct ContainerWrapperOptions
{
    QString title;
    QString subTitle;
    bool isTitleInside = true;
    bool isSubTitleBadge = true;
    QColor badgeColor; // invalid: green
    QColor bgColor;    // invalid: white in light mode, the dark colour 2 in dark mode
    bool showBorder = false;
    bool showOuterBorder = false;
};

// The rounded panel that groups one section of a form: a title (inside the panel or above it),
// a short description as a tinted badge or as plain text, a divider, then the section.
class ContainerWrapper : public QWidget
{
    Q_OBJECT
public:
    using Options = ContainerWrapperOptions;

    explicit ContainerWrapper(QWidget *child, Options options = {}, QWidget *parent = nullptr);

    QWidget *child() const { return m_child; }
    QWidget *panel() const { return m_panel; }
    // Each is nullptr when not shown.
    CustomText *titleText() const { return m_title; }
    QWidget *subTitleWidget() const { return m_subTitle; }
    QFrame *divider() const { return m_divider; }
    // The inner padding of the panel: 16 in a small window, 20 otherwise.
    int padding() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    Options m_options;
    QWidget *m_child;
    QWidget *m_panel;
    QVBoxLayout *m_panelColumn;
    CustomText *m_title = nullptr;
    QWidget *m_subTitle = nullptr;
    QFrame *m_divider = nullptr;
};
