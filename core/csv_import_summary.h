#pragma once

#include "core/chirp_csv.h"

namespace norvel {

// What an import does, counted by rows of the file: a row with several changes is one
// changed row, and a row changed and then skipped is a skipped row.
struct CsvImportSummary {
    int channels = 0; // channels in use after the import
    int skippedRows = 0;
    int changedRows = 0;
};

CsvImportSummary summarizeImport(const CsvImport& import);

} // namespace norvel
