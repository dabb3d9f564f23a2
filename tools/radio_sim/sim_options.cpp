#include "tools/radio_sim/sim_options.h"

#include <QCommandLineParser>
#include <cstdio>

namespace norvel::sim {

namespace {

const char* const kDescription =
    "A virtual radio on a pseudo-terminal. Prints the terminal's device path on the first\n"
    "line of standard output, then answers a programmer on it until interrupted\n"
    "(Ctrl+C or SIGTERM).\n"
    "\n"
    "It answers the lead code 02 'PROGRAM' with 06, the request 02 with 8 bytes, 06 with\n"
    "06, a write frame 57 AH AL 08 + 8 bytes with 06 after storing it, and a read request\n"
    "52 AH AL 08 with 57 AH AL 08 + 8 bytes. The 06 that follows a read of the last block\n"
    "ends the session without an answer. Bytes are paced as at --baud in both directions,\n"
    "under real-time scheduling where the system allows it.\n"
    "\n"
    "The memory (1024 bytes, blank = all 0xFF) can be loaded from and saved to a data\n"
    "file (*.dat, the 1074-byte image whose bytes 50 to 1073 are the memory) or a raw\n"
    "1024-byte dump. With --save the memory is saved once the line has been quiet for\n"
    "0.3 s after blocks were written (the end of a write session) and again on exit.\n"
    "\n"
    "Faults for testing: --silent, --stop-after-block, --wrong-ack, --short-handshake,\n"
    "--wrong-address, --garbage, --corrupt-address, --echo, --vanish-after-block.\n"
    "\n"
    "Example: norvel-radio-sim --link /tmp/radio --load radio.dat --save radio.dat --log -";

struct Flag {
    const char* name;
    const char* help;
    bool RadioFaults::*field;
};

const Flag kFaultFlags[] = {
    {"silent", "Never answer.", &RadioFaults::silent},
    {"wrong-ack", "Acknowledge with 0x15 instead of 0x06.", &RadioFaults::wrongAck},
    {"short-handshake", "Answer the second handshake request with 7 bytes instead of 8.",
     &RadioFaults::shortHandshake},
    {"wrong-address", "Read replies carry the address of the next block.",
     &RadioFaults::wrongAddress},
    {"garbage", "Answer everything with noise of the right length.", &RadioFaults::garbage},
    {"echo", "Send back every byte received, as a cable with no radio on it does.",
     &RadioFaults::echo},
};

std::optional<int> numberOption(const QCommandLineParser& parser, const QString& name, int low,
                                int high) {
    bool ok = false;
    const int value = parser.value(name).toInt(&ok);
    if (!ok || value < low || value > high) {
        std::fprintf(stderr, "norvel-radio-sim: --%s needs a number from %d to %d\n",
                     qPrintable(name), low, high);
        return std::nullopt;
    }
    return value;
}

// False when the option is given but is not a number from `low` to `high`.
bool takeNumberIfSet(const QCommandLineParser& parser, const QString& name, int low, int high,
                     int& target) {
    if (!parser.isSet(name)) {
        return true;
    }
    const auto value = numberOption(parser, name, low, high);
    target = value.value_or(target);
    return value.has_value();
}

void addOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(QString::fromLatin1(kDescription));
    parser.addHelpOption();
    parser.addOptions({
        {"link", "Also make PATH a symbolic link to the terminal.", "PATH"},
        {"load", "Start with the memory held in FILE.", "FILE"},
        {"save", "Keep the memory in FILE (*.dat: data file, else raw dump).", "FILE"},
        {"log", "Write the conversation in hex to FILE (- for standard error).", "FILE"},
        {"baud", "Line speed, 10 bits a byte; 0 = unpaced (default 9600).", "N", "9600"},
        {"turnaround", "Pause before each answer, in milliseconds (default 0).", "MS", "0"},
        {"stop-after-block", "Fall silent for good once block N (0-127) has been written or read.",
         "N"},
        {"corrupt-address",
         "Store the byte written at radio address N (0-1023) with its lowest bit flipped.", "N"},
        {"vanish-after-block",
         "Disappear once block N (0-127) has been written or read, as a pulled cable: close the\n"
         "terminal, so that its device goes away, and end.",
         "N"},
    });
    for (const Flag& flag : kFaultFlags) {
        parser.addOption({flag.name, flag.help});
    }
}

} // namespace

std::variant<SimOptions, int> parseSimOptions(const QStringList& arguments) {
    QCommandLineParser parser;
    addOptions(parser);
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "norvel-radio-sim: %s\n\n%s", qPrintable(parser.errorText()),
                     qPrintable(parser.helpText()));
        return 2;
    }
    if (parser.isSet("help")) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "norvel-radio-sim: unexpected argument \"%s\"\n",
                     qPrintable(parser.positionalArguments().first()));
        return 2;
    }
    SimOptions options{parser.value("link"),
                       parser.value("load"),
                       parser.value("save"),
                       parser.value("log"),
                       {},
                       {}};
    const auto baud = numberOption(parser, "baud", 0, 4'000'000);
    const auto turnaround = numberOption(parser, "turnaround", 0, 10'000);
    if (!baud || !turnaround) {
        return 2;
    }
    options.timing = {*baud, *turnaround};
    if (!takeNumberIfSet(parser, "stop-after-block", 0, 127, options.faults.stopAfterBlock) ||
        !takeNumberIfSet(parser, "corrupt-address", 0, kMemorySize - 1,
                         options.faults.corruptAddress) ||
        !takeNumberIfSet(parser, "vanish-after-block", 0, 127, options.faults.vanishAfterBlock)) {
        return 2;
    }
    for (const Flag& flag : kFaultFlags) {
        options.faults.*flag.field = parser.isSet(flag.name);
    }
    return options;
}

} // namespace norvel::sim
