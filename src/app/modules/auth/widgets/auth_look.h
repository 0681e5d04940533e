#pragma once

#include <QColor>
#include <QString>

class QWidget;

// The sign-in pages' colours, taken from the theme roles; their buttons, fields and cards are
// styled by the application style sheet through theme roles ("formPrimary", "formSecondary",
// "formField", "card", "link").
namespace AuthLook {

QColor surface();   // cards and panels: white, or dark colour 2
QColor inputFill(); // fields: white, or dark colour 3
QColor pageTint();  // page background: the primary colour faintly over the page colour
QColor mutedText(); // labels under titles

// Fills the widget's background with `colour`.
void paint(QWidget *widget, const QColor &colour);

// Makes the sign-in pictures reachable as ":/auth/images/...".
void initAssets();

} // namespace AuthLook
