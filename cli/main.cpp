#include "cli/commands.h"

#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>
#include <functional>
#include <map>

namespace {

const char* const kUsage =
    "Usage: norvel-cli COMMAND [options]\n"
    "\n"
    "Commands:\n"
    "  encode TABLE.json -o FILE.dat [--settings DIR]   build a data file from a channel table\n"
    "  decode FILE.dat [--settings DIR] [--model N]     print a data file as JSON\n"
    "  show FILE.dat [--settings DIR] [--lang en|zh]    print a data file as a table\n"
    "  export FILE.dat [-o FILE.csv] [--settings DIR]   channels as CSV in CHIRP's format\n"
    "  import FILE.csv -o FILE.dat [--model N | --base FILE.dat] [--strict] [--settings DIR]\n"
    "                                                   a data file from CHIRP's CSV\n"
    "  read --port PORT -o FILE.dat [--raw] [--settings DIR]\n"
    "                                                   read a radio into a data file\n"
    "  write FILE.dat --port PORT [--port PORT...] [--verify] [--backup]\n"
    "        [--repeat | --repeat-wait] [--settings DIR]\n"
    "                                                   write a data file to radios\n"
    "  trace [--list]                                   print the last session's trace\n"
    "\n"
    "DIR holds Config_Ravel.ini and QTDQT_Ravel.ini (default: the Setting folder that\n"
    "Norvel uses). PORT is a number 1-16, COMn or a device path. Reads keep a backup in\n"
    "Backups and every session a trace in Logs, in Norvel's program folder ($NORVEL_HOME\n"
    "when set).\n";

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty() || args.first() == "--help" || args.first() == "-h") {
        std::fputs(kUsage, args.isEmpty() ? stderr : stdout);
        return args.isEmpty() ? 2 : 0;
    }
    const std::map<QString, std::function<int(const QStringList&)>> commands = {
        {"encode", norvel::cli::runEncode}, {"decode", norvel::cli::runDecode},
        {"show", norvel::cli::runShow},     {"read", norvel::cli::runRead},
        {"write", norvel::cli::runWrite},   {"export", norvel::cli::runExport},
        {"import", norvel::cli::runImport}, {"trace", norvel::cli::runTrace},
    };
    const QString name = args.takeFirst();
    const auto command = commands.find(name);
    if (command == commands.end()) {
        QTextStream(stderr) << "norvel-cli: unknown command \"" << name << "\"\n\n" << kUsage;
        return 2;
    }
    return command->second(args);
}
