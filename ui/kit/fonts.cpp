#include "ui/kit/fonts.h"

#include "core/interface_texts.h"

#include <QFont>
#include <QStringList>
#include <QWidget>

namespace norvel {

void setInterfaceFont(QWidget* widget, int language) {
    QFont font = widget->font();
    font.setFamily(language == kEnglish ? gstrFontEng : gstrFontChs);
    widget->setFont(font);
}

// "宋体" is SimSun's Chinese name; a Windows without it still has Microsoft YaHei, and wine
// sees the fonts of the system it runs on.
void installFontSubstitutions() {
    const QStringList cjkFonts = {QStringLiteral("SimSun"), QStringLiteral("Noto Sans CJK SC"),
                                  QStringLiteral("Noto Serif CJK SC"),
                                  QStringLiteral("Microsoft YaHei")};
    QFont::insertSubstitutions(gstrFontChs, cjkFonts);
    QFont::insertSubstitution(gstrFontEng, QStringLiteral("Liberation Serif"));
}

} // namespace norvel
