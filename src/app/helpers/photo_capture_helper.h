#pragma once

#include <QString>

#include <QCoroTask>

#include <optional>

// Takes one photo with the camera page: the path of the still as uploaded (at most 1600 pixels
// on its longer side, JPEG, made off the interface thread), or nothing when the user went back
// without one or the picture could not be written.
QCoro::Task<std::optional<QString>> capturePhotoHelper();
