// Boost.JSON built into the fuzz targets, so that its code is instrumented as well.
#include <boost/json/src.hpp>
