#ifndef CTHISTORYDIALOG_H
#define CTHISTORYDIALOG_H

#include <QDialog>
#include <QString>
#include <QStringList>
#include <QVector>

#include "CtRecordEvent.h"
#include "CtRecordTarget.h"

class CtBaseWidget;
class PxLabel;
class PxPushButton;
class QTreeWidget;

// The station's record of the connected unit: its events newest first, one row each with its
// time, kind, result, station, user and face, and under it the values it changed, why it
// failed and what it was about. The listing a read or a backup stored can be compared with the
// unit as it was read last, or saved as a parameter file; the passwords, which the record does
// not hold, are taken from the unit as it was read last.
class CtHistoryDialog : public QDialog
{
    Q_OBJECT
public:
    enum Column
    {
        TimeColumn,
        KindColumn,
        ResultColumn,
        StationColumn,
        UserColumn,
        FaceColumn,
        ColumnCount
    };

    // A unit of unknown IMEI is shown by the events of its port.
    CtHistoryDialog(const CtRecordTarget &target, const QString &imei, const QString &port,
                    const QStringList &unitListing, QWidget *parent);

    const QVector<CtRecordEvent> &events() const { return m_events; }

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void loadEvents(const CtRecordTarget &target);
    void fillTree();
    void retranslateTexts();
    void onSelectionChanged();
    void onSaveListing();
    void onCompareWithUnit();
    // The event of the selected row, or of the row a change belongs to; -1 for none.
    int selectedEvent() const;

    QString m_imei;
    QString m_port;
    QStringList m_unitListing;
    QVector<CtRecordEvent> m_events;
    QString m_loadProblem;
    PxLabel *m_intro;
    QTreeWidget *m_tree;
    CtBaseWidget *m_buttonBar;
    PxPushButton *m_compareButton = nullptr;
    PxPushButton *m_saveButton = nullptr;
    PxPushButton *m_closeButton = nullptr;
};

#endif // CTHISTORYDIALOG_H
