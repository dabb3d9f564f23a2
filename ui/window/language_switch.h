#pragma once

namespace norvel {

class frmMain;

// Settings > Language Settings: stores the choice and re-texts the whole window in place.
void switchLanguage(frmMain& window, int language);

} // namespace norvel
