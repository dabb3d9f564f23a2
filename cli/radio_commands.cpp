#include <QTextStream>

#include "cli/commands.h"

// Placeholder until the radio link lands.
namespace norvel::cli {
int runRead(const QStringList&) {
    QTextStream(stderr) << "norvel-cli: read is not available yet\n";
    return 2;
}
int runWrite(const QStringList&) {
    QTextStream(stderr) << "norvel-cli: write is not available yet\n";
    return 2;
}
} // namespace norvel::cli
