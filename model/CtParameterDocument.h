#ifndef CTPARAMETERDOCUMENT_H
#define CTPARAMETERDOCUMENT_H

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QVector>

#include "CtParameterCatalogue.h"
#include "CtParameterFile.h"
#include "CtParameterValues.h"

// A parameter file opened for editing, without a unit: its values (CtParameterValues, as
// after a read of a unit with the file's listing) and the bytes it was read from. A save
// writes the file's own bytes again, every line the user did not change as it stood (its line
// end included), and a changed value only into its own line, as the unit would list it once
// written. A parameter the file does not list is no part of it: an edit of it is not saved.
class CtParameterDocument
{
    Q_DECLARE_TR_FUNCTIONS(CtParameterDocument)

public:
    CtParameterDocument() = default;
    CtParameterDocument(const CtParameterDocument &) = delete;
    CtParameterDocument &operator=(const CtParameterDocument &) = delete;

    // Reads the file as an import reads it (CtImportSelection::readFile) and takes its
    // values; false with the reason, in the current language, when it is none an import can
    // take. The document is unchanged then.
    bool open(const QString &fileName, QString *problem);

    QString fileName() const { return m_fileName; }
    CtParameterValues *values() { return &m_values; }
    const CtParameterValues &values() const { return m_values; }

    // The file's lines with the edits in them, in the file's order.
    QStringList lines() const;
    // What a save writes.
    QByteArray bytes() const;
    // The parameters the file lists whose value the user changed, in the file's order.
    QVector<const CtParameterCatalogue::Parameter *> editedParameters() const;
    bool isModified() const { return !editedParameters().isEmpty(); }
    // The edited parameters whose value no setting line may carry (CtCommandValue): while there
    // is one, nothing is saved.
    QVector<const CtParameterCatalogue::Parameter *> refusedEdits() const;
    // The listing labels of the file's values that no setting line may carry as they stand: a
    // write of the file to a unit leaves them out.
    QStringList valuesNotSendable() const;
    // Whether the file ends in text after its last line end: no line of the file, as an import
    // reads it, so none of its values. Its label, if it has one, is given; never its value,
    // which may be a secret.
    bool hasUnendedText(QString *label) const;

    // Writes the file whole or not at all: a file that exists keeps its mode, a new one is
    // readable and writable by its owner only. Afterwards the saved values are the document's
    // old values and the file is the one saved to. False with the reason, nothing written,
    // for a refused edit or a failed write.
    bool save(QString *problem);
    bool saveAs(const QString &fileName, QString *problem);

private:
    int lineOf(const CtParameterCatalogue::Parameter &parameter) const;
    QString editedLine(int index, const CtParameterCatalogue::Parameter &parameter) const;

    QString m_fileName;
    QStringList m_lines;
    // The bytes of each line, its line end included, and what follows the last line end.
    QVector<CtParameterFile::LineBytes> m_lineBytes;
    QByteArray m_rest;
    CtParameterValues m_values;
};

#endif // CTPARAMETERDOCUMENT_H
