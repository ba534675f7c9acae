#pragma once

#include "game/state.h"
#include "platform/form.h"

/// The High Scores window.
class frmQuorel6 : public Form {
    Q_OBJECT

public:
    frmQuorel6(QWidget* owner, const modquorel& state);

    /// Fills the rows from the list as it is now.
    void showList();

    std::array<Label*, HighScoreCount> lblHighScores{};
    std::array<Label*, HighScoreCount> lblScores{};
    Button* Command1 = nullptr; ///< OK.

private:
    void Form_Load();
    void Command1_Click();

    const modquorel& state;
};
