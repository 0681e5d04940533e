#pragma once

#include "app/theme/screen_size.h"

#include <QPointer>
#include <QWidget>

#include <functional>

// Shows the large, medium or small variant of a screen by the width this widget is given
// (not the window's): from 1366 the large one, from 768 the medium one (the large one when
// there is none), below 768 the small one. When a resize crosses a limit, the variant shown
// is discarded and the new one built afresh by its factory, so state kept inside a variant
// does not carry over while state in the screen's controller does.
//
// A factory is handed this widget and makes the variant as its child: built in its place, a
// variant that asks its window's size class while it is made is answered by the window it
// is shown in, and its widgets take their style from there once, not first as a window of
// their own.
//
// The static tests classify the window a widget belongs to (a dialog counts as the window that
// opened it): exactly one of them is true for any window.
class ResponsiveWidget : public QWidget
{
    Q_OBJECT
public:
    using Factory = std::function<QWidget *(QWidget *parent)>;
    enum class Variant { none, large, medium, small };

    // `mediumScreen` may be empty. Nothing is built before the widget first gets its size.
    ResponsiveWidget(Factory largeScreen, Factory mediumScreen, Factory smallScreen,
                     QWidget *parent = nullptr);

    // The variant for a given width; a width that is not a number gets the small one.
    static Variant variantForWidth(double width, bool hasMedium);

    static bool isSmallScreen(const QWidget *context);
    static bool isMediumScreen(const QWidget *context);
    static bool isLargeScreen(const QWidget *context);
    static bool isExtraLargeScreen(const QWidget *context);

    Variant currentVariant() const { return m_variant; }
    QWidget *currentWidget() const { return m_current; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void updateVariant();

    Factory m_large;
    Factory m_medium;
    Factory m_small;
    Variant m_variant = Variant::none;
    QPointer<QWidget> m_current;
};
