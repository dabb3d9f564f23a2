#pragma once

#include "core/function_settings.h"

#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <utility>

class QComboBox;
class QLabel;

namespace norvel {

class ChannelEditor;
class Messenger;
class ProgrammingDocument;
struct WindowSettings;

// The model list with its band, and the lists of the radio-wide functions; the list of the
// wide/narrow setting is never shown.
struct ProgrammingListControls {
    QComboBox* cboTypeSel = nullptr;
    QLabel* lblFreVal = nullptr;
    QComboBox* cboMoniSel = nullptr;
    QComboBox* cboTransTimeSel = nullptr;
    QComboBox* cboSqlSel = nullptr;
    QComboBox* cboSavePowSel = nullptr;
    QComboBox* cboVoiceHintSel = nullptr;
    QComboBox* cboWideNarrow = nullptr;
};

// Shows the document's model and radio-wide functions in their lists; a pick changes the
// document, a model change only after the user agrees, since it empties every channel.
class ProgrammingLists : public QObject {
    Q_OBJECT

  public:
    ProgrammingLists(const ProgrammingListControls& controls, ProgrammingDocument& document,
                     const WindowSettings& settings, Messenger& messages, ChannelEditor& editor,
                     std::function<void()> saveSettings);

    // Start-up: the model names, and the fixed lists, whose items get their texts with the
    // interface texts.
    void fillLists();
    void retextLists();
    // The saved model, selected without a question; a position the list does not hold
    // falls back to the first model.
    void restoreModel(int position);
    // Puts the function lists to the configured defaults.
    void DefaultParameter();

  private:
    void cboTypeSel_Click();
    void functionList_Click();
    void selectModel(int position);
    void showProgramming();
    FunctionSettings shownSettings() const;
    // Each function list with the setting it shows, in the window's order.
    std::array<std::pair<QComboBox*, FunctionSetting>, 6> functionLists() const;
    QString itemText(FunctionSetting setting, int position) const;

    const ProgrammingListControls c_;
    ProgrammingDocument& document_;
    const WindowSettings& settings_;
    Messenger& messages_;
    ChannelEditor& editor_;
    std::function<void()> saveSettings_;
    bool gblnAutoModel = false;
};

} // namespace norvel
