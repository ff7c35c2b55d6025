#pragma once

#include "RunOptions.h"

#include <QByteArray>
#include <QSettings>

// What the window keeps between starts.
struct KeptSettings {
    static constexpr int smallestBoard = 1;
    static constexpr int largestBoard = 20;
    // The options pane's widths that are kept; beyond them, the pane starts as at first.
    static constexpr int narrowestOptions = 150;
    static constexpr int widestOptions = 1200;
    // The text's size, in per cent of its first; read as the nearest step at or below it.
    static constexpr int smallestZoom = 80;
    static constexpr int largestZoom = 250;
    // The search map's heights that are kept; any other is the one the board's size gives.
    static constexpr int lowestMap = 48;
    static constexpr int highestMap = 4000;
    // The search code pane's widths that are kept; any other is the one its code gives.
    static constexpr int narrowestCode = 100;
    static constexpr int widestCode = 4000;

    int boardSize = 8;
    bool queens = true;
    RunOptions options;
    int delay = 0;            // ms, one of speedDelays
    int zoom = 100;           // per cent
    QByteArray place;         // the window's geometry as QWidget::saveGeometry gives it; empty: none
    int optionsWidth = 0;     // 0: as at first
    int mapHeight = 0;        // 0: as the board's size gives it
    int codeWidth = 0;        // 0: as the search's code gives it
    QString lastFolder;       // where a file was last saved; empty: none
    bool distinctOnly = false;  // the solutions list shows the distinct solutions alone
};

// What the program keeps between its starts, where the desktop keeps programs' settings: the
// file tarnwick/tarnwick.conf in the XDG configuration folder (~/.config unless
// XDG_CONFIG_HOME says otherwise). A value that is missing, of another type or out of range
// reads as its default: a damaged or foreign file never stops the program.
class TSettings {
public:
    TSettings();

    // Forgets every setting kept, for a start as on the first day.
    static void Reset();

    KeptSettings Read() const;
    // Keeps the size, the piece kind, the options, the speed and the text's size, written at once. Where they
    // cannot be written (a folder that is not writable, a full disk), the first time says so;
    // else empty.
    QString KeepRun(const KeptSettings& kept);
    // Keeps the window's place, the options pane's width, if it is one that is kept, the map's
    // height and the search code pane's width; as KeepRun.
    QString KeepPlace(const KeptSettings& kept);
    // Keeps the folder a file was last saved to; as KeepRun.
    QString KeepFolder(const QString& folder);
    // Keeps whether the solutions list shows the distinct solutions alone; as KeepRun.
    QString KeepDistinctOnly(bool only);

private:
    // Writes what is kept; what a failure says, the first time.
    QString Write();

    int Int(const char* key, int smallest, int largest, int fallback) const;
    bool Bool(const char* key, bool fallback) const;

    QSettings settings;
    bool failureTold = false;
};
