#pragma once

#include "config/catalogue_loader.h"
#include "config/user_settings.h"
#include "core/catalogue.h"
#include "core/channel_table.h"
#include "core/function_settings.h"
#include "core/image_decoder.h"
#include "core/interface_texts.h"
#include "core/radio_image.h"
#include "ui/command_bars.h"
#include "ui/dialog_runner.h"
#include "ui/prompter.h"
#include "ui/settings_store.h"

#include <QMainWindow>
#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollBar;

namespace norvel {

class ChannelGridWidget;

// The main window: model selection, radio-wide functions, the channel editor and the
// channel information grid. The handlers carry the names of the events they stand for;
// code that changes a control calls the matching handler itself, once.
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
    void setFreEqual(int freEqual);
    void InitInterFace();
    void finishStartUp();

    // Stores the section "Setting" after a saved setting changed.
    void saveSettings() { settingsStore_->saveSettings(); }

    int language() const { return gintLanguage; }
    void setLanguage(int language) { gintLanguage = language; }
    int comPort() const { return gintComPort; }
    void setComPort(int port) { gintComPort = port; }
    const QString& filePath() const { return gstrFilePath; }
    void setFilePath(const QString& path) { gstrFilePath = path; }
    // Status panel 3: the file-name prefix and the current file, or nothing without one.
    void showFilePath();
    bool valLegal() const { return gblnValLegal; }
    bool freEqual() const;
    int selectedModel() const;
    const Colours& colours() const { return colours_; }
    void setColours(const Colours& colours) { colours_ = colours; }
    const Titles& titles() const { return titles_; }

    CommandBars& commandBars() { return *bars_; }
    StatusPanels& status() { return bars_->status(); }
    DialogRunner& dialogRunner() { return *dialogRunner_; }

    // The named text in the language of the interface; empty before it is first applied.
    QString namedText(TextId id) const;
    // Message boxes titled "Notice" in the interface language.
    void showMessage(const QString& text, PromptIcon icon);
    bool askQuestion(const QString& text, PromptIcon icon);

    // What the encoder needs, and what the decoder starts from.
    Programming currentProgramming() const;
    DecodeInput currentDecodeInput() const;
    GridTexts currentGridTexts() const;
    // Shows a decoded programming: model, function lists, table and grid.
    void applyDecodedImage(const DecodeResult& result);
    // Decodes an image into the window and tells the user when it was decoded only in part;
    // false then.
    bool SoftDisplay(const RadioImage& image);

    const ChannelTable& channelTable() const { return gdblChData; }
    const Catalogue& catalogue() const { return catalogue_; }
    const FunctionSettings& functionDefaults() const { return defaults_; }
    int currentChannel() const { return gintChSel; }
    ChannelGridWidget* channelGrid() const { return grid_; }

    // Shared with the decoder and the data-file commands of the shell.
    void ChannelEdit();
    void ChInfoColor();
    void JudgeFreRange();
    void InitSignalBG();
    void DeteChanData();
    void DefaultParameter();
    // Channel 1 in the editor with both frequency boxes empty.
    void resetEditor();
    void focusReceiveBox();
    void focusConfirmButton();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    // Layout.
    void buildLayout();
    QWidget* buildModelFrame();
    QWidget* buildFunctionFrame();
    QWidget* buildChannelEditFrame();
    QWidget* buildInformationFrame();
    void buildHiddenFunctionControls(QGroupBox* frame);
    void buildDeleteMenu();
    void setEditorTabOrder();
    void connectHandlers();

    // Channel selection.
    void cboChSel_Click();
    void vsbSelCH_Change();
    void lblForbidTrans_Click();
    void ChAccord(int mintChNum);
    void selectChannel(int position);
    void setScrollValue(int value);

    // Frequency entry.
    void txtReceFre_Change();
    void txtTransFre_Change();
    void frequencyBox_LostFocus(bool receive);
    void chkFreReceEquTrans_Click();
    void DetValLegal(bool mblnTransOrRece);
    void setBoxText(QLineEdit* box, const QString& text);
    void reformatBox(QLineEdit* box);
    bool snapBox(QLineEdit* box);
    bool replaceByLowEdge(QLineEdit* box);
    QString rangeMessage(bool receive) const;

