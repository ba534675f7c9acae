/*
 * Builds a fixed dialog from a title and a picture that the caller passes in. The constructor
 * creates the controls, connects them and only then fills in the texts that depend on the title.
 * The button and the Cancel key share one handler, which closes the window.
 */
#include "game/windows/about_window.h"

#include <QShortcut>

namespace {
constexpr auto description =
    "Answer multiple-choice questions about Marrowfeast in order to select hidden symbols of Marrowfeast.";
} // namespace

frmAboutQuorel::frmAboutQuorel(QWidget* owner, const QString& ProgramTitle, const Picture& titlePicture)
    : Form(owner, {{0, 0, 5835, 3555}, StartUpPosition::CentreOfScreen, WindowBorder::FixedDialog, Qt::white})
{
    Image1 = add<Image>("Title picture", Twips{480, 0, 4905, 1920});
    lblVersion = add<Label>("", Twips{480, 1950, 4485, 210}, Look{.centred = true});
    lblDescription = add<Label>(description, Twips{480, 2160, 4485, 450}, Look{.centred = true});
    Line1[0] = add<Line>(Twips{120, 2640, 5549, 0}, 2, Qt::white);
    Line1[1] = add<Line>(Twips{120, 2640, 5564, 0}, 1, QColor(128, 128, 128));
    cmdOK = add<Button>("OK", Twips{2370, 3120, 1260, 345}, Look{.font = {.bold = true}, .back = Qt::white});
    Image1->setPicture(titlePicture);
    cmdOK->setFocus();

    connect(cmdOK, &Button::clicked, this, &frmAboutQuorel::cmdOK_Click);
    new QShortcut(QKeySequence::Cancel, this, this, &frmAboutQuorel::cmdOK_Click);
    Form_Load(ProgramTitle);
}

void frmAboutQuorel::Form_Load(const QString& ProgramTitle)
{
    setCaption("About " + ProgramTitle);
    // Keeps the title from its last " by " on: "Game by Ann" ends the label with ", by Ann".
    // Without such a part the whole title follows the comma.
    lblVersion->setCaption("Version " QUOREL_VERSION "," + ProgramTitle.mid(ProgramTitle.lastIndexOf(" by ")));
}

void frmAboutQuorel::cmdOK_Click()
{
    close();
}
