#include "config/program_folder.h"
#include "core/demo_programming.h"
#include "core/interface_texts.h"
#include "link/system_serial_line.h"
#include "ui/app/application.h"
#include "ui/seams/demo_radio.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QIcon>
#include <QStyleFactory>

namespace {

struct Options {
    std::optional<int> language;
    bool demo = false;
    bool styleChosen = false; // Qt's -style, which then replaces the window's own style
    QString file;             // a data file to open once the window is up
};

// The options QApplication takes for itself ("-style fusion", "-platform windows:..."): known
// here too, so that the parser, which runs before QApplication, lets them through.
void acceptQtWindowOptions(QCommandLineParser& parser) {
    const char* const withValue[] = {
        "platform",        "platformpluginpath", "platformtheme", "plugin",
        "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
        "display",         "geometry",           "style",         "stylesheet"};
    const char* const flags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};
    for (const char* name : withValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : flags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// --help, --version and a mistyped option are answered before any window system is
// needed, so they work on a machine without a display too.
Options parseOptions(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(NORVEL_VERSION));
    QCommandLineParser parser;
    // Qt's own options are words after a single dash.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    acceptQtWindowOptions(parser);
    parser.setApplicationDescription(
        QStringLiteral("Programs the channels and functions of NV-16 handheld radios."));
    const QCommandLineOption langOption(QStringLiteral("lang"),
                                        QStringLiteral("Interface language for this run."),
                                        QStringLiteral("en|zh"));
    parser.addOption(langOption);
    const QCommandLineOption demoOption(
        QStringLiteral("demo"),
        QStringLiteral("Answer Read and Write with a virtual radio for this run."));
    parser.addOption(demoOption);
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("A data file (.dat) to open."),
                                 QStringLiteral("[file]"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.process(application);

    Options options;
    options.demo = parser.isSet(demoOption);
    options.styleChosen = parser.isSet(QStringLiteral("style"));
    if (!parser.positionalArguments().isEmpty())
        options.file = parser.positionalArguments().constFirst();
    const QString language = parser.value(langOption);
    if (language == QLatin1String("en"))
        options.language = norvel::kEnglish;
    else if (language == QLatin1String("zh"))
        options.language = norvel::kChinese;
    return options;
}

// A virtual radio for this run: nothing of it is stored in the settings.
void startDemoRadio(const norvel::Programming& programming, const norvel::Catalogue& catalogue,
                    norvel::WindowRadioCommands& radio) {
    const norvel::RadioImage memory =
        norvel::SetConvert(norvel::demoProgramming(programming, catalogue), catalogue)
            .image.value_or(norvel::InitMatrixCode());
    radio.useVirtualRadio(norvel::kDemoRadioDevice, norvel::demoRadioLine(memory));
}

} // namespace

int main(int argc, char* argv[]) {
    const Options options = parseOptions(argc, argv);
    QApplication application(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral(NORVEL_VERSION));
    if (!options.styleChosen)
        application.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/norvel/norvel_logo")));

    norvel::ApplicationSeams seams;
    seams.line = std::make_unique<norvel::SystemSerialLine>();
    seams.opener = std::make_unique<norvel::SystemDesktopOpener>();
    seams.endProgram = [] { QCoreApplication::exit(0); };
    norvel::Application app(norvel::programFolder(), std::move(seams));
    app.startUp(options.language);
    app.window().show();
    if (!options.file.isEmpty())
        app.fileCommands().openPath(QFileInfo(options.file).absoluteFilePath());
    if (options.demo)
        startDemoRadio(app.document().programming(), app.settings().catalogue, app.radioCommands());
    return application.exec();
}
