#pragma once

// Published by the category list's source (CategoryListSource) whenever its list changes. A reader
// that may stand before the source is made (a screen opened while the session is still making its
// controllers, or kept into the next session) follows this rather than the one source it found, or
// did not find, when it was built.
struct CategoryListChangedEvent
{};
