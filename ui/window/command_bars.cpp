#include "ui/window/command_bars.h"

#include "config/qt_text.h"
#include "core/interface_texts.h"

#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <span>

namespace norvel {
namespace {

struct MenuItem {
    const char* name;
    TextId caption; // TextId::Count: a separator
    const char* shortcut;
    Command command;

    bool isSeparator() const { return caption == TextId::Count; }
};

constexpr MenuItem separator(const char* name) {
    return {name, TextId::Count, nullptr, Command::Exit};
}

constexpr MenuItem kFileItems[] = {
    {"mnuFileNew", TextId::gstrMnuFileNew, "Ctrl+N", Command::NewFile},
    {"mnuFileOpen", TextId::gstrMnuFileOpen, "Ctrl+O", Command::OpenFile},
    {"mnuFileSave", TextId::gstrMnuFileSave, "Ctrl+S", Command::SaveFile},
    {"mnuFileSaveAs", TextId::gstrMnuFileSaveAs, nullptr, Command::SaveAsFile},
};
constexpr MenuItem kExchangeItems[] = {
    separator("FileSeparatorExchange"),
    {"mnuImport", TextId::gstrMnuImport, nullptr, Command::Import},
    {"mnuExport", TextId::gstrMnuExport, nullptr, Command::Export},
    separator("FileSeparatorCompare"),
    {"mnuCompareFile", TextId::gstrMnuCompareFile, nullptr, Command::CompareFile},
    separator("FileSeparatorPrint"),
    {"mnuPrint", TextId::gstrMnuPrint, "Ctrl+P", Command::Print},
    {"mnuPrintPreview", TextId::gstrMnuPrintPreview, nullptr, Command::PrintPreview},
    {"mnuExportPdf", TextId::gstrMnuExportPdf, nullptr, Command::ExportPdf},
};
constexpr MenuItem kExitItem{"mnuExit", TextId::gstrMnuExit, nullptr, Command::Exit};
constexpr MenuItem kEditItems[] = {
    {"mnuUndo", TextId::gstrMnuUndo, "Ctrl+Z", Command::Undo},
    {"mnuRedo", TextId::gstrMnuRedo, "Ctrl+Y; Ctrl+Shift+Z", Command::Redo},
    separator("EditSeparatorClipboard"),
    {"mnuCut", TextId::gstrMnuCut, "Ctrl+X", Command::Cut},
    {"mnuCopy", TextId::gstrMnuCopy, "Ctrl+C", Command::Copy},
    {"mnuPaste", TextId::gstrMnuPaste, "Ctrl+V", Command::Paste},
    {"mnuDelete", TextId::gstrMnuDelete, "Del", Command::Delete},
    separator("EditSeparatorSelect"),
    {"mnuSelectAll", TextId::gstrMnuSelectAll, "Ctrl+A", Command::SelectAll},
    separator("EditSeparatorMove"),
    {"mnuMoveUp", TextId::gstrMnuMoveUp, "Alt+Up", Command::MoveUp},
    {"mnuMoveDown", TextId::gstrMnuMoveDown, "Alt+Down", Command::MoveDown},
    {"mnuInsert", TextId::gstrMnuInsert, nullptr, Command::Insert},
    {"mnuDeleteShift", TextId::gstrMnuDeleteShift, nullptr, Command::DeleteShift},
    separator("EditSeparatorPlans"),
    {"mnuInsertSet", TextId::gstrMnuInsertSet, nullptr, Command::InsertSet},
    {"mnuSetSelected", TextId::gstrMnuSetSelected, nullptr, Command::SetSelected},
    {"mnuSortChannels", TextId::gstrMnuSortChannels, nullptr, Command::SortChannels},
};
constexpr MenuItem kProgramItems[] = {
    {"mnuReadFre", TextId::gstrMnuReadFre, "Ctrl+R", Command::ReadFre},
    {"mnuWriteFre", TextId::gstrMnuWriteFre, "Ctrl+W", Command::WriteFre},
    {"mnuWriteSeveral", TextId::gstrMnuWriteSeveral, nullptr, Command::WriteSeveral},
    separator("ProgramSeparatorCompare"),
    {"mnuCompareRadio", TextId::gstrMnuCompareRadio, nullptr, Command::CompareRadio},
    {"mnuCheckProgramming", TextId::gstrMnuCheckProgramming, nullptr, Command::CheckProgramming},
};
constexpr MenuItem kSetItems[] = {
    {"mnuCommunicate", TextId::gstrMnuCommunicate, nullptr, Command::Communicate},
    {"mnuCheckModel", TextId::gstrMnuCheckModel, nullptr, Command::CheckModel},
    {"mnuVerifyWrite", TextId::gstrMnuVerifyWrite, nullptr, Command::VerifyWrite},
    {"mnuCheckBeforeWrite", TextId::gstrMnuCheckBeforeWrite, nullptr, Command::CheckBeforeWrite},
    {"mnuPmr446Channels16", TextId::gstrMnuPmr446Channels16, nullptr, Command::Pmr446Channels16},
    separator("ListSeparator5"),
};
constexpr MenuItem kLanguageItems[] = {
    {"mnuLangSel0", TextId::gstrMnuLangSel0, nullptr, Command::LangSel0},
    {"mnuLangSel1", TextId::gstrMnuLangSel1, nullptr, Command::LangSel1},
};
// In the order of kThemes.
constexpr MenuItem kAppearanceItems[] = {
    {"mnuThemeSystem", TextId::gstrMnuThemeSystem, nullptr, Command::ThemeSystem},
    {"mnuThemeLight", TextId::gstrMnuThemeLight, nullptr, Command::ThemeLight},
    {"mnuThemeDark", TextId::gstrMnuThemeDark, nullptr, Command::ThemeDark},
    {"mnuThemeHighContrast", TextId::gstrMnuThemeHighContrast, nullptr, Command::ThemeHighContrast},
};
constexpr MenuItem kHelpItems[] = {
    {"mnuHelpTopic", TextId::gstrMnuHelpTopic, "F1", Command::HelpTopic},
    {"mnuSupportReport", TextId::gstrMnuSupportReport, nullptr, Command::SupportReport},
    separator("ListSeparator02"),
    {"mnuAboutSoft", TextId::gstrMnuAboutSoft, nullptr, Command::AboutSoft},
};

struct ToolButton {
    const char* key; // null: a separator
    TextId tip;
    Command command;
    const char* icon;
};
constexpr ToolButton kToolSeparator{nullptr, TextId::Count, Command::Exit, nullptr};

constexpr ToolButton kToolButtons[] = {
    kToolSeparator,
    {"FileNew", TextId::gstrTipFileNew, Command::NewFile, "file-new"},
    kToolSeparator,
    {"FileOpen", TextId::gstrTipFileOpen, Command::OpenFile, "file-open"},
    {"FileSave", TextId::gstrTipFileSave, Command::SaveFile, "file-save"},
    kToolSeparator,
    {"Read", TextId::gstrTipRead, Command::ReadFre, "read"},
    {"Write", TextId::gstrTipWrite, Command::WriteFre, "write"},
    kToolSeparator,
    {"Com", TextId::gstrTipCom, Command::Communicate, "com"},
    kToolSeparator,
    {"Help", TextId::gstrTipHelp, Command::HelpTopic, "help"},
    kToolSeparator,
    {"Exit", TextId::gstrTipExit, Command::Exit, "exit"},
    kToolSeparator,
};

QMenu* addMenu(QWidget* parent, const char* name) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(menu->objectName());
    return menu;
}

QAction* addSeparator(QMenu* menu, const char* name) {
    QAction* separator = menu->addSeparator();
    separator->setObjectName(QString::fromLatin1(name));
    return separator;
}

} // namespace

