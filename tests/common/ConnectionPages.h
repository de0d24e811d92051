#ifndef CONNECTIONPAGES_H
#define CONNECTIONPAGES_H

class QWidget;

// The pages whose rows hold the unit's connection parameters (work mode, central services,
// wireless dialing, serial port, MODBUS), created in one window, each registering its rows.
class ConnectionPages
{
public:
    static void create(QWidget *window);
};

#endif // CONNECTIONPAGES_H
