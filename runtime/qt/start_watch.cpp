#include "runtime/qt/start_watch.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "runtime/services/command_line.h"

namespace rf {

namespace {

// One of Qt's messages, held with copies of what its context points to.
struct Held {
    QtMsgType type;
    std::optional<std::string> file, function, category;
    int line;
    QString text;
};

// The handler is a plain function: what it needs lives here, for the one
// application the program makes.
struct Watch {
    std::mutex mutex;  // Qt's threads may speak while the application is made
    std::vector<Held> held;
    QtMessageHandler previous = nullptr;
    AboutProgram about;
};

Watch& watch() {
    static Watch w;
    return w;
}

std::optional<std::string> copied(const char* s) { return s ? std::optional<std::string>(s) : std::nullopt; }
const char* raw(const std::optional<std::string>& s) { return s ? s->c_str() : nullptr; }

// What Qt said about its failed start: the platform plugin's first warning,
// else its first warning of any kind (each with its category), else the
// fatal message itself.
std::string first_words(Watch& w, const QString& fatal) {
    const std::lock_guard<std::mutex> lock(w.mutex);
    const auto said = [](const Held& h) {
        QString text = h.text.trimmed();
        if (h.category && *h.category != "default") text = QString::fromStdString(*h.category) + ": " + text;
        return text.section(QLatin1Char('\n'), 0, 0).toStdString();
    };
    const auto warned = [](const Held& h) { return h.type == QtWarningMsg || h.type == QtCriticalMsg; };
    // The platform plugin's own words first (qt.qpa.*): Qt may have warned
    // of something else before it, such as a locale the system lacks.
    for (const Held& h : w.held)
        if (warned(h) && h.category && h.category->starts_with("qt.qpa")) return said(h);
    for (const Held& h : w.held)
        if (warned(h)) return said(h);
    return fatal.trimmed().section(QLatin1Char('\n'), 0, 0).toStdString();
}

// The platform could not start: Qt ends the program as this returns, so it
// never does.
[[noreturn]] void platform_failed(const QString& fatal) {
    Watch& w = watch();
    const CommandLine none = no_display(w.about, first_words(w, fatal));
    std::fflush(stdout);
    std::fputs(none.error.c_str(), stderr);
    std::_Exit(none.status);
}

void hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) platform_failed(text);
    Watch& w = watch();
    // Asked to end the program at a warning (or a critical message), Qt
    // does so as this returns: shown now, it would never be shown at all.
    if ((type == QtWarningMsg && qEnvironmentVariableIsSet("QT_FATAL_WARNINGS")) ||
        (type == QtCriticalMsg && qEnvironmentVariableIsSet("QT_FATAL_CRITICALS"))) {
        w.previous(type, context, text);
        return;
    }
    const std::lock_guard<std::mutex> lock(w.mutex);
    w.held.push_back(
        Held{type, copied(context.file), copied(context.function), copied(context.category), context.line, text});
}

}  // namespace

StartWatch::StartWatch(const AboutProgram& about) {
    Watch& w = watch();
    w.about = about;
    w.previous = qInstallMessageHandler(hold);
    watching_ = true;
}

StartWatch::~StartWatch() {
    if (watching_) started();
}

void StartWatch::started() {
    if (!watching_) return;
    watching_ = false;
    Watch& w = watch();
    qInstallMessageHandler(w.previous);
    std::vector<Held> held;
    {
        const std::lock_guard<std::mutex> lock(w.mutex);
        held.swap(w.held);
    }
    for (const Held& h : held)
        w.previous(h.type, QMessageLogContext(raw(h.file), h.line, raw(h.function), raw(h.category)), h.text);
}

}  // namespace rf
