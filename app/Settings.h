#pragma once

#include <QByteArray>
#include <QSettings>

#include <initializer_list>

// What the program keeps between its starts, where the desktop keeps programs' settings: the
// file tarnwick/tarnwick.conf in the XDG configuration folder (~/.config unless
// XDG_CONFIG_HOME says otherwise). A value that is missing, of another type or out of range
// reads as its default: a damaged or foreign file never stops the program.
class TSettings {
public:
    TSettings();

    // Forgets every setting kept, for a start as on the first day.
    static void Reset();

    int Int(const char* key, int smallest, int largest, int fallback) const;
    bool Bool(const char* key, bool fallback) const;
    // One of `choices`, else `fallback`.
    QString Choice(const char* key, std::initializer_list<const char*> choices, const QString& fallback) const;
    QByteArray Bytes(const char* key) const;

    void Keep(const char* key, const QVariant& value);

private:
    QSettings settings;
};
