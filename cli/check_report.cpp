#include "cli/check_report.h"

#include "cli/cli_options.h"
#include "config/channel_set_library.h"
#include "config/program_folder.h"

#include <QTextStream>
#include <algorithm>

namespace norvel::cli {

namespace {

QString english(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

std::vector<CheckFinding> checkWithSets(const Programming& programming,
                                        const LoadedSettings& settings) {
    const ChannelSetLibrary library = loadChannelSetLibrary(programFolder());
    for (const ChannelSetError& error : library.errors) {
        warn(english(channelSetErrorText(error, kEnglish)));
    }
    return checkProgramming({programming, settings.catalogue, settings.pmr446Plan, library.sets});
}

void printFindings(const std::vector<CheckFinding>& findings) {
    QTextStream out(stdout);
    for (const CheckFinding& finding : findings) {
        QString rule = english(checkRuleName(finding.rule, kEnglish));
        if (finding.isNote()) {
            rule += QStringLiteral(" (note)");
        }
        if (!finding.set.english.empty()) {
            rule += QStringLiteral(", ") + english(finding.set.english);
        }
        out << rule << ": " << english(findingSentence(finding, kEnglish)) << '\n';
    }
    const auto notes = std::count_if(findings.begin(), findings.end(),
                                     [](const CheckFinding& finding) { return finding.isNote(); });
    out << findings.size() << (findings.size() == 1 ? " finding" : " findings");
    if (notes > 0) {
        out << ", " << notes << (notes == 1 ? " of them a note" : " of them notes");
    }
    out << '\n';
}

bool mayWriteAfterCheck(const Programming& programming, const LoadedSettings& settings,
                        bool force) {
    const std::vector<CheckFinding> findings = checkWithSets(programming, settings);
    if (!hasErrors(findings)) {
        return true;
    }
    printFindings(findings);
    if (force) {
        warn(QStringLiteral("--check: written all the same (--force)"));
        return true;
    }
    warn(QStringLiteral("--check: the programming has findings, so nothing is written; "
                        "--force writes all the same"));
    return false;
}

} // namespace norvel::cli