    // QT/DQT lists.
    void TransReceCtcssList(bool mblnReceCtcss, bool mblnCtcssAddItem);
    void qtdqtList_GotFocus(bool receive);

    // Commit.
    void cmdConfirm_Click();
    void checkBeforeCommit();
    void clearGridRow(int channel);
    void writeCommittedRow(int channel);

    // Grid.
    void txtChannel_Click(int channel);
    void txtChannel_RightPressed(QLineEdit* cell, int channel, const QPoint& globalPos);
    QColor frequencyTextColour(bool outOfBand) const;
    void retextGrid();

    // Deleting.
    void chkDeteChanData_Click(bool checked);
    void mnuAllData_Click();
    void mnuChannelData_Click();
    void DeleteAllChData();

    // Model selection.
    void cboTypeSel_Click();
    void selectModel(int position);
    void restoreModel(int position);

    // Function settings.
    void fillFixedLists();
    void setNoChannelState();
    FunctionSettings functionSettings() const;
    void setFunctionSettings(const FunctionSettings& settings);

    // Interface texts.
    void applyBackgrounds();
    void applyFont();
    void applyCaptions();
    void applyToolTips();
    void retextLists();

    // Helpers shared by the handlers.
    const RadioModel* currentModel() const;
    bool warningColourMode() const;

    std::unique_ptr<Prompter> prompter_;
    std::unique_ptr<SettingsStore> settingsStore_;
    std::unique_ptr<DialogRunner> dialogRunner_;
    std::unique_ptr<CommandBars> bars_;

    // Loaded at start.
    Catalogue catalogue_;
    FunctionSettings defaults_;
    Titles titles_;
    Colours colours_;
    bool gblnValLegal = true;
    QString gstrOverFreFont = QStringLiteral("True");

    // Window state.
    int gintLanguage = kChinese;
    int textLanguage_ = 0; // language of the named texts; 0 until InitInterFace has run
    QString gstrFontName;
    int gintComPort = 1;
    QString gstrFilePath;
    ChannelTable gdblChData{};
    int gintChSel = 0;
    int gintChNum = 0;
    bool gblnFocusReceFre = false;
    bool gblnCheckRece = true;
    bool gblnFreLegal = true;
    bool gblnReceOver = false;
    bool gblnTransOver = false;
    bool gblnAutoModel = false;
    int gintTypeSel = 0;
    QString gstrFreRange;
    bool promptShowing_ = false;

    // Model Select.
    QLabel* lblType = nullptr;
    QComboBox* cboTypeSel = nullptr;
    QLabel* lblFre = nullptr;
    QLabel* lblFreVal = nullptr;

    // Function Set.
    QComboBox* cboMoniSel = nullptr;
    QComboBox* cboTransTimeSel = nullptr;
    QComboBox* cboSqlSel = nullptr;
    QComboBox* cboSavePowSel = nullptr;
    QComboBox* cboVoiceHintSel = nullptr;
    QComboBox* cboWideNarrow = nullptr;
    QComboBox* cboTransPower = nullptr;
    QComboBox* cboScan = nullptr;
    QCheckBox* chkScan = nullptr;

    // Channel Edit.
    QComboBox* cboChSel = nullptr;
    QScrollBar* vsbSelCH = nullptr;
    QLineEdit* txtReceFre = nullptr;
    QLineEdit* txtTransFre = nullptr;
    QComboBox* cboReceQTSel = nullptr;
    QComboBox* cboTransQTSel = nullptr;
    QLabel* lblForbidTrans = nullptr;
    QCheckBox* chkForbidTrans = nullptr;
    QCheckBox* chkShift = nullptr;
    QCheckBox* chkFreReceEquTrans = nullptr;
    QCheckBox* chkDeteChanData = nullptr;
    QPushButton* cmdConfirm = nullptr;

    // Channel Information.
    ChannelGridWidget* grid_ = nullptr;
    QMenu* mnuDelAllData = nullptr;
    QAction* mnuChannelData = nullptr;
    QAction* mnuAllData = nullptr;
};

} // namespace norvel
