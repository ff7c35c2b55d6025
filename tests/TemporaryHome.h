#pragma once

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

// A home folder of the test's own for as long as this lives, with no user-dirs.dirs: the
// documents folder is its Documents, where the test makes one.
class TemporaryHome {
public:
    TemporaryHome() : home(qgetenv("HOME")), config(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("HOME", QFile::encodeName(folder.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.filePath(".config")));
    }
    ~TemporaryHome()
    {
        qputenv("HOME", home);
        qputenv("XDG_CONFIG_HOME", config);
    }
    TemporaryHome(const TemporaryHome&) = delete;
    TemporaryHome& operator=(const TemporaryHome&) = delete;

    QString Path() const { return folder.path(); }
    QString FilePath(const QString& name) const { return folder.filePath(name); }

private:
    QTemporaryDir folder;
    QByteArray home, config;  // as they were
};
