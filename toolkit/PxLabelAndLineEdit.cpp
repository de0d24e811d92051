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
    return m_lineEdit->text();
}

void PxLabelAndLineEdit::setText(const QString &text)
{
    m_lineEdit->setText(text);
}

void PxLabelAndLineEdit::clear()
{
    m_lineEdit->clear();
}
