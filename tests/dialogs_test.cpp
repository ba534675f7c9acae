// The real message boxes, name prompt and Save dialog.

#include "tests/support/game.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

using Opener = std::function<void(Dialogs&, QWidget*)>;
// Lets the test tables hold functions of this type and QFETCH take them out again.
Q_DECLARE_METATYPE(Opener)

namespace {

/// Plans what the player does in the next box to open. If that leaves the box open, it is cancelled.
void inNextBox(const std::function<void(QDialog&)>& act)
{
    // Opening a box blocks the caller until it closes, so this must be called first. The timer
    // fires in the box's own event loop. `act` is copied because the caller's function object may
    // be gone by then.
    QTimer::singleShot(0, [act] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(box);
        act(*box);
        // A box left open would keep the test waiting for ever.
        if (box->isVisible())
            box->reject();
    });
}

/// Two repeats of a key that is held: one that Qt marks as a repeat, and one that it fails to.
void repeatKey(QWidget& box, Qt::Key key, const QString& text = {})
{
    // Release and press share one time stamp. In the unmarked pass that is what tells a held key
    // from one that was let go and pressed again.
    constexpr quint64 instant = 1;
    for (const bool marked : {true, false}) {
        // The key is already down when the box opens, so each repeat begins with a release.
        for (const QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress}) {
            QKeyEvent event(type, key, Qt::NoModifier, text, marked);
            event.setTimestamp(instant);
            QApplication::sendEvent(box.windowHandle(), &event);
        }
    }
}

QPushButton* okButtonOf(QDialog& box)
{
    const auto buttons = box.findChildren<QPushButton*>();
    // The box must have a button whose text is exactly "OK", as the result of the search is used
    // unchecked.
    return *std::ranges::find(buttons, "OK", &QPushButton::text);
}

void secondHalfOfDoubleClick(QWidget* control)
{
    const QPoint centre = control->rect().center();
    // Sent to the control without a first press, as when the first click of the pair fell on what
    // was there before the box opened.
    QMouseEvent event(QEvent::MouseButtonDblClick, centre, control->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(control, &event);
    QTest::mouseRelease(control, Qt::LeftButton);
}

/// Gives the Save dialog a name, if there is one, and presses Enter. `ifAsked` is planned for a question that follows.
QString savedAs(const QString& typed, const std::function<void(QDialog&)>& ifAsked = {})
{
    inNextBox([&](QDialog& dialog) {
        auto* nameBox = dialog.findChild<QLineEdit*>();
        if (!typed.isEmpty())
            nameBox->setText(typed);
        // Planned before Enter is pressed, because the key press does not return until the
        // question it raises has been closed.
        if (ifAsked)
            inNextBox(ifAsked);
        QTest::keyClick(nameBox, Qt::Key_Return);
        // Runs what the key press left queued, before inNextBox() looks whether the dialog is
        // still open and cancels it.
        QCoreApplication::processEvents();
    });
    const auto path = SystemDialogs().askForFile(nullptr, {FileRequest::Save, {{"*.lst", "*.lst"}}, 0, "*.lst", "LST"});
    // Relative to the current folder, so that the expected names do not depend on where the test
    // runs.
    return path ? QDir::current().relativeFilePath(*path) : "(nothing)";
}

} // namespace

class DialogsTest : public TestInFolder {
    Q_OBJECT

private slots:
    void onlyAFreshKeyOrClickClosesABox_data()
    {
        // Each row holds a function that opens one kind of box, so both kinds go through the same
        // steps.
        QTest::addColumn<Opener>("open");
        QTest::newRow("message") << Opener(
            [](Dialogs& dialogs, QWidget* owner) { dialogs.showMessage(owner, "Title", "Text"); });
        QTest::newRow("prompt") << Opener(
            [](Dialogs& dialogs, QWidget* owner) { dialogs.askForText(owner, "Title", "Name:"); });
    }
    void onlyAFreshKeyOrClickClosesABox()
    {
        QFETCH(Opener, open);
        SystemDialogs dialogs;
        QWidget owner;
        owner.show();
        // Every kind of box is opened twice, to be closed once by a fresh key and once by a fresh
        // click.
        for (const bool byKey : {true, false}) {
            // The first halves, which bring the box up.
            QTest::keyPress(&owner, Qt::Key_Return);
            QTest::mouseClick(&owner, Qt::LeftButton);
            inNextBox([&](QDialog& box) {
                // A fresh press of another key must neither close the box nor make the held keys
                // below count as fresh.
                press(box, Qt::Key_Shift);
                for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
                    repeatKey(box, key);
                QVERIFY(box.isVisible());
                // Even on the OK button, the end of a double click begun outside the box must not
                // close it.
                secondHalfOfDoubleClick(okButtonOf(box));
                QVERIFY(box.isVisible());

                if (byKey)
                    press(box, Qt::Key_Return);
                else
                    click(okButtonOf(box));
                QVERIFY(!box.isVisible());
            });
            open(dialogs, &owner);
        }
    }

    void promptGivesOnlyWhatWasTypedIntoItAndConfirmed()
    {
        for (const Qt::Key last : {Qt::Key_Return, Qt::Key_Escape}) {
            inNextBox([&](QDialog& box) {
                press(box, Qt::Key_A);
                // Still held from the last pick.
                repeatKey(box, Qt::Key_T, "t");
                // Pressed here, so both kinds of repeat are typed.
                press(box, Qt::Key_N);
                repeatKey(box, Qt::Key_N, "n");
                press(box, last);
            });
            // A gives "a", the held T adds nothing, and N gives "n" once for its press and once
            // for each of two repeats: "annn". After Escape the typed text is dropped.
            QCOMPARE(SystemDialogs().askForText(nullptr, "Title", "Name:"), last == Qt::Key_Return ? "annn" : "");
        }
    }

