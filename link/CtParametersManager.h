#ifndef CTPARAMETERSMANAGER_H
#define CTPARAMETERSMANAGER_H

#include <QObject>
#include <QString>

class CtSettings;

// Which model of unit is connected and how the serial link was last set up. The link choices
// are written through to the port settings as they are set; the device type is the one the
// values the window shows hold (CtShownValues): the connected unit's, or an open file's.
class CtParametersManager : public QObject
{
    Q_OBJECT
public:
    static CtParametersManager *getInstance();

    QString getPortName() const { return m_portName; }
    QString getBaudRate() const { return m_baudRate; }

    void setPortName(const QString &portName);
    void setBaudRate(const QString &baudRate);
    void setParity(const QString &parity);
    void setDataBits(const QString &dataBits);
    void setStopBits(const QString &stopBits);

    // The data bits, parity and stop bits as the panel's check choice shows
    // them, e.g. "8N1"; shorter when a part is not recognised.
    QString getCheck() const;

    // Announces a change with sigAdjustSize; setting the same type again does not.
    void setDeviceType(const QString &deviceType);
    // The index of the current device type, CtDeviceModel::UnknownDeviceType for any other name
    // (the empty type before the first listing included).
    int getDeviceTypeIndex() const;

signals:
    void sigAdjustSize();

private:
    CtParametersManager();

    void storeLinkField(QString &field, int key, const QString &value);

    QString m_portName;
    QString m_baudRate;
    QString m_parity;
    QString m_dataBits;
    QString m_stopBits;
    CtSettings *m_settings;
};

#endif // CTPARAMETERSMANAGER_H
