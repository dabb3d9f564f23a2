#pragma once

#include "config/user_settings.h"
#include "ui/document/programming_document.h"
#include "ui/kit/messenger.h"
#include "ui/kit/window_settings.h"
#include "ui/seams/dialog_runner.h"
#include "ui/seams/message_box_prompter.h"
#include "ui/seams/settings_store.h"
#include "ui/window/command_bars.h"

#include <QMainWindow>
#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QMenu;
class QPushButton;
class QScrollBar;

namespace norvel {

class ChannelEditor;
class ChannelGridWidget;
class ProgrammingLists;
struct ChannelEditControls;
struct ProgrammingListControls;

// The main window: it builds and lays out its controls, keeps them in step with the
// programming document, and gives them their texts in the language of the interface.
class frmMain : public QMainWindow {
    Q_OBJECT

  public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    void setPrompter(std::unique_ptr<Prompter> prompter);
    void setSettingsStore(std::unique_ptr<SettingsStore> store);
    void setDialogRunner(std::unique_ptr<DialogRunner> runner);

    // Start-up, in this order.
    void InitItem(const Catalogue& catalogue, const FunctionSettings& defaults,
                  const Titles& titles);
    // The section "Setting" up to the model, which is selected without a question.
    void loadSettings(const UserSettings& settings);
    void InitInterFace();
    void finishStartUp();

    // Stores the section "Setting" after a saved setting changed.
    void saveSettings() { settingsStore_.saveSettings(); }
    // Status panel 3: the file-name prefix and the current file, or nothing without one.
    void showFilePath();

    ProgrammingDocument& document() { return document_; }
    const ProgrammingDocument& document() const { return document_; }
    ChannelEditor& editor() { return *editor_; }
    ChannelGridWidget& channelGrid() { return *grid_; }
    Messenger& messages() { return messages_; }
    const Messenger& messages() const { return messages_; }
    WindowSettings& settings() { return settings_; }
    const WindowSettings& settings() const { return settings_; }
    CommandBars& commandBars() { return *bars_; }
    StatusPanels& status() { return bars_->status(); }
    DialogRunner& dialogRunner() { return *dialogRunner_; }
    SettingsStore& settingsStore() { return settingsStore_; }
    QMenu& gridMenu() { return *mnuDelAllData; }

  signals:
    // The interface texts were applied, in the language now in force.
    void textsApplied();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    // Layout.
    void buildLayout();
    QWidget* buildModelFrame(ProgrammingListControls& lists);
    QWidget* buildFunctionFrame(ProgrammingListControls& lists);
    QWidget* buildChannelEditFrame(ChannelEditControls& editor);
    QWidget* buildInformationFrame();
    void buildHiddenFunctionControls(QGroupBox* frame, ProgrammingListControls& lists);
    void buildDeleteMenu(ChannelEditControls& editor);
    void setReadingOrder(const ProgrammingListControls& lists, const ChannelEditControls& editor);
    void connectViews();

    // Interface texts.
    void resolveControlTexts();
    void applyBackgrounds();
    void applyFont();
    void applyControlTexts();
    void nameUnlabelledControls();
    void retextHiddenLists();
    void showTitle();
    void showChannels();

    WindowSettings settings_;
    Messenger messages_;
    ProgrammingDocument document_;
    SettingsStoreSlot settingsStore_;
    std::unique_ptr<DialogRunner> dialogRunner_;
    std::unique_ptr<CommandBars> bars_;
    std::unique_ptr<ChannelEditor> editor_;
    std::unique_ptr<ProgrammingLists> lists_;

    struct ControlText {
        QWidget* control;
        TextId caption; // TextId::Count: none
        TextId toolTip; // TextId::Count: none
        char accessKey = 0;
    };
    std::vector<ControlText> controlTexts_;
    std::vector<QWidget*> fullColourControls_;
    QString gstrFontName;

    QPushButton* cmdConfirm = nullptr;
    QScrollBar* vsbSelCH = nullptr;
    ChannelGridWidget* grid_ = nullptr;
    QMenu* mnuDelAllData = nullptr;
    QAction* mnuAllData = nullptr;
    // Settings the radio image does not carry: they exist and hold their state, but are
    // never shown.
    QComboBox* cboTransPower = nullptr;
    QComboBox* cboScan = nullptr;
    QCheckBox* chkScan = nullptr;
};

} // namespace norvel
