// Every file that the program reads, filled with what it should never hold.

#include "tests/support/game.h"

#include <QApplication>
#include <QRandomGenerator>

#include <sys/stat.h>

namespace {

enum class Kind { File, Folder, Pipe };

// The seed is fixed, so every run gets the same bytes and a failure can be repeated.
QByteArray noise(int size)
{
    QRandomGenerator generator(1);
    QByteArray bytes(size, 0);
    for (char& byte : bytes)
        byte = static_cast<char>(generator.generate());
    return bytes;
}

// Grabbing a window draws it at once, so the paint code runs on the hostile content without
// waiting for the event loop.
void paintEveryWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            window->grab();
    }
}

} // namespace

// Lets the enum travel through the test table, which stores its cells as QVariant.
Q_DECLARE_METATYPE(Kind)

class HostileFilesTest : public TestInFolder {
    Q_OBJECT

private slots:
    void programCarriesOnAndHarmsNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QByteArray>("content");

        const QByteArray longLine(3 << 20, 'W');
        const QList<std::tuple<const char*, Kind, QByteArray>> cases = {
            {"empty", Kind::File, ""},
            {"binary", Kind::File, noise(50'000)},
            {"zeros", Kind::File, QByteArray(5000, 0)},
            {"cut off", Kind::File, "BM\xC3"},
            {"long lines", Kind::File, "QUIZ:" + longLine + '\n' + longLine},
            {"folder", Kind::Folder, ""},
            {"pipe", Kind::Pipe, ""},
        };
        // Six names with seven contents each give 42 rows.
        for (const char* name : {"quorel.ini", "quorel.qtn", "quorel.scr", "quorel.hlp", "my.lst", "my.bmp"}) {
            for (const auto& [what, kind, content] : cases)
                QTest::addRow("%s, %s", name, what) << name << kind << content;
        }
    }
    void programCarriesOnAndHarmsNothing()
    {
        QFETCH(QString, name);
        QFETCH(Kind, kind);
        QFETCH(QByteArray, content);
        // These two files lead the program from the settings to the list and on to the picture, so
        // that each of them is really used. The file under test then takes the place of whatever
        // has its name. It is removed first because mkdir and mkfifo fail on a name that exists.
        writeFile("quorel.ini", "PICLIST: my.lst");
        writeFile("my.lst", "my.bmp");
        QFile::remove(name);
        if (kind == Kind::File)
            writeFile(name, content);
        else if (kind == Kind::Folder)
            QVERIFY(QDir().mkdir(name));
        else
            QCOMPARE(mkfifo(qPrintable(name), S_IRWXU), 0);

        Game game;
        game.dialogs.chosenFile = "my.lst";
        for (QAction* command : {game.window.mnuScores, game.window.mnuWendleHelp, game.window.mnuNewPictures})
            command->trigger();
        click(game.window.pictureLocator->cmdLoad);
        game.window.pictureLocator->filFile1->setCurrentRow(0);
        game.begin();
        paintEveryWindow();

        // Only a bad question file, or settings that may name another one, can excuse a game
        // without the usual questions. Such a game must still show some question or say that there
        // are none.
        const bool quizIsSound = game.state.CurrentQuestion.startsWith("Question");
        QVERIFY(quizIsSound || name == "quorel.qtn" || name == "quorel.ini");
        if (quizIsSound)
            game.playPerfectly();
        else
            QVERIFY(game.questionOnShow() || game.dialogs.messages.value(0).title == "No Questions");

        // Pipes and folders must still be what they were, and files must keep their bytes. The
        // score file is the exception, since the finished game writes to it: its old content has
        // to be in the backup, unless it was empty.
        if (kind != Kind::File) {
            QVERIFY(QFileInfo::exists(name) && !QFileInfo(name).isFile());
        } else if (name != "quorel.scr") {
            QCOMPARE(readFile(name), content);
        } else if (!content.isEmpty()) {
            QCOMPARE(readFile("quorel.scr.bak"), content);
        }
    }
};

QTEST_MAIN(HostileFilesTest)
#include "hostile_files_test.moc"
