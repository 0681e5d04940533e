#pragma once

#include "app/theme/theme_helper.h"

#include <QAbstractButton>
#include <QPointer>

// The round "+" a small window's landing page floats over its list, at the bottom right of its
// parent and above the parent's bottom bar (`bottomMargin`), following the parent's size.
class FloatingAddButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit FloatingAddButton(QWidget *parent, int bottomMargin = 0);

    static constexpr int diameter = 56;

    // Another action's round button: the asset's icon (drawn in the text colour of fills) in
    // place of the "+", on the role's fill instead of the primary colour.
    void setGlyph(const QString &svgAsset, QColor ThemeRoles::*fill, const QString &name);

    QSize sizeHint() const override { return {diameter, diameter}; }

    // Keeps the button above `below` (a widget inside the parent, such as a list's page-size
    // choice at the foot of the page), following it as it moves, when it stands higher than the
    // bottom margin alone would keep clear.
    void keepAbove(QWidget *below);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void place();

    int m_bottomMargin;
    QPointer<QWidget> m_above;
    QString m_glyph;
    QColor ThemeRoles::*m_fill = &ThemeRoles::primary;
};
