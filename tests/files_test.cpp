/*
 * Checks the reading and writing of files from raw bytes upwards: splitting and decoding lines,
 * saving them, and the question, settings and high score formats. A test puts exact bytes under a
 * relative name, calls a reader or writer, and compares what comes back or what is left on disk. A
 * slot ending in _data fills a table, and the slot with the matching name runs once for each of
 * its rows. The high score tests pass one source from reading to writing, because what it met
 * while reading decides whether the old file is copied first.
 */
#include "game/files/question_file.h"
#include "game/files/settings_file.h"
#include "platform/text_file.h"
#include "tests/support/game.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Flattens the settings into one string, so that a row can check every field at once. A value that
// is not set leaves no trace, so "" means that nothing was set and the file was read to its end.
QString describe(const Settings& settings)
{
    QStringList facts;
    if (settings.QuestionFile)
        facts += "quiz=" + *settings.QuestionFile;
    if (settings.PictureListFile)
        facts += "list=" + *settings.PictureListFile;
    if (settings.SymbolBase)
        facts += "base=" + QString::number(*settings.SymbolBase);
    if (settings.HornIndex)
        facts += "horn=" + QString::number(*settings.HornIndex);
    if (!settings.readToEnd)
        facts += "stopped";
    return facts.join('|');
}

/// Saves as on a disk that is full after a few bytes.
SaveResult saveOnFullDisk(const QString& path, const QStringList& lines)
{
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // The hard limit stays as it was, because a process without privileges could not raise it
    // again for the restore below.
    const rlimit tiny{4, usual.rlim_max};
    // A write past the limit raises SIGXFSZ, which ends the process by default. Once it is
    // ignored, the write fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    SaveResult result = saveLines(path, lines);
    // The limit holds for the whole process, so it has to go back before anything else is written.
    setrlimit(RLIMIT_FSIZE, &usual);
    return result;
}

} // namespace

