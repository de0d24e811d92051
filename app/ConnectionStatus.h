#ifndef CONNECTIONSTATUS_H
#define CONNECTIONSTATUS_H

// Where the connection to the unit stands; drives the prompt and the action buttons.
enum ConnectionStatus
{
    PortClosed = 0,
    PortOpened = 1,
    LoggedIn = 2,
    ParametersRead = 3,
    ConfigurationExited = 4,
};

#endif // CONNECTIONSTATUS_H
