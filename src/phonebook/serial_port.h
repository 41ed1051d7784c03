#pragma once
// The modem's serial port through Qt Serial Port. The ports COM1 to COM5 that the settings
// page offers are mapped to device paths by the file phonebook.ini of the program folder
// ([ports] COM1=/dev/ttyS0 ...); a port without an entry is /dev/ttyS0 to /dev/ttyS4.
#include <QSerialPort>
#include <QString>

#include "phonebook/dial_session.h"

namespace kv::phone {

// The device path of COM`port` under the settings of the program folder `folder`.
QString port_device(const QString& folder, int port);

class SerialModemPort : public ModemPort {
public:
    explicit SerialModemPort(QString folder) : folder_(std::move(folder)) {}
    bool open(int port) override;
    bool is_open() const override { return port_.isOpen(); }
    void close() override;
    bool write(const QByteArray& bytes) override;
    qint64 pending_output() override;
    QByteArray read_all() override;
    void clear_input() override;
    QString error_text() const override { return port_.errorString(); }

private:
    QString folder_;
    QSerialPort port_;
};

}  // namespace kv::phone
