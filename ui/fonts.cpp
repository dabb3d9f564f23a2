#include "ui/fonts.h"

#include <QFont>
#include <QStringList>

namespace norvel {

void installFontSubstitutions() {
    const QStringList cjkFonts = {QStringLiteral("Noto Sans CJK SC"),
                                  QStringLiteral("Noto Serif CJK SC")};
    QFont::insertSubstitutions(gstrFontChs, cjkFonts);
    QFont::insertSubstitution(gstrFontEng, QStringLiteral("Liberation Serif"));
}

} // namespace norvel
