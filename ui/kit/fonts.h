#pragma once

#include <QString>

class QWidget;

namespace norvel {

// The two interface fonts are asked for by their Windows names.
inline const QString gstrFontChs = QStringLiteral("宋体");
inline const QString gstrFontEng = QStringLiteral("Times New Roman");

// Gives `widget` the interface font of `language` (kChinese or kEnglish), keeping its size.
void setInterfaceFont(QWidget* widget, int language);

// Maps the Windows font names to fonts that are installed where they are missing.
void installFontSubstitutions();

} // namespace norvel
