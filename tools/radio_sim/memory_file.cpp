#include "tools/radio_sim/memory_file.h"

#include "config/whole_file.h"
#include "core/radio_image.h"

#include <QFile>
#include <algorithm>

namespace norvel::sim {

namespace {

QByteArray memoryBytes(const RadioMemory& memory) {
    return QByteArray(reinterpret_cast<const char*>(memory.data()), kMemorySize);
}

QByteArray imageBytes(const RadioMemory& memory) {
    RadioImage image = InitMatrixCode();
    std::copy(memory.begin(), memory.end(), image.begin() + kImageHeaderSize);
    return QByteArray(reinterpret_cast<const char*>(image.data()), kImageSize);
}

} // namespace

std::optional<RadioMemory> loadMemory(const QString& path, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    qsizetype start = 0;
    if (bytes.size() >= kImageSize) {
        start = kImageHeaderSize;
    } else if (bytes.size() != kMemorySize) {
        error = QStringLiteral("neither a %1-byte data file nor a %2-byte memory dump")
                    .arg(kImageSize)
                    .arg(kMemorySize);
        return std::nullopt;
    }
    RadioMemory memory;
    std::copy_n(bytes.cbegin() + start, kMemorySize, memory.begin());
    return memory;
}

bool saveMemory(const QString& path, const RadioMemory& memory, QString& error) {
    const bool dataFile = path.endsWith(QLatin1String(".dat"), Qt::CaseInsensitive);
    return writeWholeFile(path, dataFile ? imageBytes(memory) : memoryBytes(memory), error);
}

} // namespace norvel::sim
