// SPDX-License-Identifier: MIT
// What an installation adds to the programs, checked by the tools the
// desktop and the distribution check them with: the desktop entry, the
// AppStream metadata and the manual pages. A row whose tool is not
// installed is skipped.

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <QtTest>

// Runs outside checkers over the files an installation adds and compares the release named in the
// metadata with the version compiled in. validators() runs once per row of validators_data(), each
// row giving a program, its arguments and whether output counts as a failure. The files come from
// the source tree through KD_SOURCE_DIR, so nothing has to be installed first. The slots share no
// state and can run in any order.
class TestPackaging : public QObject
{
    Q_OBJECT

private slots:
    void validators_data();
    void validators();
    void metainfoReleaseIsThisVersion();
};

void TestPackaging::validators_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("quiet");  // any output is a complaint

    const QString resources = QStringLiteral(KD_SOURCE_DIR "/resources/");
    const QString packaging = QStringLiteral(KD_SOURCE_DIR "/packaging/");
    QTest::newRow("desktop entry") << "desktop-file-validate" << QStringList{resources + "kdconfig.desktop"} << true;
    // This row is judged by the exit code alone, since quiet is false and a report on success is
    // accepted.
    QTest::newRow("metainfo") << "appstreamcli"
                              << QStringList{"validate", "--no-net", "--pedantic", resources + "kdconfig.metainfo.xml"}
                              << false;
    for (const char* page : {"kdconfig.1", "kdctl.1", "kdsim.1"})
        QTest::newRow(page) << "man" << QStringList{"--warnings", "-E", "UTF-8", "-l", packaging + QLatin1String(page)}
                            << true;
}

void TestPackaging::validators()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(bool, quiet);
    if (QStandardPaths::findExecutable(program).isEmpty())
        QSKIP(qPrintable(program + QStringLiteral(" is not installed")));
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A fixed width keeps the line breaking, and the warnings that depend on it, the same whatever
    // the terminal.
    env.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
    env.insert(QStringLiteral("MAN_KEEP_FORMATTING"), QStringLiteral("0"));
    tool.setProcessEnvironment(env);
    tool.start(program, arguments);
    QVERIFY(tool.waitForFinished(60000));
    const QByteArray out = tool.readAllStandardOutput();
    const QByteArray err = tool.readAllStandardError();
    // The standard output of man is the formatted page itself, so only its error output can be a
    // complaint.
    const QByteArray said = (program == QLatin1String("man") ? QByteArray() : out) + err;
    QVERIFY2(tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0, (out + err).constData());
    if (quiet)
        QVERIFY2(said.trimmed().isEmpty(), said.constData());
}

void TestPackaging::metainfoReleaseIsThisVersion()
{
    QFile file(QStringLiteral(KD_SOURCE_DIR "/resources/kdconfig.metainfo.xml"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    // Releases are listed newest first.
    QString newest;
    // atEnd() also turns true on a parse error, so the loop ends on damaged XML and the next check
    // tells that apart from a missing release.
    while (newest.isEmpty() && !xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("release"))
            newest = xml.attributes().value(QLatin1String("version")).toString();
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(newest, QStringLiteral(KDCONFIG_VERSION));
}

QTEST_GUILESS_MAIN(TestPackaging)
#include "tst_packaging.moc"
