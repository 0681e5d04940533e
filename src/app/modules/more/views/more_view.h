#pragma once

#include "app/modules/more/models/more_list_model.h"

#include <QAbstractButton>
#include <QFrame>
#include <QPointer>
#include <QWidget>

class MoreController;
class QVBoxLayout;

// The More page: the large view from 768 logical pixels of width, the small view below.
class MoreView : public QWidget
{
    Q_OBJECT
public:
    explicit MoreView(QWidget *parent = nullptr);

    // The variant on screen.
    QWidget *current() const;
};

// One row of a section card: the More mark, the entry's title and an arrow.
class MoreRow : public QAbstractButton
{
    Q_OBJECT
public:
    MoreRow(MoreListModel entry, bool lastInSection, QWidget *parent = nullptr);

    const MoreListModel &entry() const { return m_entry; }
    // Whether the thin line under the row is drawn (every row but a section's last).
    bool hasBottomLine() const { return !m_last; }
    QSize sizeHint() const override { return {300, 48}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    MoreListModel m_entry;
    bool m_last;
};

// A tile of the large view: the entry's icon over its title in a bordered card.
class MoreTile : public QAbstractButton
{
    Q_OBJECT
public:
    explicit MoreTile(MoreListModel entry, QWidget *parent = nullptr);

    const MoreListModel &entry() const { return m_entry; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    MoreListModel m_entry;
};

// Small windows: one card per section with a row per entry.
class MoreSmallScreenView : public QFrame
{
    Q_OBJECT
public:
    explicit MoreSmallScreenView(MoreController *controller, QWidget *parent = nullptr);

    QList<MoreRow *> rows() const { return findChildren<MoreRow *>(); }
};

// Wider windows: per section its title, a grid of tiles at most 180 wide and a divider.
class MoreLargeScreenView : public QFrame
{
    Q_OBJECT
public:
    explicit MoreLargeScreenView(MoreController *controller, QWidget *parent = nullptr);

    QList<MoreTile *> tiles() const { return findChildren<MoreTile *>(); }
};
