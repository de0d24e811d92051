#ifndef CTCOMPAREDIALOG_H
#define CTCOMPAREDIALOG_H

#include <QDialog>
#include <QSet>
#include <QString>
#include <QVector>

#include "CtParameterComparison.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// How two sources of values differ (the connected unit and a file, or two files), one row per
// parameter that differs: its on-screen label and page in the current language, the value on
// each side (a list's value by its item text, a secret masked unless shown). The rows can be
// filtered by text and copied as text. Comparing the unit with a file, "Apply file values"
// ends the dialog with the rows chosen by their check boxes.
class CtCompareDialog : public QDialog
{
    Q_OBJECT
public:
    enum Column
    {
        ParameterColumn,
        GroupColumn,
        LeftColumn,
        RightColumn,
        ColumnCount
    };

    // The names of the two sides head their columns; canApply offers to write the right side's
    // values to the unit on the left.
    CtCompareDialog(const QVector<CtParameterComparison::Row> &rows, const QString &leftName,
                    const QString &rightName, bool canApply, QWidget *parent);

    // The rows the filter lets show, as the table shows them: a heading line, then one line
    // per row, the cells separated by tabs.
    QString text() const;
    // The keys of the parameters whose row is checked and shown.
    QSet<QString> chosenKeys() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void createLayout(bool canApply);
    void fillTable();
    void retranslateTexts();
    void onFilterChanged();
    void onCopy();
    // The keys of the parameters whose row is checked, shown or not.
    QSet<QString> checkedKeys(bool shownOnly) const;
    QString shownValue(const CtParameterComparison::Row &row, bool held,
                       const QString &value) const;
    static QString parameterLabel(const CtParameterCatalogue::Parameter &parameter);
    static QString groupTitle(const CtParameterCatalogue::Parameter &parameter);

    QVector<CtParameterComparison::Row> m_rows;
    QString m_leftName;
    QString m_rightName;
    bool m_canApply;
    QLabel *m_intro = nullptr;
    QLineEdit *m_filter = nullptr;
    QCheckBox *m_secrets = nullptr;
    QTableWidget *m_table = nullptr;
    QPushButton *m_copyButton = nullptr;
    QPushButton *m_applyButton = nullptr;
    QPushButton *m_closeButton = nullptr;
};

#endif // CTCOMPAREDIALOG_H
