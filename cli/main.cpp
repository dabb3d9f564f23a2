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
    "        [--check-model] [--check] [--force] [--repeat | --repeat-wait] [--settings DIR]\n"
    "                                                   write a data file to radios\n"
    "  test --port PORT [--settings DIR]                does a radio answer? (writes nothing)\n"
    "  ports [--settings DIR]                           the ports, their devices and adapters\n"
    "  trace [--list]                                   print the last session's trace\n"
    "  report -o FILE.zip [--file FILE.dat] [--settings DIR]\n"
    "                                                   a support report: versions, settings,\n"
    "                                                   traces, ports, programming, last read\n"
    "  sets                                             the channel sets and their rules\n"
    "  insert-set SET FILE.dat [--channels 1-8] [--from N | --empty-only] [-o OUT.dat]\n"
    "        [--settings DIR]                           put a channel set into a data file\n"
    "  check FILE.dat [--settings DIR]                  check a data file against the sets\n"
    "  --version                                        print the version\n"
    "\n"
    "DIR holds Config_Ravel.ini and QTDQT_Ravel.ini (default: the Setting folder that\n"
    "Norvel uses). PORT is a number 1-16, COMn or a device path. Reads keep a backup in\n"
    "Backups and every session a trace in Logs, in Norvel's program folder ($NORVEL_HOME\n"
    "when set). --check-model reads the radio first, keeps it as --backup does, and refuses\n"
    "a radio of another model unless --force is given. --check checks the programming as\n"
    "check does and writes nothing when it finds more than notes, unless --force is given.\n"
    "Channel sets are read from ChannelSets beside this program and MyChannelSets in\n"
    "Norvel's program folder.\n"
    "\n"
    "Exit codes:\n"
    "   0  success (test: a radio answered)\n"
    "   1  failure (a file, a backup, a verification; several radios: any failed)\n"
    "   2  wrong arguments\n"
    "   3  no port set: PORT is not a number 1-16\n"
    "   4  no such port\n"
    "   5  the port is in use by another program\n"
    "   6  no permission to use the port (Linux: the dialout group)\n"
    "   7  no answer: radio off, plug not fully in, or the wrong port\n"
    "   8  the cable echoes what was sent: no radio answers on it\n"
    "   9  an answer that is not a radio's\n"
    "  10  the radio stopped answering in the middle of the session\n"
    "  11  the port failed or went away (cable pulled)\n"
    "  12  write cut off: the radio holds part of the new programming; write it again\n"
    "  13  --check-model: the radio is another model; nothing written\n"
    "  14  check, write --check: the programming breaks a rule (notes alone do not count)\n";

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty() || args.first() == "--help" || args.first() == "-h") {
        std::fputs(kUsage, args.isEmpty() ? stderr : stdout);
        return args.isEmpty() ? 2 : 0;
    }
    if (args.first() == "--version") {
        std::fputs("norvel-cli " NORVEL_VERSION "\n", stdout);
        return 0;
    }
    const std::map<QString, std::function<int(const QStringList&)>> commands = {
        {"encode", norvel::cli::runEncode},
        {"decode", norvel::cli::runDecode},
        {"show", norvel::cli::runShow},
        {"read", norvel::cli::runRead},
        {"write", norvel::cli::runWrite},
        {"export", norvel::cli::runExport},
        {"import", norvel::cli::runImport},
        {"trace", norvel::cli::runTrace},
        {"test", norvel::cli::runTest},
        {"ports", norvel::cli::runPorts},
        {"report", norvel::cli::runReport},
        {"sets", norvel::cli::runSets},
        {"insert-set", norvel::cli::runInsertSet},
        {"check", norvel::cli::runCheck},
    };
    const QString name = args.takeFirst();
    const auto command = commands.find(name);
    if (command == commands.end()) {
        QTextStream(stderr) << "norvel-cli: unknown command \"" << name << "\"\n\n" << kUsage;
        return 2;
    }
    return command->second(args);
}
