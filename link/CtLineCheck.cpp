/*
 * Turns a three-character line format into serial port parameters and names a parity value in
 * words. decode() checks all three characters before it writes the first field, and parityName()
 * works apart from it on the parity value alone.
 */
#include "CtLineCheck.h"

bool CtLineCheck::decode(const QString &check, SerialPortParameters *params)
{
    const QString settings = check.toUpper();
    if (settings.size() != 3) {
        return false;
    }
    // A character that is no digit converts to 0 and fails the range check below, so "xN1" is
    // refused; "7e2" passes as 7, E and 2.
    const int dataBits = settings.left(1).toInt();
    const QChar parity = settings.at(1);
    const QChar stopBits = settings.at(2);
    if (dataBits < 5 || dataBits > 8 || !QStringLiteral("NOE").contains(parity) ||
        (stopBits != QLatin1Char('1') && stopBits != QLatin1Char('2'))) {
        return false;
    }
    params->dataBits = dataBits;
    params->parity = parity == QLatin1Char('O')   ? SerialPortParameters::OddParity
                     : parity == QLatin1Char('E') ? SerialPortParameters::EvenParity
                                                  : SerialPortParameters::NoParity;
    params->stopBits = stopBits == QLatin1Char('2') ? SerialPortParameters::TwoStop
                                                    : SerialPortParameters::OneStop;
    return true;
}

QString CtLineCheck::parityName(int parity)
{
    switch (parity) {
    case SerialPortParameters::OddParity:
        return QStringLiteral("Odd");
    case SerialPortParameters::EvenParity:
        return QStringLiteral("Even");
    default:
        return QStringLiteral("None");
    }
}
