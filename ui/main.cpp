#include "config/program_folder.h"
#include "core/interface_texts.h"
#include "ui/frm_main.h"
#include "ui/start_up.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QStyleFactory>

namespace {

std::optional<int> languageOption(const QCommandLineParser& parser,
                                  const QCommandLineOption& option) {
    const QString value = parser.value(option);
    if (value == QLatin1String("en"))
        return norvel::kEnglish;
    if (value == QLatin1String("zh"))
        return norvel::kChinese;
    return std::nullopt;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    application.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    QCommandLineParser parser;
    const QCommandLineOption langOption(QStringLiteral("lang"),
                                        QStringLiteral("Interface language for this run."),
                                        QStringLiteral("en|zh"));
    parser.addOption(langOption);
    parser.addHelpOption();
    parser.process(application);

    norvel::frmMain window;
    norvel::startUp(window, norvel::programFolder(), languageOption(parser, langOption));
    window.show();
    return application.exec();
}
