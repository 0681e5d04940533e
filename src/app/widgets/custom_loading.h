#pragma once

#include <QFrame>

class CircularProgress;

// The boxed "Please wait" indicator a screen shows centred in its body while its data loads:
// white in light mode, the theme's dark colour 3 in dark mode, corners of radius 10.
class CustomLoading : public QFrame
{
    Q_OBJECT
public:
    explicit CustomLoading(QWidget *parent = nullptr);

    CircularProgress *indicator() const { return m_indicator; }

private:
    CircularProgress *m_indicator;
};
