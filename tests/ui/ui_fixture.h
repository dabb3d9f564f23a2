#pragma once

#include "ui/app/application.h"
#include "ui/editor/channel_editor.h"
#include "ui/seams/dialog_runner.h"
#include "ui/seams/file_chooser.h"
#include "ui/seams/prompter.h"
#include "ui/window/frm_main.h"

#include <QColor>
#include <QComboBox>
#include <QLineEdit>
#include <QList>
#include <QString>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>
#include <optional>

namespace norvel::test {

struct ShownPrompt {
    QString title;
    QString text;
    PromptIcon icon;
    bool question;
    QString informative = {};
};

// What the scripted prompter answers and what it was asked.
struct PromptScript {
    QList<bool> answers; // taken in order; a question without an answer gets No
    QList<ShownPrompt> shown;
    bool takesFocus = false; // a message takes the keyboard focus, as a real dialog does
};

// Modal dialogs: each run takes the next step, which works the dialog's controls; a
// dialog without a step is closed with its result unset (rejected).
struct DialogScript {
    QList<std::function<void(QDialog&)>> steps;
    QStringList shown; // objectNames of the dialogs run
};

// Runs each dialog by taking the next step of its script, never its event loop.
class ScriptedDialogRunner : public DialogRunner {
  public:
    explicit ScriptedDialogRunner(std::shared_ptr<DialogScript> script)
        : script_(std::move(script)) {}
    int run(QDialog& dialog) override;

  private:
    std::shared_ptr<DialogScript> script_;
};

// Answers of the open and save dialogs, taken in order; none left means Cancel.
struct FileScript {
    QStringList answers;
    QList<FileDialogRequest> requests;
};

// The shipped QT/DQT list and models, as a user's copy holds them.
const Catalogue& shippedCatalogue();
inline constexpr int kShippedModel450 = 2; // NV-16U2, 450-470 MHz

// Models of the test configuration: 450-470 MHz, the 446 band and 136-174 MHz.
enum TestModel { Model450 = 0, Model446 = 1, Model136 = 2 };

// The section "Model" of the test configuration.
QString testModelSection();

struct TestConfig {
    int language = kEnglish;
    bool valLegal = true;
    bool overFreFont = true;
    int model = Model450;
    // The whole configuration file instead of the one built from the fields above.
    std::optional<QString> configText = std::nullopt;
    // The serial line the window talks through; a real port's line when null. Not owned.
    SerialLine* line = nullptr;
    // The serial devices the window sees; the system's when null. Not owned.
    PortLister* ports = nullptr;
};

// English, the first test model, and COM1 standing for `device`: a window on a radio behind a
// real device such as the virtual radio's.
TestConfig onDevice(const QString& device);

// A cell of the channel grid as the user and a screen reader meet it: through the grid's
// model (text and colours by their roles) and its view (where to click).
struct GridCell {
    QTableView* grid;
    QModelIndex index;

    QString text() const { return index.data(Qt::DisplayRole).toString(); }
    QColor background() const { return index.data(Qt::BackgroundRole).value<QColor>(); }
    QColor foreground() const { return index.data(Qt::ForegroundRole).value<QColor>(); }
    // The middle of the cell, in the coordinates of the grid's viewport.
    QPoint centre() const { return grid->visualRect(index).center(); }
    void click(Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier) const {
        QTest::mouseClick(grid->viewport(), button, modifiers, centre());
    }
    // Whether the grid's keyboard cursor is on this cell.
    bool isCurrent() const { return grid->currentIndex() == index; }
};

// A started main window on a temporary program folder, with scripted message boxes and
// the saves of the settings counted; shown and active, so that focus moves as for a user.
class UiWindow {
  public:
    explicit UiWindow(const TestConfig& config = {});

    // Leaves without the exit question and starts again on the same folder, as the next
    // run of the program would.
    void restart();

