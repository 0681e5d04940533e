#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QDialog>
#include <QFrame>
#include <QString>

#include <functional>

class QPushButton;
class QVBoxLayout;

// A short text on a rounded, filled box: the year badges, the device status pill and the
// business status.
class Badge : public QWidget
{
    Q_OBJECT
public:
    Badge(const QString &text, QColor textColor, QColor fill, int radius, int pointSize,
          QWidget *parent = nullptr);

    QString text() const { return m_text; }
    QColor fill() const { return m_fill; }
    QColor textColor() const { return m_textColor; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont badgeFont() const;

    QString m_text;
    QColor m_textColor;
    QColor m_fill;
    int m_radius;
    int m_pointSize;
};

// A row of a list that reacts to a click anywhere on it.
class ClickableRow : public QFrame
{
    Q_OBJECT
public:
    explicit ClickableRow(QWidget *parent = nullptr);

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

// The window dialogs are shown over: the application window, else the active one.
QWidget *dialogHost();

// A dialog 500 wide with a scrolling column of `content`; deleted when closed.
QDialog *makeListDialog(QWidget *content, const QString &objectName);

// The device actions' buttons: a drawn glyph (block, unblock, delete) in its colour, alone or
// beside a text, optionally on a filled box.
class ActionButton : public QAbstractButton
{
    Q_OBJECT
public:
    enum class Glyph { block, check, trash };
    ActionButton(Glyph glyph, QColor color, const QString &text = {}, bool filled = false,
                 QWidget *parent = nullptr);

    QColor color() const { return m_color; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Glyph m_glyph;
    QColor m_color;
    bool m_filled;
};

// A band in the primary colour that holds a card's header.
class PrimaryBand : public QFrame
{
    Q_OBJECT
public:
    explicit PrimaryBand(int radius, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_radius;
};

// Centres the app bar's title on the bar's height.
void centreAppBarTitle(QWidget *bar);
