#ifndef PXLABELANDLINEEDIT_H
#define PXLABELANDLINEEDIT_H

#include <QString>

#include "ControlGeometry.h"
#include "PxBaseWidget.h"

class PxLabel;
class PxLineEdit;

// A right-aligned label followed on the same line by a line edit.
class PxLabelAndLineEdit : public PxBaseWidget
{
    Q_OBJECT
public:
    PxLabelAndLineEdit(const ControlGeometry &geometry, QWidget *parent = nullptr);

    // The label's text, drawn smaller with a tooltip when wider than the label (PxLabel).
    void setLabelText(const QString &text);

    QString text() const;
    void setText(const QString &text);
    void clear();

    const ControlGeometry &controlGeometry() const { return m_geometry; }
    PxLabel *label() const { return m_label; }
    // The inner edit, for the validator, input mask or length limit a page sets.
    PxLineEdit *lineEdit() const { return m_lineEdit; }

signals:
    // Every change of the text, also programmatic ones.
    void sigLineEditTextChange(const QString &text);
    // Only the user's edits.
    void sigLineEditEdited(const QString &text);
    // Every mouse press into the line edit, before the cursor moves.
    void sigClicked();

private:
    ControlGeometry m_geometry;
    PxLabel *m_label;
    PxLineEdit *m_lineEdit;
};

#endif // PXLABELANDLINEEDIT_H
