/*
 * Carries the modem's bytes over a QSerialPort. Opening looks up the device of the chosen COM
 * number and sets 9600 baud, 8 data bits, no parity and one stop bit; while the port is closed,
 * writing fails and reading gives nothing.
 */
#include "phonebook/serial_port.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

namespace kv::phone {

QString port_device(const QString& folder, int port)
{
    // A number outside the range goes to the nearest end: 0 is treated as COM1 and 9 as COM5.
    const int p = std::clamp(port, 1, 5);
    QSettings ini(QDir(folder).filePath(QStringLiteral("phonebook.ini")), QSettings::IniFormat);
    const QString path = ini.value(QStringLiteral("ports/COM%1").arg(p)).toString().trimmed();
    return path.isEmpty() ? QStringLiteral("/dev/ttyS%1").arg(p - 1) : path;
}

bool SerialModemPort::open(int port)
{
    if (port_.isOpen()) port_.close();
    port_.setPortName(port_device(folder_, port));
    port_.setBaudRate(QSerialPort::Baud9600);
    port_.setParity(QSerialPort::NoParity);
    port_.setDataBits(QSerialPort::Data8);
    port_.setStopBits(QSerialPort::OneStop);
    port_.setFlowControl(QSerialPort::NoFlowControl);
    port_.setReadBufferSize(2048);
    return port_.open(QIODevice::ReadWrite);
}

void SerialModemPort::close()
{
    if (port_.isOpen()) port_.close();
}

bool SerialModemPort::write(const QByteArray& bytes)
{
    // A partly accepted write counts as a failure. Success means queued, not yet sent;
    // pending_output() tells what is left.
    return port_.isOpen() && port_.write(bytes) == bytes.size();
}

qint64 SerialModemPort::pending_output()
{
    if (!port_.isOpen()) return 0;
    // Hand what is queued to the device without blocking the window.
    if (port_.bytesToWrite() > 0) port_.waitForBytesWritten(0);
    return port_.bytesToWrite();
}

QByteArray SerialModemPort::read_all()
{
    if (!port_.isOpen()) return {};
    // A zero wait takes in bytes that have already arrived, so polling works without a turn of the
    // event loop.
    port_.waitForReadyRead(0);
    return port_.readAll();
}

void SerialModemPort::clear_input()
{
    if (!port_.isOpen()) return;
    port_.waitForReadyRead(0);
    port_.clear(QSerialPort::Input);
    port_.readAll();
}

}  // namespace kv::phone
