#pragma once

namespace norvel {

// Qt's own dialogs (opening and saving files, printing, the print preview) speak the
// interface language: Chinese takes Qt's translation when one is installed beside the
// program or with Qt; English needs none.
void useQtTranslation(int language);

} // namespace norvel
