#include "link/qt_serial_line.h"

#include <QElapsedTimer>
#include <QFileInfo>

namespace norvel {

namespace {

constexpr qint64 kPollNanoseconds = 1'000'000;
constexpr int kCloseDrainMs = 100;

// A refused open says "permission" both for a device the user may not touch and for one
// that another program has locked; only the file's access rights tell them apart.
LineError openFailure(QSerialPort::SerialPortError error, const QString& device) {
    switch (error) {
    case QSerialPort::DeviceNotFoundError:
        return LineError::NotFound;
    case QSerialPort::PermissionError: {
        const QFileInfo file(device);
        const bool accessible = !file.exists() || (file.isReadable() && file.isWritable());
        return accessible ? LineError::InUse : LineError::PermissionDenied;
    }
    default:
        return LineError::Failed;
    }
}

} // namespace

bool QtSerialLine::open(const QString& device) {
    close();
    forgetError();
    port_ = std::make_unique<QSerialPort>(device);
    configureLine();
    if (!port_->open(QIODevice::ReadWrite)) {
        record(openFailure(port_->error(), device), port_->errorString());
        port_.reset();
        return false;
    }
    // A pseudo-terminal has no modem lines; failing to set them is harmless.
    port_->setDataTerminalReady(true);
    port_->setRequestToSend(true);
    port_->clearError();
    return true;
}

void QtSerialLine::configureLine() {
    port_->setBaudRate(QSerialPort::Baud9600);
    port_->setDataBits(QSerialPort::Data8);
    port_->setParity(QSerialPort::NoParity);
    port_->setStopBits(QSerialPort::OneStop);
    port_->setFlowControl(QSerialPort::NoFlowControl);
}

void QtSerialLine::close() {
    if (!port_) {
        return;
    }
    // The last acknowledge of a read is queued just before the port closes.
    if (port_->isOpen() && port_->bytesToWrite() > 0) {
        port_->waitForBytesWritten(kCloseDrainMs);
    }
    port_.reset();
}

void QtSerialLine::discardTransmitQueue() {
    if (requireOpen()) {
        port_->clear(QSerialPort::Output);
        noteFailure();
    }
}

void QtSerialLine::queueBytes(const QByteArray& bytes) {
    if (!requireOpen()) {
        return;
    }
    port_->write(bytes);
    // Hands the bytes to the driver now rather than at the next event loop turn.
    port_->flush();
    noteFailure();
}

void QtSerialLine::discardReceiveQueue() {
    if (requireOpen()) {
        port_->clear(QSerialPort::Input);
        noteFailure();
    }
}

qsizetype QtSerialLine::waitingCount() {
    return requireOpen() ? port_->bytesAvailable() : 0;
}

QByteArray QtSerialLine::takeWaiting() {
    return requireOpen() ? port_->readAll() : QByteArray();
}

// QSerialPort moves bytes only inside its waits. waitForReadyRead returns as soon as bytes
// arrive, which counts as a poll; a wait that ends early with nothing read is resumed, so
// an empty poll always lasts its full millisecond.
void QtSerialLine::pollOnce() {
    if (!requireOpen()) {
        return;
    }
    QElapsedTimer clock;
    clock.start();
    do {
        if (port_->waitForReadyRead(1) || noteFailure()) {
            return;
        }
    } while (clock.nsecsElapsed() < kPollNanoseconds);
}

// Records an error the port raised in the last call; a wait's time-out is not one.
bool QtSerialLine::noteFailure() {
    const QSerialPort::SerialPortError error = port_->error();
    if (error == QSerialPort::NoError || error == QSerialPort::TimeoutError) {
        port_->clearError();
        return false;
    }
    record(LineError::Failed, port_->errorString());
    port_->clearError();
    return true;
}

} // namespace norvel
