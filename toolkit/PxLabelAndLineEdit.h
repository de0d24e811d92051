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

    // The value: the whole of one set longer than the field holds, until the user edits it.
    QString text() const;
    // A value longer than the field's maximum length is kept whole and shown cut, ending in
    // "\u2026", with its length in the tooltip: the field would otherwise cut it, and the cut
    // text would then count as a change of the value.
    void setText(const QString &text);
    void clear();
    // Whether the field shows a value cut to its length.
    bool isShownCut() const;

    void retranslateTexts() override;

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
    void setCutText(const QString &text);

    ControlGeometry m_geometry;
    PxLabel *m_label;
    PxLineEdit *m_lineEdit;
    // The whole value and what the field shows of it, while a value is shown cut.
    QString m_wholeText;
    QString m_cutText;
};

#endif // PXLABELANDLINEEDIT_H
