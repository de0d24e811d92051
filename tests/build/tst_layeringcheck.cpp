// The build's layering check (resources/check-layering.cmake), run on a tree of planted files
// with the build's own lists of widgets headers, link/ headers and Qt include folders: an
// include that breaks a layer fails the check, named with its file, line and directive;
// includes that keep to the layers pass.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Both paths are relative to the planted tree. They go into the check's lists, and the tests
// expect them back in its output in the same form.
const char *const EngineFile = "link/CtPlanted.cpp";
const char *const ModelFile = "model/CtPlanted.cpp";

// The initial values stand for a run that never took place: a failure before CMake starts leaves
// finished false and puts its reason into output. The tests therefore look at finished before the
// exit code.
struct CheckResult
{
    bool finished = false;
    int exitCode = -1;
    QString output;
};

// A source file whose third line is the given include.
QByteArray plantedSource(const QString &include)
{
    return "// A file of the layer under check.\n"
           "#include <QString>\n" +
           include.toUtf8() + "\n\nint planted() { return 0; }\n";
}
} // namespace

// In the tests with data rows one planted file carries the include in question and the other stays
// harmless, so the result depends on that single line.
class TestLayeringCheck : public QObject
{
    Q_OBJECT
private slots:
    void engineFilesKeepToCoreAndSerialPort_data();
    void engineFilesKeepToCoreAndSerialPort();
    void modelIncludesNothingOfLink_data();
    void modelIncludesNothingOfLink();
    void everyBreakIsNamed();

private:
    // Runs the check on these files (path below the tree, content); the engine and model/
    // lists name the two planted files.
    CheckResult check(const QMap<QString, QByteArray> &files);
};

// Plants the files in a temporary folder, writes an inputs file beside them and runs the check as
// a CMake script. The folder is removed on return, so the result carries everything the tests
// need.
CheckResult TestLayeringCheck::check(const QMap<QString, QByteArray> &files)
{
    CheckResult result;
    QTemporaryDir tree;
    if (!tree.isValid()) {
        result.output = "no temporary folder";
        return result;
    }
    for (auto file = files.cbegin(); file != files.cend(); ++file) {
        // QFile creates no folders: for "link/CtPlanted.cpp" the folder "link" has to exist before
        // the file is opened.
        QDir(tree.path()).mkpath(QFileInfo(file.key()).path());
        QFile source(tree.filePath(file.key()));
        if (!source.open(QIODevice::WriteOnly) || source.write(file.value()) < 0) {
            result.output = "cannot write " + file.key();
            return result;
        }
    }
    QFile inputs(tree.filePath("inputs.cmake"));
    if (!inputs.open(QIODevice::WriteOnly)) {
        result.output = "cannot write the inputs";
        return result;
    }
    // The build's own inputs are included first and the three variables set after them, so that
    // the planted tree and files replace the real ones while the other lists stay as the build
    // wrote them. In the opposite order the check would run on the real sources.
    inputs.write(QString("include(\"%1/layering/inputs.cmake\")\n"
                         "set(LAYERING_SOURCE_DIR \"%2\")\n"
                         "set(LAYERING_ENGINE_FILES \"%3\")\n"
                         "set(LAYERING_MODEL_FILES \"%4\")\n")
                     .arg(CONFIGTOOL_BINARY_DIR, tree.path(), EngineFile, ModelFile)
                     .toUtf8());
    // Closing writes out what QFile still buffers; CMake would otherwise read an incomplete file.
    inputs.close();

    QProcess cmake;
    // CMake writes its error messages to standard error, so both channels are needed in the one
    // output that the tests search.
    cmake.setProcessChannelMode(QProcess::MergedChannels);
    // CMake wants the -D definitions before -P, or the script does not see them.
    cmake.start(CMAKE_COMMAND, {"-DLAYERING_INPUTS=" + inputs.fileName(), "-P",
                                CONFIGTOOL_SOURCE_DIR "/resources/check-layering.cmake"});
    // False if CMake cannot be started, takes longer than 30 seconds or crashes; the exit code has
    // a meaning only when this is true.
    result.finished = cmake.waitForFinished(30000) && cmake.exitStatus() == QProcess::NormalExit;
    result.exitCode = cmake.exitCode();
    result.output = QString::fromUtf8(cmake.readAll());
    return result;
}

