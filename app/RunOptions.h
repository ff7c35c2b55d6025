#pragma once

#include <array>

// The options of the check boxes, each as its box shows it. The run reads all but
// sizeWindowToBoard, which is the window's own.
struct RunOptions {
    bool showTextMessages = false;
    bool pauseAfterSolution = false;
    bool animatePlacements = true;
    bool sizeWindowToBoard = true;
    bool singleStep = false;
    bool showSearchMap = false;
    bool showAttacks = false;
};

// Every option, declared once: its field, the objectName of its check box, and the key under
// which the settings keep it. Its default is the field's initial value above.
struct OptionEntry {
    bool RunOptions::*field;
    const char* box;
    const char* key;
};
inline constexpr OptionEntry optionTable[] = {
        {&RunOptions::showTextMessages, "chkShowTextMessages", "options/showTextMessages"},
        {&RunOptions::pauseAfterSolution, "chkPauseAfterSolution", "options/pauseAfterSolution"},
        {&RunOptions::animatePlacements, "chkAnimatePlacements", "options/animatePlacements"},
        {&RunOptions::sizeWindowToBoard, "chkSizeWindowToBoard", "options/sizeWindowToBoard"},
        {&RunOptions::singleStep, "chkSingleStep", "options/singleStep"},
        {&RunOptions::showSearchMap, "chkShowSearchMap", "options/showSearchMap"},
        {&RunOptions::showAttacks, "chkShowAttacks", "options/showAttacks"},
};

// The delays in ms that the speed slider's positions give a drawn step, from its left end to its
// right end, which is no delay: finer where they are short, where a small change shows.
inline constexpr std::array<int, 24> speedDelays{3000, 2000, 1500, 1000, 700, 500, 350, 250, 200, 150, 100, 70,
                                                 50,   35,   25,   20,   15,  10,  7,   5,   3,   2,   1,   0};