    void wrongAnswerBoxLeavesTheQuestionInView_data()
    {
        QTest::addColumn<QPoint>("questionAt");
        QTest::addColumn<QByteArray>("answer");
        // The places are reckoned from the screen's usable area, so that each row reaches its edge
        // on a screen of any size.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const QByteArray comb = "A comb";
        QTest::newRow("in the open") << QPoint(100, 200) << comb;
        QTest::newRow("at the foot of the screen") << QPoint(100, screen.bottom() - 60) << comb;
        QTest::newRow("off the left edge") << QPoint(-200, 200) << comb;
        QTest::newRow("off the right edge") << QPoint(screen.right() - 250, 200) << comb;
        // Seven characters repeated 140 times make 980, for a box much taller than the others.
        QTest::newRow("long answer") << QPoint(100, screen.bottom() - 200) << (comb + ' ').repeated(140);
    }
    void wrongAnswerBoxLeavesTheQuestionInView()
    {
        QFETCH(QPoint, questionAt);
        QFETCH(QByteArray, answer);
        // The first answer in the file is the right one, so "A brush" is the wrong answer to
        // click.
        writeFile("quorel.qtn", "What is that on a rooster's head?\n" + answer + "\nA brush\n");
        SimulatedClock clock;
        Random random(clock, 1);
        SystemDialogs dialogs;
        frmQuorel1 window({clock, random, dialogs});
        window.present();
        click(window.btnBegin);
        // Shifts the window by the distance between where the question is and where it should be,
        // which puts the label's corner exactly at `questionAt`.
        window.move(window.pos() + questionAt - window.lblQuestion->mapToGlobal(QPoint()));

        QRect place;
        inNextBox([&](QDialog& box) { place = box.frameGeometry(); });
        // The answers may stand in either order, so the wrong one is looked up by its caption. The
        // click returns once inNextBox() has noted the box's place and cancelled it.
        click(window.btnAnswer[window.btnAnswer[1]->Caption() == "A brush" ? 1 : 2]);
        QVERIFY(window.screen()->availableGeometry().contains(place));
        QVERIFY(!place.intersects({questionAt, window.lblQuestion->size()}));
    }

    void messageBoxWrapsAnyTextAndStaysOnTheScreen()
    {
        // The first piece ends in a Unicode line separator, which makes 100,000 lines, far too
        // tall. The second makes one word of 100,000 letters, far too wide and with no blank to
        // break at.
        for (const char* piece : {"WWWWWWW\u2028", "W"}) {
            QSize size;
            inNextBox([&](QDialog& box) { size = box.size(); });
            SystemDialogs().showMessage(nullptr, "Title", QString(piece).repeated(100'000));
            QVERIFY(size.height() > 200);
            // Bounding changes the size if either side is longer than the screen's, so equality
            // means that both fit.
            QCOMPARE(size.boundedTo(QGuiApplication::primaryScreen()->size()), size);
        }
    }

    void saveDialogCompletesOrRefusesTheName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        const auto row = [](const char* name, const QString& typed, const QString& saved) {
            QTest::newRow(name) << typed << saved;
        };
        // Nothing is typed here, so the dialog keeps the pattern it was opened with, which is not
        // a name to save under.
        row("the pattern left standing", "", "(nothing)");
        row("no dot", "autumn", "autumn.LST");
        row("a dot within", "Mrs. Smith", "Mrs. Smith.LST");
        // What follows the dot decides whether it counts as an extension. "2b" and the five
        // letters of "Peter" do not, so LST is added; the four letters of "list" do, and the name
        // stays as typed.
        row("digits", "class.2b", "class.2b.LST");
        row("five letters", "St.Peter", "St.Peter.LST");
        row("four letters", "autumn.list", "autumn.list");
        row("the extension given", "Mrs. Smith.lst", "Mrs. Smith.lst");
        row("quotes", "my \"best\" list", "(nothing)");
        // Needs the folder that the test creates first. Enter then goes into it and gives no file
        // name.
        row("a folder is opened", "our.pictures", "(nothing)");
    }
    void saveDialogCompletesOrRefusesTheName()
    {
        QFETCH(QString, typed);
        QDir().mkdir("our.pictures");
        QTEST(savedAs(typed), "saved");
    }

    void saveDialogAsksBeforeReplacingTheFileReallyWritten()
    {
        // The file has the completed name and not the typed one, so a check made before the
        // extension is added would find nothing to replace.
        writeFile("Mrs. Smith.LST", "");
        for (const auto reply : {QMessageBox::No, QMessageBox::Yes}) {
            const QString saved = savedAs("Mrs. Smith", [&](QDialog& box) {
                const auto* question = qobject_cast<QMessageBox*>(&box);
                QVERIFY(question && question->text().contains("Mrs. Smith.LST"));
                // The Return that confirmed the name may still be held, and must not answer this
                // question as well.
                repeatKey(box, Qt::Key_Return);
                click(question->button(reply));
            });
            // After No, the dialog gives no path, even though the name itself was valid.
            QCOMPARE(saved, reply == QMessageBox::Yes ? "Mrs. Smith.LST" : "(nothing)");
        }
    }
};

QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
