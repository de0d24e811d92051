#ifndef DIALOGANSWERER_H
#define DIALOGANSWERER_H

#include <QByteArray>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>

class QTableWidget;

// Answers the modal dialogs of the window under test as the user would, by pressing their
// buttons. A flow that asks runs the dialog in a loop of its own, so the test's next line runs
// only once the dialog is answered: the answer has to be given before, and is pressed when the
// dialog shows. Each answer goes to one dialog of its class (or of a class derived from it), in
// the order given; a standing answer goes to every such dialog that no single answer is waiting
// for.
class DialogAnswerer : public QObject
{
    Q_OBJECT
public:
    using Answer = std::function<void(QWidget *dialog)>;

    explicit DialogAnswerer(QObject *parent = nullptr);

    void answerNext(const char *className, const Answer &answer);
    void answerEvery(const char *className, const Answer &answer);
    // The single answers not given yet.
    int pendingAnswers() const { return m_single.size(); }
    // Every dialog answered so far.
    int answered() const { return m_answeredCount; }

    // Presses the button of a message box.
    static Answer press(QMessageBox::StandardButton button);
    // Types the file's path into a file dialog and presses Open or Save; an empty path presses
    // Cancel.
    static Answer chooseFile(const QString &path);
    // Presses OK or Cancel of the change preview with the mouse.
    static Answer acceptPreview();
    static Answer cancelPreview();
    // What the change preview lists: each row's cells joined by "|".
    static QStringList previewRows(const QWidget *preview);
    // The change preview's table of lines; null for another dialog.
    static QTableWidget *previewTable(const QWidget *preview);

private slots:
    void onPoll();

private:
    struct Entry
    {
        QByteArray className;
        Answer answer;
    };

    bool answer(QList<Entry> &entries, QWidget *dialog, bool consume);

    QList<Entry> m_single;
    QList<Entry> m_standing;
    // Dialogs already given their answer: each is answered once, even while it is still closing.
    QList<QPointer<QWidget>> m_answeredDialogs;
    int m_answeredCount = 0;
    QTimer m_poll;
};

#endif // DIALOGANSWERER_H
