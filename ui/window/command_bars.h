#pragma once

#include "ui/kit/theme.h"
#include "ui/window/status_panels.h"

#include <QList>
#include <QPair>
#include <array>
#include <functional>

class QAction;
class QMainWindow;
class QObject;

namespace norvel {

enum class TextId : int;

// What a menu item or toolbar button starts.
enum class Command {
    NewFile,
    OpenFile,
    SaveFile,
    SaveAsFile,
    Exit,
    ReadFre,
    WriteFre,
    WriteSeveral,
    Communicate,
    CheckModel,
    VerifyWrite,
    LangSel0,
    LangSel1,
    HelpTopic,
    AboutSoft,
    SupportReport,
    Undo,
    Redo,
    Cut,
    Copy,
    Paste,
    Delete,
    SelectAll,
    MoveUp,
    MoveDown,
    Insert,
    DeleteShift,
    Import,
    Export,
    CompareFile,
    CompareRadio,
    Print,
    PrintPreview,
    ExportPdf,
    InsertSet,
    SetSelected,
    SortChannels,
    CheckProgramming,
    Pmr446Channels16,
    CheckBeforeWrite,
    ThemeSystem,
    ThemeLight,
    ThemeDark,
    ThemeHighContrast,
};

inline constexpr int kRecentFileEntries = 10;

// The menu bar, the toolbar and the status bar of the main window, built from the tables
// in the source. Every item and button carries its name as objectName.
class CommandBars {
  public:
    explicit CommandBars(QMainWindow& window);

    // Runs `handler` whenever a menu item or toolbar button of `command` is triggered.
    void onCommand(Command command, QObject* context, std::function<void()> handler);

    void retext(int language);
    void checkLanguage(int language);
    void checkTheme(Theme theme);

    // The first menu item or toolbar button of `command`.
    QAction* action(Command command) const;
    QAction* recentFile(int index) const { return recentFiles_.at(index); }
    QAction* recentSeparator() const { return recentSeparator_; }
    StatusPanels& status() { return status_; }

  private:
    void buildMenus(QMainWindow& window);
    void buildToolBar(QMainWindow& window);
    QAction* addCommandItem(QAction* action, Command command);

    QList<QPair<Command, QAction*>> commandActions_;
    QList<QPair<QAction*, TextId>> captions_;
    QList<QPair<QAction*, TextId>> toolTips_;
    std::array<QAction*, kRecentFileEntries> recentFiles_{};
    QAction* recentSeparator_ = nullptr;
    QAction* langSel0_ = nullptr;
    QAction* langSel1_ = nullptr;
    QList<QAction*> themes_; // in the order of kThemes
    StatusPanels status_;
};

} // namespace norvel
