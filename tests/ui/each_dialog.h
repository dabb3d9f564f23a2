#pragma once

#include "ui_fixture.h"

#include <QDialog>
#include <functional>

namespace norvel::test {

// Opens, each through its command, the port, communication, several radios, About, comparison,
// import report, print preview, channel set, check and Set for Selected Channels dialogs of a
// window holding two committed channels, and gives each to `look` while it is up; a dialog is
// closed unanswered afterwards. Returns the commands that showed no dialog.
QStringList openEachDialog(UiWindow& ui, const std::function<void(QDialog&)>& look);

// Runs the first start's language dialog of a fresh window and gives it to `look`.
void openLanguageDialog(const std::function<void(QDialog&)>& look);

} // namespace norvel::test
