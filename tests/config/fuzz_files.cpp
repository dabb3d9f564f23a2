#include "config/private_profile.h"
#include "core/data_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace norvel;

namespace {

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered) &&
           file.write(bytes) == bytes.size();
}

QByteArray bytesOf(const RadioImage& image) {
    return QByteArray(reinterpret_cast<const char*>(image.data()), kImageSize);
}

// A read takes the first image's worth of bytes; a write replaces them and keeps the rest.
void checkDataFile(const QString& path, const QByteArray& bytes) {
    RadioImage image{};
    const DataFileError read = readDataFile(path.toStdString(), image);
    if ((read == DataFileError::None) != (bytes.size() >= kImageSize) ||
        (read == DataFileError::None && bytesOf(image) != bytes.left(kImageSize))) {
        std::abort();
    }
    const RadioImage blank = InitMatrixCode();
    const QByteArray expected = bytesOf(blank) + bytes.mid(kImageSize);
    if (writeDataFile(path.toStdString(), blank) != DataFileError::None ||
        fileBytes(path) != expected) {
        std::abort();
    }
}

// Through the file: a write to any readable file lands, and the next read sees it.
void checkProfile(const QString& path) {
    const PrivateProfile file(path);
    if (!file.write("Setting", "Language", "2") || file.read("setting", "language", "", 1) != "2") {
        std::abort();
    }
}

} // namespace

// Any bytes as a data file or as a settings file, through the file readers and writers;
// the first byte, which stays part of the file, picks which.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // In memory where the system has it, so that flushing each write to disk does not set
    // the pace.
    static const QTemporaryDir folder(QDir(QStringLiteral("/dev/shm")).exists()
                                          ? QStringLiteral("/dev/shm/norvel-fuzz-XXXXXX")
                                          : QString());
    const QString path = folder.filePath(QStringLiteral("fuzz.dat"));
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (!writeFile(path, bytes)) {
        std::abort();
    }
    if (size > 0 && data[0] % 2 != 0) {
        checkProfile(path);
    } else {
        checkDataFile(path, bytes);
    }
    return 0;
}
