#include "ui_fixture.h"

#include "config/catalogue_loader.h"
#include "link/system_serial_line.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace norvel::test {
namespace {

class ScriptedPrompter : public Prompter {
  public:
    explicit ScriptedPrompter(std::shared_ptr<PromptScript> script) : script_(std::move(script)) {}

    void inform(const QString& title, const QString& text, PromptIcon icon) override {
        script_->shown.append({title, text, icon, false});
        if (script_->takesFocus && QApplication::focusWidget())
            QApplication::focusWidget()->clearFocus();
    }
    void informWithDetail(const QString& title, const QString& text, const QString& informative,
                          PromptIcon icon) override {
        inform(title, text, icon);
        script_->shown.last().informative = informative;
    }
    bool askYesNo(const QString& title, const QString& text, PromptIcon icon) override {
        script_->shown.append({title, text, icon, true});
        return !script_->answers.isEmpty() && script_->answers.takeFirst();
    }

  private:
    std::shared_ptr<PromptScript> script_;
};

// Lends the test's line to the window, which would otherwise own it.
class BorrowedLine : public SerialLine {
  public:
    explicit BorrowedLine(SerialLine& line) : line_(line) {}
    bool open(const QString& device) override { return line_.open(device); }
    void close() override { line_.close(); }
    bool isOpen() const override { return line_.isOpen(); }
    void discardTransmitQueue() override { line_.discardTransmitQueue(); }
    void queueBytes(const QByteArray& bytes) override { line_.queueBytes(bytes); }
    void discardReceiveQueue() override { line_.discardReceiveQueue(); }
    qsizetype waitingCount() override { return line_.waitingCount(); }
    QByteArray takeWaiting() override { return line_.takeWaiting(); }
    void pollOnce() override { line_.pollOnce(); }
    LineError error() const override { return line_.error(); }
    QString errorText() const override { return line_.errorText(); }

  private:
    SerialLine& line_;
};

std::unique_ptr<SerialLine> windowLine(SerialLine* line) {
    if (line)
        return std::make_unique<BorrowedLine>(*line);
    return std::make_unique<SystemSerialLine>();
}

// Lends the test's port list to the window.
class BorrowedPortLister : public PortLister {
  public:
    explicit BorrowedPortLister(PortLister& lister) : lister_(lister) {}
    std::vector<SystemPort> presentPorts() const override { return lister_.presentPorts(); }
    bool deviceExists(const QString& device) const override { return lister_.deviceExists(device); }
    QString systemName(const QString& device) const override { return lister_.systemName(device); }

  private:
    PortLister& lister_;
};

std::unique_ptr<PortLister> windowPorts(PortLister* lister) {
    if (lister)
        return std::make_unique<BorrowedPortLister>(*lister);
    return std::make_unique<SystemPortLister>();
}

class RecordingOpener : public DesktopOpener {
  public:
    RecordingOpener(std::shared_ptr<QStringList> opened, std::shared_ptr<bool> opens)
        : opened_(std::move(opened)), opens_(std::move(opens)) {}
    bool open(const QString& path) override {
        opened_->append(path);
        return *opens_;
    }

  private:
    std::shared_ptr<QStringList> opened_;
    std::shared_ptr<bool> opens_;
};

class ScriptedFileChooser : public FileChooser {
  public:
    explicit ScriptedFileChooser(std::shared_ptr<FileScript> script) : script_(std::move(script)) {}
    QString chooseFileToOpen(const FileDialogRequest& request) override { return answer(request); }
    QString chooseFileToSave(const FileDialogRequest& request) override { return answer(request); }

  private:
    QString answer(const FileDialogRequest& request) {
        script_->requests.append(request);
        return script_->answers.isEmpty() ? QString() : script_->answers.takeFirst();
    }
    std::shared_ptr<FileScript> script_;
};

QString configText(const TestConfig& config) {
    const auto boolean = [](bool value) { return value ? "True" : "False"; };
    return testModelSection() +
           QStringLiteral("[Setting]\nLanguage=%1\nCOM=1\nModel=%2\nValLegal=%3\n"
                          "OverFreFont=%4\nFreEqual=0\n")
               .arg(config.language)
               .arg(config.model)
               .arg(boolean(config.valLegal), boolean(config.overFreFont));
}

void writeTestSettings(const QString& home, const TestConfig& config) {
    const QString settingDir = home + QStringLiteral("/Setting");
    writeTextFile(settingDir + QStringLiteral("/Config_Ravel.ini"),
                  config.configText.value_or(configText(config)).toUtf8());
    const QString shipped = QStringLiteral(NORVEL_SOURCE_DATA_DIR "/Setting/QTDQT_Ravel.ini");
    QFile::copy(shipped, settingDir + QStringLiteral("/QTDQT_Ravel.ini"));
}

} // namespace

// A dialog that was active and has gone leaves no window active offscreen, or the hidden
// dialog, where no window manager hands the activation back to the window it belongs to.
int ScriptedDialogRunner::run(QDialog& dialog) {
    script_->shown.append(dialog.objectName());
    if (!script_->steps.isEmpty())
        script_->steps.takeFirst()(dialog);
    QWidget* owner = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
    const QWidget* active = QApplication::activeWindow();
    if ((!active || !active->isVisible()) && owner && owner->isVisible())
        QApplication::setActiveWindow(owner);
    return dialog.result();
}

