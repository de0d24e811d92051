#ifndef CTFILEMODE_H
#define CTFILEMODE_H

#include <QCoreApplication>
#include <QObject>
#include <QString>

#include <memory>

class CtParameterDocument;

// The window's file mode: the parameter file open on the pages, if any, and whether the pages
// show its values or the connected unit's (CtShownValues). Each keeps its own values; a switch
// shows one of them whole.
class CtFileMode : public QObject
{
    Q_OBJECT
public:
    explicit CtFileMode(QObject *parent = nullptr);
    // The unit's values are shown again.
    ~CtFileMode() override;

    // Opens the file in place of the one open before and shows its values; false with the
    // reason, in the current language, when it is no parameter file (what was open stays).
    bool open(const QString &fileName, QString *problem);
    // Closes the file, its edits lost, and shows the unit's values.
    void close();
    bool isOpen() const { return m_document != nullptr; }
    CtParameterDocument *document() const { return m_document.get(); }
    bool hasUnsavedEdits() const;

    // Whether the pages show the open file's values.
    bool isShown() const;
    void showFile();
    void showUnit();

    // The file's device type and name, as the title shows them: "RX-300 - reference.cfg".
    QString title() const;

signals:
    // Another file, or the other source, is shown.
    void sigShownChanged();

private:
    std::unique_ptr<CtParameterDocument> m_document;
};

#endif // CTFILEMODE_H
