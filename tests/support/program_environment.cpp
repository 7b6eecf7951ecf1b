#include "tests/support/program_environment.h"

#include <QDir>

namespace rockfling::testing {

QProcessEnvironment program_environment(const QTemporaryDir& home) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QStringList names = env.keys();
    for (const QString& name : names) {
        if (name.startsWith(QLatin1String("XDG_")) || name.startsWith(QLatin1String("LC_"))) env.remove(name);
    }
    for (const char* name : {"LANGUAGE", "DBUS_SESSION_BUS_ADDRESS", "DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET",
                             "QT_QPA_PLATFORM", "QT_STYLE_OVERRIDE", "QT_QPA_PLATFORMTHEME"})
        env.remove(QString::fromLatin1(name));
    env.insert("LANG", "C.UTF-8");
    env.insert("HOME", home.path());
    // Qt wants its runtime folder to be the user's alone, as a temporary
    // folder is.
    env.insert("XDG_RUNTIME_DIR", home.path());
    return env;
}

}  // namespace rockfling::testing
