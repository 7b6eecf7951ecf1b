#include "tests/support/program_env.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

namespace rf::testing {

namespace {

// One home for the whole test binary, made on first use.
const QString& temporary_home() {
    static const QTemporaryDir home(QDir::tempPath() + "/rockfling-test-home-XXXXXX");
    static const QString path = [] {
        QDir(home.path()).mkdir("runtime");
        QFile::setPermissions(home.filePath("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return home.path();
    }();
    return path;
}

}  // namespace

QProcessEnvironment clean_program_environment() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& name : env.keys())
        if (name.startsWith("LC_") || (name.startsWith("XDG_") && name.endsWith("_HOME"))) env.remove(name);
    env.remove("LANGUAGE");
    env.insert("LANG", "C.UTF-8");
    env.remove("DBUS_SESSION_BUS_ADDRESS");
    env.insert("HOME", temporary_home());
    env.insert("XDG_RUNTIME_DIR", temporary_home() + "/runtime");
    return env;
}

}  // namespace rf::testing
