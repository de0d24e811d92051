#ifndef CTCHANGEPREVIEWDIALOG_H
#define CTCHANGEPREVIEWDIALOG_H

#include <QDialog>
#include <QString>
#include <QVector>

class CtBaseWidget;
class CtControlInformation;
class PxLabel;
class PxPushButton;
class QTableWidget;

// Shows every setting line a Write or an Import is about to send, or every edit a save is about
// to put into a parameter file, one row each in sending order: the page and the on-screen label
// of its parameter, the value the unit (or the file) holds and the value the line sets (a list's
// item text with its raw value, a password masked). OK (or Enter) agrees to exactly these
// lines; Cancel (or Esc) sends, or saves, nothing.
class CtChangePreviewDialog : public QDialog
{
    Q_OBJECT
public:
    enum Kind
    {
        // The user's edits against the values read from the unit.
        WriteChanges,
        // A parameter file's values against the unit's listing.
        ImportChanges,
        // The user's edits of an open parameter file against the values it holds.
        SaveChanges
    };

    enum Column
    {
        PageColumn,
        ParameterColumn,
        UnitValueColumn,
        NewValueColumn,
        ColumnCount
    };

    // One setting line and the value the unit (for a save: the file) holds for its parameter.
    struct Change
    {
        QString line;
        QString unitValue;
    };

    CtChangePreviewDialog(Kind kind, const QVector<Change> &changes, QWidget *parent);

    // The title of the configuration tab that holds the control.
    static QString pageTitle(const CtControlInformation *control);

protected:
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void createButtons();
    void fillTable(const QVector<Change> &changes);
    void retranslateTexts();
    static QString shownValue(const CtControlInformation *control, const QString &line,
                              const QString &value);

    Kind m_kind;
    PxLabel *m_intro;
    QTableWidget *m_table;
    CtBaseWidget *m_buttonBar;
    PxPushButton *m_okButton = nullptr;
    PxPushButton *m_cancelButton = nullptr;
};

#endif // CTCHANGEPREVIEWDIALOG_H
