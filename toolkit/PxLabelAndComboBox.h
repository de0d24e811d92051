#ifndef PXLABELANDCOMBOBOX_H
#define PXLABELANDCOMBOBOX_H

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "ControlGeometry.h"
#include "PxBaseWidget.h"

class PxLabel;
class QComboBox;
class QHideEvent;

// A right-aligned label followed on the same line by a combo box whose items
// carry the values the unit knows.
class PxLabelAndComboBox : public PxBaseWidget
{
    Q_OBJECT
public:
    PxLabelAndComboBox(const ControlGeometry &geometry, QWidget *parent = nullptr);

    void setLabelText(const QString &text);

    void addItems(const QStringList &texts);
    // Appends one item per text with the data value of the same position; the
    // data list must be at least as long as the text list.
    void addItems(const QStringList &texts, const QList<QVariant> &data);
    void clear();

    QString currentText() const;
    int currentIndex() const;
    QVariant currentData() const;

    void setCurrentIndex(int index);
    // Selects the first item with exactly this text; no match leaves the selection.
    void setCurrentText(const QString &text);
    // Selects, by its text, the first item whose data equals the value; no match
    // leaves the selection.
    void setCurrentData(const QString &value);

    const ControlGeometry &controlGeometry() const { return m_geometry; }
    PxLabel *label() const { return m_label; }
    QComboBox *comboBox() const { return m_comboBox; }

signals:
    void sigComboBoxCurrentTextChange(const QString &text);
    void sigComboBoxChange();
    void sigComboBoxCurrentIndexChange(int index);

protected:
    void hideEvent(QHideEvent *event) override;

private:
    ControlGeometry m_geometry;
    PxLabel *m_label;
    QComboBox *m_comboBox;
};

#endif // PXLABELANDCOMBOBOX_H
