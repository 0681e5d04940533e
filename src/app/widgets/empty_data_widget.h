#pragma once

#include <QString>
#include <QWidget>

class SvgPicture;

// The shared empty-state picture: the given vector image, 30 lower than centre, over a disc
// ("assets/svg/circle_subtract.svg") tinted with the primary colour at 10 % opacity.
class EmptyDataWidget : public QWidget
{
    Q_OBJECT
public:
    explicit EmptyDataWidget(const QString &imagePath, QWidget *parent = nullptr);

    SvgPicture *picture() const { return m_picture; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    SvgPicture *m_backdrop;
    SvgPicture *m_picture;
};
