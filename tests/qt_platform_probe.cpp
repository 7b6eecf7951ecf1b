// Lists the platform plugins Qt finds, by what each plugin's own metadata
// says it is: one line per key, "KEY FILE". Configuring runs it to learn
// whether Qt has a Wayland platform plugin, whatever its file is called.
//
//   qt_platform_probe [PLUGINS_DIR]
//
// looks in PLUGINS_DIR/platforms, or else where Qt looks for plugins.
#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList roots =
        argc > 1 ? QStringList{QString::fromLocal8Bit(argv[1])} : QCoreApplication::libraryPaths();
    for (const QString& root : roots) {
        const QDir dir(root + QStringLiteral("/platforms"));
        for (const QFileInfo& file : dir.entryInfoList(QDir::Files)) {
            const QJsonObject meta = QPluginLoader(file.absoluteFilePath()).metaData();
            if (!meta.value(QStringLiteral("IID")).toString().contains(QStringLiteral("QPlatformIntegrationFactory")))
                continue;
            const QJsonArray keys =
                meta.value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("Keys")).toArray();
            for (const auto& key : keys)
                std::printf("%s %s\n", qPrintable(key.toString().toLower()), qPrintable(file.absoluteFilePath()));
        }
    }
    return 0;
}
