/*
 * Carries the window's kept values between a KeptSettings and a QSettings store. Read starts from
 * the defaults and replaces a field once the stored value has passed its check, so an empty store
 * gives a usable result too. The Keep methods set their own group of keys and end in Write, which
 * syncs the store and turns a failure into a text for the user, once per object.
 */
#include "Settings.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>

namespace {

const QString folder = QStringLiteral("tarnwick");
const QString file = QStringLiteral("tarnwick");

// The keys; the options' are in optionTable.
const char* const sizeKey = "board/size";
const char* const piecesKey = "board/pieces";
const char* const delayKey = "speed/delay";
const char* const placeKey = "window/geometry";
const char* const optionsWidthKey = "window/optionsWidth";
const char* const zoomKey = "view/zoom";
const char* const mapHeightKey = "window/mapHeight";
const char* const codeWidthKey = "window/codeWidth";
const char* const lastFolderKey = "files/lastFolder";
const char* const distinctOnlyKey = "solutions/distinctOnly";

}  // namespace

TSettings::TSettings() : settings(QSettings::NativeFormat, QSettings::UserScope, folder, file)
{
}

void TSettings::Reset()
{
    // The temporary opens the same store as any other TSettings, and its QSettings writes the
    // emptied state out when it is destroyed at the end of the statement.
    TSettings().settings.clear();
}

// Goes by way of text, since a value loaded from the file may be text and one set in this process
// a number. A missing key gives empty text, which is no number. The fallback is not held to the
// range: a stored options width of 149 reads as 0, though the smallest is 150.
int TSettings::Int(const char* key, int smallest, int largest, int fallback) const
{
    bool isNumber = false;
    const int value = settings.value(QLatin1String(key)).toString().toInt(&isNumber);
    return isNumber && value >= smallest && value <= largest ? value : fallback;
}

bool TSettings::Bool(const char* key, bool fallback) const
{
    // Read as text: any text but "false" and "0" would otherwise read as true.
    const QString value = settings.value(QLatin1String(key)).toString();
    if (value == QLatin1String("true"))
        return true;
    if (value == QLatin1String("false"))
        return false;
    return fallback;
}

KeptSettings TSettings::Read() const
{
    KeptSettings kept;
    kept.boardSize = Int(sizeKey, KeptSettings::smallestBoard, KeptSettings::largestBoard, kept.boardSize);
    const QString pieces = settings.value(QLatin1String(piecesKey)).toString();
    kept.queens = pieces != QLatin1String("rooks");
    for (const OptionEntry& option : optionTable)
        kept.options.*option.field = Bool(option.key, kept.options.*option.field);
    // The first of speedDelays serves as the upper limit, so it has to be the greatest. A number
    // in range but not in the list leaves the default.
    const int delay = Int(delayKey, 0, speedDelays.front(), kept.delay);
    if (std::find(speedDelays.begin(), speedDelays.end(), delay) != speedDelays.end())
        kept.delay = delay;
    // Plain text under this key comes back as a string, not a byte array, and is passed over;
    // place then stays empty.
    const QVariant place = settings.value(QLatin1String(placeKey));
    if (place.typeId() == QMetaType::QByteArray)
        kept.place = place.toByteArray();
    kept.optionsWidth = Int(optionsWidthKey, KeptSettings::narrowestOptions, KeptSettings::widestOptions, 0);
    kept.zoom = Int(zoomKey, KeptSettings::smallestZoom, KeptSettings::largestZoom, kept.zoom);
    kept.mapHeight = Int(mapHeightKey, KeptSettings::lowestMap, KeptSettings::highestMap, 0);
    kept.codeWidth = Int(codeWidthKey, KeptSettings::narrowestCode, KeptSettings::widestCode, 0);
    kept.lastFolder = settings.value(QLatin1String(lastFolderKey)).toString();
    kept.distinctOnly = Bool(distinctOnlyKey, kept.distinctOnly);
    return kept;
}

QString TSettings::Write()
{
    // The status tells of this writing only after sync has tried it. An empty result also stands
    // for a failure already told, not for success alone.
    settings.sync();
    if (settings.status() == QSettings::NoError || failureTold)
        return {};
    failureTold = true;
    return QCoreApplication::translate("TSettings", "The settings cannot be kept: %1 cannot be written.")
            .arg(QDir::toNativeSeparators(settings.fileName()));
}

QString TSettings::KeepRun(const KeptSettings& kept)
{
    settings.setValue(QLatin1String(sizeKey), kept.boardSize);
    settings.setValue(QLatin1String(piecesKey), kept.queens ? QStringLiteral("queens") : QStringLiteral("rooks"));
    for (const OptionEntry& option : optionTable)
        settings.setValue(QLatin1String(option.key), kept.options.*option.field);
    settings.setValue(QLatin1String(delayKey), kept.delay);
    settings.setValue(QLatin1String(zoomKey), kept.zoom);
    return Write();
}

QString TSettings::KeepPlace(const KeptSettings& kept)
{
    settings.setValue(QLatin1String(placeKey), kept.place);
    if (kept.optionsWidth >= KeptSettings::narrowestOptions && kept.optionsWidth <= KeptSettings::widestOptions)
        settings.setValue(QLatin1String(optionsWidthKey), kept.optionsWidth);
    // A height out of range removes the key, so the next Read gives 0 and the board's size decides
    // again; an options width out of range leaves the earlier one stored.
    if (kept.mapHeight >= KeptSettings::lowestMap && kept.mapHeight <= KeptSettings::highestMap)
        settings.setValue(QLatin1String(mapHeightKey), kept.mapHeight);
    else
        settings.remove(QLatin1String(mapHeightKey));
    if (kept.codeWidth >= KeptSettings::narrowestCode && kept.codeWidth <= KeptSettings::widestCode)
        settings.setValue(QLatin1String(codeWidthKey), kept.codeWidth);
    return Write();
}

// In the body, folder is the parameter, which hides the constant of that name above.
QString TSettings::KeepFolder(const QString& folder)
{
    settings.setValue(QLatin1String(lastFolderKey), folder);
    return Write();
}

QString TSettings::KeepDistinctOnly(bool only)
{
    settings.setValue(QLatin1String(distinctOnlyKey), only);
    return Write();
}
