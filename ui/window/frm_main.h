#pragma once

#include "config/user_settings.h"
#include "ui/document/programming_document.h"
#include "ui/kit/messenger.h"
#include "ui/kit/window_settings.h"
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
class ChannelGridView;
class ProgrammingLists;
class SettingsStore;
struct ChannelEditControls;
struct ProgrammingListControls;

// The main window, a view of the programming document: it builds and lays out its controls,
// keeps them in step with the document, and gives them their texts in the language of the
// interface. Its lists store the settings through `store` when the model changes.
class frmMain : public QMainWindow {
    Q_OBJECT

  public:
    frmMain(ProgrammingDocument& document, const WindowSettings& settings, Messenger& messages,
            SettingsStore& store, QWidget* parent = nullptr);
    ~frmMain() override;

    // Start-up, in this order, once the settings hold what was loaded.
    // The lists of the catalogue and the defaults, and the channel frame with no channel.
    void InitItem();
    // The section "Setting" up to the model, which is selected without a question.
    void loadSettings(const UserSettings& loaded);
    void InitInterFace();
    void finishStartUp();
    // The colours of the window and its channels anew, after the theme changed.
    void recolour();

    ChannelEditor& editor() { return *editor_; }
    ChannelGridView& channelGrid() { return *grid_; }
    CommandBars& commandBars() { return *bars_; }
    StatusPanels& status() { return bars_->status(); }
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
    // Status panel 3: the file-name prefix and the current file, or nothing without one.
    void showFilePath();

    ProgrammingDocument& document_;
    const WindowSettings& settings_;
    Messenger& messages_;
    SettingsStore& store_;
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
    ChannelGridView* grid_ = nullptr;
    QMenu* mnuDelAllData = nullptr;
    QAction* mnuAllData = nullptr;
    // Settings the radio image does not carry: they exist and hold their state, but are
    // never shown.
    QComboBox* cboTransPower = nullptr;
    QComboBox* cboScan = nullptr;
    QCheckBox* chkScan = nullptr;
};

} // namespace norvel
