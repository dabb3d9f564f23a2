#include "ui/language_switch.h"

#include "ui/frm_main.h"

namespace norvel {

void switchLanguage(frmMain& window, int language) {
    window.commandBars().checkLanguage(language);
    window.settings().language = language;
    window.saveSettings();
    window.InitInterFace();
}

} // namespace norvel
