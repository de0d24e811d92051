/*
 * Runs the commands that need parameter files but no unit. One switch picks show, diff or edit;
 * show and diff load their files through readLines, while edit opens a document it can write back.
 * A file that cannot be read ends the command with CtCliRunner::InvalidInput and nothing on
 * standard output. The options are held by reference, so the CtCliOptions object must outlive the
 * job.
 */
#include "CtCliFileJob.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

#include "CtCliChangeSet.h"
#include "CtCliOutput.h"
#include "CtCliParameterReport.h"
#include "CtCliRunner.h"
#include "CtParameterComparison.h"
#include "CtParameterDocument.h"
#include "CtProtocol.h"

namespace {
// Both statuses are 1 but tell different things: Differ is a result of diff, NotDone an edit or an
// output that failed.
const int Differ = 1;
const int NotDone = 1;
} // namespace

CtCliFileJob::CtCliFileJob(const CtCliOptions &options) : m_options(options) {}

int CtCliFileJob::run()
{
    int status = 0;
    switch (m_options.command) {
    case CtCliOptions::Diff:
        status = diff();
        break;
    case CtCliOptions::Edit:
        status = edit();
        break;
    // Show has no case of its own, so whatever command is neither Diff nor Edit ends up here and
    // needs at least one entry in files.
    default:
        status = show();
        break;
    }
    // Output that did not reach standard output is a failure, as for the units' commands.
    return CtCliOutput::reportOutputFailure() && status == 0 ? NotDone : status;
}

// The same form as a unit's; the JSON names the file where a unit's names its port.
int CtCliFileJob::show()
{
    const QString fileName = m_options.files.first();
    QStringList lines;
    if (!readLines(fileName, &lines)) {
        return CtCliRunner::InvalidInput;
    }
    if (m_options.json) {
        QJsonObject object = CtCliParameterReport::json(QString(), lines, m_options.showSecrets);
        // QJsonObject::insert replaces an entry of the same name, so port is null whatever json()
        // made of the empty port name.
        object.insert(QStringLiteral("port"), QJsonValue::Null);
        object.insert(QStringLiteral("source"), QStringLiteral("file"));
        object.insert(QStringLiteral("file"), QDir::toNativeSeparators(fileName));
        CtCliOutput::printBytes(QJsonDocument(object).toJson(QJsonDocument::Indented));
        return 0;
    }
    for (const QString &line : CtCliParameterReport::textLines(lines, m_options.showSecrets)) {
        print(line);
    }
    return 0;
}

// One line per difference, "label: value in A -> value in B", as diff describes a unit's.
int CtCliFileJob::diff()
{
    QStringList left;
    QStringList right;
    // The test stops at the first file that cannot be read, so only that one is reported. files
    // must hold two names, which CtCliOptions::readFileCommand sees to for this command.
    if (!readLines(m_options.files.at(0), &left) || !readLines(m_options.files.at(1), &right)) {
        return CtCliRunner::InvalidInput;
    }
    const QVector<CtParameterComparison::Row> rows = CtParameterComparison::compare(left, right);
    for (const CtParameterComparison::Row &row : rows) {
        // A row without a parameter is the device type. It has no catalogue entry to take a label
        // or a masking rule from, so its two sides are printed as they stand.
        if (row.parameter == nullptr) {
            print(QStringLiteral("%1: %2 -> %3")
                      .arg(CtParameterCatalogue::withoutClosingColon(CtProtocol::deviceTypeLabel()),
                           row.left, row.right));
            continue;
        }
        // An empty value and a value the file does not list are different results: onLeft and
        // onRight decide, not the text, so a missing side reads "(not in the file)".
        const auto side = [&](bool held, const QString &value) {
            return held ? CtCliParameterReport::shownValue(*row.parameter, value,
                                                           m_options.showSecrets)
                        : tr("(not in the file)");
        };
        print(QStringLiteral("%1: %2 -> %3")
                  .arg(CtCliParameterReport::bareLabel(*row.parameter), side(row.onLeft, row.left),
                       side(row.onRight, row.right)));
    }
    return rows.isEmpty() ? 0 : Differ;
}

// Every value is checked before the file is touched; one refusal and nothing is written.
int CtCliFileJob::edit()
{
    const QString fileName = m_options.files.first();
    CtParameterDocument document;
    QString problem;
    if (!document.open(fileName, &problem)) {
        printError(tr("%1 cannot be read: %2").arg(QDir::toNativeSeparators(fileName), problem));
        return CtCliRunner::InvalidInput;
    }
    // The keys were found and checked with the command line, as those of set.
    QStringList problems;
    const QVector<CtCliChangeSet::Change> changes = CtCliChangeSet::assignments(
        m_options.assignments, document.lines(), m_options.force, &problems);
    for (const CtCliChangeSet::Change &change : changes) {
        // This changes the document in memory only; the file is written by saveAs. A parameter
        // that is then not among the edited ones becomes a problem, and that blocks the save.
        document.values()->setCurrent(change.parameter->key, CtCliChangeSet::newValue(change));
        if (!document.editedParameters().contains(change.parameter)) {
            problems << tr("%1: the file does not list it")
                            .arg(CtCliParameterReport::bareLabel(*change.parameter));
        }
    }
    const QString target = m_options.output.isEmpty() ? fileName : m_options.output;
    // saveAs runs only while the list of problems is empty, and its own failure joins that list,
    // so the one test further down covers refused values and a failed write alike.
    if (problems.isEmpty() && !document.saveAs(target, &problem)) {
        problems << tr("%1 not written: %2").arg(QDir::toNativeSeparators(target), problem);
    }
    for (const QString &line : problems) {
        printError(line);
    }
    if (!problems.isEmpty()) {
        return NotDone;
    }
    // The changes are reported after the save, so a line on standard output stands for a value
    // that is in the target file.
    for (const CtCliChangeSet::Change &change : changes) {
        print(CtCliChangeSet::describe(change, m_options.showSecrets));
    }
    print(tr("saved to %1").arg(QDir::toNativeSeparators(target)));
    return 0;
}

bool CtCliFileJob::readLines(const QString &fileName, QStringList *lines)
{
    QString problem;
    if (!CtCliChangeSet::readFile(fileName, lines, &problem)) {
        printError(problem);
        return false;
    }
    return true;
}

void CtCliFileJob::print(const QString &line)
{
    CtCliOutput::printLine(line);
}

void CtCliFileJob::printError(const QString &line)
{
    CtCliOutput::printErrorLine(QStringLiteral("rx3xx-cli: ") + line);
}
