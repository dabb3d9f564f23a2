#pragma once

#include "core/chirp_csv.h"
#include "ui/kit/file_outcome.h"

namespace norvel {

// A channel list in CHIRP's CSV format, read for import.
struct CsvFileImport {
    FileOutcome outcome; // not ok when the file could not be read; `import` is then empty
    CsvImport import;    // the programming it makes and its row-by-row report
};

// Reads a CHIRP CSV file; `options` give the model and radio-wide settings the channels go
// with. A file that is not a channel list is read fine: `import` tells why.
CsvFileImport readCsvFile(const QString& path, const Catalogue& catalogue,
                          const CsvImportOptions& options, int language);

// Writes the channels in use as CHIRP's CSV. Channels written without their tone are told
// in the message of a successful outcome.
FileOutcome writeCsvFile(const QString& path, const Programming& programming,
                         const Catalogue& catalogue, int language);

// Writes the programming as the JSON table that norvel-cli encodes and decodes.
FileOutcome writeJsonFile(const QString& path, const Programming& programming, int language);

// Export's choice by the file's name: norvel-cli's JSON for "*.json", else CHIRP's CSV.
FileOutcome writeExportFile(const QString& path, const Programming& programming,
                            const Catalogue& catalogue, int language);

// The file dialog filters: Import takes CHIRP's CSV; Export offers it, then the JSON.
QString importFilter(int language);
QString exportFilter(int language);

} // namespace norvel