CommandBars::CommandBars(QMainWindow& window) : status_(window.statusBar()) {
    buildMenus(window);
    buildToolBar(window);
}

QAction* CommandBars::addCommandItem(QAction* action, Command command) {
    commandActions_.append({command, action});
    return action;
}

void CommandBars::buildMenus(QMainWindow& window) {
    QMenuBar* bar = window.menuBar();
    const auto addItems = [this](QMenu* menu, std::span<const MenuItem> items) {
        for (const MenuItem& item : items) {
            if (item.isSeparator()) {
                addSeparator(menu, item.name);
                continue;
            }
            QAction* action = addCommandItem(menu->addAction(QString()), item.command);
            action->setObjectName(QString::fromLatin1(item.name));
            if (item.shortcut)
                action->setShortcuts(
                    QKeySequence::listFromString(QString::fromLatin1(item.shortcut)));
            captions_.append({action, item.caption});
        }
    };
    const auto addTopMenu = [&](QWidget* parent, const char* name, TextId caption) {
        QMenu* menu = addMenu(parent, name);
        captions_.append({menu->menuAction(), caption});
        return menu;
    };

    QMenu* file = addTopMenu(bar, "mnuFile", TextId::gstrMnuFile);
    addItems(file, kFileItems);
    addItems(file, kExchangeItems);
    addSeparator(file, "ListSeparator01");
    for (int index = 0; index < kRecentFileEntries; ++index) {
        recentFiles_[index] = file->addAction(QStringLiteral("&%1").arg(index + 1));
        recentFiles_[index]->setObjectName(QStringLiteral("mnuRecentFile(%1)").arg(index));
        recentFiles_[index]->setVisible(false);
    }
    recentSeparator_ = addSeparator(file, "ListSeparator04");
    recentSeparator_->setVisible(false);
    addItems(file, {&kExitItem, 1});
    bar->addMenu(file);

    QMenu* edit = addTopMenu(bar, "mnuEdit", TextId::gstrMnuEdit);
    addItems(edit, kEditItems);
    bar->addMenu(edit);

    QMenu* program = addTopMenu(bar, "mnuProgram", TextId::gstrMnuProgram);
    addItems(program, kProgramItems);
    bar->addMenu(program);

    QMenu* settings = addTopMenu(bar, "mnuSet", TextId::gstrMnuSet);
    addItems(settings, kSetItems);
    QMenu* language = addTopMenu(settings, "mnuLangSetting", TextId::gstrMnuLangSetting);
    addItems(language, kLanguageItems);
    settings->addMenu(language);
    QMenu* appearance = addTopMenu(settings, "mnuAppearance", TextId::gstrMnuAppearance);
    addItems(appearance, kAppearanceItems);
    settings->addMenu(appearance);
    bar->addMenu(settings);
    action(Command::CheckModel)->setCheckable(true);
    action(Command::VerifyWrite)->setCheckable(true);
    langSel0_ = language->actions().at(0);
    langSel1_ = language->actions().at(1);
    langSel0_->setCheckable(true);
    langSel1_->setCheckable(true);
    auto* themeGroup = new QActionGroup(appearance);
    for (QAction* theme : appearance->actions()) {
        theme->setCheckable(true);
        themeGroup->addAction(theme);
        themes_.append(theme);
    }

    QMenu* help = addTopMenu(bar, "mnuHelp", TextId::gstrMnuHelp);
    addItems(help, kHelpItems);
    bar->addMenu(help);
}

