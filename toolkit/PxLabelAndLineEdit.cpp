/*
 * Pairs a label with a line edit and stands between callers and the edit's maximum length. setText
 * hands a value that is too long to setCutText, which keeps it whole and puts a shortened form in
 * the field; text() returns the whole value for as long as isShownCut finds that form in the
 * field.
 */
#include "PxLabelAndLineEdit.h"

#include "PxLabel.h"
#include "PxLineEdit.h"

PxLabelAndLineEdit::PxLabelAndLineEdit(const ControlGeometry &geometry, QWidget *parent)
    : PxBaseWidget(parent), m_geometry(geometry), m_label(new PxLabel(this)),
      m_lineEdit(new PxLineEdit(this))
{
    resize(geometry.totalWidth(), geometry.totalHeight());

    m_label->setGeometry(0, 0, geometry.labelWidth, geometry.labelHeight);
    m_label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_label->setFont(toolkitFont());

    m_lineEdit->setGeometry(geometry.labelWidth + geometry.gap, 0, geometry.controlWidth,
                            geometry.controlHeight);
    m_lineEdit->setFont(toolkitFont());

    connect(m_lineEdit, &QLineEdit::textChanged, this, &PxLabelAndLineEdit::sigLineEditTextChange);
    connect(m_lineEdit, &QLineEdit::textEdited, this, &PxLabelAndLineEdit::sigLineEditEdited);
    connect(m_lineEdit, &PxLineEdit::sigClicked, this, &PxLabelAndLineEdit::sigClicked);
}

// The label names the control for assistive technology too.
void PxLabelAndLineEdit::setLabelText(const QString &text)
{
    m_label->setFittingText(text);
    m_lineEdit->setAccessibleName(text);
}

QString PxLabelAndLineEdit::text() const
{
    return isShownCut() ? m_wholeText : m_lineEdit->text();
}

void PxLabelAndLineEdit::setText(const QString &text)
{
    if (text.size() > m_lineEdit->maxLength()) {
        setCutText(text);
        return;
    }
    // An old cut text left here could equal the new text, and text() would then return the old
    // whole value.
    m_wholeText.clear();
    m_cutText.clear();
    m_lineEdit->setToolTip(QString());
    m_lineEdit->setText(text);
}

void PxLabelAndLineEdit::clear()
{
    setText(QString());
}

bool PxLabelAndLineEdit::isShownCut() const
{
    return !m_cutText.isEmpty() && m_lineEdit->text() == m_cutText;
}

void PxLabelAndLineEdit::retranslateTexts()
{
    if (isShownCut()) {
        m_lineEdit->setToolTip(tr("This value has %1 characters, more than the field shows; "
                                  "it is kept as it is unless you change it.")
                                   .arg(m_wholeText.size()));
    }
}

void PxLabelAndLineEdit::setCutText(const QString &text)
{
    // Both members are set before the field, because its setText emits textChanged and a slot may
    // call text() at once.
    m_wholeText = text;
    // With a maximum length of 10, a value of 12 characters shows its first 9 and the ellipsis:
    // exactly 10, so the field keeps it unshortened and isShownCut can match it.
    m_cutText = text.left(m_lineEdit->maxLength() - 1) + QChar(0x2026);
    m_lineEdit->setText(m_cutText);
    retranslateTexts();
}
