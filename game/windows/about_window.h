/*
 * Declares a dialog that gets its title and picture through the constructor, and so needs no
 * access to the game's state.
 */
#pragma once

#include "platform/form.h"

/// The About box.
class frmAboutQuorel : public Form {
    Q_OBJECT

public:
    frmAboutQuorel(QWidget* owner, const QString& ProgramTitle, const Picture& titlePicture);

    Image* Image1 = nullptr;
    Label* lblVersion = nullptr;
    Label* lblDescription = nullptr;
    std::array<Line*, 2> Line1{};
    Button* cmdOK = nullptr;

private:
    void Form_Load(const QString& ProgramTitle);
    void cmdOK_Click();
};