void CommandBars::buildToolBar(QMainWindow& window) {
    auto* toolBar = new QToolBar(&window);
    toolBar->setObjectName(QStringLiteral("tlbFrmMain"));
    toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    toolBar->setIconSize(QSize(24, 24));
    toolBar->setMovable(false);
    toolBar->setFloatable(false);
    toolBar->toggleViewAction()->setEnabled(false);
    for (const ToolButton& button : kToolButtons) {
        if (!button.key) {
            toolBar->addSeparator();
            continue;
        }
        const QIcon icon(QStringLiteral(":/icons/%1").arg(QString::fromLatin1(button.icon)));
        QAction* action = addCommandItem(toolBar->addAction(icon, QString()), button.command);
        action->setObjectName(QString::fromLatin1(button.key));
        toolTips_.append({action, button.tip});
    }
    window.addToolBar(Qt::TopToolBarArea, toolBar);
}

void CommandBars::onCommand(Command command, QObject* context, std::function<void()> handler) {
    for (const auto& [itemCommand, action] : commandActions_) {
        if (itemCommand == command)
            QObject::connect(action, &QAction::triggered, context, handler);
    }
}

QAction* CommandBars::action(Command command) const {
    for (const auto& [itemCommand, action] : commandActions_) {
        if (itemCommand == command)
            return action;
    }
    return nullptr;
}

void CommandBars::retext(int language) {
    for (const auto& [action, caption] : captions_)
        action->setText(qtText(caption, language));
    // A picture-only button is named by its tool tip, which its text carries unseen.
    for (const auto& [action, tip] : toolTips_) {
        action->setText(qtText(tip, language));
        action->setToolTip(qtText(tip, language));
    }
    status_.retextToolTips(language);
}

void CommandBars::checkTheme(Theme theme) {
    themes_.at(static_cast<int>(theme))->setChecked(true);
}

void CommandBars::checkLanguage(int language) {
    langSel0_->setChecked(language == kChinese);
    langSel1_->setChecked(language != kChinese);
}

} // namespace norvel
