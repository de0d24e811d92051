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
// carry the values the unit knows. The items read whole in the box's fixed width: when the
// widest does not fit, the box draws them in a smaller font (PxTextFit), and an item that
// needs it carries its text as a tooltip, in the list and on the box while it is chosen.
class PxLabelAndComboBox : public PxBaseWidget
{
    Q_OBJECT
public:
    PxLabelAndComboBox(const ControlGeometry &geometry, QWidget *parent = nullptr);

    // The label's text, drawn smaller with a tooltip when wider than the label (PxLabel).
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

    // Shows the value: selects the item that carries it, or, when no item does, an extra
    // item at the end of the list whose text and data are the value itself, so that the
    // control shows what the unit holds rather than a choice of its own. There is at most
    // one extra item: another value replaces it, a value that an item carries removes it.
    // An empty value selects nothing (and removes the extra item too).
    void showValue(const QString &value);
    // Replaces the items, keeping the value shown: the item carrying the same data is
    // selected again, an extra item stays, nothing selected stays nothing selected, and a
    // shown value that no new item carries becomes the extra item. The signals tell only
    // what differs afterwards (on a language change: the text). An empty list is filled as
    // addItems does, which selects its first item.
    void replaceItems(const QStringList &texts, const QList<QVariant> &data);
    // The value of the extra item, or a null string when there is none.
    QString extraValue() const;
    // The text of the first item that carries the value, or a null string when none does.
    QString itemTextOf(const QString &value) const;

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
    void fitItems();
    void showChosenItemTip();
    int indexOfValue(const QVariant &value) const;
    int extraIndex() const;
    void appendExtraItem(const QString &value);
    // Runs the change with the combo box's signals held back, then emits the row's signals
    // for what differs from before: a change made of several steps is seen as one.
    template <typename Change>
    void changeQuietly(Change change);

    ControlGeometry m_geometry;
    PxLabel *m_label;
    QComboBox *m_comboBox;
};

#endif // PXLABELANDCOMBOBOX_H
