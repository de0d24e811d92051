#ifndef CTREDIALSETTING_H
#define CTREDIALSETTING_H

#include "CtBaseGroupBoxWidget.h"
#include "CtRowTable.h"

// How often and how long the unit redials after a failed dial.
class CtRedialSetting : public CtBaseGroupBoxWidget
{
    Q_OBJECT
public:
    CtRedialSetting(int width, int height, QWidget *parent);

    void retranslateTexts() override;

private:
    CtRowTable m_rows;
};

#endif // CTREDIALSETTING_H
