#pragma once

#include "core/radio_image.h"

#include <QString>

namespace norvel {

class frmMain;

// Shows every difference between the window's programming and `other` (named `otherName`)
// and, when the user takes the other side's values, applies them as one step.
void compareWithWindow(frmMain& window, const Programming& other, const QString& otherName);

// `image` decoded as the window would decode it, without touching the window; a partly
// decoded image is told, and what was decoded is returned all the same.
Programming decodeAside(frmMain& window, const RadioImage& image);

} // namespace norvel
