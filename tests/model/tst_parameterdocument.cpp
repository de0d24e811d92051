/*
 * Puts small parameter files into a temporary folder, opens them with CtParameterDocument, changes
 * values through the document's CtParameterValues and compares what is then on the disk, byte for
 * byte. The helpers write the input and read bytes and mode back without the class under test, so
 * its own view of the file never vouches for itself. A function ending in _data fills a table, and
 * the test of the same name runs once per row of it. The folder is shared by the tests and
 * outlasts each of them, while each test opens a document of its own.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

#include "CtParameterDocument.h"
#include "CtParameterValues.h"

// A parameter file opened for editing without a unit: what a save writes back. Every line the
// user did not change keeps its bytes, line end included; a changed value replaces its own line
// only; the file is written whole or not at all, a new one readable by its owner only (it holds
// the unit's passwords).
class TestParameterDocument : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void saveKeepsEveryUntouchedByte_data();
    void saveKeepsEveryUntouchedByte();
    void openTakesTheFileValues();
    void savedValueIsTheNewOldValue();
    void newFileIsTheOwnersOnly();
    void existingFileKeepsItsMode();
    void refusedEditWritesNothing();
    void failedWriteKeepsTheDocument();
    void parameterTheFileDoesNotListIsNoEdit();
    void unreadableFileIsNotOpened_data();
    void unreadableFileIsNotOpened();
    void valueThatCannotBeSentIsNamed();

private:
    QString writeFile(const QString &name, const QByteArray &bytes);
    static QByteArray readFile(const QString &path);
    static int modeOf(const QString &path);

    // Removed with its contents when the test object goes; file names are used again by later
    // rows, so a test writes its input afresh before it opens it.
    QTemporaryDir m_files;
};

namespace {
// A listing as the unit sends it and Backup saves it.
const QByteArray Listing = "Device Type:RX-300\r\n"
                           "Protocol model:PROT\r\n"
                           "Modem's ID number:00000001\r\n"
                           "Custom Register Info:http://example.net:8080/a\r\n"
                           "PPP Authentication Password:pppsecret\r\n"
                           "Server's Ip:203.0.113.10\r\n"
                           "OK\r\n"
                           "\r\n";
} // namespace

void TestParameterDocument::initTestCase()
{
    QVERIFY(m_files.isValid());
}

QString TestParameterDocument::writeFile(const QString &name, const QByteArray &bytes)
{
    // A failed write gives an empty path instead of a file cut short. The file is closed when it
    // goes out of scope, so the bytes are on their way to the disk before a document opens the
    // path.
    const QString path = QDir(m_files.path()).filePath(name);
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                   file.write(bytes) == bytes.size()
               ? path
               : QString();
}

QByteArray TestParameterDocument::readFile(const QString &path)
{
    // The text for a failed read differs from an empty array, so a comparison tells a file that
    // cannot be read from one that is empty.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

int TestParameterDocument::modeOf(const QString &path)
{
    struct stat status
    {
    };
    // The mask leaves the nine permission bits: a regular file's st_mode of 0100600 gives 0600. A
    // failed call gives -1, which equals no mode.
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 0777)
                                                                     : -1;
}

// Each file is edited in one value and saved; what the disk then holds is the file with that
// one line's value replaced, and nothing else changed. An empty key saves without an edit.
void TestParameterDocument::saveKeepsEveryUntouchedByte_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("expected");

    // The three variants hold the same lines with other line ends or blanks. Each starts as a
    // copy, so the shared listing stays as it is for the other rows.
    QByteArray lf = Listing;
    lf.replace("\r\n", "\n");
    QByteArray windows = Listing;
    windows.replace("\r\n", "\r\r\n");
    QByteArray blanks = Listing;
    blanks.replace("Modem's ID number:00000001", "Modem's ID number:  00000001 ");
    // Replaces every occurrence, so the text looked for must stand once in the file; the colon
    // before the value and, in some rows, the line end after it pin the place.
    const auto edited = [](QByteArray bytes, const QByteArray &from, const QByteArray &to) {
        return bytes.replace(from, to);
    };

    QTest::newRow("untouched") << Listing << ""
                               << "" << Listing;
    // The pattern reaches into the line end: a save that rewrote CR LF as LF would leave other
    // bytes than these.
    QTest::newRow("CR LF") << Listing << "deviceId"
                           << "00000042" << edited(Listing, ":00000001\r", ":00000042\r");
    QTest::newRow("LF only") << lf << "deviceId"
                             << "00000042" << edited(lf, ":00000001\n", ":00000042\n");
    QTest::newRow("CR CR LF") << windows << "deviceId"
                              << "00000042"
                              << edited(windows, ":00000001\r\r\n", ":00000042\r\r\n");
    QTest::newRow("byte-order mark")
        << QByteArray("\xef\xbb\xbf") + Listing << "deviceId"
        << "00000042" << QByteArray("\xef\xbb\xbf") + edited(Listing, ":00000001", ":00000042");
    // The last piece has no line end, and the save must neither drop it nor add one.
    QTest::newRow("text after the last line end")
        << Listing + "partial"
        << "deviceId"
        << "00000042" << edited(Listing, ":00000001", ":00000042") + "partial";
    // Only the first colon parts label from value: the old value, with two colons of its own, goes
    // as a whole and the new one comes in whole.
    QTest::newRow("value with colons")
        << Listing << "registrationPackage"
        << "tcp://198.51.100.7:9000/x:y"
        << edited(Listing, "http://example.net:8080/a", "tcp://198.51.100.7:9000/x:y");
    QTest::newRow("colon value untouched") << Listing << "deviceId"
                                           << "7" << edited(Listing, ":00000001", ":7");
    // The two blanks after the colon belong to the line and stay. The blank after the old value
    // goes with it, and those typed around the new one are trimmed: ":  00000001 " becomes ":
    // 00000042".
    QTest::newRow("blanks before the value stay")
        << blanks << "deviceId"
        << " 00000042 " << edited(blanks, ":  00000001 ", ":  00000042");
    QTest::newRow("list value") << Listing << "workProtocol"
                                << "CUST" << edited(Listing, ":PROT", ":CUST");
    // Trimmed, the typed text equals the file's value, so the line is not rewritten with the
    // blanks.
    QTest::newRow("blanks alone are no change") << Listing << "deviceId"
                                                << " 00000001 " << Listing;
    // Two characters become six bytes of UTF-8, so lengths counted in characters would not fit the
    // file.
    QTest::newRow("Chinese value") << Listing << "registrationPackage" << QString::fromUtf8("注册")
                                   << edited(Listing, "http://example.net:8080/a", "注册");
}

void TestParameterDocument::saveKeepsEveryUntouchedByte()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, expected);

    const QString path = writeFile("edited.cfg", bytes);
    CtParameterDocument document;
    QString problem;
    QVERIFY2(document.open(path, &problem), qPrintable(problem));
    if (!key.isEmpty()) {
        QVERIFY(document.values()->setCurrent(key, value));
    }
    // Asked before the save: the bytes the document announces and those the disk holds afterwards
    // must be the same.
    QCOMPARE(document.bytes(), expected);
    QVERIFY2(document.save(&problem), qPrintable(problem));
    QCOMPARE(readFile(path), expected);
    QVERIFY(!document.isModified());
}

void TestParameterDocument::openTakesTheFileValues()
{
    CtParameterDocument document;
    // Attached before the file is opened, as the values are announced while open() runs.
    QSignalSpy taken(document.values(), &CtParameterValues::sigValueTaken);
    QString problem;
    QVERIFY(document.open(writeFile("values.cfg", Listing), &problem));
    QCOMPARE(document.values()->deviceType(), QString("RX-300"));
    QCOMPARE(document.values()->current("registrationPackage"),
             QString("http://example.net:8080/a"));
    QCOMPARE(document.values()->old("password"), QString("pppsecret"));
    // One signal for each of the five parameter lines; the device type and the closing OK are not
    // among them.
    QCOMPARE(taken.count(), 5);
    QVERIFY(!document.isModified());
}

// After a save the saved value is the file's: no longer an edit, and the next save writes it
// again as it stands.
void TestParameterDocument::savedValueIsTheNewOldValue()
{
    const QString path = writeFile("twice.cfg", Listing);
    CtParameterDocument document;
    QString problem;
    QVERIFY(document.open(path, &problem));
    document.values()->setCurrent("deviceId", "00000042");
    QCOMPARE(document.editedParameters().size(), 1);
    QVERIFY(document.save(&problem));
    QCOMPARE(document.values()->old("deviceId"), QString("00000042"));
    QVERIFY(!document.isModified());
    // The second save must build on the first one's bytes. Built on those read at opening, it
    // would bring the ID back to 00000001.
    document.values()->setCurrent("serverAddress", "198.51.100.1");
    QVERIFY(document.save(&problem));
    QCOMPARE(readFile(path), QByteArray(Listing)
                                 .replace(":00000001", ":00000042")
                                 .replace("203.0.113.10", "198.51.100.1"));
}

void TestParameterDocument::newFileIsTheOwnersOnly()
{
    const QString path = writeFile("source.cfg", Listing);
    // The source is readable by all (0644), so the 0600 expected of the copy cannot have been
    // taken over from it.
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ReadGroup | QFileDevice::ReadOther));
    CtParameterDocument document;
    QString problem;
    QVERIFY(document.open(path, &problem));
    const QString copy = QDir(m_files.path()).filePath("copy.cfg");
    // The copy must not exist beforehand, or saveAs would meet an existing file, whose mode is
    // another case.
    QFile::remove(copy);
    QVERIFY(document.saveAs(copy, &problem));
    QCOMPARE(modeOf(copy), 0600);
    QCOMPARE(readFile(copy), Listing);
    QCOMPARE(document.fileName(), copy);
}

void TestParameterDocument::existingFileKeepsItsMode()
{
    const QString path = writeFile("shared.cfg", Listing);
    // Set explicitly, since the mode of a freshly written file depends on the process's umask.
    // 0640 also differs from the 0600 of a new file, so a save that replaced the file without
    // carrying the mode over would show.
    QVERIFY(::chmod(QFile::encodeName(path).constData(), 0640) == 0);
    CtParameterDocument document;
    QString problem;
    QVERIFY(document.open(path, &problem));
    document.values()->setCurrent("deviceId", "00000042");
    QVERIFY(document.save(&problem));
    QCOMPARE(modeOf(path), 0640);
    QVERIFY(readFile(path).contains(":00000042\r\n"));
}

// A value no setting line may carry (a line break would end the line early) saves nothing.
void TestParameterDocument::refusedEditWritesNothing()
{
    const QString path = writeFile("refused.cfg", Listing);
    CtParameterDocument document;
    QString problem;
    QVERIFY(document.open(path, &problem));
    // A valid edit beside the refused one: one refusal holds back the whole save, and the new
    // address must not reach the file either.
    document.values()->setCurrent("serverAddress", "198.51.100.1");
    document.values()->setCurrent("deviceId", "0001\r\nAT+FACTORY");
    QCOMPARE(document.refusedEdits().size(), 1);
    QVERIFY(!document.save(&problem));
    QVERIFY(!problem.isEmpty());
    QCOMPARE(readFile(path), Listing);
    QVERIFY(document.isModified());
}

void TestParameterDocument::failedWriteKeepsTheDocument()
{
    const QString path = writeFile("kept.cfg", Listing);
    CtParameterDocument document;
    QString problem;
    QVERIFY(document.open(path, &problem));
    document.values()->setCurrent("deviceId", "00000042");
    // The folder does not exist, so the write fails. The document must then keep its old name and
    // its edit, so that a later save still goes to the first file.
    QVERIFY(!document.saveAs(QDir(m_files.path()).filePath("no/such/folder/x.cfg"), &problem));
    QVERIFY(!problem.isEmpty());
    QCOMPARE(document.fileName(), path);
    QVERIFY(document.isModified());
    QCOMPARE(readFile(path), Listing);
}

// The file holds only what it lists: a value given to another parameter of the model (as a
// page's control gives one) changes nothing in it.
void TestParameterDocument::parameterTheFileDoesNotListIsNoEdit()
{
    const QString path = writeFile("short.cfg", Listing);
    CtParameterDocument document;
    QString problem;
    QVERIFY(document.open(path, &problem));
    // The values accept the edit, as the parameter is in the catalogue; the document counts only
    // edits of parameters its file lists.
    QVERIFY(document.values()->setCurrent("accessPoint", "cmnet"));
    QVERIFY(!document.isModified());
    QCOMPARE(document.bytes(), Listing);
}

void TestParameterDocument::unreadableFileIsNotOpened_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("no label:value line") << QByteArray("OK\r\n\r\n");
    // The address is already in the listing with another value, so neither line could be taken as
    // the one to edit.
    QTest::newRow("parameter twice") << Listing + "Server's Ip:198.51.100.1\r\n";
    // The bytes FF and FE occur nowhere in valid UTF-8.
    QTest::newRow("not UTF-8") << QByteArray("Device Type:RX-300\r\nServer's Ip:\xff\xfe\r\n");
}

void TestParameterDocument::unreadableFileIsNotOpened()
{
    QFETCH(QByteArray, bytes);
    CtParameterDocument document;
    QString problem;
    // A good file is opened first: the failed open after it must leave name and values as they
    // were, not a half-loaded document.
    QVERIFY(document.open(writeFile("good.cfg", Listing), &problem));
    QVERIFY(!document.open(writeFile("bad.cfg", bytes), &problem));
    QVERIFY(!problem.isEmpty());
    QVERIFY(document.fileName().endsWith("good.cfg"));
    QCOMPARE(document.values()->current("serverAddress"), QString("203.0.113.10"));
}

// A file of LF line ends may hold a CR inside a value, which no unit takes.
void TestParameterDocument::valueThatCannotBeSentIsNamed()
{
    CtParameterDocument document;
    QString problem;
    QVERIFY(document.open(writeFile("cr.cfg", "Device Type:RX-300\nServer's Ip:1.2.3.4\r\n"
                                              "Modem's ID number:1\nOK\n"),
                          &problem));
    // Named by the label in the file, without its colon, not by the catalogue key.
    QCOMPARE(document.valuesNotSendable(), QStringList{"Server's Ip"});
}

// No widget is used, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TestParameterDocument)
#include "tst_parameterdocument.moc"
