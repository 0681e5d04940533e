#pragma once

#include <QString>

// A short random id: the first 8 characters (lower-case hexadecimal, 32 random bits) of a new
// version-4 UUID. Uniqueness is not checked; callers use it where a clash is harmless or rare.
QString generateUId();
