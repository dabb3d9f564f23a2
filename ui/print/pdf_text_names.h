#pragma once

#include <QByteArray>

namespace norvel {

// Qt's PDF writer names each glyph by the lowest code point the font maps to it. CJK fonts
// share the glyph of an ideograph with its radical look-alike (文 with ⽂, 车 with ⻋),
// which has the lower code point, so the PDF's text would read and search wrong. Renames
// such glyphs in the PDF's text maps after the ideograph; no byte moves.
void nameSharedGlyphsByIdeographs(QByteArray& pdf);

} // namespace norvel