    frmMain& window() { return app_->window(); }
    ProgrammingDocument& document() { return app_->document(); }
    WindowSettings& settings() { return app_->settings(); }
    const ChannelTable& channels() const { return app_->document().programming().channels; }
    QString filePath() const { return app_->document().filePath(); }
    Application& shell() { return *app_; }
    PromptScript& prompts() { return *prompts_; }
    DialogScript& dialogs() { return *dialogs_; }
    FileScript& files() { return *files_; }
    int settingsSaves() const { return *saves_; }
    // Every text status panel 1 has been given since the start.
    const QStringList& notices() const { return *notices_; }
    int programEnds() const { return *ends_; }
    // The files handed to the desktop to open.
    const QStringList& opened() const { return *opened_; }
    // Whether the desktop has a program that opens them; it has unless told otherwise.
    void setDesktopOpens(bool opens) { *desktopOpens_ = opens; }
    QString home() const { return home_.path(); }
    QString configFile() const {
        return home_.path() + QStringLiteral("/Setting/Config_Ravel.ini");
    }
    // The configuration file's text as stored.
    QString configText() const;

    template <typename Widget> Widget* find(const QString& name) const {
        return app_->window().findChild<Widget*>(name);
    }
    QLineEdit* receive() const { return find<QLineEdit>(QStringLiteral("txtReceFre")); }
    QLineEdit* transmit() const { return find<QLineEdit>(QStringLiteral("txtTransFre")); }
    QTableView* grid() const { return find<QTableView>(QStringLiteral("txtChannel")); }
    GridCell cell(int field, int channel) const;
    QComboBox* list(const char* name) const { return find<QComboBox>(QString::fromLatin1(name)); }

    // User actions.
    void pick(QComboBox* list, int position);
    void pickChannel(int channel) { pick(list("cboChSel"), channel); }
    void typeInto(QLineEdit* box, const QString& text);  // replaces the box's text
    void pasteInto(QLineEdit* box, const QString& text); // the same in one edit
    void leave(QLineEdit* box);                          // moves the focus elsewhere
    void clickOk();
    // Types both frequencies and commits the channel being edited.
    void commit(const QString& receive, const QString& transmit);
    // Triggers a menu item or toolbar button by its objectName.
    void trigger(const char* name);

  private:
    void start();

    QTemporaryDir home_;
    std::shared_ptr<PromptScript> prompts_ = std::make_shared<PromptScript>();
    std::shared_ptr<DialogScript> dialogs_ = std::make_shared<DialogScript>();
    std::shared_ptr<FileScript> files_ = std::make_shared<FileScript>();
    std::shared_ptr<int> saves_ = std::make_shared<int>(0);
    std::shared_ptr<int> ends_ = std::make_shared<int>(0);
    std::shared_ptr<QStringList> notices_ = std::make_shared<QStringList>();
    std::shared_ptr<QStringList> opened_ = std::make_shared<QStringList>();
    std::shared_ptr<bool> desktopOpens_ = std::make_shared<bool>(true);
    SerialLine* line_ = nullptr;
    PortLister* ports_ = nullptr;
    std::unique_ptr<Application> app_;
};

// Makes files below `home` read-only for the rest of the scope, also for a test run as
// root, which otherwise writes anything: the process then acts as an unprivileged user,
// for whom the folders from `home` down are opened for reading.
class ReadOnlyScope {
  public:
    ReadOnlyScope(const QString& home, const QStringList& files);
    ~ReadOnlyScope();
    ReadOnlyScope(const ReadOnlyScope&) = delete;
    ReadOnlyScope& operator=(const ReadOnlyScope&) = delete;

  private:
    QStringList files_;
    bool droppedRoot_ = false;
};

// Writes `text` as a file, creating its folder.
void writeTextFile(const QString& path, const QByteArray& text);
QByteArray readFileBytes(const QString& path);

// The PDF's text, laid out as on the page (pdftotext of poppler-utils), or nothing where
// that tool of the build machine cannot be started (a Windows test under wine).
std::optional<QString> pdfText(const QString& path);

// Types each character as its own key event, which works for any text.
void typeText(QWidget* target, const QString& text);

} // namespace norvel::test
