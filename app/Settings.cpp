#include "Settings.h"

namespace {

const QString folder = QStringLiteral("tarnwick");
const QString file = QStringLiteral("tarnwick");

}  // namespace

TSettings::TSettings() : settings(QSettings::NativeFormat, QSettings::UserScope, folder, file)
{
}

void TSettings::Reset()
{
    TSettings().settings.clear();
}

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

QString TSettings::Choice(const char* key, std::initializer_list<const char*> choices, const QString& fallback) const
{
    const QString value = settings.value(QLatin1String(key)).toString();
    for (const char* choice : choices) {
        if (value == QLatin1String(choice))
            return value;
    }
    return fallback;
}

QByteArray TSettings::Bytes(const char* key) const
{
    const QVariant value = settings.value(QLatin1String(key));
    return value.typeId() == QMetaType::QByteArray ? value.toByteArray() : QByteArray();
}

void TSettings::Keep(const char* key, const QVariant& value)
{
    settings.setValue(QLatin1String(key), value);
}
