#include <QApplication>

#include "MainWidget.h"
#include "PxUtility.h"

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    application.setFont(PxUtility::getInstance()->getFont(12, false, QString()));
    MainWidget window;
    window.show();
    return application.exec();
}