class FilesTest : public TestInFolder {
    Q_OBJECT

private slots:
    void linesAreSplitAndDecoded_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        const auto row = [](const char* name, const QByteArray& bytes, const QStringList& lines) {
            QTest::newRow(name) << bytes << lines;
        };
        row("empty", "", {});
        row("every line end", "a\r\nb\nc\rd", {"a", "b", "c", "d"});
        // There are four line ends here: \r\n, \r\n, \n and \r. They close four lines, and the
        // last one does not open a fifth.
        row("only further ends add lines", "a\r\n\r\n\n\r", {"a", "", "", ""});
        row("blanks stay", " a \n   ", {" a ", "   "});
        // The first line is valid UTF-8. The others are not, so they are read as Windows-1252,
        // where 0x93 and 0x94 are curly quotes and 0x80 is the euro sign. The literal is split
        // after \x93 because the letters of "caf" are hex digits and would join the escape.
        row("each line in its own encoding",
            "caf\xC3\xA9\n\x93"
            "caf\xE9\x94 \x80\x9F\ncaf\xE9",
            {"café", "“café” €Ÿ", "café"});
        // The mark is dropped only at the start of the file. On a later line it stays as a
        // character.
        row("byte-order mark", "\xEF\xBB\xBFx\n\xEF\xBB\xBFy", {"x", QChar(QChar::ByteOrderMark) + QString("y")});
        // The letters and the \r fill exactly 16384 bytes, so with blocks of that size the \n
        // opens the next block. It must still count as part of the same line end.
        row("line end across two blocks", QByteArray(16383, 'x') + "\r\ny", {QString(16383, 'x'), "y"});
    }
    void linesAreSplitAndDecoded()
    {
        QFETCH(QByteArray, bytes);
        writeFile("text", bytes);
        LineReader reader("text");
        QStringList read;
        while (const auto line = reader.next())
            read += *line;
        QTEST(read, "lines");
        // The loop also ends if reading breaks off, so the failure has to be asked for separately.
        QVERIFY(!reader.failed());
    }

    void failedSaveLeavesTheOldFileWhole()
    {
        QVERIFY(saveLines("list", {"café", ""}).saved);
        const SaveResult result = saveOnFullDisk("list", {"more than will fit"});
        QVERIFY(!result.saved);
        QVERIFY(!result.reason.isEmpty());
        QCOMPARE(readFile("list"), "caf\xC3\xA9\r\n\r\n");
        // The listing also shows that the failed save left no temporary file behind.
        QCOMPARE(QDir().entryList(QDir::Files), (QStringList{"list", "quorel.qtn"}));
    }

    // Renaming a new file over the pipe would turn it into a plain file, and opening it for
    // writing would wait for a reader. The save has to refuse instead.
    void saveNeverReplacesAPipe()
    {
        QCOMPARE(mkfifo("pipe", S_IRWXU), 0);
        QVERIFY(!saveLines("pipe", {"line"}).saved);
        QVERIFY(QFileInfo::exists("pipe") && !QFileInfo("pipe").isFile());
    }

    void saveThatFailsAtItsLastStepIsReported()
    {
        // The new content goes into a file without a name, so a name that is too long fails only at the commit.
        const SaveResult result = saveLines(QString(300, 'x'), {"line"});
        QVERIFY(!result.saved);
        QVERIFY(!result.reason.isEmpty());
    }

    // A group is a question and its four answers, and it counts as soon as its first line exists.
    // A single line end therefore makes 1, and one line after two whole groups makes 3. Files of
    // fewer than two bytes give -1, and the count stops at 100.
    void questionsAreCountedByGroupsBegun_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("count");
        QTest::newRow("empty") << QByteArray() << -1;
        QTest::newRow("one byte") << QByteArray("x") << -1;
        QTest::newRow("just a line end") << QByteArray("\r\n") << 1;
        QTest::newRow("whole groups") << quiz(2) << 2;
        QTest::newRow("an empty line more") << quiz(2) + '\n' << 3;
        QTest::newRow("more than a hundred") << quiz(102) << 100;
    }
    void questionsAreCountedByGroupsBegun()
    {
        QFETCH(QByteArray, bytes);
        writeFile("q.qtn", bytes);
        QuestionTable table;
        QVERIFY(readQuestionFile("q.qtn", table));
        // QTEST needs the same type as the column, so the count is widened to int.
        QTEST(int{table.QuestionCount}, "count");
    }

    void cutOffQuestionInheritsNoAnswers()
    {
        QuestionTable table;
        // This read leaves answers in the table, which the shorter file read next must not let
        // through.
        readQuestionFile("quorel.qtn", table);
        writeFile("cut.qtn", quiz(1) + "Cut off\nyes");
        readQuestionFile("cut.qtn", table);
        QCOMPARE(table.Questions[2], "Cut off");
        QCOMPARE(table.Answers[2], (AnswerLines{"yes", "", "", ""}));

        QVERIFY(!readQuestionFile("missing.qtn", table));
        // The failed read has not touched the count from the file before: one whole group and one
        // cut off.
        QCOMPARE(table.QuestionCount, 2);
    }

    void starterQuizHasAHundredWellFormedQuestions()
    {
        QuestionTable table;
        readQuestionFile(STARTER_FOLDER "/quorel.qtn", table);
        QCOMPARE(QSet(table.Questions.begin(), table.Questions.end()).size(), 100);
        for (int q = 1; q <= MostQuestions; ++q) {
            // One line too many or too few would shift every question after it.
            QVERIFY2(table.Questions[q].endsWith('?'), qPrintable(table.Questions[q]));
            // Four are left only if no answer is blank and no two are alike.
            QCOMPARE((QSet(table.Answers[q].begin(), table.Answers[q].end()) -= "").size(), 4);
        }
    }

    void settings_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("outcome");
        const auto row = [](const char* name, const QByteArray& bytes, const QString& outcome) {
            QTest::newRow(name) << bytes << outcome;
        };
        row("no key", "Horns: 3\n\nfree text", "");
        row("case and trailing blanks stay", "quiz:   Quiz Night.dat ", "quiz=Quiz Night.dat ");
        row("a tab stays", "QUIZ:\ta.qtn", "quiz=\ta.qtn");
        // The key may stand further along the line, but the value starts after the fifth
        // character. Dropping "  QUI" leaves "Z: a.qtn".
        row("fixed column", "  QUIZ: a.qtn", "quiz=Z: a.qtn");
        // QUIZ is looked for before HORN, wherever the two stand in the line. The value again
        // starts after five characters, so it holds the rest of the line.
        row("order of keys", "HORN: 2  QUIZ: b.qtn", "quiz=2  QUIZ: b.qtn");
        row("food anywhere", "Symbols: seafood", "base=0");
        row("anything else", "Symbols: birds", "base=20");
        // Naming a list sets the base to 20 even if the path is empty. A later SYMBOLS line can
        // set it back, as in the next row.
        row("list selects the other symbols", "PICLIST:", "list=|base=20");
        row("last line wins", "PICLIST: a\nPICLIST: b\nSYMBOLS: FOOD", "list=b|base=0");
        row("half rounds down to even", "HORN: 2.5", "horn=2");
        row("half rounds up to even", "HORN: 3.5 please", "horn=4");
        row("no number", "HORN: none", "horn=0");
        row("unchecked", "HORN: -32768", "horn=-32768");
        // 32767.5 rounds to 32768, which is more than a signed 16-bit number holds. Reading stops
        // there: the earlier horn stays and the QUIZ line is never reached.
        row("too large", "HORN: 1\nHORN: 32767.5\nQUIZ: a", "horn=1|stopped");
        row("too large for a double", "HORN: " + QByteArray(400, '9'), "stopped");
    }
    void settings()
    {
        QFETCH(QByteArray, bytes);
        writeFile("quorel.ini", bytes);
        QTEST(describe(readSettingsFile("quorel.ini")), "outcome");
    }

    void highScoreFileIsCreatedEmptyAndWrittenExactly()
    {
        HighScoreSource source;
        HighScoreList list = source.read("a.scr");
        QCOMPARE(readFile("a.scr"), "");

        list.HighScoreNames[0] = " Zoë ";
        list.HighScores[0] = 850;
        list.HighScoreNames[14] = "";
        list.HighScores[14] = -300;
        QVERIFY(source.write(list).saved);
        // A score that is not negative has a blank in place of the sign, and every score is
        // followed by one. Places never filled have a name of 20 blanks, while a name set to ""
        // gives an empty line.
        QCOMPARE(readFile("a.scr"),
                 " Zoë \r\n 850 \r\n" + (QByteArray(20, ' ') + "\r\n 0 \r\n").repeated(13) + "\r\n-300 \r\n");
        QCOMPARE(source.read("a.scr").HighScoreNames, list.HighScoreNames);
        QCOMPARE(source.read("a.scr").HighScores, list.HighScores);
    }

    void damagedHighScoreFileIsBackedUpOnce_data()
    {
        QTest::addColumn<QByteArray>("afterFirstEntry");
        QTest::addColumn<int>("secondScore");
        QTest::addColumn<bool>("damaged");
        QTest::newRow("loose blanks") << QByteArray("Bob\n   70  ") << 70 << false;
        // With Ann in front, the fourteen Bobs fill all fifteen places, so the junk after them is
        // not looked at and does not count as damage.
        QTest::newRow("more than fifteen") << QByteArray("Bob\n70\n").repeated(14) + "Cy\njunk" << 70 << false;
        QTest::newRow("ends after a name") << QByteArray("Bob\n") << 0 << true;
        QTest::newRow("no number") << QByteArray("Bob\nlots\nCy\n5\n") << 0 << true;
        QTest::newRow("too large") << QByteArray("Bob\n32768\nCy\n5\n") << 0 << true;
    }
    void damagedHighScoreFileIsBackedUpOnce()
    {
        QFETCH(QByteArray, afterFirstEntry);
        QFETCH(bool, damaged);
        const QByteArray before = "Ann\n90\n" + afterFirstEntry;
        writeFile("a.scr", before);

        HighScoreSource source;
        const HighScoreList list = source.read("a.scr");
        QCOMPARE(list.HighScores[0], 90);
        QCOMPARE(list.HighScoreNames[1], "Bob");
        QTEST(int{list.HighScores[1]}, "secondScore");
        // Reading stops at the damage, so a sound entry after it is not taken either.
        QVERIFY(!list.HighScoreNames[2].contains("Cy"));

        QVERIFY(source.write(list).saved);
        // A second backup would replace the copy with the list just written, and the original
        // bytes would be lost.
        QVERIFY(source.write(list).saved);
        QCOMPARE(QFile::exists("a.scr.bak"), damaged);
        if (damaged)
            QCOMPARE(readFile("a.scr.bak"), before);
    }

    void damagedFileStaysIfItCannotBeBackedUp()
    {
        writeFile("a.scr", "Ann\nlots\n");
        // A folder under the backup's name makes the copy fail, so the write must fail too and
        // leave the original alone.
        QDir().mkdir("a.scr.bak");
        HighScoreSource source;
        QVERIFY(!source.write(source.read("a.scr")).saved);
        QCOMPARE(readFile("a.scr"), "Ann\nlots\n");
    }

    void unreadableFileIsNotWrittenOverWithoutItsCopy()
    {
        writeFile("a.scr", "Ann\n90\n");
        QCOMPARE(chmod("a.scr", 0), 0);

        // Root can read anything.
        constexpr uid_t nobody = 65534;
        const uid_t user = geteuid();
        // Permissions do not bind root, so the read is done as another user. The old user has to
        // be back before the chmod below.
        QCOMPARE(seteuid(user == 0 ? nobody : user), 0);
        HighScoreSource source;
        const HighScoreList list = source.read("a.scr");
        QCOMPARE(seteuid(user), 0);
        QCOMPARE(list.HighScores[0], 0);

        QCOMPARE(chmod("a.scr", S_IRUSR | S_IWUSR), 0);
        // The list is empty only because the file could not be read. Writing it would lose Ann, so
        // a copy has to be made first.
        QVERIFY(source.write(list).saved);
        QCOMPARE(readFile("a.scr.bak"), "Ann\n90\n");
    }

    void highScoreNameEndsAtTheFirstDot()
    {
        QCOMPARE(highScoreNameFor("my.quiz.dat"), "my.scr");
        // Nothing stands before this dot, so the whole name is kept and the ending is added to it.
        QCOMPARE(highScoreNameFor(".qtn"), ".qtn.scr");
        QCOMPARE(highScoreNameFor("quiz"), "quiz.scr");
    }
};

QTEST_MAIN(FilesTest)
#include "files_test.moc"
