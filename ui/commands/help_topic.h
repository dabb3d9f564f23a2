#pragma once

#include <QString>

namespace norvel {

class DesktopOpener;
class Messenger;

// Compiled help needs a viewer that only Windows brings along; other desktops open the
// same pages as HTML in the browser.
enum class HelpFormat { Compiled, Html };
#ifdef Q_OS_WIN
inline constexpr HelpFormat kDesktopHelpFormat = HelpFormat::Compiled;
#else
inline constexpr HelpFormat kDesktopHelpFormat = HelpFormat::Html;
#endif

// The help of `language` (2 English, any other value Chinese) in the program folder:
// "Help/EngHELP_Ravel.chm", or the start page "Help/EngHELP_Ravel/index.html".
QString helpTopicPath(int language, const QString& programFolder,
                      HelpFormat format = kDesktopHelpFormat);

// Opens the help of `language` with the desktop. When that fails, the user is told which
// file it was, and offered the other format of the same help when it is there.
void Help(Messenger& messages, int language, const QString& programFolder, DesktopOpener& opener);

} // namespace norvel
