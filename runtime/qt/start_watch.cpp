#include "runtime/qt/start_watch.h"

#include <unistd.h>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

#include "runtime/services/command_line.h"

extern char** environ;

namespace rf {

namespace {

// Set for the judging run, to what Qt said in the first. Read and removed
// as the judging run starts.
constexpr const char* kJudgeMarker = "ROCKFLING_NO_DISPLAY";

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
    std::vector<char*> argv;  // main's, before Qt took its options out
    bool judge_arguments = false;
    bool judging = false;
    std::string reason;  // the judging run's: what the first run's Qt said
};

Watch& watch() {
    static Watch w;
    return w;
}

std::optional<std::string> copied(const char* s) { return s ? std::optional<std::string>(s) : std::nullopt; }
const char* raw(const std::optional<std::string>& s) { return s ? s->c_str() : nullptr; }

[[noreturn]] void end_without_display(const std::string& reason) {
    const CommandLine none = no_display(reason);
    std::fflush(stdout);
    std::fputs(none.error.c_str(), stderr);
    std::_Exit(none.status);
}

// What Qt said first about its failed start: its first warning (with its
// category), else the fatal message itself.
std::string first_words(Watch& w, const QString& fatal) {
    const std::lock_guard<std::mutex> lock(w.mutex);
    for (const Held& h : w.held) {
        if (h.type != QtWarningMsg && h.type != QtCriticalMsg) continue;
        QString said = h.text.trimmed();
        if (h.category && *h.category != "default") said = QString::fromStdString(*h.category) + ": " + said;
        return said.section(QLatin1Char('\n'), 0, 0).toStdString();
    }
    return fatal.trimmed().section(QLatin1Char('\n'), 0, 0).toStdString();
}

// The platform could not start: Qt ends the program as this returns, so it
// never does. The program is run again, judging only its arguments, on the
// offscreen platform: Qt takes the -platform given last, and an argument
// after "--" is refused before Qt starts, so it goes before a "--" (which,
// as this run got this far, ends the line) or at the end.
[[noreturn]] void platform_failed(const QString& fatal) {
    Watch& w = watch();
    if (w.judging) end_without_display(w.reason);  // not even offscreen: the arguments go unjudged
    const std::string reason = first_words(w, fatal);
    if (!w.judge_arguments) end_without_display(reason);
    std::vector<char*> argv = w.argv;
    char platform[] = "-platform";
    char offscreen[] = "offscreen";
    auto at = argv.empty() ? argv.end() : argv.begin() + 1;
    while (at != argv.end() && std::string_view(*at) != "--") ++at;
    argv.insert(at, {platform, offscreen});
    argv.push_back(nullptr);
    std::string marker = std::string(kJudgeMarker) + "=" + reason;
    std::vector<char*> env;
    for (char** e = environ; *e; ++e) env.push_back(*e);
    env.push_back(marker.data());
    env.push_back(nullptr);
    std::fflush(nullptr);
    ::execve("/proc/self/exe", argv.data(), env.data());
    end_without_display(reason);  // could not run itself again: the arguments go unjudged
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

StartWatch::StartWatch(int argc, char** argv, bool judge_arguments) {
    Watch& w = watch();
    if (const char* said = std::getenv(kJudgeMarker)) {
        w.judging = judging_ = true;
        w.reason = reason_ = said;
        ::unsetenv(kJudgeMarker);
    }
    w.judge_arguments = judge_arguments;
    w.argv.assign(argv, argv + argc);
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
    w.argv.clear();
    w.argv.shrink_to_fit();
    if (judging_) return;
    for (const Held& h : held)
        w.previous(h.type, QMessageLogContext(raw(h.file), h.line, raw(h.function), raw(h.category)), h.text);
}

}  // namespace rf
