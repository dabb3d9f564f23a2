#pragma once

#include <QString>

namespace norvel {

// What a file or print command leaves for the caller to tell the user.
struct FileOutcome {
    bool ok = true;
    QString message; // in the interface language; empty when there is nothing to tell

    static FileOutcome failure(const QString& message) { return {false, message}; }
};

} // namespace norvel
