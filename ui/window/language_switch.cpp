#include "ui/window/language_switch.h"

#include "ui/window/frm_main.h"

namespace norvel {

void switchLanguage(frmMain& window, int language) {
    window.commandBars().checkLanguage(language);
    window.settings().language = language;
    window.saveSettings();
    window.InitInterFace();
}

} // namespace norvel
