#pragma once

#include <array>
#include <cstdint>

// The options, each as its check box or checkable action shows it. The run reads all but
// sizeWindowToBoard and showSearchCode, which are the window's own.
struct RunOptions {
    bool showTextMessages = false;
    bool pauseAfterSolution = false;
    bool animatePlacements = true;
    bool sizeWindowToBoard = true;
    bool singleStep = false;
    bool showSearchMap = false;
    bool showAttacks = false;
    bool showSearchCode = false;
    bool predict = false;  // the run asks for each step before it shows it
};

// What setting an option does besides its field, each where it belongs; an option may have
// several. Every run option is read from the run's next event on.
namespace OptionEffect {
enum : std::uint8_t {
    None = 0,
    // Turned on, the log takes the steps again: its next line starts a new stretch of the
    // look-back's timeline, since the lines between were not logged.
    LogResumes = 1,
    // Turned on, a run on the board that was not mapped gets its map, where it is short enough
    // to be run again in a moment.
    MapsTheRun = 2,
    // The board shades the squares its pieces attack, or no longer.
    ShadesTheBoard = 4,
    // The steps are drawn with their delay, or no longer: the time left at the new pace.
    Pace = 8,
    // A fitted window fits its board again (the map or the shading's legend under the board
    // takes room).
    RefitsTheWindow = 16,
    // F9's pane of the search's code shows or hides.
    ShowsTheCode = 32,
};
}  // namespace OptionEffect

// Every option, declared once: its field, the objectName of its control (a check box, or a
// checkable action), the key under which the settings keep it, and its effects (OptionEffect).
// Its default is the field's initial value above.
struct OptionEntry {
    bool RunOptions::*field;
    const char* control;
    const char* key;
    std::uint8_t effects;
};
inline constexpr OptionEntry optionTable[] = {
        {&RunOptions::showTextMessages, "chkShowTextMessages", "options/showTextMessages", OptionEffect::LogResumes},
        {&RunOptions::pauseAfterSolution, "chkPauseAfterSolution", "options/pauseAfterSolution", OptionEffect::None},
        {&RunOptions::animatePlacements, "chkAnimatePlacements", "options/animatePlacements", OptionEffect::Pace},
        {&RunOptions::sizeWindowToBoard, "chkSizeWindowToBoard", "options/sizeWindowToBoard",
         OptionEffect::RefitsTheWindow},
        {&RunOptions::singleStep, "chkSingleStep", "options/singleStep", OptionEffect::None},
        {&RunOptions::showSearchMap, "chkShowSearchMap", "options/showSearchMap",
         OptionEffect::MapsTheRun | OptionEffect::RefitsTheWindow},
        {&RunOptions::showAttacks, "chkShowAttacks", "options/showAttacks",
         OptionEffect::ShadesTheBoard | OptionEffect::RefitsTheWindow},
        {&RunOptions::showSearchCode, "actShowSearchCode", "options/showSearchCode", OptionEffect::ShowsTheCode},
        {&RunOptions::predict, "actPredict", "options/predict", OptionEffect::None},
};

// The delays in ms that the speed slider's positions give a drawn step, from its left end to its
// right end, which is no delay: finer where they are short, where a small change shows.
inline constexpr std::array<int, 24> speedDelays{3000, 2000, 1500, 1000, 700, 500, 350, 250, 200, 150, 100, 70,
                                                 50,   35,   25,   20,   15,  10,  7,   5,   3,   2,   1,   0};
