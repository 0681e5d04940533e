#pragma once

#include <QColor>
#include <QString>

class QWidget;

// The sign-in pages' style rules, made from the theme in force so that no page carries a colour
// of its own.
namespace AuthLook {

QColor surface();   // cards and panels: white, or dark colour 2
QColor inputFill(); // fields: white, or dark colour 3
QColor pageTint();  // page background: the primary colour faintly over the page colour
QColor mutedText(); // labels under titles

QString primaryButton();
QString secondaryButton();
QString field();
QString card(const QString &objectName);
QString linkButton();

// Fills the widget's background with `colour`.
void paint(QWidget *widget, const QColor &colour);

// Makes the sign-in pictures reachable as ":/auth/images/...".
void initAssets();

} // namespace AuthLook