void TestLayeringCheck::engineFilesKeepToCoreAndSerialPort_data()
{
    QTest::addColumn<QString>("include");
    QTest::addColumn<bool>("forbidden");

    QTest::newRow("Qt Gui class") << "#include <QPixmap>" << true;
    QTest::newRow("Qt Gui with its module") << "#include <QtGui/QImage>" << true;
    QTest::newRow("Qt Widgets module") << "#include <QtWidgets>" << true;
    QTest::newRow("Qt Widgets file name") << "#include <qwidget.h>" << true;
    // The preprocessor accepts blanks before and after the #, so the check has to recognize this
    // form too.
    QTest::newRow("blanks in the directive") << "  #  include <QWidget>" << true;
    QTest::newRow("widgets library header") << "#include \"PxLabel.h\"" << true;
    QTest::newRow("widgets library header by path")
        << "#include \"../link/CtSerialPortConfigurationWidget.h\"" << true;
    QTest::newRow("Qt Core") << "#include <QStringList>" << false;
    QTest::newRow("Qt SerialPort") << "#include <QSerialPort>" << false;
    QTest::newRow("engine header") << "#include \"CtProtocol.h\"" << false;
    QTest::newRow("commented out") << "// #include <QWidget>" << false;
}

void TestLayeringCheck::engineFilesKeepToCoreAndSerialPort()
{
    QFETCH(QString, include);
    QFETCH(bool, forbidden);

    const CheckResult result =
        check({{EngineFile, plantedSource(include)}, {ModelFile, plantedSource(QString())}});

    QVERIFY2(result.finished, qPrintable(result.output));
    // Compared both ways: a row that keeps to the layers also fails if CMake stops for some other
    // reason.
    QCOMPARE(result.exitCode != 0, forbidden);
    // The report leaves out the blanks before the directive but keeps those inside it: "  #
    // include <QWidget>" is expected as "link/CtPlanted.cpp:3: #  include <QWidget>".
    const QString named = QString("%1:3: %2").arg(EngineFile, include.trimmed());
    QVERIFY2(result.output.contains(named) == forbidden, qPrintable(result.output));
}

void TestLayeringCheck::modelIncludesNothingOfLink_data()
{
    QTest::addColumn<QString>("include");
    QTest::addColumn<bool>("forbidden");

    QTest::newRow("link header") << "#include \"CtSerialPort.h\"" << true;
    QTest::newRow("link header by path") << "#include \"../link/CtReplyVerdict.h\"" << true;
    QTest::newRow("model header") << "#include \"CtDeviceModel.h\"" << false;
    QTest::newRow("toolkit header") << "#include \"PxUtf8Decoder.h\"" << false;
}

void TestLayeringCheck::modelIncludesNothingOfLink()
{
    QFETCH(QString, include);
    QFETCH(bool, forbidden);

    // The engine file has no include of its own here, so a failure can come only from the model
    // file.
    const CheckResult result =
        check({{EngineFile, plantedSource(QString())}, {ModelFile, plantedSource(include)}});

    QVERIFY2(result.finished, qPrintable(result.output));
    QCOMPARE(result.exitCode != 0, forbidden);
    const QString named = QString("%1:3: %2").arg(ModelFile, include);
    QVERIFY2(result.output.contains(named) == forbidden, qPrintable(result.output));
}

// One run names every break, in both kinds of file, not only the first it meets.
void TestLayeringCheck::everyBreakIsNamed()
{
    const CheckResult result =
        check({{EngineFile, plantedSource("#include <QPixmap>") + "#include <QFont>\n"},
               {ModelFile, plantedSource("#include \"CtSerialPort.h\"")}});

    QVERIFY2(result.finished, qPrintable(result.output));
    QVERIFY(result.exitCode != 0);
    const QString engineFile = EngineFile;
    const QString modelFile = ModelFile;
    for (const QString &named :
         {engineFile + ":3: #include <QPixmap>", engineFile + ":6: #include <QFont>",
          modelFile + ":3: #include \"CtSerialPort.h\""}) {
        QVERIFY2(result.output.contains(named), qPrintable(named + "\n" + result.output));
    }
}

QTEST_GUILESS_MAIN(TestLayeringCheck)
#include "tst_layeringcheck.moc"
