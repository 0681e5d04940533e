#pragma once

#include "app/data/models/location_model.h"

#include <QColor>
#include <QComboBox>

#include <functional>
#include <optional>

// The side menu's own location drop-down (the pickers' shared one is LocationDropDown of the
// helpers). A drop-down over the locations of the session's business with the hint "Select your
// location". The chosen location's name is drawn in `nameColour`, the hint and the arrow in
// `textColour` (the arrow at 50 % opacity), on `fill`; choosing a location calls the handler
// with it. Colours are asked for at paint time, so they follow the theme.
class SideMenuLocationDropDown : public QComboBox
{
    Q_OBJECT
public:
    struct Colours
    {
        std::function<QColor()> fill;
        std::function<QColor()> textColour;
        std::function<QColor()> nameColour;
    };

    SideMenuLocationDropDown(std::function<void(const LocationModel &)> onChanged, Colours colours,
                             bool border = false, QWidget *parent = nullptr);

    // Shows `selected` when it names one of the locations, the hint otherwise.
    void setSelected(const std::optional<LocationModel> &selected);
    void setLocations(const QList<LocationModel> &locations);
    QList<LocationModel> locations() const { return m_locations; }
    static QString hint();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<LocationModel> m_locations;
    Colours m_colours;
    bool m_border;
    bool m_filling = false;
};