const Catalogue& shippedCatalogue() {
    static const Catalogue catalogue =
        loadCatalogue(SettingsFiles(QStringLiteral(NORVEL_SOURCE_DATA_DIR "/Setting")));
    return catalogue;
}

TestConfig onDevice(const QString& device) {
    return {.configText =
                testModelSection() +
                QStringLiteral("[Setting]\nLanguage=2\nModel=0\nCOM=1\n[Ports]\nCOM1=%1\n")
                    .arg(device)};
}

QString testModelSection() {
    return QStringLiteral("[Model]\nModCnt=3\n"
                          "0=NV-450\n1=450\n2=470\n3=50\n"
                          "4=NV-446\n5=446\n6=446\n7=70\n"
                          "8=NV-136\n9=136\n10=174\n11=33\n");
}

UiWindow::UiWindow(const TestConfig& config) : line_(config.line), ports_(config.ports) {
    writeTestSettings(home_.path(), config);
    start();
}

void UiWindow::restart() {
    app_.reset();
    start();
}

void UiWindow::start() {
    app_ = std::make_unique<Application>(
        home_.path(),
        ApplicationSeams{std::make_unique<ScriptedFileChooser>(files_), windowLine(line_),
                         std::make_unique<RecordingOpener>(opened_, desktopOpens_),
                         [ends = ends_] { ++*ends; }, windowPorts(ports_),
                         std::make_unique<ScriptedPrompter>(prompts_),
                         std::make_unique<ScriptedDialogRunner>(dialogs_)});
    QObject::connect(&app_->window().status(), &StatusPanels::noticeChanged,
                     [notices = notices_](const QString& text) { notices->append(text); });
    QObject::connect(&app_->settingsStore(), &SettingsFileStore::settingsSaved,
                     [saves = saves_] { ++*saves; });
    app_->startUp();
    frmMain& window = app_->window();
    window.show();
    QApplication::setActiveWindow(&window);
    if (!QTest::qWaitForWindowActive(&window))
        qWarning("the test window did not become active");
    // Start-up saves once; tests count from here.
    *saves_ = 0;
}

QString UiWindow::configText() const {
    return QString::fromUtf8(readFileBytes(configFile()));
}

void UiWindow::trigger(const char* name) {
    auto* action = app_->window().findChild<QAction*>(QString::fromLatin1(name));
    if (!action)
        qFatal("no action %s", name);
    action->trigger();
}

GridCell UiWindow::cell(int field, int channel) const {
    QTableView* view = grid();
    return {view, view->model()->index(channel, field)};
}

void UiWindow::pick(QComboBox* list, int position) {
    list->setFocus(Qt::MouseFocusReason);
    list->setCurrentIndex(position);
    emit list->activated(position);
}

void UiWindow::typeInto(QLineEdit* box, const QString& text) {
    box->setFocus(Qt::MouseFocusReason);
    box->selectAll();
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
    else
        typeText(box, text);
}

void UiWindow::pasteInto(QLineEdit* box, const QString& text) {
    box->setFocus(Qt::MouseFocusReason);
    box->selectAll();
    box->insert(text);
}

void UiWindow::leave(QLineEdit* box) {
    QWidget* elsewhere = box == receive() ? static_cast<QWidget*>(transmit())
                                          : find<QWidget>(QStringLiteral("cmdConfirm"));
    elsewhere->setFocus(Qt::TabFocusReason);
}

void UiWindow::clickOk() {
    QTest::mouseClick(find<QPushButton>(QStringLiteral("cmdConfirm")), Qt::LeftButton);
}

void UiWindow::commit(const QString& receiveText, const QString& transmitText) {
    typeInto(receive(), receiveText);
    typeInto(transmit(), transmitText);
    clickOk();
}

ReadOnlyScope::ReadOnlyScope(const QString& home, const QStringList& files) : files_(files) {
    const QString top = QDir(home).absolutePath();
    for (const QString& file : files_) {
        QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        for (QDir dir = QFileInfo(file).absoluteDir(); dir.absolutePath().startsWith(top);
             dir.cdUp())
            QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) | QFile::ExeGroup |
                                                  QFile::ReadGroup | QFile::ExeOther |
                                                  QFile::ReadOther);
    }
#ifdef Q_OS_UNIX
    // Windows' read-only attribute holds for every user.
    if (geteuid() == 0) {
        constexpr uid_t kNobody = 65534;
        droppedRoot_ = seteuid(kNobody) == 0;
    }
#endif
}

ReadOnlyScope::~ReadOnlyScope() {
#ifdef Q_OS_UNIX
    if (droppedRoot_ && seteuid(0) != 0)
        qFatal("cannot return to root");
#endif
    for (const QString& file : files_)
        QFile::setPermissions(file, QFile::permissions(file) | QFile::WriteOwner);
}

void writeTextFile(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        qFatal("cannot write %s", qPrintable(path));
}

QByteArray readFileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::optional<QString> pdfText(const QString& path) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!pdftotext.waitForStarted()) {
        qWarning("pdftotext cannot be started here: the PDF's text is not checked");
        return std::nullopt;
    }
    if (!pdftotext.waitForFinished() || pdftotext.exitCode() != 0)
        qFatal("pdftotext (poppler-utils) failed on %s", qPrintable(path));
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

void typeText(QWidget* target, const QString& text) {
    for (const QChar character : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(character));
        QApplication::sendEvent(target, &release);
    }
}

} // namespace norvel::test
