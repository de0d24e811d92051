#ifndef CTPARAMETERROWS_H
#define CTPARAMETERROWS_H

#include <QString>
#include <QVariant>
#include <QVector>

class CtBaseWidget;
class PxBaseWidget;
class PxLabelAndComboBox;
class PxLabelAndLineEdit;
class QWidget;

// One parameter row as a group declares it. The texts may hold "%1": the channel
// number (1-based) in the on-screen and listing labels, the channel index (0-based)
// in the command prefix.
struct CtParameterRowEntry
{
    enum Kind
    {
        ComboBox,
        LineEdit
    };

    Kind kind;
    const char *text;    // tr() source text in the owning group's context
    const char *label;   // listing label printed by the unit
    const char *command; // command prefix of the setting line
    int parent;          // index into the parents handed to create()
};

// One item of a combo-box row: shown text and the value written to the unit.
struct CtParameterChoice
{
    const char *text;
    QVariant data;
};

// The rows of one parameter group, created and registered from its table by one
// factory call per row, in table order (which is also the write order).
class CtParameterRows
{
public:
    void create(CtBaseWidget *owner, const QVector<CtParameterRowEntry> &table,
                const QVector<QWidget *> &parents, int scope, int channel = 0);

    // Sets every row's label from its source text, translated in the given context.
    void retranslate(const char *context) const;

    // Clears the row's list and refills it; the texts are translated in the given
    // context unless it is null.
    void refill(int row, const QVector<CtParameterChoice> &choices,
                const char *context = nullptr) const;

    PxBaseWidget *row(int index) const { return m_rows.at(index); }
    PxLabelAndComboBox *comboBox(int index) const;
    PxLabelAndLineEdit *lineEdit(int index) const;

    // Positions shared by every group: a row right of another, or below another.
    static void placeRightOf(QWidget *row, const QWidget *anchor);
    static void placeBelow(QWidget *row, const QWidget *anchor);
    // The y just below a row, plus a margin.
    static int bottomOf(const QWidget *row, int margin);

private:
    static QString withNumber(const QString &pattern, int number);

    QVector<CtParameterRowEntry> m_entries;
    QVector<PxBaseWidget *> m_rows;
    int m_channel = 0;
};

#endif // CTPARAMETERROWS_H
